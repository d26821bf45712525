import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerFlow
import Tessaron.BulkDeals
import Tessaron.BulkDealsTest

// The bulk-deal cards over plain rows, and the bulk transactions page as its
// route opens it over a canned day (bulkdeals_qmltest.cpp), on the phone and
// the desktop in both themes.
TestCase {
    id: testCase
    name: "BulkDeals"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }
    Component { id: dealCard; BulkDealCard { width: 380 } }
    Component { id: stockCard; BulkStockCard { width: 380 } }
    Component { id: brokerCard; BulkBrokerCard { width: 380 } }
    Component { id: summaryCard; BulkSummaryCard { width: 380 } }
    Component { id: hintChips; BulkHintChips { width: 380 } }
    Component { id: dealsModel; ListModel {} }
    Component {
        id: scrollingDeals
        Flickable {
            id: flick
            property alias tab: tab
            width: 380
            height: 400
            contentHeight: tab.y + tab.implicitHeight
            Item { width: 1; height: 120 } // a header above the tab, as a tab page has
            BulkDealsTab { id: tab; y: 120; width: flick.width }
        }
    }
    // The tab made with its day already loaded, as a switch to it makes it.
    Component {
        id: scrollingLoadedDeals
        Flickable {
            id: flick
            property var day: null
            width: 380
            height: 400
            contentHeight: tab.y + tab.implicitHeight
            BulkDealsTab { id: tab; objectName: "loadedTab"; y: 120; width: flick.width; notifier: flick.day }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
        BulkDayMode.mode = ""
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("BulkTransactionsPage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    // Visible texts under root, of the items that have a text format.
    function texts(root) {
        const found = []
        const walk = item => {
            if (!item || !item.visible)
                return
            if (typeof item.text === "string" && item.textFormat !== undefined)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item && item.contentItem.children)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }
    function shown(root) {
        return texts(root).map(t => t.text)
    }
    function shownText(root, text) {
        return texts(root).find(t => t.text === text)
    }

    readonly property var deal: ({ index: 0, symbol: "NABIL", companyName: "Nabil Bank", amount: 24480000, rate: 612,
                                   quantity: 40000, time: "11:20 AM", buyerId: "58", buyerName: "<b>Bold</b> Capital Ltd",
                                   sellerId: "45", sellerName: "" })

    function test_cards_renderInBothThemes_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_cards_renderInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const d = createTemporaryObject(dealCard, testCase, { deal: deal,
            hints: [{ text: "2.0% above today's price", tone: "good" }, { text: "Same broker bought and sold", tone: "neutral" }] })
        waitForRendering(d)
        const names = shown(d)
        verify(names.includes("Bold Capital".replace("Bold", "<b>Bold</b>")), "the name's markup shows as typed: " + names)
        verify(names.includes("Buyer #58"))
        verify(names.includes("Broker 45"), "a seller without a name: " + names)
        verify(names.includes("Rs 612.00"))
        verify(names.includes("40,000"))
        verify(names.includes("11:20 AM"))
        verify(names.includes("2.0% above today's price"))
        compare(shownText(d, "<b>Bold</b> Capital").textFormat, Text.PlainText)

        const s = createTemporaryObject(stockCard, testCase, { rank: 1, dayTotal: 1000, price: 600,
            stock: { symbol: "NABIL", companyName: "", totalAmount: 612, totalQuantity: 1, dealCount: 2, lowRate: 600,
                     highRate: 624, topBuyerId: "58", topSellerId: "" } })
        waitForRendering(s)
        verify(shown(s).includes("61% of the day"), shown(s))
        verify(shown(s).includes("Avg 2.0% above today's price"))
        verify(shown(s).includes("Deals ranged from Rs 600.00 to Rs 624.00"))
        verify(shown(s).includes("Top buyer #58"))
        verify(!shown(s).some(t => t.startsWith("Top seller")))
        compare(child(s, "stockGap").tint, AppColors.success)

        const b = createTemporaryObject(brokerCard, testCase, { rank: 4,
            broker: { brokerId: "12", brokerName: "", boughtAmount: 5e5, soldAmount: 5e5, dealCount: 1, stocks: 1,
                      verdict: "Bought and sold about the same", verdictTone: "neutral" } })
        waitForRendering(b)
        verify(shown(b).includes("Broker 12"))
        verify(shown(b).includes("Net bought"))
        verify(shown(b).includes("1 deal in 1 stock"), shown(b))
        compare(shownText(b, "Rs 0").color, AppColors.textSecondary)
    }

    function test_stockCard_shareOfTheDayAndPriceChip_data() {
        return [
            { tag: "under 1%", amount: 4, total: 1000, price: 0, share: "Under 1% of the day", chip: "" },
            { tag: "rounds to 100%", amount: 996, total: 1000, price: 0, share: "100% of the day", chip: "" },
            { tag: "no day total", amount: 10, total: 0, price: 0, share: "0% of the day", chip: "" },
            { tag: "at today's price", amount: 1001, total: 2000, price: 1000, share: "50% of the day", chip: "Avg at today's price" },
            { tag: "below", amount: 900, total: 900, price: 1000, share: "100% of the day", chip: "Avg 10.0% below today's price" },
        ]
    }
    function test_stockCard_shareOfTheDayAndPriceChip(data) {
        const s = createTemporaryObject(stockCard, testCase, { rank: 2, dayTotal: data.total, price: data.price,
            stock: { symbol: "A", companyName: "A Ltd", totalAmount: data.amount, totalQuantity: 1, dealCount: 1,
                     lowRate: data.amount, highRate: data.amount, topBuyerId: "", topSellerId: "" } })
        waitForRendering(s)
        compare(child(s, "stockShare").text, data.share)
        compare(child(s, "stockGap").visible, data.chip !== "")
        if (data.chip !== "")
            compare(child(s, "stockGap").text, data.chip)
        verify(!child(s, "stockRange").visible, "one deal: no range")
    }

    function test_dealAndSummaryCards_atTheirEdges() {
        const d = createTemporaryObject(dealCard, testCase, { deal: Object.assign({}, deal, { time: "-", buyerId: "", buyerName: "Anon" }) })
        waitForRendering(d)
        verify(shown(d).includes("-"))
        verify(shown(d).includes("Buyer"), "no id: the label alone")
        verify(shown(d).includes("Anon"))

        const bare = createTemporaryObject(summaryCard, testCase, { summary: { totalAmount: 0, totalQuantity: 0,
            dealCount: 0, stockCount: 0, hasBiggest: false, hasTop: false, datePill: "" } })
        waitForRendering(bare)
        verify(!child(bare, "summaryPicks").visible, "no biggest deal nor stock: no picks")
        verify(!child(bare, "summaryDay").visible)

        let opened = ""
        const full = createTemporaryObject(summaryCard, testCase, { openStock: s => opened = s, summary: {
            totalAmount: 0, totalQuantity: 1234567, dealCount: 1234, stockCount: 3, hasBiggest: true,
            biggestSymbol: "NABIL", biggestAmount: 2.5e7, hasTop: true, topSymbol: "HIDCL", topAmount: 10, datePill: "May 12" } })
        waitForRendering(full)
        compare(child(full, "summaryDay").visible, true)
        verify(shown(full).includes("1234"), "deal count without grouping")
        verify(shown(full).includes("NABIL · Rs 2.50 Cr"), shown(full))
        verify(shown(full).includes("HIDCL · 0%"), "a day total of 0")
        mouseClick(child(full, "pickTop"))
        compare(opened, "HIDCL")
    }

    // Two picks share a 412 px phone's card: the biggest deal's amount is
    // whole, as the stand-in's day shows it.
    function test_summaryPicks_showTheAmountWholeOnAPhone() {
        const card = createTemporaryObject(summaryCard, testCase, { width: 412 - 2 * DesignMetrics.w(12), summary: {
            totalAmount: 2.272e8, totalQuantity: 7879000, dealCount: 8, stockCount: 8, hasBiggest: true,
            biggestSymbol: "DEUBL", biggestAmount: 3.6e7, hasTop: true, topSymbol: "DEUBL", topAmount: 3.6e7,
            datePill: "Dec 31" } })
        waitForRendering(card)
        const value = child(child(card, "pickBiggest"), "pickValue")
        compare(value.text, "DEUBL · Rs 3.60 Cr")
        verify(!value.truncated, "the amount is cut")
        verify(value.contentWidth <= value.width + 0.5, value.contentWidth + " > " + value.width)
    }

    function test_hintChips_colourByTone() {
        const chips = createTemporaryObject(hintChips, testCase, { hints: [{ text: "up", tone: "good" },
            { text: "down", tone: "bad" }, { text: "big", tone: "info" }, { text: "same", tone: "neutral" }] })
        waitForRendering(chips)
        const tints = []
        for (let i = 0; i < chips.children.length; ++i)
            if (chips.children[i].objectName === "bulkHint")
                tints.push(chips.children[i].tint)
        compare(tints.length, 4)
        compare(tints[0], AppColors.success)
        compare(tints[1], Qt.color("#EF4444"))
        compare(tints[2], AppColors.info)
        compare(tints[3], AppColors.textSecondary)
    }

    // A card the list reuses is handed another deal's hints: its chips take
    // them in order, those beyond them hidden; no chip is made again unless
    // there are more hints than chips.
    function test_hintChips_followNewHintsWithTheChipsMade_data() {
        const up = { text: "2.0% above today's price", tone: "good" }
        const big = { text: "3.1x a normal bulk deal", tone: "info" }
        const same = { text: "Same broker bought and sold", tone: "neutral" }
        const down = { text: "1.5% below today's price", tone: "bad" }
        return [
            { tag: "fewer", first: [up, big, same], then: [same] },
            { tag: "none", first: [up, same], then: [] },
            { tag: "more", first: [same], then: [down, big, same] },
            { tag: "others", first: [up, big], then: [down, same] },
        ]
    }
    function test_hintChips_followNewHintsWithTheChipsMade(data) {
        const chips = createTemporaryObject(hintChips, testCase, { hints: data.first })
        const made = () => Array.from(chips.children).filter(c => c.objectName === "bulkHint")
        const shownChips = () => made().filter(c => c.visible)
        compare(shownChips().map(c => c.text), data.first.map(h => h.text))
        const before = made()
        chips.hints = data.then
        waitForRendering(chips)
        compare(shownChips().map(c => c.text), data.then.map(h => h.text))
        const tint = { good: AppColors.success, bad: Qt.color("#EF4444"), info: AppColors.info,
                       neutral: AppColors.textSecondary }
        compare(shownChips().map(c => c.tint.toString()), data.then.map(h => tint[h.tone].toString()))
        if (data.then.length <= data.first.length) {
            for (let i = 0; i < before.length; ++i)
                verify(made()[i] === before[i], "chip " + i + " is kept")
        }
        compare(made().length, Math.max(data.first.length, data.then.length))
        let bottom = 0
        for (const c of shownChips())
            bottom = Math.max(bottom, c.y + c.height)
        compare(chips.implicitHeight, bottom, "hidden chips take no room")
    }

    // 60 deals in a 400-high page: only the cards in view are made, and a
    // scroll to the end shows the last deal in view.
    function fakeDay(deals) {
        const model = createTemporaryObject(dealsModel, testCase)
        for (let i = 0; i < deals; ++i)
            model.append({ index: i, symbol: "S" + i, companyName: "", amount: 1e7, rate: 500, quantity: 20000,
                           time: "1:05 PM", buyerId: "1", buyerName: "A", sellerId: "2", sellerName: "B" })
        return { deals: model, dealsBiggestFirst: model, pricesRevision: 0,
                 hints: i => i % 2 ? [{ text: "Same broker bought and sold", tone: "neutral" }] : [] }
    }
    function test_dealsTab_makesOnlyTheCardsInView() {
        const fake = fakeDay(60)
        const page = createTemporaryObject(scrollingDeals, testCase)
        page.tab.notifier = fake
        const cards = child(page, "dealCards")
        tryVerify(() => cards.itemAtIndex(0) !== null, 1000)
        const made = () => Array.from(cards.contentItem.children).filter(c => c.objectName === "bulkDealCard" && c.visible).length
        tryVerify(() => made() > 1 && made() < 10, 1000, "cards made at the top: " + made())
        tryVerify(() => page.tab.height > 60 * 100, 1000, "the tab is as tall as all its cards")
        // Scrolled to the end until the list's estimate of its height settles.
        tryVerify(() => {
            const end = page.contentHeight - page.height
            const settled = page.contentY === end && cards.itemAtIndex(59) !== null
            page.contentY = end
            return settled
        }, 2000, "the last card is made")
        const last = cards.itemAtIndex(59)
        const inPage = last.mapToItem(page, 0, 0).y
        verify(inPage >= 0 && inPage + last.height <= page.height + 1, "the last card is in view: " + inPage)
        verify(made() < 10, "cards made at the end: " + made())
        compare(last.deal.symbol, "S59")
    }

    // Scrolled through, the tab shows each deal on one of the few cards it
    // made, handed on as they leave the view.
    function test_dealsTab_scrolledThrough_reusesItsCards() {
        const page = createTemporaryObject(scrollingDeals, testCase)
        page.tab.notifier = fakeDay(60)
        const cards = child(page, "dealCards")
        tryVerify(() => cards.itemAtIndex(0) !== null, 1000)
        tryVerify(() => page.tab.height > 60 * 100, 1000, "the tab is as tall as all its cards")
        const seen = new Set()
        let shown = 0
        for (let y = 0; y < page.contentHeight - page.height; y += 90) {
            page.contentY = y
            for (let i = 0; i < 60; ++i) {
                const card = cards.itemAtIndex(i)
                if (card === null)
                    continue
                compare(card.deal.symbol, "S" + i)
                seen.add(card)
                shown = Math.max(shown, i)
            }
        }
        verify(shown > 50, "scrolled to deal " + shown)
        verify(seen.size < 15, "cards made: " + seen.size)
    }

    // Opened on a loaded day, the tab makes the cards in view, not every card
    // that would fill a list as tall as all of them.
    function test_dealsTab_openedOnALoadedDay_makesOnlyTheCardsInView() {
        let made = 0
        const page = createTemporaryObject(scrollingLoadedDeals, testCase, { day: fakeDay(300) })
        const cards = child(page, "dealCards")
        tryVerify(() => cards.itemAtIndex(0) !== null, 1000)
        for (let i = 0; i < 300; ++i)
            made += cards.itemAtIndex(i) !== null ? 1 : 0
        verify(made > 1 && made < 10, "cards made: " + made)
    }

    function test_page_rendersInBothLayoutsAndThemes_data() {
        return [
            { tag: "phone light", desktop: false, mode: lightMode },
            { tag: "phone dark", desktop: false, mode: darkMode },
            { tag: "desk light", desktop: true, mode: lightMode },
            { tag: "desk dark", desktop: true, mode: darkMode },
        ]
    }
    function test_page_rendersInBothLayoutsAndThemes(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop)
        compare(findChild(page, "deskBulkTransactionsPage") !== null, data.desktop)
        if (data.desktop) {
            tryVerify(() => findChild(page, "bulkTable") !== null, 3000, "the deals table shows")
            tryVerify(() => shown(page).includes("Rs 7.70 Cr"), 2000, "the server's day total")
            tryVerify(() => findChild(page, "bulkDealInspector") !== null, 3000, "the first deal is inspected")
        } else {
            tryVerify(() => findChild(page, "bulkDealCard") !== null, 3000, "deal cards show")
            tryVerify(() => shown(page).includes("Rs 7.70 Cr"), 2000, "the server's day total")
        }
        verify(shown(page).some(t => t.includes("May 12")))
        const bold = shownText(page, "<b>Bold</b> Securities")
        verify(bold !== undefined, "the broker's markup shows as typed")
        compare(bold.textFormat, Text.PlainText)
        waitForRendering(page)
    }

    function test_phonePage_sortTabsAndStates() {
        const page = openPage(false)
        tryVerify(() => findChild(page, "dealsCount") !== null, 3000)
        compare(child(page, "dealsCount").text, "5 DEALS")
        const firstSymbol = () => {
            const cards = child(page, "dealCards")
            const list = []
            for (let i = 0; i < cards.count; ++i)
                list.push(cards.model.get(i).symbol)
            tryVerify(() => cards.itemAtIndex(0) !== null && cards.itemAtIndex(0).deal.symbol === list[0], 1000,
                      "the first card shows the first deal")
            return list
        }
        compare(firstSymbol(), ["NABIL", "HIDCL", "NABIL", "UPPER", ""])
        mouseClick(child(page, "dealsOrder"))
        tryCompare(page, "biggestFirst", true)
        tryVerify(() => child(page, "orderBiggest").opacity === 1, 1000)
        compare(firstSymbol(), ["HIDCL", "NABIL", "NABIL", "UPPER", ""])
        mouseClick(child(page, "dealsOrder"))
        tryCompare(page, "biggestFirst", false)
        compare(firstSymbol(), ["NABIL", "HIDCL", "NABIL", "UPPER", ""], "the server order again")

        // The stocks tab leaves out the deal without a symbol.
        const stocks = child(page, "bulkStocksTab")
        let n = 0
        for (let i = 0; i < stocks.children.length; ++i)
            n += stocks.children[i].objectName === "bulkStockCard" ? 1 : 0
        compare(n, 3)

        // A failed refresh shows the error; Retry loads again.
        BulkDayMode.mode = "fail"
        page.refresh()
        tryVerify(() => child(page, "bulkError").visible, 2000)
        verify(shown(page).includes("Could not load bulk deals. Check your internet."))
        BulkDayMode.mode = "empty"
        page.notifier.refresh()
        tryVerify(() => child(page, "bulkEmpty").visible, 2000)
        verify(shown(page).includes("No bulk transactions"))
    }

    function test_desk_viewsStripAndInspectors() {
        const page = openPage(true)
        const desk = child(page, "deskBulkTransactionsPage")
        tryVerify(() => findChild(desk, "bulkTable") !== null, 3000)
        compare(desk.core.resolved, desk.dayDeals[0].key, "the first deal of a wide frame")
        compare(desk.notifier.flags(1).map(f => f.text), ["Biggest", "Same broker"])
        compare(desk.notifier.flags(0).map(f => f.text), ["2.1x"], "24.48 lakh on a median of 11.8 lakh")
        compare(desk.notifier.flags(1, true).map(f => f.text), ["Biggest of the day", "Same broker"])

        // "Biggest deal" selects it in the deals view; "Top stock" the first stock.
        desk.view = "brokers"
        child(desk, "bulkBiggestStat").tapAction()
        compare(desk.view, "deals")
        compare(desk.core.resolved, desk.dayDeals[1].key)
        tryVerify(() => child(desk, "bulkDealFlags").visible, 2000)
        child(desk, "bulkTopStat").tapAction()
        compare(desk.view, "stocks")
        compare(desk.core.resolved, "s:NABIL", "36.28 lakh over two deals")
        tryVerify(() => findChild(desk, "bulkStockInspector") !== null, 2000)

        desk.view = "brokers"
        tryVerify(() => findChild(desk, "bulkBrokerInspector") !== null, 2000, "the broker with the most bought and sold")
        const broker = child(desk, "bulkBrokerInspector")
        verify(!child(broker, "bulkBrokerClose").visible, "no close in the pane")
        compare(child(desk, "bulkViews").selected, "brokers")

        // A failed reload shows the error in place of the table.
        BulkDayMode.mode = "fail"
        desk.refresh()
        tryVerify(() => child(desk, "bulkError").visible, 2000)
        BulkDayMode.mode = "empty"
        desk.refresh()
        tryVerify(() => child(desk, "bulkEmpty").visible, 2000)
        compare(desk.rows, null, "no rows for a day without deals")
        waitForRendering(desk)
    }

    function test_desk_timeHeaderSortsByTradedTime_timelessLast() {
        const page = openPage(true)
        const desk = child(page, "deskBulkTransactionsPage")
        tryVerify(() => findChild(desk, "bulkTable") !== null, 3000)
        const table = child(desk, "bulkTable")
        compare(table.rows.rowAt(0).key, desk.dayDeals[0].key, "the server's order until a header is clicked")
        table.rows.tapHeader(0)
        if (!table.ascending)
            table.rows.tapHeader(0)
        verify(table.ascending)
        // The fourth deal has no time: after every timed one, whatever its place.
        const shown = []
        for (let i = 0; i < table.rows.count; ++i)
            shown.push(table.rows.rowAt(i).key)
        compare(shown, [0, 1, 2, 4, 3].map(i => desk.dayDeals[i].key))
        table.rows.tapHeader(0)
        verify(!table.ascending)
        compare(table.rows.rowAt(0).key, desk.dayDeals[4].key, "the latest first")
        compare(table.rows.rowAt(table.rows.count - 1).key, desk.dayDeals[3].key, "the timeless deal still last")
    }
}
