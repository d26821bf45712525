import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One breadth count of the pulse panel over its label; a placeholder until
// the count is known (-1).
DeskHover {
    id: tile

    property string label
    property int count: -1
    property color tone: DeskPalette.text

    radius: 8
    topPadding: 6
    rightPadding: 6
    bottomPadding: 6
    accessibleName: label + " " + (count >= 0 ? count : "")

    Column {
        spacing: 2
        Item {
            width: figure.visible ? figure.implicitWidth : 40
            height: figure.visible ? figure.implicitHeight : 22
            AppText {
                id: figure
                objectName: "countFigure"
                visible: tile.count >= 0
                text: String(tile.count)
                style: DeskText.numberLarge
                color: tile.tone
            }
            DeskSkeleton { anchors.fill: parent; visible: !figure.visible; radius: 6 }
        }
        AppText { text: tile.label; style: DeskText.overline }
    }
}
