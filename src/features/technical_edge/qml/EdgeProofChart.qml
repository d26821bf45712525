import QtQuick
import QtQml.Models
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.TechnicalEdge

// The last three months of closes with the levels the tab's words name, as
// the tab's card or (share) as the share picture's chart.
Rectangle {
    id: proof
    objectName: share ? "shareChart" : "proofChart"

    property var document
    property bool share: false
    readonly property var levels: EdgeKit.proofLevels(document)
    readonly property color brand: "#009E72"
    readonly property color lineColor: document && document.changePct < 0 ? AppColors.loss : brand
    readonly property real pad: DesignMetrics.w(12)

    function toneColor(tone) {
        return tone === "loss" ? AppColors.loss : tone === "amber" ? "#C98F0A" : brand
    }

    implicitHeight: column.height + 2 * pad
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border
    radius: DesignMetrics.w(16)

    // Kept once known: a document going away (the tab closing) names no other series.
    property string symbol
    function takeSymbol() {
        if (document && document.symbol.length > 0)
            symbol = document.symbol
    }
    onDocumentChanged: takeSymbol()
    Component.onCompleted: takeSymbol()
    // A watch only once there is a symbol: an empty one names no series.
    Instantiator {
        id: watch
        model: proof.symbol.length > 0 ? 1 : 0
        delegate: FeatureChartSeriesWatch { symbol: proof.symbol }
    }
    EdgeProofSeries { id: series; source: watch.object ? watch.object.value : null }

    component LegendChip: Row {
        property var level
        spacing: DesignMetrics.w(5)
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: DesignMetrics.w(14); height: 2; color: proof.toneColor(parent.level.tone) }
        AppText { text: parent.level.label; style: AppTextStyle.base.size(10).weight(500).color(proof.toneColor(parent.level.tone)) }
    }

    Column {
        id: column
        x: proof.share ? proof.pad : DesignMetrics.w(14)
        y: proof.pad
        width: parent.width - 2 * x
        spacing: DesignMetrics.w(10)

        Item {
            width: parent.width
            height: Math.max(title.height, headLegend.height)
            Row {
                id: title
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chart-line"; size: DesignMetrics.sp(13); color: AppColors.textTertiary }
                AppText { text: "PRICE — 3 MONTHS"; style: AppTextStyle.base.size(11).weight(600).letterSpacing(1.1).textTertiary }
            }
            Row {
                id: headLegend
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: proof.share
                spacing: DesignMetrics.w(8)
                Repeater {
                    model: proof.share ? proof.levels.slice(0, 3) : []
                    delegate: LegendChip { required property var modelData; level: modelData }
                }
            }
        }
        Flow {
            objectName: "proofLegend"
            visible: !proof.share && proof.levels.length > 0
            width: parent.width
            spacing: DesignMetrics.w(10)
            Repeater {
                model: proof.share ? [] : proof.levels
                delegate: LegendChip { required property var modelData; level: modelData }
            }
        }
        Item {
            width: parent.width
            height: DesignMetrics.w(proof.share ? 200 : 176)

            AppShimmer {
                visible: series.body === "loading" && !proof.share
                anchors.fill: parent
                baseColor: AppColors.surface
                highlightColor: Qt.tint(AppColors.surface, Qt.alpha(AppColors.textTertiary, 0.18))
                Rectangle { width: parent.width; height: parent.height; radius: DesignMetrics.w(10) }
            }
            Column {
                objectName: "chartFallback"
                visible: series.body === "error" || series.body === "short" || (series.body === "loading" && proof.share)
                anchors.centerIn: parent
                spacing: DesignMetrics.w(6)
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: series.body === "error" ? "alert-circle" : "chart-line"
                    size: DesignMetrics.sp(22)
                    color: AppColors.textTertiary
                }
                AppText {
                    objectName: "chartFallbackText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: series.body === "error" ? (proof.share ? "Chart unavailable." : "Chart unavailable right now.")
                        : series.body === "short" ? "Not enough price history yet." : "Loading chart…"
                    style: AppTextStyle.base.size(12).textTertiary
                }
            }
            Canvas {
                id: plot
                objectName: "proofPlot"
                visible: series.body === "chart"
                anchors.fill: parent
                readonly property var values: series.values
                readonly property var marks: proof.levels
                readonly property color line: proof.lineColor
                readonly property color grid: AppColors.border
                readonly property color labelColor: AppColors.textTertiary
                onValuesChanged: requestPaint()
                onMarksChanged: requestPaint()
                onLineChanged: requestPaint()
                onGridChanged: requestPaint()
                onWidthChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const pts = values
                    const W = width
                    const T = DesignMetrics.w(8)
                    const H = height - T - DesignMetrics.w(18)
                    if (W <= 0 || H <= 0 || pts.length < 4)
                        return
                    const B = T + H
                    let lo = Math.min(...pts), hi = Math.max(...pts)
                    for (const m of marks) {
                        if (m.price > 0) { lo = Math.min(lo, m.price); hi = Math.max(hi, m.price) }
                    }
                    if (hi - lo < 1e-9) { lo -= 1; hi += 1 }
                    const e = (hi - lo) * 0.08
                    const y = v => T + H * (1 - (v - (lo - e)) / ((hi + e) - (lo - e)))
                    const x = j => j / (pts.length - 1) * W
                    ctx.strokeStyle = Qt.alpha(grid, 0.4)
                    ctx.lineWidth = 1
                    ctx.beginPath(); ctx.moveTo(0, B); ctx.lineTo(W, B); ctx.stroke()
                    const fill = ctx.createLinearGradient(0, T, 0, B)
                    fill.addColorStop(0, Qt.alpha(line, 0.16))
                    fill.addColorStop(1, Qt.alpha(line, 0))
                    ctx.fillStyle = fill
                    ctx.beginPath(); ctx.moveTo(x(0), B)
                    for (let j = 0; j < pts.length; ++j) ctx.lineTo(x(j), y(pts[j]))
                    ctx.lineTo(W, B); ctx.closePath(); ctx.fill()
                    ctx.strokeStyle = line
                    ctx.lineWidth = 2
                    ctx.lineCap = "round"; ctx.lineJoin = "round"
                    ctx.beginPath(); ctx.moveTo(x(0), y(pts[0]))
                    for (let j = 1; j < pts.length; ++j) ctx.lineTo(x(j), y(pts[j]))
                    ctx.stroke()
                    const shown = marks.filter(m => m.price > 0)
                    ctx.lineCap = "butt"
                    for (const m of shown) {
                        ctx.strokeStyle = Qt.alpha(proof.toneColor(m.tone), 0.8)
                        ctx.lineWidth = 1.2
                        ctx.beginPath()
                        for (let d = 0; d < W; d += 7) { ctx.moveTo(d, y(m.price)); ctx.lineTo(Math.min(d + 4, W), y(m.price)) }
                        ctx.stroke()
                    }
                    // Labels go down the lines in order, never overlapping.
                    const C = DesignMetrics.w(16)
                    const order = shown.map((m, i) => ({ m: m, i: i })).sort((a, b) => y(a.m.price) - y(b.m.price) || a.i - b.i)
                    let prev = null
                    const centre = new Map()
                    for (const o of order) {
                        let c = prev === null ? Math.max(y(o.m.price), T + C / 2) : Math.max(y(o.m.price), prev + C)
                        c = Math.min(Math.max(c, T + C / 2), B - C / 2)
                        centre.set(o.i, c)
                        prev = c
                    }
                    ctx.font = "bold 9px sans-serif"
                    ctx.textBaseline = "middle"
                    const chip = (text, left, cy, colour, fromRight) => {
                        const tw = ctx.measureText(text).width
                        const bw = tw + 6, bh = 9 + 3
                        const bx = fromRight ? W - bw : left
                        ctx.fillStyle = colour
                        ctx.beginPath(); ctx.roundedRect(bx, cy - bh / 2, bw, bh, 4, 4); ctx.fill()
                        ctx.fillStyle = "white"
                        ctx.fillText(text, bx + 3, cy)
                    }
                    shown.forEach((m, i) => {
                        const c = centre.get(i), ly = y(m.price)
                        const colour = proof.toneColor(m.tone)
                        if (Math.abs(c - ly) > 1.5) {
                            ctx.strokeStyle = Qt.alpha(colour, 0.5); ctx.lineWidth = 1
                            ctx.beginPath(); ctx.moveTo(DesignMetrics.w(2), ly); ctx.lineTo(DesignMetrics.w(2), c); ctx.stroke()
                        }
                        chip(m.label + "  " + m.short, 2, c, Qt.alpha(colour, 0.92), false)
                    })
                    const last = pts[pts.length - 1]
                    ctx.fillStyle = Qt.alpha(line, 0.2)
                    ctx.beginPath(); ctx.arc(W, y(last), 6, 0, 2 * Math.PI); ctx.fill()
                    ctx.fillStyle = line
                    ctx.beginPath(); ctx.arc(W, y(last), 3.5, 0, 2 * Math.PI); ctx.fill()
                    chip(EdgeKit.shortPrice(last), 0, Math.min(Math.max(y(last), T + DesignMetrics.w(7)), B - DesignMetrics.w(7)), line, true)
                    ctx.font = "500 8px sans-serif"
                    ctx.textBaseline = "top"
                    ctx.fillStyle = labelColor
                    ctx.textAlign = "left"; ctx.fillText(series.firstDay, 0, B + 4)
                    ctx.textAlign = "right"; ctx.fillText(series.lastDay, W, B + 4)
                }
            }
        }
    }
}
