import QtQuick
import Tessaron.Desk
import Tessaron.Discovery

// The activity facts of one of the day's most traded stocks among all of them.
DiscoFacts {
    id: hot
    objectName: "hotFacts"

    property var entry: null
    // [{symbol, transactions}] of every row, in order.
    property var all: []

    readonly property int position: {
        if (!entry)
            return 0
        const at = all.findIndex(r => r.symbol === entry.symbol)
        return at + 1
    }
    readonly property real tradesSum: all.reduce((sum, r) => sum + r.transactions, 0)

    facts: entry ? [
        { label: "Rank", value: position > 0 ? "#" + position + " of " + all.length : "-" },
        { label: "Trades", value: DeskFormat.whole(entry.transactions) },
        { label: "Share of top " + all.length,
          value: DeskFormat.percent(tradesSum > 0 ? entry.transactions / tradesSum * 100 : 0, 1, false) },
        { label: "Avg trade", value: entry.transactions > 0 ? DeskFormat.rupees(entry.turnover / entry.transactions) : "-" }
    ] : []
}
