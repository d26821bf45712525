import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The MACD row's histogram, 74 units high; nothing below ten values.
EdgeMacdChart {
    objectName: "macdSeriesChart"
    visible: drawn
    implicitHeight: drawn ? DesignMetrics.w(74) : 0
    gainColor: AppColors.gain
    lossColor: AppColors.loss
    borderColor: AppColors.border
}
