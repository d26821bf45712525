import QtQuick
import Tessaron.Desk
import Tessaron.ScannerKit

// A share of a short track, never less than a 3 px sliver: DeskFillBar { fraction: 0.7; color: DeskPalette.gain }
Rectangle {
    id: bar

    property real fraction: 0
    property color fill: DeskPalette.brandGreen

    implicitWidth: 44
    implicitHeight: 5
    radius: 3
    color: DeskControls.neutralHover

    Rectangle {
        objectName: "fill"
        width: Math.max(3, bar.width * ScanKit.scalePlace(bar.fraction, 0, 1))
        height: parent.height
        radius: 3
        color: bar.fill
    }
}
