import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A rank number in a round badge of the list's colour.
//   DeskRankDot { rank: 3; color: DeskPalette.gain }
Rectangle {
    id: dot

    property int rank: 1
    property color tint: DeskPalette.gain

    implicitWidth: 22
    implicitHeight: 22
    radius: width / 2
    color: Qt.alpha(tint, DeskPalette.isDark ? 0.18 : 0.12)
    AppText {
        anchors.centerIn: parent
        text: dot.rank
        style: DeskText.numberSmall.size(11).weight(700).color(dot.tint)
    }
}
