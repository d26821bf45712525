import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The modal bottom sheet of the phone layout: rounded top corners and a drag
// handle over a dimming barrier, at most `maxHeightRatio` of the window high
// (its content scrolls beyond that). A dismissible sheet closes on Escape, a
// tap outside or a drag down, with undefined; closeWith(value) closes it with
// a value. present() opens it and promises that value once it has closed;
// presentWith(component) first puts the component under the handle and hands
// it the sheet as `dialog` when it has such a property.
//   AppBottomSheet { id: sheet; body.padding: 20; AppText { ... } }
//   sheetComponent.createObject(page).presentWith(editForm).then(saved => ...)
Popup {
    id: sheet

    property bool dismissible: true
    // For sheets made with createObject(): gone once closed.
    property bool destroyOnClose: false
    property real maxWidth: 640
    property real maxHeightRatio: 0.85
    property color sheetColor: AppColors.card
    property color barrierColor: "#8a000000"
    property real cornerRadius: DesignMetrics.w(22)
    property bool bordered: true
    property bool showsHandle: true
    // The column the rows sit in, under the handle: its padding and spacing
    // are the sheet's user's to set.
    readonly property alias body: column
    default property alias rows: column.data

    // What the sheet closed with.
    property var result

    property var resolveClosing: null
    // How far a drag has pulled the sheet down, and how far it lies below its
    // place while it rises or sinks.
    readonly property real pulled: dismissible && drag.active ? Math.max(0, drag.translation.y) : 0
    property real sunk: 0

    function present() {
        return new Promise(resolve => {
            sheet.resolveClosing = resolve
            sheet.open()
        })
    }

    function presentWith(component) {
        const item = component.createObject(column)
        if (item) {
            item.width = Qt.binding(() => column.width - column.leftPadding - column.rightPadding)
            if ("dialog" in item)
                item.dialog = sheet
        }
        return present()
    }

    function closeWith(value) {
        result = value
        close()
    }

    function settle() {
        const resolve = resolveClosing
        resolveClosing = null
        if (resolve)
            resolve(result)
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    dim: true
    closePolicy: dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.NoAutoClose
    padding: 0
    width: parent ? Math.min(parent.width, maxWidth) : 0
    height: parent ? Math.min(column.implicitHeight, parent.height * maxHeightRatio) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0

    Overlay.modal: Rectangle { color: sheet.barrierColor }

    enter: Transition {
        NumberAnimation { property: "sunk"; from: sheet.height; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "sunk"; to: sheet.height; duration: 200; easing.type: Easing.InCubic }
    }

    onClosed: {
        settle()
        if (destroyOnClose)
            destroy()
    }
    Component.onDestruction: settle()

    background: Item {
        clip: true
        transform: Translate { y: sheet.pulled + sheet.sunk }

        // Taller than the sheet, so only its top corners are rounded and the
        // bottom edge of its border lies outside.
        Rectangle {
            width: parent.width
            height: parent.height + sheet.cornerRadius
            radius: sheet.cornerRadius
            color: sheet.sheetColor
            border.width: sheet.bordered ? 1 : 0
            border.color: AppColors.border
            antialiasing: true
        }

        DragHandler {
            id: drag
            target: null
            enabled: sheet.dismissible
            xAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.y > Math.min(120, sheet.height / 4))
                    sheet.closeWith(undefined)
            }
        }
    }

    contentItem: Flickable {
        objectName: "bottomSheetBody"
        // For tests: the sheet this is the body of.
        readonly property Popup sheet: sheet
        clip: true
        contentHeight: column.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        transform: Translate { y: sheet.pulled + sheet.sunk }

        Column {
            id: column
            width: parent.width

            Item {
                visible: sheet.showsHandle
                width: parent.width - parent.leftPadding - parent.rightPadding
                height: DesignMetrics.w(14)

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: DesignMetrics.w(40)
                    height: DesignMetrics.w(4)
                    radius: DesignMetrics.w(2)
                    color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.4)
                }
            }
        }
    }
}
