import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A group heading of the sidebar: the title in small capitals' place when
// expanded, a hairline divider when collapsed.
Item {
    id: group

    property string title
    property bool collapsed: false

    implicitHeight: collapsed ? 21 : 14 + heading.implicitHeight + 4

    AppText {
        id: heading
        objectName: "groupLabelText"
        x: 10
        y: 14
        width: parent.width - 20
        visible: !group.collapsed
        text: group.title
        style: DeskText.overline.weight(600).size(11.5)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Rectangle {
        objectName: "groupLabelDivider"
        x: 10
        y: 10
        width: parent.width - 20
        height: 1
        visible: group.collapsed
        color: DeskPalette.border
    }
}
