import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.PaperTrading

// The history page over the canned orders (paper_qmltest.cpp): one sale three
// days ago and one buy a week ago, each on its own Nepal day.
TestCase {
    id: testCase
    name: "PaperHistory"
    when: windowShown
    width: 420
    height: 900

    PaperPortfolioWatch { id: portfolioWatch }
    Component {
        id: historyComponent
        Loader { source: pages.url("PaperHistoryPage") }
    }

    function child(item, name) { return findChild(item, name) }
    function ensurePortfolio() {
        const portfolio = portfolioWatch.value
        tryVerify(() => portfolio.loaded, 3000)
        if (!portfolio.present) {
            let done = false
            portfolio.create(500000).then(() => done = true)
            tryVerify(() => done && portfolio.present, 3000)
        }
    }

    function test_dayHeaders_showTheirDayAndItsOrders() {
        ensurePortfolio()
        const loader = createTemporaryObject(historyComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        tryCompare(page, "bodyState", "list", 3000)
        const list = child(page, "historyList")
        const rows = page.transactions.rows
        verify(rows.count >= 2)
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.get(i)
            let header = null
            tryVerify(() => (header = child(list, "historyDay_" + row.dayKey)) !== null, 3000, row.dayKey)
            compare(child(header, "dayKeyText").text, PaperText.dayKey(row.date))
            let sameDay = 0
            for (let j = 0; j < rows.count; ++j)
                sameDay += rows.get(j).dayKey === row.dayKey ? 1 : 0
            // Plural even for one.
            compare(child(header, "dayTrades").text, sameDay + " trades")
        }
    }

    // A tile's amount is the order's gross value, signed by the way the cash
    // moves (a buy pays out, a sale takes in) and drawn in the side's colour
    // like the rest of the tile.
    function test_tiles_showTheGrossValue_signedByTheCashMove_inTheSidesColour() {
        ensurePortfolio()
        const loader = createTemporaryObject(historyComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        tryCompare(page, "bodyState", "list", 3000)
        const list = child(page, "historyList")
        const tiles = [
            { symbol: "NICA", side: "SELL", sideColor: AppColors.loss, units: "5 units @ Rs 480.00", amount: "+Rs 2,400.00", color: AppColors.loss },
            { symbol: "NABIL", side: "BUY", sideColor: AppColors.gain, units: "13 units @ Rs 500.00", amount: "-Rs 6,500.00", color: AppColors.gain },
        ]
        for (const t of tiles) {
            let tile = null
            tryVerify(() => (tile = child(list, "historyTile_" + t.symbol)) !== null, 3000, t.symbol)
            compare(child(tile, "sideText").text, t.side)
            compare(child(tile, "sideText").color, t.sideColor)
            compare(child(tile, "unitsLine").text, t.units)
            compare(child(tile, "amountLine").text, t.amount)
            compare(child(tile, "amountLine").color, t.color)
            compare(child(tile, "walletLine").color, t.color)
        }
    }
}
