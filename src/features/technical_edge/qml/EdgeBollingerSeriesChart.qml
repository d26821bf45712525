import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The Bollinger row's close inside its band, 104 units high; nothing when
// the shortest list has fewer than five values.
EdgeBandChart {
    objectName: "bollingerSeriesChart"
    visible: drawn
    implicitHeight: drawn ? DesignMetrics.w(104) : 0
    lineColor: "#009E72"
    textColor: AppColors.textPrimary
    cardColor: AppColors.card
}
