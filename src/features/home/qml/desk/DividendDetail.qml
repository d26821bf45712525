import QtQuick
import QtQml.Models
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Discovery
import Tessaron.Home

// One company's declared dividend and its recent dividend history.
Column {
    id: detail
    objectName: "dividendDetail"

    property var entry: null
    property var dateText: t => t

    readonly property var history: historyWatch.object ? historyWatch.object.value : null
    // Read again with every state of the history: a new read may revise a
    // year in place.
    readonly property var shownHistory: {
        void (history ? history.dividends.count : 0)
        void (history ? history.loading : false)
        const out = []
        const count = history ? Math.min(5, history.dividends.count) : 0
        for (let i = 0; i < count; ++i)
            out.push(history.dividends.get(i))
        return out
    }

    // Made once the entry is known: a watch needs its symbol.
    Instantiator {
        id: historyWatch
        model: detail.entry ? [detail.entry.symbol] : []
        delegate: SymbolDividendsWatch { required property string modelData; symbol: modelData }
    }

    DiscoFacts {
        width: parent.width
        facts: {
            const e = detail.entry
            if (!e)
                return []
            const out = [{ label: "Bonus", value: e.bonusPct.toFixed(2) + "%" },
                         { label: "Cash", value: e.cashPct.toFixed(2) + "%" },
                         { label: "Total", value: e.totalDividendPct.toFixed(2) + "%",
                           color: DeskPalette.isDark ? "#009E72" : "#007A58" },
                         { label: "Yield", value: e.dividendYield.toFixed(2) + "%" },
                         { label: "Fiscal year", value: e.fiscalYearBs.length > 0 ? e.fiscalYearAd + " (" + e.fiscalYearBs + ")" : e.fiscalYearAd }]
            if (e.bookClosureDateAd && e.bookClosureDateAd.trim().length > 0)
                out.push({ label: "Book close", value: detail.dateText(e.bookClosureDateAd) })
            return out
        }
    }
    DiscoBlock {
        width: parent.width
        title: "History"
        Column {
            width: parent.width
            spacing: 6
            visible: detail.history === null || (detail.history.loading && detail.history.dividends.count === 0)
            Repeater {
                model: 3
                delegate: DeskSkeleton { width: parent.width; height: 28; radius: 6 }
            }
        }
        AppText {
            textFormat: Text.PlainText
            objectName: "historyState"
            visible: detail.history !== null && !detail.history.loading && (detail.history.error !== "" || detail.history.dividends.count === 0)
            text: detail.history !== null && detail.history.error !== "" ? "Couldn't load" : "No history"
            style: DeskText.caption
        }
        DividendHistoryTable {
            width: parent.width
            visible: detail.shownHistory.length > 0 && detail.history.error === ""
            entries: detail.shownHistory
        }
    }
}
