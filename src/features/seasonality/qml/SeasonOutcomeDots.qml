import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Seasonality

// One square per observed year, the years that finished up first.
Flow {
    id: dots

    property int years: 0
    property var hitRatePct: undefined

    readonly property int ups: SeasonKit.upYears(years, hitRatePct)

    visible: years >= 1
    height: visible ? implicitHeight : 0
    spacing: DesignMetrics.w(4)

    Repeater {
        model: Math.max(0, dots.years)
        delegate: Rectangle {
            required property int index
            width: DesignMetrics.w(9)
            height: DesignMetrics.w(9)
            radius: DesignMetrics.w(2.5)
            color: index < dots.ups ? Qt.alpha(AppColors.gain, 0.85) : Qt.alpha(AppColors.loss, 0.45)
        }
    }
}
