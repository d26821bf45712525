import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.FundamentalScanner

// The selected company: its rank by the ranking metric, a progress line while
// its snapshot loads, the price and eight numbers, and the filings they come from.
DeskScanWhy {
    id: why

    property var notifier: null
    property string symbol
    // The page's live prices (DeskScanPrices), which the quick view's header reads too.
    property var prices: null

    readonly property var n: notifier
    readonly property var view: {
        why.tick // rebuilt on every state change
        return n ? (n.stock(symbol) ?? ({ symbol: symbol })) : ({ symbol: symbol })
    }
    readonly property var ltp: {
        const own = why.view.ltp ?? null
        if (!why.prices)
            return own
        why.prices.ltps // follows the ticks
        return why.prices.ltpOf(why.symbol, own)
    }
    readonly property string sort: n ? n.sort : "mcap"
    readonly property color rankingTone: DeskPalette.isDark ? "#009E72" : "#007A58"
    readonly property var metricKeys: ["eps", "pe", "pb", "bvps", "mcap", "netProfitAnnual", "listedShares", "floatedShares"]

    property int tick: 0
    Connections {
        target: why.n
        function onStateChanged() { ++why.tick }
    }

    function toneOf(key) {
        const v = why.view[key]
        if (v === null || v === undefined)
            return null
        if (key === why.sort)
            return why.rankingTone
        if ((key === "eps" || key === "netProfitAnnual") && v < 0)
            return DeskPalette.loss
        return null
    }

    objectName: "fundDeskWhy"

    DeskScanCallout {
        objectName: "whyRank"
        icon: "trophy"
        title: why.view.rank !== null && why.view.rank !== undefined
               ? "#" + why.view.rank + " of " + (why.n ? why.n.total : 0) + " by " + FundamentalWords.fundLabel(why.sort)
               : "Ranked by " + FundamentalWords.fundLabel(why.sort)
    }
    Rectangle {
        objectName: "whyLoading"
        visible: why.n !== null && why.n.loadingSymbol === why.symbol
        width: parent ? parent.width : 300
        height: 2
        radius: 1
        color: DeskPalette.border
        clip: true
        Rectangle {
            id: runner
            width: parent.width * 0.3
            height: 2
            radius: 1
            color: "#009E72"
            NumberAnimation on x {
                running: runner.visible && runner.Window.visibility !== Window.Hidden && runner.Window.visibility !== Window.Minimized
                from: -runner.width
                to: runner.parent.width
                duration: 1100
                loops: Animation.Infinite
            }
        }
    }
    DeskScanFacts {
        objectName: "whyFacts"
        facts: [{ label: "LTP", value: DeskFormat.price(why.ltp) }].concat(why.metricKeys.map(k => ({
            label: FundamentalWords.fundLabel(k),
            value: FundamentalWords.fundValue(k, why.view[k] ?? null),
            color: why.toneOf(k)
        })))
    }
    AppText {
        objectName: "whyFiling"
        width: parent ? parent.width : 300
        wrapMode: Text.WordWrap
        text: (why.view.filingLabel ?? "Latest filing data").split(" · ").join(", ")
        style: DeskText.caption
    }
}
