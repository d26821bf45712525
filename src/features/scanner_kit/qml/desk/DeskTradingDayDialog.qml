import QtQuick
import Tessaron.Desk
import Tessaron.ScannerKit

// Picks a trading day: a month calendar from two years back up to today
// (Nepal dates), Saturdays disabled, opening on the given day clamped into
// that range. pick() gives a Promise of the picked "yyyy-MM-dd", or
// undefined when the dialog is closed without a pick.
//   DeskTradingDayDialog { id: dayDialog }
//   dayDialog.pick(page, query.date).then(day => { if (day) query.date = day })
QtObject {
    id: picker

    // { earliest, latest, initial } of the open dialog.
    property var range: null

    function pick(context, initial) {
        range = ScanKit.tradingDayRange(initial ?? null)
        return DeskDialogs.showDeskDialog(context, calendar, "Trading day", { maxWidth: 360 })
    }

    property Component calendar: Component {
        DeskTradingDayCalendar {
            range: picker.range
        }
    }
}
