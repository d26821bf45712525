import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioState

// The held value of the selected portfolio by sector, largest first.
Rectangle {
    id: card
    objectName: "sectorAllocationCard"

    readonly property var allocation: sectors.value

    SectorAllocationWatch { id: sectors }

    visible: allocation ? !allocation.isEmpty : false
    implicitHeight: visible ? body.implicitHeight + 24 : 0
    radius: 12
    color: AppColors.card
    border.color: AppColors.border

    Column {
        id: body
        x: 14; y: 12
        width: parent.width - 28
        spacing: 10
        AppText { style: AppTextStyle.text12Bold; color: AppColors.textSecondary; text: "SECTOR ALLOCATION" }
        Repeater {
            model: card.allocation ? card.allocation.rows : null
            Column {
                id: line
                required property string sector
                required property string percentText
                required property string valueText
                required property double share
                required property int stockCount
                width: body.width
                spacing: 4
                Item {
                    width: parent.width
                    height: 18
                    AppText {
                        anchors.left: parent.left
                        anchors.right: figure.left
                        anchors.rightMargin: 8
                        elide: Text.ElideRight
                        style: AppTextStyle.text12Medium
                        text: line.sector + " (" + line.stockCount + ")"
                    }
                    AppText {
                        id: figure
                        anchors.right: parent.right
                        style: AppTextStyle.text12SemiBold
                        text: "Rs " + line.valueText + "  " + line.percentText
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 6
                    radius: 3
                    color: AppColors.container
                    Rectangle {
                        width: parent.width * Math.max(0, Math.min(1, line.share))
                        height: parent.height
                        radius: 3
                        color: AppColors.brandGreen
                    }
                }
            }
        }
    }
}
