import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.RsiFilter

// A closer look at one stock: its RSI on the scale, the move today, price,
// divergence and the last 120 days of RSI. "Details" answers "open",
// "View chart" answers "chart".
RsiSheet {
    id: sheet
    objectName: "rsiPreviewSheet"

    property var rsi
    property var row: ({})
    readonly property color tone: RsiKit.rsiColor(row.rsi ?? 0, AppColors.isDark)
    readonly property bool hasLtp: row.ltp !== null && row.ltp !== undefined
    readonly property bool hasPrevious: row.previousRsi !== null && row.previousRsi !== undefined
    readonly property var divergence: rsi && rsi.hasDiscovery !== undefined ? rsi.divergenceInfo(row.divergence ?? null) : ({})

    extent: 0.62
    lowest: 0.4
    highest: 0.92
    stops: [0.62, 0.92]

    function present(result) {
        row = result
        return presentSheet()
    }
    function presentSheet() {
        answer = undefined
        const closedWith = new Promise(resolve => sheet.resolver = resolve)
        open()
        return closedWith
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + DesignMetrics.w(16)
        clip: true
        Column {
            id: column
            x: DesignMetrics.w(18)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(14)

            Item {
                width: parent.width
                height: Math.max(head.implicitHeight, badge.height)
                Column {
                    id: head
                    anchors.left: parent.left
                    anchors.right: badge.left
                    spacing: DesignMetrics.w(3)
                    AppText { objectName: "rsiPreviewSymbol"; text: sheet.row.symbol ?? ""; style: AppTextStyle.text18Bold.textPrimary }
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: (sheet.row.sector && sheet.row.sector.length > 0) ? sheet.row.sector : (sheet.row.companyName ?? "")
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                    Row {
                        visible: sheet.hasLtp
                        spacing: DesignMetrics.w(6)
                        AppText { text: RsiKit.price(sheet.row.ltp); style: AppTextStyle.text14SemiBold.textPrimary }
                        AppText { text: RsiKit.changePct(sheet.row.changePct)
                                  style: AppTextStyle.text12Medium.color(sheet.row.changePct >= 0 ? AppColors.gain : AppColors.loss) }
                    }
                }
                Rectangle {
                    id: badge
                    objectName: "rsiScoreBadge"
                    anchors.right: parent.right
                    width: DesignMetrics.w(66)
                    height: DesignMetrics.w(54)
                    radius: DesignMetrics.w(12)
                    color: Qt.alpha(sheet.tone, 0.13)
                    border.color: Qt.alpha(sheet.tone, 0.35)
                    Column {
                        anchors.centerIn: parent
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: RsiKit.rsiText(sheet.row.rsi ?? 0)
                                  style: AppTextStyle.text16Bold.color(sheet.tone) }
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "RSI"
                                  style: AppTextStyle.text10Bold.color(sheet.tone) }
                    }
                }
            }

            Item {
                id: meter
                objectName: "rsiCompactMeter"
                width: parent.width
                height: DesignMetrics.w(18)
                Row {
                    y: DesignMetrics.w(6)
                    width: parent.width
                    height: DesignMetrics.w(7)
                    Repeater {
                        model: [[0.3, AppColors.info], [0.2, Qt.alpha(AppColors.loss, 0.75)], [0.2, AppColors.gain], [0.3, "#C98F0A"]]
                        Rectangle { required property var modelData; width: meter.width * modelData[0]; height: parent.height
                                    color: modelData[1] }
                    }
                }
                Rectangle {
                    objectName: "rsiMeterMarker"
                    x: RsiKit.meterMarkerX(sheet.row.rsi ?? 0, meter.width)
                    y: DesignMetrics.w(2)
                    width: 8
                    height: DesignMetrics.w(15)
                    radius: 3
                    color: sheet.tone
                    border.color: AppColors.card
                    border.width: 1.4
                }
            }

            ScannerPanel {
                objectName: "rsiLiveStats"
                width: parent.width
                visible: sheet.hasPrevious || sheet.hasLtp
                Row {
                    id: stats
                    objectName: "rsiLiveStatItems"
                    width: parent.width
                    readonly property var items: {
                        const r = sheet.row, out = []
                        if (r.previousRsi !== null && r.previousRsi !== undefined)
                            out.push({ label: "RSI at close", value: r.previousRsi.toFixed(1), color: AppColors.textPrimary })
                        if (r.rsiChange !== null && r.rsiChange !== undefined)
                            out.push({ label: "Move today", value: RsiKit.signed1(r.rsiChange),
                                       color: r.rsiChange > 0 ? AppColors.gain : r.rsiChange < 0 ? AppColors.loss : AppColors.textPrimary })
                        if (r.ltp !== null && r.ltp !== undefined)
                            out.push({ label: "Price", value: RsiKit.price(r.ltp), color: AppColors.textPrimary })
                        if (r.changePct !== null && r.changePct !== undefined)
                            out.push({ label: "Change", value: RsiKit.changePct(r.changePct),
                                       color: r.changePct >= 0 ? AppColors.gain : AppColors.loss })
                        return out
                    }
                    Repeater {
                        model: stats.items
                        ScannerMiniStat {
                            required property var modelData
                            width: stats.width / Math.max(1, stats.items.length)
                            label: modelData.label
                            value: modelData.value
                            valueColor: modelData.color
                        }
                    }
                }
            }

            ScannerPanel {
                objectName: "rsiDivergenceCard"
                width: parent.width
                visible: sheet.row.hasDivergence === true
                Column {
                    width: parent.width
                    spacing: DesignMetrics.w(6)
                    Row {
                        spacing: DesignMetrics.w(8)
                        RsiDivergenceBadge { divergence: sheet.row.divergence ?? null }
                        AppText { anchors.verticalCenter: parent.verticalCenter; text: sheet.divergence.title ?? ""
                                  style: AppTextStyle.text13SemiBold.textPrimary }
                    }
                    AppText { width: parent.width; wrapMode: Text.WordWrap; visible: text.length > 0
                              text: sheet.divergence.signal ?? ""; style: AppTextStyle.text11Regular.textSecondary }
                    RsiEvidenceLine { width: parent.width; row: sheet.row }
                }
            }

            Item {
                width: parent.width
                height: pathTitle.implicitHeight
                AppText { id: pathTitle; text: "RSI path"; style: AppTextStyle.text14SemiBold.textPrimary }
                AppText { anchors.right: parent.right
                          text: sheet.rsi ? sheet.rsi.period + " RSI · " + RsiKit.capitalize(sheet.rsi.timeframe) : ""
                          style: AppTextStyle.text12Regular.textSecondary }
            }
            ScannerPanel {
                width: parent.width
                Column {
                    width: parent.width
                    spacing: DesignMetrics.w(6)
                    RsiSeriesArea {
                        width: parent.width
                        height: DesignMetrics.w(120)
                        points: sheet.rsi && sheet.rsi.hasDiscovery !== undefined && sheet.visible
                                ? sheet.rsi.seriesPoints(sheet.row.symbol ?? "") : null
                        loading: sheet.rsi ? sheet.rsi.seriesLoadingSymbol === (sheet.row.symbol ?? "") && sheet.rsi.seriesLoadingSymbol !== "" : false
                        error: sheet.rsi ? sheet.rsi.seriesError : ""
                    }
                    Item {
                        width: parent.width
                        height: last.implicitHeight
                        AppText { id: last; text: "Last 120 days"; style: AppTextStyle.text11Regular.textTertiary }
                        AppText { anchors.right: parent.right; text: "Guides at 30 · 50 · 70"; style: AppTextStyle.text11Regular.textTertiary }
                    }
                }
            }
        }
    }

    footer: ScannerSheetActionBar {
        objectName: "rsiPreviewActions"
        width: sheet.width
        resetLabel: "Details"
        resetIcon: "external-link"
        applyLabel: "View chart"
        applyIcon: "chart-line"
        onReset: sheet.finish("open")
        onApply: sheet.finish("chart")
    }
}
