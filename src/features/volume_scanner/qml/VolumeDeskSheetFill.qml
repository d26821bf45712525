import QtQuick
import Tessaron.Desk
import Tessaron.Theme

// Hosts the alert sheet inside a desk dialog as on the phone: the sheet opens
// at 0.88 of a box H / 0.95 high, so at its largest (0.95) it fills the
// dialog exactly; the room above its edge holds the close button. A drag on
// its top edge resizes it between 0.5 and 0.95.
Item {
    id: fill

    // The desk dialog, handed over by DeskDialogs.
    property var dialog: null
    property Component sheet: null
    readonly property real initialSize: 0.88
    readonly property real minSize: 0.5
    readonly property real maxSize: 0.95
    property real size: initialSize
    readonly property real box: height / maxSize
    readonly property alias content: holder.item

    objectName: "volumeDeskSheetFill"
    clip: true

    Item {
        id: panel
        objectName: "volumeDeskSheetPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: fill.box * fill.size
        clip: true

        // Taller than the panel, so only the top corners are rounded.
        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 14
            color: AppColors.card
            border.color: AppColors.border
        }

        Loader {
            id: holder
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.bottomMargin: 14
            sourceComponent: fill.sheet
            onLoaded: {
                item.showsGrabber = true
                item.sheetHeight = Qt.binding(() => holder.height)
                item.dialog = Qt.binding(() => fill.dialog)
            }
        }
        // The grabber's strip: dragging it resizes the sheet.
        Item {
            objectName: "volumeDeskSheetGrip"
            anchors.left: parent.left
            anchors.right: parent.right
            height: 24
            DragHandler {
                id: grip
                target: null
                xAxis.enabled: false
                property real from: 0
                onActiveChanged: if (active)
                    from = fill.size
                onTranslationChanged: if (active)
                    fill.size = Math.max(fill.minSize, Math.min(fill.maxSize, from - translation.y / fill.box))
            }
        }
    }

    DeskIconButton {
        objectName: "volumeDeskSheetClose"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: (fill.height - fill.box * fill.initialSize) / 2
        icon: "x"
        tooltip: "Close"
        pressAction: () => fill.dialog && fill.dialog.closeWith(undefined)
    }
}
