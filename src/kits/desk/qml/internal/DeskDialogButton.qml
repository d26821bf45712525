import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A button of the desk dialogs' action row: filled in its colour when
// primary, neutral otherwise.
DeskHover {
    id: root

    property string label
    property var pressAction: null
    property bool primary: false
    property color accent: DeskPalette.brandGreen

    tapAction: pressAction
    accessibleName: root.label
    radius: 8
    leftPadding: 16
    rightPadding: 16
    topPadding: 7
    bottomPadding: 7
    color: primary ? accent : DeskControls.neutralFill
    hoverColor: primary ? DeskControls.darkened(accent) : DeskControls.neutralHover

    AppText {
        text: root.label
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        style: DeskText.label.size(13).weight(600).color(root.primary ? "white" : DeskPalette.text)
    }
}
