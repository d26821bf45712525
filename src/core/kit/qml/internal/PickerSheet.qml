import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The bottom sheet the pickers open in: at most 85 % of the window high (its
// content scrolls beyond that), card-coloured with rounded top corners and a
// drag handle, over a dimming barrier. Escape, a tap outside or dragging it
// down closes it with `result` undefined; finish(value) closes it with value.
Popup {
    id: sheet

    // What the sheet closes with.
    property var result
    // The sheet's rows, top to bottom, under the drag handle.
    default property alias rows: column.data

    readonly property real radius: DesignMetrics.w(22)
    // How far a drag has pulled the sheet down, and how far it lies below
    // its place while it rises or sinks.
    readonly property real pulled: Math.max(0, drag.active ? drag.translation.y : 0)
    property real sunk: 0

    // Opens the sheet; the promise gives `result` once it has closed.
    function present() {
        const closed = new Promise(resolve => sheet.closed.connect(() => resolve(sheet.result)))
        open()
        return closed
    }

    function finish(value) {
        result = value
        close()
    }

    modal: true
    focus: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, 640) : 0
    height: parent ? Math.min(column.implicitHeight, parent.height * 0.85) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0

    Overlay.modal: Rectangle { color: "#8a000000" }

    enter: Transition {
        NumberAnimation { property: "sunk"; from: sheet.height; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "sunk"; to: sheet.height; duration: 200; easing.type: Easing.InCubic }
    }

    background: Item {
        clip: true
        transform: Translate { y: sheet.pulled + sheet.sunk }

        // Taller than the sheet, so only its top corners are rounded and the
        // bottom edge of its border lies outside.
        Rectangle {
            width: parent.width
            height: parent.height + sheet.radius
            radius: sheet.radius
            color: AppColors.card
            border.width: 1
            border.color: AppColors.border
            antialiasing: true
        }

        DragHandler {
            id: drag
            target: null
            xAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.y > Math.min(120, sheet.height / 4))
                    sheet.finish(undefined)
            }
        }
    }

    contentItem: Flickable {
        objectName: "pickerSheetBody"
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

            Item { width: 1; height: DesignMetrics.w(10) }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(40)
                height: DesignMetrics.w(4)
                radius: DesignMetrics.w(3)
                color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.4)
            }
        }
    }
}
