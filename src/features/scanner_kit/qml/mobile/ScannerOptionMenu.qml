import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The pop-up menu of a filter select: one row per option, in order, a
// brand-green check before the current value (an empty space of the same
// width before the others). A choice, the current one too, closes the menu
// with a selection click and `chosen`; closing it without one does nothing.
//   ScannerOptionMenu { id: menu; options: [{ label, value }]; current: v; onChosen: v => ... }
//   TapHandler { onTapped: menu.openUnder(select) }
Popup {
    id: menu
    objectName: "scannerOptionMenu"

    // [{ label, value }] in menu order.
    property var options: []
    property var current: null
    property real rowHeight: DesignMetrics.w(40)

    signal chosen(var value)
    signal selectionClick()

    function openUnder(item) {
        const at = item.mapToItem(parent, 0, item.height + DesignMetrics.w(4))
        x = at.x
        y = at.y
        width = Math.max(item.width, DesignMetrics.w(200))
        open()
    }
    function choose(value) {
        close()
        selectionClick()
        chosen(value)
    }

    parent: Overlay.overlay
    margins: DesignMetrics.w(8)
    padding: DesignMetrics.w(4)
    modal: true
    dim: false
    background: Rectangle {
        color: AppColors.card
        radius: DesignMetrics.w(12)
        border.color: AppColors.border
        ModalPressGuard {}
    }
    contentItem: Column {
        Repeater {
            model: menu.options
            delegate: Item {
                id: option
                required property var modelData
                readonly property bool checked: modelData.value === menu.current
                objectName: "scannerOptionRow"
                width: menu.availableWidth
                height: menu.rowHeight
                AppIcon {
                    objectName: "scannerOptionCheck"
                    x: DesignMetrics.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    visible: option.checked
                    name: "check"
                    size: DesignMetrics.sp(15)
                    color: AppColors.brandGreen
                }
                AppText {
                    x: DesignMetrics.w(32)
                    width: parent.width - x - DesignMetrics.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: option.modelData.label
                    style: AppTextStyle.base.size(13).weight(500).textPrimary
                }
                TapHandler { onTapped: menu.choose(option.modelData.value) }
            }
        }
    }
}
