import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.TrendContinuation

// One stock's swings: the header with its class, what the class means, the
// feature chart, the swing structure and the way to the stock page. Closing
// with "open" asks the page to open the stock (a sheet is drawn above every
// page, so it cannot stay open under the stock page).
Column {
    id: sheet
    objectName: "trendDetailSheet"

    property var dialog: null
    required property Item page
    property var row: null

    readonly property string trendClass: row ? row.trend : ""
    readonly property real side: DesignMetrics.w(16)

    spacing: 0

    component SectionTitle: Row {
        property string icon
        property string title
        spacing: DesignMetrics.w(6)
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: parent.icon; size: DesignMetrics.sp(15); color: AppColors.textSecondary }
        AppText { text: parent.title; style: AppTextStyle.text14SemiBold.textPrimary }
    }

    Item {
        width: parent.width
        height: header.implicitHeight + DesignMetrics.w(14)
        Column {
            id: header
            x: sheet.side
            y: DesignMetrics.w(2)
            width: parent.width - 2 * sheet.side - quote.width - DesignMetrics.w(8)
            spacing: DesignMetrics.w(3)
            Row {
                width: parent.width
                spacing: DesignMetrics.w(8)
                AppText {
                    id: symbolText
                    objectName: "trendSheetSymbol"
                    width: Math.min(implicitWidth, parent.width - classChip.width - parent.spacing)
                    elide: Text.ElideRight
                    text: sheet.row ? sheet.row.symbol : ""
                    style: AppTextStyle.base.size(20).weight(700).textPrimary
                }
                TrendClassChip {
                    id: classChip
                    anchors.verticalCenter: symbolText.verticalCenter
                    trendClass: sheet.trendClass
                    tone: sheet.page.toneOf(sheet.trendClass)
                }
            }
            AppText {
                width: parent.width
                visible: text.length > 0
                elide: Text.ElideRight
                text: sheet.row ? sheet.row.companyName : ""
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        Column {
            id: quote
            anchors.right: parent.right
            anchors.rightMargin: sheet.side
            y: DesignMetrics.w(4)
            spacing: DesignMetrics.w(3)
            readonly property real change: sheet.row ? sheet.row.changePct : 0
            AppText { anchors.right: parent.right; text: sheet.row ? TrendKit.rs(sheet.row.ltp) : ""; style: AppTextStyle.text16Bold.textPrimary }
            AppText {
                objectName: "trendSheetChange"
                anchors.right: parent.right
                text: ScanKit.formatPercentage(quote.change)
                style: AppTextStyle.text12SemiBold.color(quote.change >= 0 ? AppColors.gain : AppColors.loss)
            }
        }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }
    Column {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        topPadding: DesignMetrics.w(14)
        bottomPadding: DesignMetrics.w(20)
        spacing: DesignMetrics.w(14)

        Rectangle {
            objectName: "trendMeaningCard"
            width: parent.width
            height: meaning.implicitHeight + 2 * DesignMetrics.w(14)
            radius: DesignMetrics.w(14)
            color: AppColors.card
            border.width: 1
            border.color: AppColors.border
            Column {
                id: meaning
                x: DesignMetrics.w(14)
                y: DesignMetrics.w(14)
                width: parent.width - 2 * DesignMetrics.w(14)
                spacing: DesignMetrics.w(8)
                Row {
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "lightbulb"; size: DesignMetrics.sp(15); color: "#C98F0A" }
                    AppText { text: "What this means"; style: AppTextStyle.text13SemiBold.textPrimary }
                }
                AppText {
                    objectName: "trendMeaning"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: sheet.row ? TrendKit.meaning(sheet.row) : ""
                    style: AppTextStyle.text13Regular.textSecondary.height(1.45)
                }
            }
        }
        SectionTitle { icon: "chart-line"; title: "The swings" }
        FeatureChartCard {
            width: parent.width
            kind: FeatureChartKinds.FeatureChartKind.trendContinuation
            symbol: sheet.row ? sheet.row.symbol : ""
            chartHeight: 232
        }
        SectionTitle { visible: structure.visible; icon: "git-commit-horizontal"; title: "Swing structure" }
        Rectangle {
            id: structure
            objectName: "trendStructure"
            visible: sheet.row !== null && sheet.row.hasSwings
            width: parent.width
            height: visible ? structureColumn.implicitHeight + 2 * DesignMetrics.w(14) : 0
            radius: DesignMetrics.w(14)
            color: AppColors.card
            border.width: 1
            border.color: AppColors.border
            Column {
                id: structureColumn
                x: DesignMetrics.w(14)
                y: DesignMetrics.w(14)
                width: parent.width - 2 * DesignMetrics.w(14)
                spacing: DesignMetrics.w(12)
                TrendStructureRow {
                    objectName: "trendPeaks"
                    width: parent.width
                    title: "Peaks (highs)"
                    tag: sheet.row ? sheet.row.highSeq : undefined
                    older: sheet.row ? sheet.row.highOld : undefined
                    latest: sheet.row ? sheet.row.highNew : undefined
                    move: sheet.row ? sheet.row.highMovePct : undefined
                    day: sheet.row ? sheet.row.highDate : undefined
                }
                Rectangle { width: parent.width; height: 1; color: AppColors.withOpacityFactor(AppColors.border, 0.6) }
                TrendStructureRow {
                    objectName: "trendValleys"
                    width: parent.width
                    title: "Valleys (lows)"
                    tag: sheet.row ? sheet.row.lowSeq : undefined
                    older: sheet.row ? sheet.row.lowOld : undefined
                    latest: sheet.row ? sheet.row.lowNew : undefined
                    move: sheet.row ? sheet.row.lowMovePct : undefined
                    day: sheet.row ? sheet.row.lowDate : undefined
                }
            }
        }
        Rectangle {
            objectName: "trendOpenStock"
            readonly property string label: "Open " + (sheet.row ? sheet.row.symbol : "")
            width: parent.width
            height: DesignMetrics.w(48)
            radius: DesignMetrics.w(14)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
            border.width: 1
            border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.3)
            Row {
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
                AppText { text: parent.parent.label; style: AppTextStyle.text14SemiBold.color(AppColors.brandGreen) }
            }
            function activate() {
                if (sheet.dialog)
                    sheet.dialog.closeWith("open")
            }
            TapHandler { onTapped: parent.activate() }
        }
    }
}
