import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.DowTheory

// One signal explained: the header with its badge, the feature chart, the
// price stats, the signal chart, the kind's facts and the way to the stock.
// Closing with "open" asks the page to open the stock.
Column {
    id: sheet
    objectName: "dowDetailSheet"

    property var dialog: null
    property string kind: "level"
    property var row: null

    readonly property color tone: row && row.bullish ? AppColors.gain : AppColors.loss
    readonly property var third: row ? DowKit.thirdStat(kind, row) : ({})
    readonly property real side: DesignMetrics.w(16)

    spacing: 0

    Item {
        width: parent.width
        height: header.implicitHeight + DesignMetrics.w(14)
        Column {
            id: header
            x: sheet.side
            y: DesignMetrics.w(2)
            width: parent.width - 2 * sheet.side - badge.width - DesignMetrics.w(8)
            spacing: DesignMetrics.w(3)
            AppText { objectName: "dowSheetSymbol"; text: sheet.row ? sheet.row.symbol : ""; style: AppTextStyle.text22Bold.textPrimary }
            AppText { width: parent.width; elide: Text.ElideRight; text: sheet.row ? sheet.row.caption : ""; style: AppTextStyle.text12Regular.textSecondary }
        }
        Rectangle {
            id: badge
            objectName: "dowSheetBadge"
            anchors.right: parent.right
            anchors.rightMargin: sheet.side
            y: DesignMetrics.w(6)
            width: badgeText.implicitWidth + DesignMetrics.w(16)
            height: badgeText.implicitHeight + DesignMetrics.w(8)
            radius: height / 2
            color: AppColors.withOpacityFactor(sheet.tone, 0.14)
            AppText { id: badgeText; anchors.centerIn: parent; text: sheet.row ? DowKit.signalLabel(sheet.row.kind) : ""; style: AppTextStyle.text12SemiBold.color(sheet.tone) }
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }
    Column {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        topPadding: DesignMetrics.w(14)
        bottomPadding: DesignMetrics.w(20)
        spacing: 0

        FeatureChartCard {
            width: parent.width
            kind: sheet.kind === "trendline" ? FeatureChartKinds.FeatureChartKind.trendline : FeatureChartKinds.FeatureChartKind.dow
            symbol: sheet.row ? sheet.row.symbol : ""
            chartHeight: 232
        }
        Item { width: 1; height: DesignMetrics.w(14) }
        ScannerPanel {
            objectName: "dowPriceStats"
            width: parent.width
            inset: DesignMetrics.w(14)
            Row {
                width: parent.width
                Repeater {
                    model: [
                        { caption: "PRICE", value: sheet.row && sheet.row.ltp !== 0 ? DowKit.rs(sheet.row.ltp) : "\u2014", color: AppColors.textPrimary },
                        { caption: "CHANGE", value: ScanKit.formatPercentage(sheet.row ? sheet.row.changePct : 0),
                          color: sheet.row && sheet.row.changePct < 0 ? AppColors.loss : AppColors.gain },
                        { caption: sheet.third.label ?? "", value: sheet.third.value ?? "", color: sheet.tone }
                    ]
                    delegate: Item {
                        required property var modelData
                        required property int index
                        width: parent ? parent.width / 3 : 0
                        height: stat.implicitHeight
                        Rectangle { visible: index > 0; width: 1; height: DesignMetrics.w(32); color: AppColors.border; anchors.verticalCenter: parent.verticalCenter }
                        Column {
                            id: stat
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: DesignMetrics.w(3)
                            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.caption; style: AppTextStyle.text10Medium.textTertiary }
                            AppText { objectName: "dowBigStat"; anchors.horizontalCenter: parent.horizontalCenter; text: modelData.value; style: AppTextStyle.text15Bold.color(modelData.color) }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(16) }
        DowSignalChartCard { width: parent.width; kind: sheet.kind; row: sheet.row; tone: sheet.tone }
        Item { width: 1; height: DesignMetrics.w(16) }
        DowDetailBody { width: parent.width; kind: sheet.kind; row: sheet.row }
        Item { width: 1; height: DesignMetrics.w(16) }
        ScannerPrimaryButton {
            objectName: "dowOpenStock"
            width: parent.width
            label: "Open " + (sheet.row ? sheet.row.symbol : "") + " details"
            icon: "external-link"
            tint: sheet.tone
            onTapped: if (sheet.dialog) sheet.dialog.closeWith("open")
        }
    }
}
