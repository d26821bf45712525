import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.PriceVolume

// "Vs usual": the volume ratio on a bar of 0 to 6 times the usual volume
// with a mark where the usual volume ends, the ratio, and a mark when the
// volume is heavy enough to confirm the move.
Item {
    id: cell
    objectName: "pvaRatioCell"

    required property var row

    readonly property string bucket: row ? (row.bucket ?? "") : ""
    readonly property color tone: ScanKit.tone(PvaKit.direction(bucket) > 0 ? AppColors.gain
                                             : PvaKit.direction(bucket) < 0 ? AppColors.loss : AppColors.textTertiary)
    readonly property real ratio: row ? (row.volumeRatio ?? 0) : 0

    implicitHeight: 44

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
        Item {
            width: 52
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { y: 2; width: 52; height: 8; radius: 4; color: DeskPalette.border }
            Rectangle {
                objectName: "pvaRatioCellFill"
                y: 2
                height: 8
                radius: 4
                width: Math.max(2, 52 * Math.max(0, Math.min(6, cell.ratio)) / 6)
                color: Qt.alpha(cell.tone, 0.9)
            }
            Rectangle { objectName: "pvaRatioCellMark"; x: 52 / 6; y: 0; width: 1; height: 12; color: DeskPalette.textMuted }
        }
        Item { width: 8; height: 1 }
        AppText {
            objectName: "pvaRatioCellText"
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            horizontalAlignment: Text.AlignRight
            text: PvaKit.trimNum(cell.ratio) + "\u00d7"
            style: DeskText.number.color(cell.tone)
        }
        Item {
            width: 18
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            AppIcon {
                objectName: "pvaRatioCellConfirmed"
                anchors.centerIn: parent
                visible: cell.row !== null && cell.row.volumeConfirmed === true
                name: "check"
                size: 12
                color: cell.tone
            }
        }
    }
}
