import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.BrokerFlow
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerAnalysis

// The broker analysis page over canned lists (brokeranalysis_qmltest.cpp) in
// both layouts and themes.
TestCase {
    id: testCase
    name: "BrokerAnalysisPage"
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
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("BrokerAnalysisPage"), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 10000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        wait(0)
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_rendersInBothLayoutsAndThemes_data() {
        return [{tag: "phone-light", desktop: false, mode: lightMode}, {tag: "phone-dark", desktop: false, mode: darkMode},
                {tag: "desk-light", desktop: true, mode: lightMode}, {tag: "desk-dark", desktop: true, mode: darkMode}]
    }

    function test_rendersInBothLayoutsAndThemes(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop)
        compare(page.symbol, "BBC")
        tryVerify(() => !page.waiting && page.analysis.topBuyStocks.count === 2, 10000)
        if (data.desktop) {
            tryVerify(() => findChild(page, "flowBrokerName") !== null, 10000)
            const name = child(page, "flowBrokerName")
            verify(name.text.indexOf("<b>") >= 0, "a server name is plain text: " + name.text)
            compare(name.textFormat, Text.PlainText)
            compare(child(page, "flowToolResults").title, "2 buyers")
            // The wide window's inspector: the first row, then the one without a number.
            const tool = child(page, "deskBrokerFlowTool")
            tryVerify(() => findChild(page, "flowEntryAction") !== null, 10000)
            verify(child(page, "flowEntryAction").visible)
            compare(child(page, "flowEntryAction").label, "Open broker 58")
            tool.selectedKey = tool.keyOf(tool.entries[1])
            tryVerify(() => !child(page, "flowEntryAction").visible, 10000, "no broker number, no open action")
        } else {
            compare(child(page, "timeframeTile").label, "1 Day")
            tryVerify(() => findChild(page, "listTitle-0") !== null && findChild(page, "listTitle-0").visible, 10000)
            compare(child(page, "listTitle-0").text, "TOP BUYERS")
            const title = child(child(page, "brokerCard-0-0"), "entryTitle")
            verify(title.text.indexOf("<b>") >= 0, "a server name is plain text: " + title.text)
        }
        waitForRendering(page)
        verify(kitRenders.save(page, "BrokerAnalysis-" + data.tag))
    }

    function test_desktopEmptySellersSayZeroSellers() {
        const page = openPage(true)
        tryVerify(() => !page.waiting, 10000)
        page.setTab(2)
        tryCompare(child(page, "flowToolEmpty"), "visible", true)
        compare(child(page, "flowToolEmpty").title, "0 sellers")
    }

    function test_aStockPickedOnAnotherPeriodLoadsThatPeriod() {
        const page = openPage(true)
        tryVerify(() => !page.waiting, 10000)
        page.pickTimeframe(2)
        page.pickStock("NABIL")
        tryVerify(() => page.analysis && page.analysis.timeframe === 2, 10000, "the new stock's notifier left one day")
    }

    function test_aBrokerWithoutANumberHasNoTag_AndTheSameStockLoadsNothing() {
        const page = openPage(false)
        tryVerify(() => !page.waiting && page.analysis.topBuyStocks.count === 2, 10000)
        tryVerify(() => findChild(page, "brokerCard-0-1") !== null, 10000)
        compare(child(page, "brokerCard-0-0").tag, "#58")
        compare(child(page, "brokerCard-0-1").tag, "")
        const before = page.analysis
        page.pickStock("BBC")
        compare(page.analysis, before, "the stock shown keeps its notifier")
        verify(!page.analysis.loading)
    }

    // A new period reads the same brokers with new figures: the phone's card
    // of a row changed in place shows the new ones.
    function test_phoneCardsFollowANewPeriodsFigures() {
        const page = openPage(false)
        tryVerify(() => !page.waiting && findChild(page, "brokerCard-0-0") !== null, 10000)
        const card = child(page, "brokerCard-0-0")
        // The figures are drawn anew from the card's entry.
        const amount = () => child(card, "figure-Amount").text
        compare(amount(), BrokerFlowKit.rupees(12000 * 520))
        // The other buyer's row is the same; its share of the list is not.
        const other = child(page, "brokerCard-0-1")
        const shares = [card.shareHint, other.shareHint]
        page.pickTimeframe(2)
        tryVerify(() => !page.waiting && page.analysis.timeframe === 2, 10000)
        compare(child(page, "brokerCard-0-0"), card, "the same card, redrawn")
        compare(amount(), BrokerFlowKit.rupees(24000 * 520))
        verify(card.shareHint !== shares[0], "its share of the list as well: " + shares[0])
        verify(other.shareHint !== shares[1], "and the other's: " + shares[1])
        page.pickTimeframe(0)
        tryVerify(() => !page.waiting && page.analysis.timeframe === 0 && amount() === BrokerFlowKit.rupees(12000 * 520), 10000)
    }

    function test_switchingListsShowsEachAtOnce() {
        const page = openPage(true)
        tryVerify(() => !page.waiting, 10000)
        const counts = [[0, "2 buyers"], [1, "1 holders"], [2, "0 sellers"]]
        for (const [index, caption] of counts) {
            page.setTab(index)
            verify(!page.analysis.loading, "a list switch loads nothing")
            compare(child(page, "flowToolResults").title, caption)
        }
    }

    function test_shareShowsForAListWithRowsOnly() {
        const page = openPage(false)
        const share = child(page, "brokerAnalysisShare")
        tryVerify(() => !page.waiting, 10000)
        const cases = [[0, true], [1, true], [2, false]]
        const scope = child(page, "brokerAnalysisShareScope")
        for (const [index, shown] of cases) {
            page.setTab(index)
            compare(share.visible, shown, "list " + index)
            // The picture is the kit's broker list of the tab on view.
            compare(scope.flow, page.flows[index])
            compare(scope.rows.length, page.activeRows.count)
        }
        compare(scope.subject, BrokerFlows.Broker)
        compare(scope.context, page.symbol)
    }

    function test_phoneListsHaveABandOverTheirCardsOrOnlyTheEmptyText() {
        const page = openPage(false)
        tryVerify(() => !page.waiting && findChild(page, "brokerCard-0-1") !== null, 10000)
        const band = child(page, "listBand-0")
        compare(band.color, AppColors.appBarBackground)
        compare(band.radius, 0)
        const first = child(page, "brokerCard-0-0")
        const second = child(page, "brokerCard-0-1")
        compare(first.mapToItem(band, 0, 0).y, band.height, "the first card follows the band without a gap")
        compare(second.y - (first.y + first.height), DesignMetrics.w(10))
        page.setTab(2)
        tryVerify(() => findChild(page, "emptyText-2") !== null && findChild(page, "emptyText-2").visible, 10000)
        compare(child(page, "emptyText-2").text, "No sellers found")
        compare(child(page, "emptyText-2").color, AppColors.textSecondary)
        compare(child(page, "emptyIcon-2").color, AppColors.textSecondary)
        verify(!child(page, "listBand-2").visible, "an empty list has no band")
    }
}
