import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Desk

// The desktop's "Clear" at the end of a section title.
DeskHover {
    id: link

    property var action: null

    objectName: "clearLink"
    radius: 5
    leftPadding: 4
    rightPadding: 4
    accessibleName: "Clear"
    tapAction: () => { if (typeof link.action === "function") link.action() }

    AppText {
        text: "Clear"
        style: DeskText.label.weight(600).color(DeskControls.brandText)
    }
}
