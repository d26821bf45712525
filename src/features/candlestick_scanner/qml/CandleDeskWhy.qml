import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.CandlestickScanner

// The inspector's "Pattern" panel: what the pattern is, the server's
// evidence, the daily chart around it and the stock's latest patterns.
DeskScanWhy {
    id: why

    property var hit: ({})

    readonly property color tone: ScanKit.tone(CandleWords.biasColor(hit.bias ?? "", AppColors.isDark))
    readonly property int span: CandleWords.candleSpan(hit.patternKey ?? "")
    readonly property string name: ScanKit.sentenceCase(hit.patternName ?? "")

    function present(v) {
        return v !== null && v !== undefined
    }
    function rangeText() {
        if (!present(hit.rangePosition))
            return null
        if (hit.atExtreme)
            return hit.rangePosition >= 0.5 ? "At the high" : "At the low"
        return Math.round(hit.rangePosition * 100) + "% up"
    }

    objectName: "candleDeskWhy"

    DeskScanCallout {
        objectName: "deskCallout"
        title: why.name
        body: CandleWords.biasLabel(why.hit.bias ?? "") + " · " + CandleWords.candleCount(why.span)
        icon: CandleWords.biasIcon(why.hit.bias ?? "")
        tint: why.tone
    }
    DeskScanFacts {
        objectName: "deskFacts"
        facts: {
            const f = []
            const h = why.hit
            if (why.present(h.strength))
                f.push({ label: "Quality", value: h.grade + "  " + Math.round(h.strength), color: why.tone })
            const range = why.rangeText()
            if (range !== null)
                f.push({ label: "60-day range", value: range, color: h.atExtreme ? why.tone : undefined })
            if (why.present(h.volumeRatio))
                f.push({ label: "Vol vs avg", value: Number(h.volumeRatio).toFixed(1) + "×", color: h.volumeConfirmed ? DeskPalette.gain : undefined })
            if (why.present(h.priorTrendPct))
                f.push({ label: "Prior trend", value: ScanKit.pct1(h.priorTrendPct),
                         color: h.priorTrendPct > 0 ? DeskPalette.gain : h.priorTrendPct < 0 ? DeskPalette.loss : DeskPalette.neutral })
            if (why.present(h.date))
                f.push({ label: "Date", value: DeskFormat.day(h.date) })
            return f
        }
    }
    Rectangle {
        objectName: "deskChartBox"
        width: parent ? parent.width : 300
        height: 170
        radius: 6
        color: DeskPalette.surfaceAlt
        CandleSeriesWatch { id: series; symbol: why.hit.symbol ?? "" }
        CandleChartPainter {
            id: chart
            objectName: "deskChart"
            anchors.fill: parent
            anchors.margins: 8
            visible: shownCount >= 2
            source: series.value
            patternDate: why.hit.date ?? null
            span: why.span
            label: why.name
            upColor: DeskPalette.gain
            downColor: DeskPalette.loss
            baselineColor: AppColors.isDark ? "#14FFFFFF" : "#140F172A"
            dateColor: DeskPalette.textMuted
            chipColor: DeskPalette.textSecondary
        }
        DeskSkeleton { anchors.fill: parent; radius: 6; visible: chart.loading }
        AppIcon {
            anchors.centerIn: parent
            visible: !chart.loading && chart.shownCount < 2 && series.value !== null
            name: "candlestick-chart"
            size: 20
            color: DeskPalette.textMuted
        }
    }
    DeskSubhead { text: "History" }
    Item {
        width: parent ? parent.width : 300
        height: recent.value && recent.value.count > 0 ? recentFacts.implicitHeight
              : recent.value && recent.value.loading ? 3 * 32 + 8 : recentNote.implicitHeight
        CandlestickHistoryWatch { id: recent; symbol: why.hit.symbol ?? "" }
        DeskSkeletonRows {
            width: parent.width
            visible: recent.value !== null && recent.value.loading && recent.value.count === 0
            count: 3
            rowHeight: 32
        }
        AppText {
            id: recentNote
            objectName: "deskRecentNote"
            visible: recent.value !== null && !recent.value.loading && recent.value.count === 0
            text: recent.value && recent.value.error.length > 0 ? "-" : "No patterns"
            style: DeskText.bodyMuted
        }
        DeskScanFacts {
            id: recentFacts
            objectName: "deskRecent"
            width: parent.width
            visible: recent.value !== null && recent.value.count > 0
            facts: {
                const rows = recent.value ? recent.value.rows : null
                const f = []
                const shown = rows ? Math.min(6, rows.count) : 0
                for (let i = 0; i < shown; ++i) {
                    const r = rows.get(i)
                    f.push({ label: CandleWords.recentDay(r.date), value: ScanKit.sentenceCase(r.patternName),
                             color: ScanKit.tone(CandleWords.biasColor(r.bias, AppColors.isDark)) })
                }
                return f
            }
        }
    }
}
