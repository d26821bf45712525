import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// A rounded bar that grows from 0 to `fraction` (clamped to 0..1) once.
Rectangle {
    id: bar

    property real fraction: 0
    property color fill: AppColors.brandGreen
    property int duration: 600

    radius: height / 2
    color: AppColors.surface
    ScannerGrow {
        id: grow
        anchors.fill: parent
        duration: bar.duration
        value: Math.max(0, Math.min(1, bar.fraction))
        Rectangle {
            objectName: "comparableBarFill"
            width: bar.width * grow.current
            height: bar.height
            radius: bar.radius
            color: bar.fill
        }
    }
}
