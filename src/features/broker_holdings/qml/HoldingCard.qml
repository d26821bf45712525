import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One symbol for one period: its chip over the rising and the falling
// brokers side by side. A symbol without brokers in either list takes no space.
Item {
    id: card
    objectName: "holdingCard"

    property string symbolText
    property var risingRows: []
    property var fallingRows: []
    readonly property bool blank: risingRows.length === 0 && fallingRows.length === 0

    implicitHeight: blank ? 0 : box.implicitHeight
    height: implicitHeight
    visible: !blank

    CustomContainer {
        id: box
        width: parent.width
        padding: DesignMetrics.w(14)
        Column {
            width: parent.width
            spacing: DesignMetrics.w(10)
            Rectangle {
                width: chip.implicitWidth + DesignMetrics.w(20)
                height: chip.implicitHeight + DesignMetrics.w(8)
                radius: DesignMetrics.w(6)
                color: Qt.rgba(0, 158 / 255, 114 / 255, 0.10)
                AppText {
                    id: chip
                    objectName: "holdingSymbol"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: card.symbolText
                    style: AppTextStyle.base.size(14).weight(700).color("#009E72")
                }
            }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(10)
                HoldingColumn {
                    objectName: "holdingRising"
                    width: (parent.width - divider.width - 2 * parent.spacing) / 2
                    title: "Rising"
                    icon: "arrow-up"
                    iconColor: AppColors.success
                    titleColor: AppColors.gain
                    rows: card.risingRows
                }
                Rectangle {
                    id: divider
                    width: 1
                    height: Math.max(DesignMetrics.w(24), parent.height)
                    color: AppColors.border
                }
                HoldingColumn {
                    objectName: "holdingFalling"
                    width: (parent.width - divider.width - 2 * parent.spacing) / 2
                    title: "Falling"
                    icon: "arrow-down"
                    iconColor: "#FF6F61"
                    titleColor: AppColors.loss
                    rows: card.fallingRows
                }
            }
        }
    }
}
