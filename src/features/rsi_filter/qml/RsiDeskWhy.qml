import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.RsiFilter

// Why a stock is listed: its zone, its RSI facts, its divergence and its
// RSI path.
DeskScanWhy {
    id: why

    required property var row
    property var rsi
    readonly property var zone: rsi && rsi.hasDiscovery !== undefined ? rsi.whyZone(row.rsi ?? 0) : ({ title: "" })
    readonly property color tone: DeskPalette.fromApp(RsiKit.rsiColor(row.rsi ?? 0, AppColors.isDark))
    readonly property var divergence: rsi && rsi.hasDiscovery !== undefined ? rsi.divergenceInfo(row.divergence ?? null) : ({})

    DeskScanCallout {
        objectName: "rsiWhyZone"
        title: why.zone.title
        icon: ({ overbought: "flame", bullish_zone: "trending-up", bearish_zone: "trending-down",
                 oversold: "snowflake" })[why.zone.key] ?? "gauge"
        tint: why.tone
    }
    DeskScanFacts {
        facts: {
            const r = why.row, out = [{ label: "RSI " + why.rsi.period, value: RsiKit.rsiText(r.rsi ?? 0), color: why.tone }]
            if (r.previousRsi !== null && r.previousRsi !== undefined)
                out.push({ label: "At last close", value: r.previousRsi.toFixed(1) })
            if (r.rsiChange !== null && r.rsiChange !== undefined)
                out.push({ label: "RSI ch", value: DeskFormat.signedNumber(r.rsiChange, 1),
                           color: r.rsiChange > 0 ? DeskPalette.gain : r.rsiChange < 0 ? DeskPalette.loss : undefined })
            return out
        }
    }
    DeskScanCallout {
        objectName: "rsiWhyDivergence"
        visible: why.row.hasDivergence === true
        title: why.divergence.title ?? ""
        icon: RsiKit.divergenceIcon(why.row.divergence ?? null)
        tint: String(why.row.divergence ?? "").startsWith("bullish") ? DeskPalette.gain : DeskPalette.loss
    }
    Rectangle {
        width: parent ? parent.width : 0
        height: pathColumn.implicitHeight + 20
        radius: 8
        color: "transparent"
        border.color: DeskPalette.border
        Column {
            id: pathColumn
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6
            Item {
                width: parent.width
                height: pathTitle.implicitHeight
                AppText { id: pathTitle; text: "RSI path"; style: AppTextStyle.text12SemiBold.textPrimary }
                AppText { anchors.right: parent.right; text: "30 · 50 · 70"; style: AppTextStyle.text11Regular.textTertiary }
            }
            RsiSeriesArea {
                objectName: "rsiWhySeries"
                width: parent.width
                height: 96
                points: why.rsi && why.rsi.hasDiscovery !== undefined ? why.rsi.seriesPoints(why.row.symbol ?? "") : null
                loading: why.rsi ? why.rsi.seriesLoadingSymbol === (why.row.symbol ?? "") && why.rsi.seriesLoadingSymbol !== "" : false
                error: why.rsi ? why.rsi.seriesError : ""
            }
        }
    }
}
