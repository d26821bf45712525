import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Kit

// The modal panel that DeskDialogs opens: a titled dialog with a close button,
// a body and an optional row of actions, or (sheet) a box that holds a body
// with its own header and buttons. closeWith(value) closes it with a value; a
// click on the dimmed area or Escape closes it with none. A reader hears it
// as a dialog named by its title, a sheet's by its body's `title`; the focus
// goes to its first control as it opens.
T.Dialog {
    id: dialog

    property bool sheet: false
    property string subtitle
    property real maxWidth: 480
    property Component body: null
    property var actions: [] // Components, left to right
    property bool fixedHeight: false
    property real heightFactor: 0.86
    // The black barrier's opacity; a sheet's caller may ask for another.
    property real barrierOpacity: 0.35

    property var closingValue
    property var resolveClosing: null

    readonly property Item room: T.Overlay.overlay
    // The panel keeps 24 pixels from every window edge.
    readonly property real roomWidth: room ? room.width - 48 : maxWidth
    readonly property real roomHeight: room ? room.height - 48 : 0
    readonly property real sheetHeightLimit: Math.min(roomHeight, room ? room.height * heightFactor : 0)

    function closeWith(value) {
        closingValue = value
        close()
    }

    // Set while a page opened from the dialog lies above it (openPage): the
    // dialog is closed but kept, its promise waiting, to come back.
    property bool away: false
    //   dialog.openPage(() => router.pushLocation(location))
    //   dialog.openPage(() => router.pushLocation(location), router, true).then(picked => ...)
    function openPage(opening, router, comesBack) {
        return pages.openPage(opening, router, comesBack)
    }
    function comeBack() {
        open()
    }
    PopupPageOpener { id: pages; popup: dialog }

    function open_() {
        const closed = new Promise(resolve => dialog.resolveClosing = resolve)
        open()
        return closed
    }

    function presentDialog(builder, title, options) {
        const named = options ?? {}
        body = builder
        dialog.title = title ?? ""
        subtitle = named.subtitle ?? ""
        maxWidth = named.maxWidth ?? 480
        const given = named.actions ?? []
        actions = Array.isArray(given) ? given : [given]
        return open_()
    }

    function presentConfirm(confirmLabel, message, title, options) {
        const destructive = (options ?? {}).destructive === true
        confirmLabelText = confirmLabel ?? ""
        confirmMessage = message ?? ""
        confirmDestructive = destructive
        return presentDialog(confirmBody, title, { actions: [cancelAction, confirmAction] })
            .then(value => value === true)
    }

    function presentSheet(builder, options) {
        const named = options ?? {}
        sheet = true
        body = builder
        fixedHeight = named.fixedHeight === true
        heightFactor = named.heightFactor ?? 0.86
        maxWidth = named.maxWidth ?? 560
        barrierOpacity = named.barrierOpacity ?? 0.35
        title = Qt.binding(() => sheetBody.item && typeof sheetBody.item.title === "string" ? sheetBody.item.title : "")
        return open_()
    }

    // Hands the dialog to a body or action that asks for it.
    function adopt(item) {
        if (item && "dialog" in item)
            item.dialog = dialog
    }

    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(closingValue)
    }

    function holds(item) {
        for (let at = item; at; at = at.parent) {
            if (at === dialog.contentItem)
                return true
        }
        return false
    }
    // The first control of the body or the actions, else the close button,
    // unless the body has taken the focus itself.
    function focusFirst() {
        if (holds(dialog.contentItem.Window.activeFocusItem))
            return
        const start = sheet ? dialog.contentItem : closeButton.surface
        let first = start.nextItemInFocusChain(true)
        if (!holds(first) && !sheet)
            first = closeButton.surface
        if (holds(first))
            first.forceActiveFocus(Qt.TabFocusReason)
    }

    onOpened: focusFirst()
    // Not while away: the dialog comes back (the presenter lets it go on this).
    signal closedForGood()
    onClosed: {
        if (away)
            return
        settle()
        closedForGood()
    }
    Component.onDestruction: settle()

    // The confirm question.
    property string confirmLabelText
    property string confirmMessage
    property bool confirmDestructive: false

    readonly property Component confirmBody: Component {
        AppText {
            objectName: "deskConfirmMessage"
            text: dialog?.confirmMessage ?? ""
            wrapMode: Text.Wrap
            style: DeskText.body
        }
    }
    readonly property Component cancelAction: Component {
        DeskDialogButton {
            objectName: "deskConfirmCancel"
            label: "Cancel"
            pressAction: () => dialog.closeWith(false)
        }
    }
    readonly property Component confirmAction: Component {
        DeskDialogButton {
            objectName: "deskConfirmAccept"
            label: dialog?.confirmLabelText ?? ""
            primary: true
            accent: dialog?.confirmDestructive ? DeskPalette.loss : DeskPalette.brandGreen
            pressAction: () => dialog.closeWith(true)
        }
    }

    anchors.centerIn: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    padding: 0
    width: Math.min(maxWidth, roomWidth)
    height: sheet ? (fixedHeight ? sheetHeightLimit : Math.min(implicitContentHeight, sheetHeightLimit))
                  : Math.min(implicitContentHeight, roomHeight)

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, dialog.barrierOpacity) }

    background: DeskShape {
        radius: 14
        color: DeskPalette.surface
        borderColor: DeskPalette.border
        borderWidth: 1

        ModalPressGuard {}
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.97; to: 1; duration: 140; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100; easing.type: Easing.InCubic }
    }

    contentItem: Item {
        // Found by PopupPages from the content.
        readonly property T.Popup heldBy: dialog
        implicitHeight: dialog.sheet ? sheetBody.implicitHeight : panel.implicitHeight + 36
        clip: dialog.sheet

        // The titled dialog.
        ColumnLayout {
            id: panel
            objectName: "deskDialogPanel"
            visible: !dialog.sheet
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 22
            anchors.rightMargin: 14
            y: 18
            height: parent.height - 36
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 0
                    AppText {
                        objectName: "deskDialogTitle"
                        Layout.fillWidth: true
                        text: dialog.title
                        wrapMode: Text.Wrap
                        style: DeskText.h1.size(16)
                    }
                    AppText {
                        objectName: "deskDialogSubtitle"
                        Layout.fillWidth: true
                        Layout.topMargin: 3
                        visible: dialog.subtitle !== ""
                        text: dialog.subtitle
                        wrapMode: Text.Wrap
                        style: DeskText.caption.size(12)
                    }
                }
                DeskIconButton {
                    id: closeButton
                    objectName: "deskDialogClose"
                    Layout.alignment: Qt.AlignTop
                    icon: "x"
                    tooltip: "Close"
                    boxSize: 32
                    iconSize: 17
                    pressAction: () => dialog.closeWith(undefined)
                }
            }

            Loader {
                id: dialogBody
                objectName: "deskDialogBody"
                Layout.topMargin: 16
                Layout.rightMargin: 8
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: item ? item.implicitHeight : 0
                active: !dialog.sheet && dialog.body !== null
                sourceComponent: dialog.body
                onLoaded: dialog.adopt(item)
            }

            Row {
                objectName: "deskDialogActions"
                Layout.topMargin: 20
                Layout.rightMargin: 8
                Layout.alignment: Qt.AlignRight
                visible: dialog.actions.length > 0
                spacing: 8
                Repeater {
                    model: dialog.actions
                    Loader {
                        required property var modelData
                        sourceComponent: modelData
                        onLoaded: dialog.adopt(item)
                    }
                }
            }
        }

        // The sheet: the body fills the box and scrolls itself.
        Loader {
            id: sheetBody
            objectName: "deskSheetBody"
            anchors.fill: parent
            active: dialog.sheet && dialog.body !== null
            sourceComponent: dialog.body
            onLoaded: dialog.adopt(item)
        }

        // The outline stays drawn over a sheet's body.
        DeskShape {
            anchors.fill: parent
            visible: dialog.sheet
            radius: 14
            borderColor: DeskPalette.border
            borderWidth: 1
        }
    }
}
