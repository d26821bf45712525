import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A bulk rate against today's LTP: "-" without one, 0.0% within a quarter
// percent, else signed to one decimal in the gain or loss colour.
AppText {
    textFormat: Text.PlainText
    property var value: null

    readonly property bool known: value !== null && value !== undefined && !isNaN(value)

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    text: !known ? "-" : Math.abs(value) < 0.25 ? DeskFormat.percent(0, 1, false) : DeskFormat.percent(value, 1)
    style: !known ? DeskText.numberSmall.color(DeskPalette.textMuted)
         : Math.abs(value) < 0.25 ? DeskText.number.color(DeskPalette.textSecondary)
         : DeskText.number.color(value > 0 ? DeskPalette.gain : DeskPalette.loss)
}
