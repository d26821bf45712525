import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.TopBrokers

// The top brokers page over canned answers (topbrokers_qmltest.cpp) in both
// layouts and themes.
TestCase {
    id: testCase
    name: "TopBrokersPage"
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
        scope.loader.setSource(pages.url("TopBrokersPage"), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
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
        tryVerify(() => page.tops && page.tops.success, 3000)
        if (data.desktop) {
            const buyers = child(page, "topBrokersTable-buy")
            tryVerify(() => findChild(buyers, "topBrokerName") !== null, 2000)
            const first = child(buyers, "topBrokerName")
            compare(first.text, "<b>Bold</b> Capital", "a server name is plain text")
            compare(first.textFormat, Text.PlainText)
            compare(child(page, "topBrokersResults").title, "Top 7 each side")
        } else {
            const amount = child(page, "amount-buy-0")
            tryVerify(() => amount.visible)
            compare(amount.text, "Rs 12.34 Cr")
            compare(child(page, "broker-sell-1").text, "21")
            verify(child(page, "viewMore").visible, "7 loaded, 5 shown")
        }
        waitForRendering(page)
        verify(kitRenders.save(page, "TopBrokers-" + data.tag))
    }

    function test_viewMoreRevealsTheLoadedRowsThenHides() {
        const page = openPage(false)
        tryVerify(() => page.tops && page.tops.success, 3000)
        const more = child(page, "viewMore")
        mouseClick(more)
        compare(page.tops.visibleRows, 7)
        tryVerify(() => !more.visible, 2000, "7 rows are below the limit of 20")
        verify(findChild(page, "broker-buy-6") !== null)
        verify(findChild(page, "broker-sell-3") === null, "the sellers hold 3")
    }

    function test_desktopShowsAFailedAnswerAsAnErrorWithRetry() {
        const page = openPage(true)
        tryVerify(() => page.tops && page.tops.success, 3000)
        const tool = child(page, "deskTopBrokersTool")
        verify(!child(page, "topBrokersErrorCard").visible)
        tool.timeframeAction(6)
        tryVerify(() => page.tops.answered && !page.tops.success, 3000)
        tryCompare(child(page, "topBrokersErrorCard"), "visible", true)
        compare(child(page, "topBrokersError").title, "Couldn't load")
        compare(child(page, "topBrokersResults").title, "")
        verify(!child(page, "topBrokersShowMore").visible)
        tool.timeframeAction(0)
        tryVerify(() => !child(page, "topBrokersErrorCard").visible, 3000)
        compare(child(page, "topBrokersResults").title, "Top 7 each side")
    }

    function test_desktopNamesAndSorts() {
        const page = openPage(true)
        tryVerify(() => page.tops && page.tops.success, 3000)
        const table = child(page, "topBrokersTable-buy")
        tryVerify(() => table.rows.count === 7, 2000)
        // A blank name reads by its number.
        compare(child(page, "deskTopBrokersTool").displayName({brokerId: "30", brokerName: "  "}), "Broker 30")
        table.rows.tapHeader(2) // "Amount" starts descending
        compare(table.ascending, false)
        table.rows.tapHeader(0) // "#" brings back the server's order
        compare(table.rows.rowAt(0).brokerId, "58")
        compare(table.rows.rowAt(6).brokerId, "34")
    }
}
