import QtQuick
import Tessaron.Theme

// Today's volume against the average: full at six times the average, a
// dashed marker where the average lies.
Item {
    id: bar

    property real volume: 0
    property real average: 0
    property color barColor: AppColors.brandGreen
    property color trackColor: AppColors.withOpacityFactor(AppColors.border, 0.5)
    property color markerColor: AppColors.textTertiary

    readonly property real scaleTop: Math.max(volume, Math.max(6 * average, 1))
    readonly property real fillWidth: volume / scaleTop * width

    implicitHeight: 26

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.trackColor
    }
    Rectangle {
        objectName: "volumeFill"
        visible: bar.fillWidth > 1
        width: bar.fillWidth
        height: parent.height
        radius: height / 2
        color: bar.barColor
        opacity: 0.92
    }
    Column {
        objectName: "averageMarker"
        visible: bar.average > 0 && bar.average < bar.scaleTop
        x: bar.average / bar.scaleTop * bar.width - 0.7
        spacing: 2.5
        Repeater {
            model: Math.ceil(bar.height / 5)
            Rectangle { width: 1.4; height: 2.5; color: bar.markerColor }
        }
    }
}
