import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// A result's small price map, revealed once over 900 ms when it first shows;
// new inputs redraw it without a second reveal.
SwingPriceMapPlot {
    id: map

    implicitHeight: DesignMetrics.w(92)
    textColor: AppColors.textPrimary
    lineColor: AppColors.border
    cardColor: AppColors.card
    gainColor: AppColors.gain
    lossColor: AppColors.loss
    secondaryColor: AppColors.textSecondary
    tertiaryColor: AppColors.textTertiary
    progress: 0

    Accessible.role: Accessible.Graphic
    Accessible.name: "Price map showing where " + SwingKit.price(price) + " sits against the levels that matter"

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: 900
        easing.type: Easing.Bezier
        easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1]
    }
}
