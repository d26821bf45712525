import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A selectable sector row of a filter column: the name, coloured counts
// (zero counts left out) and the total at the right.
//   DeskRankRowC { title: "Hydropower"; total: "12"; counts: [{ count: 5, color: DeskPalette.gain }]
//                  selected: page.sector === name; tapAction: () => page.pickSector(name) }
DeskHover {
    id: rankRow

    property string title
    property string total
    property var counts: []

    radius: 7
    padding: 8
    selectedColor: DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0x1F / 255) : Qt.rgba(0x0F / 255, 0x17 / 255, 0x2A / 255, 0x17 / 255)

    Item {
        implicitHeight: titleText.implicitHeight
        AppText {
            id: titleText
            anchors.left: parent.left
            anchors.right: countRow.left
            anchors.verticalCenter: parent.verticalCenter
            text: rankRow.title
            style: rankRow.selected ? DeskText.label.weight(600).color(DeskPalette.text) : DeskText.label.weight(500)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Row {
            id: countRow
            anchors.right: totalText.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: rankRow.counts.filter(entry => entry.count > 0)
                delegate: Row {
                    required property var modelData
                    readonly property color tone: modelData.color ?? DeskPalette.textSecondary
                    leftPadding: 8
                    spacing: 3
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6
                        height: 6
                        radius: 3
                        color: parent.tone
                    }
                    AppText {
                        text: DeskFormat.whole(modelData.count)
                        style: DeskText.numberSmall.size(11).weight(500).color(parent.tone)
                    }
                }
            }
        }
        AppText {
            id: totalText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            horizontalAlignment: Text.AlignRight
            text: rankRow.total
            style: DeskText.numberSmall.weight(600).color(DeskPalette.text)
        }
    }
}
