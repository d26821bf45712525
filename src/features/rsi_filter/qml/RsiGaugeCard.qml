import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.RsiFilter

// The settled scan's gauge: a half circle of the 0-100 scale in four bands,
// the needle on the zone's midpoint (or the custom range's), the number and
// the label below. The needle moves to a new target over 650 ms.
ScannerPanel {
    id: card
    objectName: "rsiGauge"

    property var gauge: ({ value: 50, label: "", tone: "brand" })
    property real shown: gauge.value
    readonly property color needle: RsiKit.toneColor(gauge.tone, AppColors.isDark)

    Behavior on shown { NumberAnimation { duration: 650; easing.type: Easing.OutCubic } }

    Item {
        width: parent.width
        height: DesignMetrics.w(112)

        Canvas {
            id: canvas
            objectName: "rsiGaugeCanvas"
            anchors.fill: parent
            readonly property real value: card.shown
            readonly property color needle: card.needle
            readonly property bool dark: AppColors.isDark
            onValueChanged: requestPaint()
            onNeedleChanged: requestPaint()
            onDarkChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const W = width, H = height
                const cx = W / 2, cy = 0.98 * H
                const R = Math.min(0.42 * W, 0.92 * H)
                const T = DesignMetrics.w(26)
                const angle = v => Math.PI + Math.PI * v / 100
                const bands = [[0, 30, AppColors.info], [30, 50, AppColors.loss], [50, 70, AppColors.gain],
                               [70, 100, "#C98F0A"]]
                ctx.lineCap = "butt"
                ctx.lineWidth = T
                for (const b of bands) {
                    ctx.strokeStyle = Qt.alpha(b[2], 0.28)
                    ctx.beginPath()
                    ctx.arc(cx, cy, R, angle(b[0]), angle(b[1]), false)
                    ctx.stroke()
                }
                ctx.lineWidth = 1
                ctx.strokeStyle = Qt.alpha(AppColors.textTertiary, 0.75)
                ctx.fillStyle = AppColors.textTertiary
                ctx.font = DesignMetrics.sp(9) + "px sans-serif"
                ctx.textAlign = "center"
                ctx.textBaseline = "middle"
                for (const t of [0, 30, 50, 70, 100]) {
                    const a = angle(t)
                    ctx.beginPath()
                    ctx.moveTo(cx + Math.cos(a) * (R - 0.65 * T), cy + Math.sin(a) * (R - 0.65 * T))
                    ctx.lineTo(cx + Math.cos(a) * (R + 0.25 * T), cy + Math.sin(a) * (R + 0.25 * T))
                    ctx.stroke()
                    ctx.fillText(String(t), cx + Math.cos(a) * (R - 1.35 * T), cy + Math.sin(a) * (R - 1.35 * T))
                }
                const a = angle(Math.max(0, Math.min(100, value)))
                ctx.strokeStyle = needle
                ctx.lineWidth = DesignMetrics.w(4)
                ctx.lineCap = "round"
                ctx.beginPath()
                ctx.moveTo(cx, cy)
                ctx.lineTo(cx + Math.cos(a) * (R - 0.8 * T), cy + Math.sin(a) * (R - 0.8 * T))
                ctx.stroke()
                ctx.fillStyle = needle
                ctx.beginPath()
                ctx.arc(cx, cy, DesignMetrics.w(5), 0, 2 * Math.PI)
                ctx.fill()
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: DesignMetrics.w(14)
            AppText {
                objectName: "rsiGaugeValue"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Math.round(card.shown)
                style: AppTextStyle.text18Bold.textPrimary
            }
            AppText {
                id: gaugeLabel
                objectName: "rsiGaugeLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: card.gauge.label
                style: AppTextStyle.text11Medium.textSecondary
                // A new zone's name fades over the old one's in 220 ms.
                Behavior on text {
                    SequentialAnimation {
                        NumberAnimation { target: gaugeLabel; property: "opacity"; to: 0; duration: 110 }
                        PropertyAction {}
                        NumberAnimation { target: gaugeLabel; property: "opacity"; to: 1; duration: 110 }
                    }
                }
            }
        }
    }
}
