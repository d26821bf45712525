import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Swing

// The sideways range: whether the price is still in it, how tested it is,
// its ceiling, floor and height.
ScannerPanel {
    id: card
    objectName: "rangeCard"

    property var range: null
    property real price: 0

    readonly property bool inside: range && range.bottom <= price && price <= range.top
    readonly property int touches: range ? range.touchesTop + range.touchesBottom : 0

    border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.22)

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(8)
            SwingIcon {
                anchors.verticalCenter: parent.verticalCenter
                code: 58430
                size: DesignMetrics.sp(15)
                color: AppColors.brandGreen
            }
            AppText {
                objectName: "rangeTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - DesignMetrics.sp(15) - holdTag.width - 2 * parent.spacing
                text: card.inside ? "Stuck in a range" : "Just left its range"
                style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
            }
            SwingTag {
                id: holdTag
                objectName: "rangeHold"
                anchors.verticalCenter: parent.verticalCenter
                text: SwingWords.rangeHoldWord(card.touches)
                tint: card.touches < 5 ? AppColors.textSecondary : AppColors.gain
            }
        }
        Row {
            width: parent.width
            readonly property real share: (width - 2 * divider.width) / 3
            ScannerMiniStat {
                width: parent.share
                label: "Ceiling"
                value: SwingKit.price(card.range ? card.range.top : null)
                valueColor: AppColors.loss
            }
            ScannerStatDivider { id: divider; size: 24 }
            ScannerMiniStat {
                width: parent.share
                label: "Floor"
                value: SwingKit.price(card.range ? card.range.bottom : null)
                valueColor: AppColors.gain
            }
            ScannerStatDivider { size: 24 }
            ScannerMiniStat {
                width: parent.share
                label: "Top to bottom"
                value: SwingKit.pct(card.range ? card.range.widthPct : null)
            }
        }
    }
}
