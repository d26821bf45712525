import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.RsiFilter

// A stock's RSI path: a spinner while it loads, the error, the line over
// the 30-70 band with guides at 30, 50 and 70, or "Not enough history yet.".
Item {
    id: area

    property var points: null
    property bool loading: false
    property string error
    readonly property int count: points ? points.length : 0

    AppText {
        objectName: "rsiSeriesMessage"
        anchors.centerIn: parent
        visible: !area.loading && area.count < 2
        text: area.error.length > 0 && area.points === null ? "History could not load." : "Not enough history yet."
        style: AppTextStyle.text12Regular.textTertiary
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: area.loading
        visible: area.loading
    }
    component BusyIndicator: Rectangle {
        id: spinner
        property bool running: false
        width: DesignMetrics.w(18)
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: AppColors.brandGreen
        RotationAnimation on rotation { running: spinner.running && spinner.visible && spinner.Window.visibility !== Window.Hidden && spinner.Window.visibility !== Window.Minimized; loops: Animation.Infinite; from: 0; to: 360; duration: 900 }
        Rectangle { width: 5; height: 5; radius: 2.5; color: AppColors.background; x: parent.width / 2 - 2.5; y: -1 }
    }

    Canvas {
        id: line
        objectName: "rsiSparkline"
        anchors.fill: parent
        visible: !area.loading && area.count >= 2
        readonly property var drawn: area.points
        readonly property bool dark: AppColors.isDark
        onDrawnChanged: requestPaint()
        onVisibleChanged: if (visible) requestPaint()
        onDarkChanged: requestPaint()
        onWidthChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const pts = area.points || []
            const W = width, H = height
            const y = v => H - H * Math.max(0, Math.min(100, v)) / 100
            ctx.fillStyle = Qt.alpha(AppColors.brandGreen, 0.08)
            ctx.fillRect(0, y(70), W, y(30) - y(70))
            ctx.strokeStyle = Qt.alpha(AppColors.border, 0.7)
            ctx.lineWidth = 1
            for (const g of [30, 50, 70]) {
                ctx.beginPath()
                ctx.moveTo(0, y(g))
                ctx.lineTo(W, y(g))
                ctx.stroke()
            }
            if (pts.length < 2)
                return
            ctx.strokeStyle = AppColors.brandGreen
            ctx.lineWidth = 2.2
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.beginPath()
            for (let i = 0; i < pts.length; ++i) {
                const x = i / (pts.length - 1) * W
                const v = pts[i].rsi ?? 0
                if (i === 0)
                    ctx.moveTo(x, y(v))
                else
                    ctx.lineTo(x, y(v))
            }
            ctx.stroke()
            const last = pts[pts.length - 1].rsi
            if (last !== null && last !== undefined) {
                ctx.fillStyle = RsiKit.rsiColor(last, AppColors.isDark)
                ctx.beginPath()
                ctx.arc(W, y(last), 4, 0, 2 * Math.PI)
                ctx.fill()
            }
        }
    }
}
