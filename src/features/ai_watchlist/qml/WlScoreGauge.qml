import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.AiWatchlist

// A half-circle gauge that grows to the score after a delay, with the number and the band name.
Item {
    id: gauge
    property int score: 0
    property real size: DesignMetrics.w(56)
    property int delay: 0

    readonly property string colorKey: AiWatchlistWords.scoreColorKey(score)
    readonly property color tint: colorKey === "gain" ? AppColors.gain : colorKey === "loss" ? AppColors.loss : colorKey
    readonly property string band: AiWatchlistWords.scoreLabel(score)

    width: size
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Indicator
    Accessible.name: "Score " + score + " out of 100, " + band

    Column {
        id: column
        width: gauge.size
        ScannerGrow {
            id: grow
            objectName: "gaugeGrow"
            width: gauge.size
            height: painter.height + number.height
            value: Math.max(0, Math.min(100, gauge.score))
            duration: 1100
            delay: gauge.delay
            WlGaugePainter {
                id: painter
                objectName: "gaugePainter"
                width: gauge.size
                height: gauge.size * 0.54
                value: grow.current
                needleColor: AppColors.textPrimary
                gainColor: AppColors.gain
                lossColor: AppColors.loss
            }
            AppText {
                id: number
                objectName: "gaugeNumber"
                anchors.horizontalCenter: parent.horizontalCenter
                y: painter.height
                text: Math.round(grow.current)
                style: AppTextStyle.base.size(gauge.size * 0.26).weight(800).color(gauge.tint)
            }
        }
        AppText {
            objectName: "gaugeBand"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, gauge.size)
            text: gauge.band
            elide: Text.ElideRight
            maximumLineCount: 1
            opacity: 0.9
            style: AppTextStyle.text10Medium.color(gauge.tint)
        }
    }
}
