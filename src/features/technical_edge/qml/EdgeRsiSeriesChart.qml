import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The RSI row's recent history, 92 units high; nothing below ten values.
EdgeRsiChart {
    objectName: "rsiSeriesChart"
    visible: drawn
    implicitHeight: drawn ? DesignMetrics.w(92) : 0
    gainColor: AppColors.gain
    lossColor: AppColors.loss
    lineColor: "#009E72"
    borderColor: AppColors.border
    labelColor: AppColors.textTertiary
    cardColor: AppColors.card
}
