import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One index of the sector heatmap: its name and percent badge over its
// figures, tinted by its change as shown.
CustomContainer {
    id: tile

    // indexpages::Card as a map.
    property var card: ({})

    signal opened()

    readonly property color toneColour: tile.card.tone === "gain" ? AppColors.gain : AppColors.loss
    readonly property bool neutral: tile.card.tone === "neutral"

    color: neutral ? AppColors.container : AppColors.withOpacityFactor(toneColour, 0.1)
    borderColor: neutral ? AppColors.border : AppColors.withOpacityFactor(toneColour, 0.3)
    borderWidth: 1
    tappable: tile.card.opens === true
    onTap: tile.opened()

    Accessible.role: Accessible.Button
    Accessible.name: tile.card.index ?? ""

    Column {
        width: parent.width
        spacing: DesignMetrics.w(8)

        Item {
            width: parent.width
            height: Math.max(name.implicitHeight, badge.height)
            AppText {
                id: name
                anchors.left: parent.left
                anchors.right: badge.left
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                text: tile.card.index ?? ""
                style: AppTextStyle.text14SemiBold.textPrimary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                id: badge
                objectName: "heatmapBadge"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: badgeText.implicitWidth + DesignMetrics.w(16)
                height: badgeText.implicitHeight + DesignMetrics.w(6)
                radius: height / 2
                color: tile.card.badgeTone === "rising" ? AppColors.brandGreen
                     : tile.card.badgeTone === "falling" ? AppColors.loss : AppColors.textTertiary
                AppText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: tile.card.badge ?? ""
                    style: AppTextStyle.text12SemiBold
                    color: "white"
                }
            }
        }
        HeatmapDataRow { label: "Value:"; value: tile.card.value ?? ""; valueColor: AppColors.textPrimary }
        HeatmapDataRow {
            label: "Change:"; value: tile.card.change ?? ""
            valueColor: tile.card.rising ? AppColors.gain : AppColors.loss
        }
        HeatmapDataRow { label: "Turnover:"; value: tile.card.turnover ?? ""; visible: value !== "" }
        HeatmapDataRow { label: "Volume:"; value: tile.card.volume ?? ""; visible: value !== "" }
        HeatmapDataRow { label: "Transactions:"; value: tile.card.transactions ?? ""; visible: value !== "" }
    }
}
