import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.VolumeScanner

// The "Vs normal" cell: the hot mark from 5×, a small bar of the volume
// against its average, and the ratio in the price move's colour.
Item {
    id: cell

    required property var row
    readonly property color tone: row.direction === "bullish" ? DeskPalette.gain
        : row.direction === "bearish" ? DeskPalette.loss : DeskPalette.textMuted

    implicitWidth: 14 + 4 + 44 + 7 + 40
    implicitHeight: 44

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Item {
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            VolumeDeskHot {
                objectName: "hotMark"
                anchors.centerIn: parent
                visible: cell.row.ratio >= 5
            }
        }
        Item { width: 4; height: 1 }
        VolumeBar {
            objectName: "ratioBar"
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 8
            volume: cell.row.volume
            average: cell.row.avgVolume
            barColor: cell.tone
            trackColor: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(0, 0, 0, 0.1)
            markerColor: DeskPalette.textSecondary
        }
        Item { width: 7; height: 1 }
        AppText {
            objectName: "ratioText"
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            horizontalAlignment: Text.AlignRight
            text: VolumeKit.ratio(cell.row.ratio)
            style: DeskText.number.weight(600).color(cell.tone)
        }
    }
}
