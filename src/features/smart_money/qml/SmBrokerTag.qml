import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A broker number on a small rounded tag, "?" without one; tinted in the
// given colour, else neutral.
//   SmBrokerTag { brokerId: row.brokerId; tint: bothSides ? DeskPalette.amber : undefined }
Rectangle {
    id: tag
    objectName: "smBrokerTag"

    property string brokerId
    // A colour, or undefined for the neutral tag.
    property var tint: undefined

    readonly property bool tinted: tint !== undefined && tint !== null
    readonly property string text: brokerId.length > 0 ? brokerId : "?"

    implicitWidth: Math.max(28, Math.ceil(label.implicitWidth) + 12)
    implicitHeight: 20
    radius: 5
    color: tinted ? Qt.rgba(tag.tint.r, tag.tint.g, tag.tint.b, DeskPalette.isDark ? 0.16 : 0.11)
                  : DeskPalette.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0.392, 0.455, 0.545, 0.05)

    Accessible.role: Accessible.StaticText
    Accessible.name: "Broker " + text

    AppText {
        id: label
        anchors.centerIn: parent
        text: tag.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        style: DeskText.numberSmall.size(11.5).weight(600).color(tag.tinted ? tag.tint : DeskPalette.textSecondary)
    }
}
