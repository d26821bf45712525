import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.CandlestickScanner

// A pattern's textbook candles in a small framed box.
Rectangle {
    id: box

    property string patternKey
    property string bias
    property real boxWidth: 58
    property real boxHeight: 42

    width: DesignMetrics.w(boxWidth)
    height: DesignMetrics.w(boxHeight)
    color: AppColors.surface
    border.color: AppColors.border
    border.width: 1
    radius: DesignMetrics.w(10)
    Accessible.name: CandleWords.formatName(patternKey) + " candlestick shape"

    CandleSchematicPainter {
        objectName: "schematicPainter"
        x: DesignMetrics.w(6)
        y: DesignMetrics.w(5)
        width: box.width - 2 * DesignMetrics.w(6)
        height: box.height - 2 * DesignMetrics.w(5)
        patternKey: box.patternKey
        biasColor: CandleWords.biasColor(box.bias, AppColors.isDark)
        bullishColor: AppColors.gain
        bearishColor: AppColors.loss
        wickColor: AppColors.textTertiary
    }
}
