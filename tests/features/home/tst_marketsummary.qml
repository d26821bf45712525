import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Home

// The home breadth cards and the market summary block.
TestCase {
    id: testCase
    name: "HomeMarketSummary"
    when: windowShown
    width: 412
    height: 600

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: backdrop
        Rectangle {
            width: 412
            height: column.implicitHeight + 24
            color: AppColors.background
            property alias cards: cards
            property alias summary: summary
            Column {
                id: column
                x: 12; y: 12
                width: parent.width - 24
                spacing: 12
                BreadthCardsRow {
                    id: cards
                    width: parent.width
                    advanced: 112; declined: 87; unchanged: 21; positiveCircuit: 3; negativeCircuit: 1
                }
                HomeMarketSummary {
                    id: summary
                    width: parent.width
                    summary: ({ totalTurnover: 2345678901, totalTradedShares: 12345678, totalTransactions: 98765,
                                totalScriptsTraded: 245 })
                }
            }
        }
    }
    Component { id: liveCards; CircularProgressIndicators { width: 388 } }
    Component { id: plainCards; BreadthCardsRow { width: 388 } }
    SignalSpy { id: tapped; signalName: "tapped" }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_summaryTexts() {
        const page = createTemporaryObject(backdrop, testCase.parent)
        const values = []
        for (let i = 0; i < 4; ++i)
            values.push(findChild(findChild(page.summary, "summaryRow_" + i), "summaryValue").text)
        compare(values, ["Rs 234.57 Cr", "1,23,45,678", "98,765", "245"])
        verify(!findChild(page.summary, "summaryLoading").visible)

        // A live summary updates the rows shown in place.
        const turnoverRow = findChild(page.summary, "summaryRow_0")
        page.summary.summary = { totalTurnover: 2345678901, totalTradedShares: 12345678, totalTransactions: 98801,
                                 totalScriptsTraded: 246 }
        verify(findChild(page.summary, "summaryRow_0") === turnoverRow, "the row is kept")
        compare(findChild(findChild(page.summary, "summaryRow_2"), "summaryValue").text, "98,801")
        compare(findChild(findChild(page.summary, "summaryRow_3"), "summaryValue").text, "246")

        page.summary.summary = null
        verify(findChild(page.summary, "summaryLoading").visible)
        page.summary.failed = true
        verify(findChild(page.summary, "summaryError").visible)
        verify(!findChild(page.summary, "summaryLoading").visible)
    }

    function test_cardsDimWhileWaitingAndTapToTheirTab() {
        const cards = createTemporaryObject(plainCards, testCase.parent, { waiting: true })
        const minus = findChild(cards, "breadthCard_4")
        compare(findChild(minus, "label").text, "-Circuit")
        fuzzyCompare(findChild(minus, "count").color.a, 0.5, 0.01)
        tapped.target = cards
        mouseClick(minus)
        compare(tapped.count, 1)
        compare(tapped.signalArguments[0][0], 4, "-Circuit opens the fifth tab")
        cards.failed = true
        verify(findChild(cards, "breadthError").visible)
        tapped.target = null
    }

    function test_liveCardsCountTheStockList() {
        // The canned market: two stocks, both unchanged.
        const cards = createTemporaryObject(liveCards, testCase.parent)
        tryCompare(cards, "waiting", false)
        compare(cards.unchanged, 2)
        compare(cards.advanced + cards.declined + cards.positiveCircuit + cards.negativeCircuit, 0)
    }

    function test_rendersInBothThemes() {
        for (const mode of [testCase.lightMode, testCase.darkMode]) {
            const dark = mode === testCase.darkMode
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", dark)
            const suffix = dark ? "-dark" : "-light"
            const page = createTemporaryObject(backdrop, testCase.parent)
            verify(kitRenders.save(page, "HomeMarketSummary" + suffix))
            page.cards.waiting = true
            page.summary.summary = null
            verify(kitRenders.save(page, "HomeMarketSummary-waiting" + suffix))
            page.cards.failed = true
            page.summary.failed = true
            verify(kitRenders.save(page, "HomeMarketSummary-failed" + suffix))
        }
    }
}
