import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// One price direction of the filter sheet, in the direction's colour when chosen.
ScannerChoiceTile {
    id: tile

    property string key
    property string label

    readonly property color tone: key === "bullish" ? AppColors.brandGreen : key === "bearish" ? AppColors.loss : AppColors.textTertiary

    accent: tone
    implicitWidth: DesignMetrics.w(90)
    implicitHeight: row.implicitHeight + 2 * inset

    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width)
        spacing: DesignMetrics.w(6)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: tile.key === "bullish" ? "trending-up" : tile.key === "bearish" ? "trending-down" : "minus"
            size: DesignMetrics.sp(16)
            color: tile.selected ? tile.tone : AppColors.textSecondary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, tile.width - 2 * tile.inset - DesignMetrics.w(22))
            text: tile.label
            style: AppTextStyle.text13SemiBold.color(tile.selected ? tile.tone : AppColors.textPrimary)
            elide: Text.ElideRight
        }
    }
}
