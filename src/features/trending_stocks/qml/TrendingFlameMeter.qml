import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.TrendingStocks

// Five flames that fill up with the score over `duration` after the delay;
// a duration of 0 draws them full at once, as a table's cell does.
Item {
    id: meter

    property real score: 0
    property real size: 19
    property int delay: 0
    property int duration: 900

    readonly property var heat: TrendingWords.heatOf(score)
    readonly property real gap: -0.04 * size

    implicitWidth: 5 * size + 4 * gap
    implicitHeight: size
    Accessible.role: Accessible.Indicator
    Accessible.name: TrendingWords.flameLabel(score)

    ScannerGrow {
        id: grow
        anchors.fill: parent
        value: Math.max(0, Math.min(1, meter.score / 100))
        duration: meter.duration
        delay: meter.delay
        TrendingFlamePainter {
            objectName: "flames"
            width: meter.implicitWidth
            height: meter.size
            level: meter.duration > 0 ? grow.current : grow.value
            palette: meter.heat.palette
            emptyColor: Qt.rgba(AppColors.textTertiary.r, AppColors.textTertiary.g, AppColors.textTertiary.b, 0.20)
            gap: meter.gap
        }
    }
}
