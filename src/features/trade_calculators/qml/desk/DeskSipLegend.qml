import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A chart legend entry: a short bar in the colour and its label.
Row {
    id: root
    property color color
    property string label
    spacing: 6
    Rectangle { width: 12; height: 3; radius: 2; color: root.color; anchors.verticalCenter: parent.verticalCenter }
    AppText { text: root.label; style: DeskText.caption }
}
