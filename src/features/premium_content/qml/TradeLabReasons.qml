import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The reasons given for a pick, one a row.
TradeLabGroup {
    id: list
    property var reasons: []
    Repeater {
        model: list.reasons
        Item {
            required property var modelData
            height: reasonText.implicitHeight + 16
            AppIcon { y: 9; name: "check"; size: 14; color: DeskPalette.gain }
            AppText {
                id: reasonText
                x: 23
                y: 8
                width: parent.width - 23
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                style: DeskText.label.size(12.5).weight(500).height(1.4).color(DeskPalette.text)
            }
        }
    }
}
