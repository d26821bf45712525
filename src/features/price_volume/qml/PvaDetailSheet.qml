import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.PriceVolume

// One stock of a bucket: whether its move is backed by volume in words, its
// price, change and volume ratio, the daily chart with the finding, today's
// volume against the average, and the way to the stock. Closing with "open"
// asks the page to open the stock; closing any other way gives no result.
Column {
    id: sheet
    objectName: "pvaDetailSheet"

    property var dialog: null
    property var row: null

    readonly property string bucket: row ? row.bucket : ""
    readonly property int direction: PvaKit.direction(bucket)
    readonly property color tone: direction > 0 ? AppColors.gain : direction < 0 ? AppColors.loss : AppColors.textTertiary
    readonly property real side: DesignMetrics.w(16)
    readonly property var fractions: row ? PvaKit.volumeFractions(row.volume, row.avgVolume) : [0, 0]

    spacing: DesignMetrics.w(14)
    bottomPadding: DesignMetrics.w(20)

    // Header: symbol over the name (or sector), the bucket's badge at the right.
    Item {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        height: Math.max(header.implicitHeight, badge.height)
        Column {
            id: header
            width: parent.width - badge.width - DesignMetrics.w(8)
            spacing: DesignMetrics.w(3)
            AppText { objectName: "pvaSheetSymbol"; text: sheet.row ? sheet.row.symbol : ""; style: AppTextStyle.text22Bold.textPrimary }
            AppText {
                objectName: "pvaSheetCaption"
                width: parent.width
                elide: Text.ElideRight
                text: sheet.row ? (sheet.row.companyName.length > 0 ? sheet.row.companyName : sheet.row.sector) : ""
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        Rectangle {
            id: badge
            objectName: "pvaSheetBadge"
            anchors.right: parent.right
            y: DesignMetrics.w(4)
            width: badgeText.implicitWidth + DesignMetrics.w(16)
            height: badgeText.implicitHeight + DesignMetrics.w(8)
            radius: height / 2
            color: AppColors.withOpacityFactor(sheet.tone, 0.14)
            border.color: AppColors.withOpacityFactor(sheet.tone, 0.40)
            AppText { id: badgeText; anchors.centerIn: parent; text: PvaKit.bucketLabel(sheet.bucket); style: AppTextStyle.text10Bold.color(sheet.tone) }
        }
    }

    // Price, change and volume against the average.
    Rectangle {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        height: stats.implicitHeight + 2 * DesignMetrics.w(14)
        radius: 16
        color: AppColors.card
        border.color: AppColors.border
        Row {
            id: stats
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * DesignMetrics.w(14)
            readonly property real cell: (width - 2) / 3
            Repeater {
                model: [
                    { label: "PRICE", value: sheet.row ? PvaKit.price(sheet.row.ltp) : "", color: AppColors.textPrimary },
                    { label: "CHANGE", value: sheet.row ? PvaKit.signedPct(sheet.row.changePct) : "",
                      color: sheet.row && sheet.row.changePct < 0 ? AppColors.loss : AppColors.gain },
                    { label: "VOLUME", value: sheet.row ? PvaKit.trimNum(sheet.row.volumeRatio) + "\u00d7 avg" : "", color: sheet.tone }
                ]
                Row {
                    required property var modelData
                    required property int index
                    Rectangle { visible: parent.index > 0; width: 1; height: stat.implicitHeight; color: AppColors.border }
                    Column {
                        id: stat
                        objectName: "pvaBigStat" + parent.index
                        width: stats.cell
                        leftPadding: parent.index > 0 ? DesignMetrics.w(10) : 0
                        spacing: DesignMetrics.w(4)
                        AppText { text: parent.parent.modelData.label; font.letterSpacing: 1.0; style: AppTextStyle.text10Medium.textTertiary }
                        AppText {
                            objectName: "pvaBigStatValue"
                            width: parent.width - parent.leftPadding
                            elide: Text.ElideRight
                            text: parent.parent.modelData.value
                            style: AppTextStyle.text14Bold.color(parent.parent.modelData.color)
                        }
                    }
                }
            }
        }
    }

    // The verdict in words, tinted in the bucket's colour.
    Rectangle {
        objectName: "pvaVerdict"
        x: sheet.side
        width: parent.width - 2 * sheet.side
        height: verdictRow.implicitHeight + 2 * DesignMetrics.w(14)
        radius: 14
        color: AppColors.withOpacityFactor(sheet.tone, 0.08)
        border.color: AppColors.withOpacityFactor(sheet.tone, 0.25)
        Row {
            id: verdictRow
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(12)
            Rectangle {
                width: DesignMetrics.w(36)
                height: width
                radius: DesignMetrics.w(10)
                color: AppColors.withOpacityFactor(sheet.tone, 0.14)
                AppIcon {
                    objectName: "pvaVerdictIcon"
                    anchors.centerIn: parent
                    name: sheet.direction > 0 ? "trending-up" : sheet.direction < 0 ? "trending-down" : "minus"
                    size: DesignMetrics.sp(18)
                    color: sheet.tone
                }
            }
            Column {
                width: parent.width - DesignMetrics.w(48)
                spacing: DesignMetrics.w(4)
                AppText { objectName: "pvaVerdictTitle"; width: parent.width; wrapMode: Text.WordWrap; text: PvaKit.verdictTitle(sheet.bucket); style: AppTextStyle.text14SemiBold.color(sheet.tone) }
                AppText {
                    objectName: "pvaVerdictBlurb"
                    width: parent.width
                    visible: text.length > 0
                    wrapMode: Text.WordWrap
                    lineHeight: 1.4
                    text: PvaKit.bucketBlurb(sheet.bucket)
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
        }
    }

    FeatureChartCard {
        objectName: "pvaSheetChart"
        x: sheet.side
        width: parent.width - 2 * sheet.side
        kind: FeatureChartKinds.FeatureChartKind.priceVolume
        symbol: sheet.row ? sheet.row.symbol : ""
        chartHeight: 232
    }

    Row {
        x: sheet.side
        spacing: DesignMetrics.w(6)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "activity"; size: DesignMetrics.sp(13); color: AppColors.textTertiary }
        AppText { anchors.verticalCenter: parent.verticalCenter; text: "VOLUME"; font.letterSpacing: 1.1; style: AppTextStyle.text11SemiBold.textTertiary }
    }

    // Today's volume against the average: the larger fills its bar.
    Rectangle {
        objectName: "pvaVolumeCompare"
        x: sheet.side
        width: parent.width - 2 * sheet.side
        height: compare.implicitHeight + 2 * DesignMetrics.w(14)
        radius: 16
        color: AppColors.card
        border.color: AppColors.border
        Column {
            id: compare
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(10)
            PvaVolBarRow {
                objectName: "pvaTodayBar"
                width: parent.width
                label: "Today"
                value: sheet.row ? PvaKit.volume(sheet.row.volume) : ""
                fraction: sheet.fractions[0]
                tone: sheet.tone
            }
            PvaVolBarRow {
                objectName: "pvaAvgBar"
                width: parent.width
                label: "Avg"
                value: sheet.row ? PvaKit.volume(sheet.row.avgVolume) : ""
                fraction: sheet.fractions[1]
                tone: AppColors.textTertiary
            }
            Rectangle { width: parent.width; height: 1; color: AppColors.border }
            Row {
                width: parent.width
                PvaMetricCell {
                    objectName: "pvaVsAverage"
                    width: parent.width / 3
                    label: "vs average"
                    value: sheet.row ? PvaKit.trimNum(sheet.row.volumeRatio) + "\u00d7" : ""
                    valueColor: sheet.tone
                }
                PvaMetricCell {
                    objectName: "pvaVsYesterday"
                    width: parent.width / 3
                    label: "vs yesterday"
                    value: sheet.row ? PvaKit.signedPct(sheet.row.volumeChangePct) : ""
                    valueColor: sheet.row && sheet.row.volumeChangePct < 0 ? AppColors.loss : AppColors.gain
                }
                PvaMetricCell {
                    objectName: "pvaConfirmed"
                    width: parent.width / 3
                    label: "Confirmed?"
                    value: sheet.row && sheet.row.volumeConfirmed ? "Yes" : "No"
                    valueColor: sheet.row && sheet.row.volumeConfirmed ? sheet.tone : AppColors.textTertiary
                }
            }
        }
    }

    Rectangle {
        objectName: "pvaOpenStock"
        x: sheet.side
        width: parent.width - 2 * sheet.side
        height: 46
        radius: 12
        color: "transparent"
        border.color: AppColors.brandGreen
        Row {
            anchors.centerIn: parent
            spacing: DesignMetrics.w(8)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "Open stock details"; style: AppTextStyle.text14SemiBold.color(AppColors.brandGreen) }
        }
        TapHandler { onTapped: if (sheet.dialog) sheet.dialog.closeWith("open") }
    }
}
