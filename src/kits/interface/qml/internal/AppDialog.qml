import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The standard modal dialog that AppDialogs opens: the kind's animated icon,
// the title, the message and one or two buttons sharing the width. A button's
// action closes the dialog itself, with closeWith(value); a tap on the barrier
// or Escape closes it with no value.
T.Popup {
    id: dialog

    property string title
    property string message
    property int type: DialogType.Info
    property string primaryText
    property var primaryAction
    property string secondaryText
    property var secondaryAction
    // A feature's own look for its dialog; by default the kit's.
    property color surface: AppTheme.surface
    property real cornerRadius: 16
    property bool showsIcon: true
    property color primaryColor: "transparent"
    property int secondaryType: ButtonType.Outline

    readonly property dialogLook look: KitLooks.dialog(type)
    property var closingValue
    property var resolveClosing: null

    function closeWith(value) {
        closingValue = value
        close()
    }

    // Opens the dialog with the options of AppDialogs.show; the promise
    // settles with the closing value once the dialog is gone.
    function present(options) {
        title = options.title ?? ""
        message = options.message ?? ""
        type = options.type ?? DialogType.Info
        primaryText = options.primaryText ?? ""
        primaryAction = options.onPrimary
        secondaryText = options.secondaryText ?? ""
        secondaryAction = options.onSecondary
        if (options.surface !== undefined)
            surface = options.surface
        if (options.radius !== undefined)
            cornerRadius = options.radius
        showsIcon = options.icon ?? true
        primaryColor = options.primaryColor ?? "transparent"
        secondaryType = options.secondaryType ?? ButtonType.Outline
        const closed = new Promise(resolve => dialog.resolveClosing = resolve)
        open()
        return closed
    }

    function presentError(message, title) {
        return present({ title: title, message: message, type: DialogType.Error, primaryText: "OK",
                         onPrimary: d => d.closeWith(undefined) })
    }

    function presentDeleteConfirmation(message, title) {
        return present({ title: title, message: message, type: DialogType.Error,
                         primaryText: "Delete", onPrimary: d => d.closeWith(true),
                         secondaryText: "Cancel", onSecondary: d => d.closeWith(false) })
            .then(value => value === true)
    }

    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(closingValue)
    }

    onClosed: settle()
    Component.onDestruction: settle()

    anchors.centerIn: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    padding: 24
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    width: Math.min(Math.max(280, implicitContentWidth + leftPadding + rightPadding), 560,
                    T.Overlay.overlay ? T.Overlay.overlay.width - 80 : 560)

    T.Overlay.modal: Rectangle { color: "#8a000000" }

    background: Rectangle {
        objectName: "appDialogBackground"
        radius: dialog.cornerRadius
        color: dialog.surface
        antialiasing: true
        ModalPressGuard {}
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.8; to: 1; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.InOutQuad }
    }

    exit: Transition {
        NumberAnimation { property: "scale"; from: 1; to: 0.8; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300; easing.type: Easing.InOutQuad }
    }

    contentItem: ColumnLayout {
        objectName: "appDialogContent"
        spacing: 0

        AnimatedIcon {
            objectName: "appDialogIcon"
            visible: dialog.showsIcon
            Layout.alignment: Qt.AlignHCenter
            kind: dialog.type
            color: dialog.look.color
            size: 60
        }

        AppText {
            objectName: "appDialogTitle"
            Layout.topMargin: dialog.showsIcon ? 16 : 0
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.title
            style: AppTextStyle.text20SemiBold.color(AppTheme.textColor)
        }

        AppText {
            objectName: "appDialogMessage"
            Layout.topMargin: 8
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.message
            style: AppTextStyle.text16Regular.color(AppColors.softGray)
        }

        RowLayout {
            Layout.topMargin: 24
            Layout.fillWidth: true
            spacing: 12

            AppButton {
                objectName: "appDialogSecondary"
                visible: dialog.secondaryText !== ""
                Layout.preferredWidth: 1
                // The narrow phone width leaves each of two buttons too little room for a longer label.
                shrinksLabel: true
                type: dialog.secondaryType
                label: dialog.secondaryText
                enabled: typeof dialog.secondaryAction === "function"
                onClicked: dialog.secondaryAction(dialog)
            }

            AppButton {
                objectName: "appDialogPrimary"
                Layout.preferredWidth: 1
                shrinksLabel: true
                type: dialog.look.primaryButton
                fillColor: dialog.primaryColor
                label: dialog.primaryText
                enabled: typeof dialog.primaryAction === "function"
                onClicked: dialog.primaryAction(dialog)
            }
        }
    }
}
