import QtQuick
import QtTest
import Tessaron.PaperTrading
import Tessaron.PaperTesting

// The terminal's ORDER BOOK tab over the canned store (paper_qmltest.cpp):
// the pending NICA buy and NABIL sale, then the completed orders, in one
// list that makes its cards as they come into view and reads the completed
// orders 15 at a time as it nears its end.
TestCase {
    id: testCase
    name: "PaperOrderBook"
    when: windowShown
    width: 420
    height: 900

    PaperPortfolioWatch { id: portfolioWatch }
    Component {
        id: terminalComponent
        Loader { source: pages.url("TorvaPaperTradingPage") }
    }

    function child(item, name) { return findChild(item, name) }
    // Whether a text under the item reads exactly so.
    function hasText(item, text) {
        if (item.text === text && item.visible)
            return true
        for (let i = 0; i < item.children.length; ++i) {
            if (hasText(item.children[i], text))
                return true
        }
        return false
    }
    function ensurePortfolio() {
        const portfolio = portfolioWatch.value
        tryVerify(() => portfolio.loaded, 3000)
        if (!portfolio.present) {
            let done = false
            portfolio.create(500000).then(() => done = true)
            tryVerify(() => done && portfolio.present, 3000)
        }
    }
    function openBook() {
        const loader = createTemporaryObject(terminalComponent, testCase.parent, { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const page = loader.item
        tryVerify(() => child(page, "torvaTabs").visible, 3000)
        page.currentTab = 1
        tryVerify(() => child(page, "orderBookList") !== null, 3000)
        const tab = child(page, "orderBookTab")
        // The book outlives the tab: read it anew from the store as steered.
        tryVerify(() => !!tab.book, 3000)
        tab.book.refresh()
        return { tab: tab, list: child(page, "orderBookList") }
    }

    // Scrolled to the end as a wheel would: the list's height is refined as
    // its rows are made.
    function scrollToEnd(list) {
        for (let i = 0; i < 20; ++i) {
            list.contentY = list.originY + list.contentHeight - list.height + list.bottomMargin
            list.forceLayout()
        }
    }

    function init() {
        ensurePortfolio()
    }
    function cleanup() {
        PaperFixture.setCompletedOrders(0)
    }

    function test_pendingCardsThenTheCompletedOrders() {
        const list = openBook().list
        tryCompare(list, "count", 4, 3000)
        list.forceLayout()
        // The store's order: pending NICA buy and NABIL sale, then the
        // completed orders newest first.
        const rows = [
            { name: "pendingOrder_NICA", texts: ["BUY", "NICA", "Qty", "10", "Rs 500.00", "Rs 5,043.75"] },
            { name: "pendingOrder_NABIL", texts: ["SELL", "NABIL", "3", "Rs 520.00", "Rs 1,531.05"] },
            { name: "completedOrder_order-2", texts: ["SELL", "NICA", "5 units @ Rs 480.00", "Rs 2,400.00"] },
            { name: "completedOrder_order-1", texts: ["BUY", "NABIL", "13 units @ Rs 500.00", "Rs 6,500.00"] },
        ]
        let above = -Infinity
        for (let i = 0; i < rows.length; ++i) {
            const card = child(list.itemAtIndex(i), rows[i].name)
            verify(card !== null, rows[i].name + " at " + i)
            for (const text of rows[i].texts)
                verify(hasText(card, text), rows[i].name + ": " + text)
            verify(list.itemAtIndex(i).y > above, rows[i].name + " below the row before")
            above = list.itemAtIndex(i).y
        }
        // The pending cards' heading above them, the completed orders' between.
        verify(hasText(list.headerItem, "PENDING ORDERS"))
        const headings = Array.from(list.contentItem.children).filter(item => item.visible && hasText(item, "COMPLETED ORDERS"))
        compare(headings.length, 1)
        const lastPending = list.itemAtIndex(1)
        verify(headings[0].y >= lastPending.y + lastPending.height, "below the pending cards")
        verify(headings[0].y + headings[0].height <= list.itemAtIndex(2).y, "above the completed orders")
        verify(!child(list.footerItem, "noCompletedOrders").visible)
        verify(!child(list.headerItem, "noPendingOrders").visible)
    }

    function test_completedOrders_comeAPageAtATime_asTheListNearsItsEnd() {
        PaperFixture.setCompletedOrders(40)
        const opened = openBook()
        const list = opened.list
        const book = opened.tab.book
        tryCompare(list, "count", 2 + 15, 3000)
        compare(book.hasMore, true)
        // The book read anew under a list at its top: still at its top, the
        // first pending card in view, once it has laid out its new rows.
        waitForRendering(list)
        tryVerify(() => list.contentY === list.originY - list.topMargin, 2000, "at the top")
        list.forceLayout()
        verify(list.itemAtIndex(0) !== null, "the first row made")
        verify(child(list.itemAtIndex(0), "pendingOrder_NICA") !== null)

        const pages = [{ loaded: 30, more: true }, { loaded: 40, more: false }]
        for (const expected of pages) {
            scrollToEnd(list)
            const end = list.contentY
            const last = list.count - 1
            const lastY = list.itemAtIndex(last).y
            tryCompare(list, "count", 2 + expected.loaded, 3000)
            compare(book.hasMore, expected.more)
            // The count is the model's: the list lays the new rows out, and
            // learns its new height, when it is next polished.
            tryVerify(() => !isPolishScheduled(list), 3000, "the new page laid out")
            // The page is added below: the list stays where it was scrolled,
            // the last row read where it was.
            compare(list.contentY, end)
            compare(list.indexAt(list.width / 2, lastY + 1), last, "the last row read in its place")
            verify(list.originY + list.contentHeight > end + list.height, "the new page below the view")
        }
        scrollToEnd(list)
        compare(list.count, 2 + 40)
        // Newest first; the last one read at the end, the first ones, far
        // above, not made.
        verify(child(list.itemAtIndex(list.count - 1), "completedOrder_order-40") !== null)
        verify(hasText(list.itemAtIndex(list.count - 1), "40 units @ Rs 500.00"))
        compare(list.itemAtIndex(0), null)
        compare(list.itemAtIndex(2), null)
        verify(!child(list.footerItem, "loadingMore").visible)
    }
}
