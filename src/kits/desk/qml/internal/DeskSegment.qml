import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One segment of DeskSegmented: a centred label that follows the pointer.
// The selected segment has no clickAction. Pointer only: it takes no focus.
Item {
    id: root

    property string label
    property bool selected: false
    property bool dense: false
    property var clickAction: null

    readonly property bool clickable: typeof clickAction === "function"
    readonly property bool hovered: hover.hovered
    readonly property color labelColor: selected || hovered ? DeskPalette.text : DeskPalette.textSecondary
    // Eased with the colour; the label steps to the new cut halfway, as a
    // font has no weights between.
    property real labelWeight: selected ? 600 : 500
    Behavior on labelWeight { NumberAnimation { duration: 120 } }

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: if (clickable) clickAction()

    implicitWidth: text.implicitWidth + 2 * (dense ? 11 : 15)
    implicitHeight: text.implicitHeight + 2 * (dense ? 4 : 6)

    AppText {
        id: text
        objectName: "deskSegmentLabel"
        anchors.centerIn: parent
        text: root.label
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        style: DeskText.label.size(root.dense ? 12 : 13).weight(Math.round(root.labelWeight / 100) * 100)
        color: root.labelColor

        Behavior on color { ColorAnimation { duration: 120 } }
    }

    HoverHandler {
        id: hover
        cursorShape: root.clickable ? Qt.PointingHandCursor : undefined
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.clickable
        onClicked: root.clickAction()
    }
}
