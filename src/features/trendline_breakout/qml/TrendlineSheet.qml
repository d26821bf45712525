import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.DowTheory
import Tessaron.TrendlineBreakout

// One row explained: the header with its badge, the line drawn on the real
// chart with its legend, what happened, six figures, the two anchors and
// today's line, and the way to the stock.
ScannerStockSheet {
    id: sheet
    objectName: "trendlineSheet"

    signal selectionClick()

    readonly property string type: row ? row.kind : ""
    readonly property color tone: DowKit.isBullish(type) ? AppColors.gain : AppColors.loss
    readonly property real side: DesignMetrics.w(16)
    readonly property color brand: AppColors.brandGreen

    spacing: 0

    function toneOf(name) {
        switch (name) {
        case "row": return sheet.tone
        case "gain": return AppColors.gain
        case "loss": return AppColors.loss
        default: return AppColors.textPrimary
        }
    }

    Item {
        width: parent.width
        height: header.height + DesignMetrics.w(14)
        Rectangle {
            id: dismiss
            objectName: "trendlineSheetClose"
            x: sheet.side
            width: DesignMetrics.w(38); height: width
            radius: DesignMetrics.w(10)
            color: AppColors.card
            border.color: AppColors.border
            AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.sp(16); color: AppColors.textPrimary }
            TapHandler {
                onTapped: {
                    sheet.selectionClick()
                    if (sheet.dialog)
                        sheet.dialog.closeWith(undefined)
                }
            }
        }
        Column {
            id: header
            x: dismiss.x + dismiss.width + DesignMetrics.w(12)
            width: parent.width - x - badge.width - 2 * sheet.side
            spacing: DesignMetrics.w(2)
            AppText { objectName: "trendlineSheetSymbol"; width: parent.width; elide: Text.ElideRight; text: sheet.row ? sheet.row.symbol : ""; style: AppTextStyle.text18Bold.textPrimary }
            AppText {
                width: parent.width
                visible: text.length > 0
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: sheet.row ? [sheet.row.companyName, sheet.row.sector].filter(t => t.length > 0).join(" \u00b7 ") : ""
                style: AppTextStyle.text12Regular.textSecondary
            }
        }
        TrendlineBadge { id: badge; anchors.right: parent.right; anchors.rightMargin: sheet.side; y: DesignMetrics.w(6); type: sheet.type }
    }
    Rectangle { width: parent.width; height: 1; color: AppColors.border }
    Column {
        x: sheet.side
        width: parent.width - 2 * sheet.side
        topPadding: DesignMetrics.w(14)
        bottomPadding: DesignMetrics.w(20)
        spacing: DesignMetrics.w(12)

        TrendlineChartCard { width: parent.width; row: sheet.row; tone: sheet.tone }
        Flow {
            objectName: "trendlineLegend"
            width: parent.width
            spacing: DesignMetrics.w(16)
            Repeater {
                model: [
                    { label: "Price", colour: AppColors.textPrimary, dashed: false },
                    { label: "Trendline (A\u2192B)", colour: sheet.tone, dashed: false },
                    { label: "Projection", colour: sheet.tone, dashed: true }
                ]
                delegate: Row {
                    required property var modelData
                    spacing: DesignMetrics.w(6)
                    TrendlineLegendSwatch { anchors.verticalCenter: parent.verticalCenter; width: 16; height: 8; colour: modelData.colour; dashed: modelData.dashed }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: AppTextStyle.text10Regular.textSecondary }
                }
            }
        }
        TrendlineGroupLabel { text: "What happened" }
        TrendlineBlurb { width: parent.width; type: sheet.type }
        Grid {
            objectName: "trendlineSheetStats"
            width: parent.width
            columns: 2
            spacing: DesignMetrics.w(12)
            Repeater {
                model: sheet.row ? TrendlineKit.sheetStats(sheet.row) : []
                delegate: Rectangle {
                    required property var modelData
                    width: parent ? (parent.width - DesignMetrics.w(12)) / 2 : 0
                    height: cell.implicitHeight + DesignMetrics.w(20)
                    radius: DesignMetrics.w(12)
                    color: AppColors.card
                    border.color: AppColors.border
                    Column {
                        id: cell
                        x: DesignMetrics.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - DesignMetrics.w(24)
                        spacing: DesignMetrics.w(3)
                        AppText { text: modelData.label.toUpperCase(); style: AppTextStyle.text10Regular.textTertiary; font.letterSpacing: 0.5 }
                        AppText { objectName: "trendlineSheetStat"; width: parent.width; elide: Text.ElideRight; text: modelData.value; style: AppTextStyle.text16Bold.color(sheet.toneOf(modelData.tone)) }
                    }
                }
            }
        }
        TrendlineGroupLabel { text: "The trendline" }
        Rectangle {
            objectName: "trendlineAnchors"
            width: parent.width
            height: anchors_.implicitHeight
            radius: DesignMetrics.w(14)
            color: AppColors.card
            border.color: AppColors.border
            Column {
                id: anchors_
                width: parent.width
                Repeater {
                    model: {
                        const a = sheet.row ? DowKit.anchor(sheet.row, "A") : null
                        const b = sheet.row ? DowKit.anchor(sheet.row, "B") : null
                        return [
                            { badge: "A", title: "First point", date: a ? a.date : "", price: a ? ScanKit.rupees(a.price) : "\u2014", lit: false },
                            { badge: "B", title: "Second point", date: b ? b.date : "", price: b ? ScanKit.rupees(b.price) : "\u2014", lit: false },
                            { badge: "\u2192", title: "Line today", date: "", price: ScanKit.rupees(sheet.row ? sheet.row.projected : 0), lit: true }
                        ]
                    }
                    delegate: Column {
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        readonly property color accent: modelData.lit ? sheet.brand : AppColors.textSecondary
                        Rectangle {
                            visible: index > 0
                            x: DesignMetrics.w(14); width: parent.width - 2 * x; height: 1
                            color: AppColors.withOpacityFactor(AppColors.border, 0.6)
                        }
                        Item {
                            width: parent.width
                            height: DesignMetrics.w(54)
                            Rectangle {
                                x: DesignMetrics.w(14)
                                anchors.verticalCenter: parent.verticalCenter
                                width: DesignMetrics.w(30); height: width; radius: DesignMetrics.w(8)
                                color: AppColors.withOpacityFactor(accent, 0.14)
                                AppText { anchors.centerIn: parent; text: modelData.badge; style: AppTextStyle.text13Bold.color(accent) }
                            }
                            Column {
                                x: DesignMetrics.w(56)
                                anchors.verticalCenter: parent.verticalCenter
                                AppText { text: modelData.title; style: AppTextStyle.text13SemiBold.textPrimary }
                                AppText { visible: modelData.date.length > 0; text: ScanKit.dayLabel(modelData.date); style: AppTextStyle.text10Regular.textTertiary }
                            }
                            AppText {
                                objectName: "trendlineAnchorPrice"
                                anchors.right: parent.right; anchors.rightMargin: DesignMetrics.w(14)
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.price
                                style: AppTextStyle.text14SemiBold.color(modelData.lit ? sheet.brand : AppColors.textPrimary)
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            objectName: "trendlineOpenStock"
            width: parent.width
            height: openRow.implicitHeight + DesignMetrics.w(28)
            radius: DesignMetrics.w(14)
            color: AppColors.withOpacityFactor(sheet.brand, 0.14)
            border.color: AppColors.withOpacityFactor(sheet.brand, 0.3)
            Row {
                id: openRow
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "external-link"; size: DesignMetrics.sp(15); color: sheet.brand }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Open " + (sheet.row ? sheet.row.symbol : ""); style: AppTextStyle.text14SemiBold.color(sheet.brand) }
            }
            TapHandler { onTapped: sheet.openStock() }
        }
    }
}
