import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// The room tab's price ladder, revealed once over 950 ms.
SwingLadderPlot {
    implicitHeight: DesignMetrics.w(240)
    textColor: AppColors.textPrimary
    cardColor: AppColors.card
    gainColor: AppColors.gain
    lossColor: AppColors.loss
    secondaryColor: AppColors.textSecondary
    tertiaryColor: AppColors.textTertiary
    progress: 0

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 950
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1]
    }
}
