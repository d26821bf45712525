import QtQuick
import Tessaron.Desk
import Tessaron.PortfolioSwitch
import Tessaron.PortfolioV3

// The header's "Add to portfolio": in the fresh portfolio style, the
// transaction sheet of the active portfolio for the stock (once the list has
// come, waiting at most 6 s); in the classic style, or without an active
// portfolio, the user's portfolio page.
//   DeskAddToPortfolio { id: adder; context: page; router: appRouter.value }
//   adder.deskAddToPortfolio("NABIL")
QtObject {
    id: adder

    property Item context: null
    property var router: null
    // How long the portfolio list may take before the page opens instead.
    property int listWait: 6000

    readonly property PortfolioStyleOpener opener: PortfolioStyleOpener { context: adder.context; router: adder.router }
    readonly property Pv3PortfolioWatch portfolioWatch: Pv3PortfolioWatch {}
    property var pending: []
    property string shownSymbol
    readonly property Timer waiting: Timer {
        interval: 100
        repeat: true
        property int waited: 0
        onTriggered: {
            waited += interval
            const list = adder.portfolioWatch.value
            if (waited >= adder.listWait || !list || list.listState !== "loading")
                adder.settle()
        }
    }

    function settle() {
        waiting.stop()
        const resolvers = adder.pending
        adder.pending = []
        resolvers.forEach(resolve => resolve())
    }
    function listDelivered() {
        const list = adder.portfolioWatch.value
        if (list && list.listState !== "loading")
            return Promise.resolve()
        return new Promise(resolve => {
            adder.pending = adder.pending.concat([resolve])
            if (!waiting.running) {
                waiting.waited = 0
                waiting.start()
            }
        })
    }
    function mounted() {
        return adder.context !== null && adder.context.visible
    }

    function deskAddToPortfolio(symbol) {
        const style = opener.style.value
        if (!style || style.classic) {
            if (adder.mounted())
                opener.openPortfolio()
            return Promise.resolve()
        }
        return adder.listDelivered().then(() => {
            const list = adder.portfolioWatch.value
            if (!adder.mounted())
                return undefined
            if (!list || !list.hasActive) {
                opener.openPortfolio()
                return undefined
            }
            adder.shownSymbol = symbol
            return DeskDialogs.showDeskSheetDialog(adder.context, sheet, { maxWidth: 520, heightFactor: 0.86 })
        })
    }

    readonly property Component sheet: Component {
        Pv3TransactionSheet {
            portfolio: adder.portfolioWatch.value
            portfolioId: adder.portfolioWatch.value ? adder.portfolioWatch.value.active.id : ""
            symbol: adder.shownSymbol
        }
    }
}
