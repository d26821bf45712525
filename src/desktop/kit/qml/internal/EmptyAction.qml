import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The compact secondary button under an empty or error state: the label on
// the neutral fill.
DeskHover {
    id: button

    property string label

    radius: 7
    leftPadding: 11
    rightPadding: 11
    topPadding: 5
    bottomPadding: 5
    color: DeskControls.neutralFill
    hoverColor: DeskControls.neutralHover

    AppText {
        text: button.label
        style: DeskText.label.color(DeskPalette.text).weight(600).size(12.5)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
