import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A rank in a 22 px circle: the first three in the list's colour, the rest
// on the faint tint in the secondary text colour.
//   DeskRankDot { rank: 3; tint: DeskPalette.gain }
Rectangle {
    id: dot

    property int rank: 1
    property color tint: DeskPalette.gain

    readonly property bool podium: rank >= 1 && rank <= 3

    implicitWidth: 22
    implicitHeight: 22
    width: implicitWidth
    height: implicitHeight
    radius: width / 2
    color: podium ? Qt.alpha(tint, 0.16) : DeskControls.neutralFill
    AppText {
        objectName: "deskRankNumber"
        anchors.centerIn: parent
        text: dot.rank
        style: DeskText.numberSmall.size(11).weight(700).color(dot.podium ? dot.tint : DeskPalette.textSecondary)
    }
}
