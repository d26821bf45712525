import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme

// The bottom sheet of the sign-in pages: the page background with rounded top
// corners and a small grey handle, over a black barrier at 55 %. A
// dismissible sheet closes on a tap outside, Escape or a drag down (result
// undefined); finish(value) closes it with a value.
T.Popup {
    id: sheet

    property bool dismissible: true
    property var result
    default property alias rows: column.data

    readonly property real pulled: dismissible && drag.active ? Math.max(0, drag.translation.y) : 0
    property real sunk: 0

    function finish(value) {
        result = value
        close()
    }

    // Opens the sheet; the promise gives `result` once it has closed.
    function presentSheet() {
        const closed = new Promise(resolve => sheet.closed.connect(() => resolve(sheet.result)))
        open()
        return closed
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    dim: true
    closePolicy: dismissible ? T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside : T.Popup.NoAutoClose
    padding: 0
    width: parent ? Math.min(parent.width, 560) : 0
    height: parent ? Math.min(column.implicitHeight, parent.height) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.55) }

    enter: Transition {
        NumberAnimation { property: "sunk"; from: sheet.height; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "sunk"; to: sheet.height; duration: 200; easing.type: Easing.InCubic }
    }

    background: Item {
        clip: true
        transform: Translate { y: sheet.pulled + sheet.sunk }

        Rectangle {
            width: parent.width
            height: parent.height + DesignMetrics.w(24)
            radius: DesignMetrics.w(24)
            color: AppColors.background
            border.width: 1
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
                    sheet.finish(undefined)
            }
        }
    }

    contentItem: Flickable {
        clip: true
        contentHeight: column.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        transform: Translate { y: sheet.pulled + sheet.sunk }

        Column {
            id: column
            width: parent.width
            padding: DesignMetrics.w(20)
            topPadding: DesignMetrics.w(10)
            spacing: DesignMetrics.w(14)

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(40)
                height: DesignMetrics.w(4)
                radius: DesignMetrics.w(2)
                color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.4)
            }
        }
    }
}
