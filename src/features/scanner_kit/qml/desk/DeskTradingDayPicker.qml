import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// The other trading-day field: "Latest session" whenever latest, else the
// picked day; a click calls pickAction (the page opens DeskTradingDayDialog
// itself); a reset button goes back to the latest day. Disabled, the row
// is drawn at 55 % and ignores clicks.
Row {
    id: picker

    property var day: null
    property bool latest: true
    property var pickAction: null
    property var latestAction: null

    readonly property bool hasDay: day !== null && day !== undefined && day !== ""
    readonly property string text: latest ? "Latest session" : hasDay ? ScanKit.dayText(day) : "Picked day"

    spacing: 6
    opacity: enabled ? 1 : 0.55

    DeskTradingDayField {
        objectName: "tradingDayField"
        width: picker.width - (resetButton.visible ? resetButton.width + picker.spacing : 0)
        text: picker.text
        marked: !picker.latest && picker.hasDay
        hoverColor: marked ? DeskPalette.hover : DeskControls.neutralHover
        enabled: picker.enabled
        tapAction: () => {
            if (typeof picker.pickAction === "function")
                picker.pickAction()
        }
    }

    DeskHover {
        id: resetButton
        objectName: "tradingDayReset"
        visible: !picker.latest
        enabled: picker.enabled
        radius: 7
        implicitWidth: 32
        implicitHeight: 32
        color: DeskControls.neutralFill
        hoverColor: DeskControls.neutralHover
        tooltip: "Latest session"
        tapAction: () => {
            if (typeof picker.latestAction === "function")
                picker.latestAction()
        }
        Item {
            AppIcon {
                anchors.centerIn: parent
                name: "rotate-ccw"
                size: 14
                color: DeskPalette.textSecondary
            }
        }
    }
}
