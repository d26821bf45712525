import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Chart
import Tessaron.ScannerKit
import Tessaron.ComparableStock

// Three months of a mover's prices: the line grows from left to right over
// 700 ms; a note instead when the series fails or is too short.
Rectangle {
    id: card
    objectName: "moverChartCard"

    property string symbol
    property color lineColor: AppColors.gain
    property real progress: 0

    readonly property real gutter: DesignMetrics.w(42)

    implicitHeight: DesignMetrics.w(180)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.color: AppColors.border
    clip: true

    FeatureChartSeriesWatch { id: series; symbol: card.symbol }
    MoverChartModel { id: model; source: series.value }

    NumberAnimation on progress {
        id: grow
        running: false
        from: 0; to: 1; duration: 700; easing.type: Easing.OutCubic
    }
    // Once per symbol.
    onSymbolChanged: progress = 0
    readonly property bool ready: model.status === "chart"
    onReadyChanged: if (ready && progress === 0) grow.restart()
    Component.onCompleted: if (ready) grow.restart()

    ScannerShimmer {
        objectName: "moverChartLoading"
        visible: model.status === "loading"
        anchors.fill: parent
        anchors.margins: DesignMetrics.w(10)
        ScannerBone { width: parent.width; height: parent.height; radius: DesignMetrics.w(10) }
    }
    Column {
        objectName: "moverChartNote"
        visible: model.status === "error" || model.status === "few"
        anchors.centerIn: parent
        spacing: DesignMetrics.w(6)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: model.status === "error" ? "cloud-off" : "chart-line"
            size: DesignMetrics.sp(22); color: AppColors.textTertiary
        }
        AppText {
            objectName: "moverChartNoteText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: model.status === "error" ? "Chart unavailable right now." : "Not enough price history yet."
            style: AppTextStyle.text12Regular.textTertiary
        }
    }
    Canvas {
        id: canvas
        objectName: "moverChartCanvas"
        visible: card.ready
        anchors.fill: parent
        layer.enabled: true
        property real progress: card.progress
        property color line: card.lineColor
        property color grid: AppColors.border
        property color label: AppColors.textTertiary
        onProgressChanged: requestPaint()
        onLineChanged: requestPaint()
        onGridChanged: requestPaint()
        onVisibleChanged: requestPaint()
        onWidthChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const g = model.geometry(width, height, card.gutter, progress)
            if (!g.drawable)
                return
            ctx.lineWidth = 1
            ctx.strokeStyle = Qt.rgba(grid.r, grid.g, grid.b, 0.35)
            for (const y of g.gridYs) {
                ctx.beginPath(); ctx.moveTo(0, y); ctx.lineTo(g.plotWidth, y); ctx.stroke()
            }
            const pts = g.points
            const fill = ctx.createLinearGradient(0, 10, 0, g.baseline)
            fill.addColorStop(0, Qt.rgba(line.r, line.g, line.b, 0.20))
            fill.addColorStop(1, Qt.rgba(line.r, line.g, line.b, 0))
            ctx.beginPath()
            ctx.moveTo(pts[0].x, g.baseline)
            for (const p of pts)
                ctx.lineTo(p.x, p.y)
            ctx.lineTo(pts[pts.length - 1].x, g.baseline)
            ctx.closePath()
            ctx.fillStyle = fill
            ctx.fill()
            ctx.beginPath()
            ctx.moveTo(pts[0].x, pts[0].y)
            for (let i = 1; i < pts.length; ++i)
                ctx.lineTo(pts[i].x, pts[i].y)
            ctx.lineWidth = 2
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = line
            ctx.stroke()
            const last = pts[pts.length - 1]
            ctx.fillStyle = line
            ctx.beginPath(); ctx.arc(last.x, last.y, 3.5, 0, 2 * Math.PI); ctx.fill()
            ctx.fillStyle = Qt.rgba(line.r, line.g, line.b, 0.22)
            ctx.beginPath(); ctx.arc(last.x, last.y, 6, 0, 2 * Math.PI); ctx.fill()
            ctx.fillStyle = label
            ctx.font = "500 9px sans-serif"
            ctx.textBaseline = "top"
            ctx.textAlign = "left"
            ctx.fillText(g.topLabel, g.plotWidth + 4, 5)
            ctx.fillText(g.bottomLabel, g.plotWidth + 4, g.baseline - 5)
            ctx.font = "500 8px sans-serif"
            if (g.firstDate.length > 0)
                ctx.fillText(g.firstDate, 0, g.baseline + 4)
            ctx.textAlign = "right"
            if (g.lastDate.length > 0)
                ctx.fillText(g.lastDate, g.plotWidth, g.baseline + 4)
        }
        Connections { target: model; function onChanged() { canvas.requestPaint() } }
    }
}
