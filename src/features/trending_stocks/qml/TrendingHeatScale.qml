import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// The four heat zones with a marker that moves to the score over 1 s.
ScannerGrow {
    id: scale

    property real score: 0
    property int startDelay: 0

    implicitHeight: 40
    value: Math.max(0, Math.min(100, score))
    duration: 1000
    delay: startDelay

    TrendingHeatScalePainter {
        objectName: "heatScale"
        width: scale.width
        height: 40
        value: scale.current
        heat: TrendingWords.heatOf(scale.score).key
        labelColor: AppColors.textTertiary
        markerColor: AppColors.textPrimary
        ringColor: AppColors.background
        labelFont.pixelSize: 10
        labelFont.weight: Font.Medium
    }
}
