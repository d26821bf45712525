import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// The trading day a scan is for: "Latest session" while the tool follows
// the latest day, else the picked day in brand green with a "Latest" button
// beside it. A click opens the trading-day dialog; a picked day goes to
// pickAction ("yyyy-MM-dd"). Disabled (while a scan runs) it ignores clicks.
//   DeskScanTradingDay { day: results.date ?? query.date; latest: !query.date; enabled: !scanning
//                        pickAction: d => query.setDate(d); latestAction: () => query.setDate(null) }
Row {
    id: tradingDay

    // A "yyyy-MM-dd" text, a Date, or null.
    property var day: null
    property bool latest: true
    property var pickAction: null
    property var latestAction: null

    readonly property bool hasDay: day !== null && day !== undefined && day !== ""
    readonly property string text: !hasDay ? (latest ? "Latest session" : "-") : ScanKit.dayText(day)

    spacing: 6

    DeskTradingDayDialog { id: dayDialog }

    DeskTradingDayField {
        objectName: "tradingDayField"
        width: tradingDay.width - (latestButton.visible ? latestButton.width + tradingDay.spacing : 0)
        text: tradingDay.text
        marked: tradingDay.hasDay && !tradingDay.latest
        enabled: tradingDay.enabled
        tapAction: () => dayDialog.pick(tradingDay, tradingDay.hasDay ? ScanKit.dayKey(tradingDay.day) : null)
                                 .then(picked => {
            if (picked && typeof tradingDay.pickAction === "function")
                tradingDay.pickAction(picked)
        })
    }

    DeskHover {
        id: latestButton
        objectName: "tradingDayLatest"
        visible: !tradingDay.latest
        enabled: tradingDay.enabled
        radius: 7
        implicitHeight: 32
        width: latestText.implicitWidth + 24
        color: DeskControls.neutralFill
        hoverColor: DeskControls.neutralHover
        tooltip: "Latest session"
        tapAction: () => {
            if (typeof tradingDay.latestAction === "function")
                tradingDay.latestAction()
        }
        Item {
            AppText {
                id: latestText
                anchors.centerIn: parent
                text: "Latest"
                style: DeskText.label.weight(600).color(DeskPalette.text)
            }
        }
    }
}
