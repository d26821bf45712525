import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The look of the trading-day fields: a calendar icon, the day and a chevron
// on the neutral fill, or in brand green on the selection tint once a day is
// picked (`marked`).
DeskHover {
    id: field

    property string text
    property bool marked: false

    radius: 7
    implicitHeight: 32
    color: marked ? DeskPalette.selected : DeskControls.neutralFill
    hoverColor: marked ? DeskPalette.selected : DeskControls.neutralHover

    Item {
        AppIcon {
            id: calendarIcon
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar"
            size: 14
            color: field.marked ? DeskControls.brandText : DeskPalette.textMuted
        }
        AppText {
            objectName: "tradingDayText"
            anchors.left: calendarIcon.right
            anchors.leftMargin: 8
            anchors.right: chevron.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: field.text
            style: DeskText.label.weight(600).color(field.marked ? DeskControls.brandText : DeskPalette.text)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: 13
            color: DeskPalette.textMuted
        }
    }
}
