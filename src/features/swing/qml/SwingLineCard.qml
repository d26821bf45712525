import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Swing

// A live trend line: where it sits today, how far the price is from it and
// how often it was retested.
ScannerPanel {
    id: card

    property var line: null

    readonly property color tint: line && line.isAscending ? AppColors.gain : AppColors.loss
    readonly property string tag: !line ? "" : !line.valid ? "Broken" : line.validated ? "Proven"
                                                                                       : line.touches === 0 ? "New line" : "Retested"
    readonly property var distance: line ? line.distancePct : null

    border.color: AppColors.withOpacityFactor(tint, 0.2)

    Column {
        width: parent.width
        spacing: DesignMetrics.w(10)
        Row {
            width: parent.width
            spacing: DesignMetrics.w(8)
            SwingIcon {
                anchors.verticalCenter: parent.verticalCenter
                code: card.line && card.line.isAscending ? 57745 : 57744
                size: DesignMetrics.sp(15)
                color: card.tint
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - DesignMetrics.sp(15) - lineTag.width - 2 * parent.spacing
                text: card.line && card.line.isAscending ? "Rising support line" : "Falling ceiling line"
                style: AppTextStyle.text13SemiBold.color(card.tint)
            }
            SwingTag {
                id: lineTag
                objectName: "lineTag"
                anchors.verticalCenter: parent.verticalCenter
                text: card.tag
                tint: card.line && card.line.valid && card.line.validated ? AppColors.gain : card.tint
            }
        }
        Row {
            width: parent.width
            readonly property real share: (width - 2 * divider.width) / 3
            ScannerMiniStat {
                width: parent.share
                label: "Sits at today"
                value: SwingKit.price(card.line ? card.line.projected : null)
                valueColor: card.tint
            }
            ScannerStatDivider { id: divider; size: 24 }
            ScannerMiniStat {
                objectName: "lineDistance"
                width: parent.share
                label: "Price is"
                value: card.distance === null || card.distance === undefined
                       ? "--" : SwingKit.pct(card.distance) + (card.distance >= 0 ? " above" : " below")
            }
            ScannerStatDivider { size: 24 }
            ScannerMiniStat {
                width: parent.share
                label: "Retested"
                value: SwingWords.retestedText(card.line ? card.line.touches : 0)
            }
        }
    }
}
