import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.BrokerFlow
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerFocus

// The broker focus page over canned brokers and lists (brokerfocus_qmltest.cpp),
// in both layouts and themes.
TestCase {
    id: testCase
    name: "BrokerFocusPage"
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

    function openPage(desktop, code) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("BrokerFavouriteStocksPage"), code === undefined ? {} : {brokerCode: code})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function sheetBody() {
        return findChild(testCase.Overlay.overlay, "bottomSheetBody")
    }

    function waitForLists(page) {
        tryVerify(() => page.chosen !== null && page.notifier && !page.notifier.loading, 3000)
    }

    function cleanup() {
        if (sheetBody())
            keyClick(Qt.Key_Escape)
        tryVerify(() => sheetBody() === null, 2000)
        theme.value.setThemeMode(lightMode)
    }

    function test_bothLayoutsAndThemesShowTheLists_data() {
        return [{tag: "phone-light", desktop: false, mode: lightMode}, {tag: "phone-dark", desktop: false, mode: darkMode},
                {tag: "desk-light", desktop: true, mode: lightMode}, {tag: "desk-dark", desktop: true, mode: darkMode}]
    }

    function test_bothLayoutsAndThemesShowTheLists(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop, "58")
        waitForLists(page)
        if (data.desktop)
            tryVerify(() => { const t = findChild(page, "flowToolTable"); return t !== null && t.visible }, 3000)
        else
            tryVerify(() => { const c = findChild(page, "stockCard-0"); return c !== null && c.visible }, 3000)
        waitForRendering(page)
        verify(kitRenders.save(page, "BrokerFocus-" + data.tag))
    }

    // A new period reads the same stocks with new figures (rows changed in
    // place): the phone's cards show the new ones, and each its new share.
    function test_phoneCardsFollowANewPeriodsFigures() {
        const page = openPage(false, "58")
        waitForLists(page)
        // The broker's notifier is kept between pages, on the period last read.
        page.pickTimeframe(0)
        waitForLists(page)
        tryVerify(() => page.notifier.timeframe === 0 && findChild(page, "stockCard-1") !== null, 3000)
        const amount = () => child(child(page, "stockCard-0"), "figure-Amount").text
        compare(amount(), BrokerFlowKit.rupees(41000 * 508))
        const share = child(page, "stockCard-1").shareHint
        page.pickTimeframe(2)
        waitForLists(page)
        tryVerify(() => page.notifier.timeframe === 2, 3000)
        compare(amount(), BrokerFlowKit.rupees(83000 * 508))
        verify(child(page, "stockCard-1").shareHint !== share, "the other card's share: " + share)
        page.pickTimeframe(0)
        waitForLists(page)
        tryVerify(() => page.notifier.timeframe === 0 && amount() === BrokerFlowKit.rupees(41000 * 508), 3000)
    }

    function test_theRouteExtraChoosesTheBroker_data() {
        return [{tag: "known", code: "58", chosen: 58}, {tag: "unknown", code: "99", chosen: 1},
                {tag: "none", code: undefined, chosen: 1}]
    }

    function test_theRouteExtraChoosesTheBroker(data) {
        const page = openPage(false, data.code)
        waitForLists(page)
        compare(page.chosen.memberCode, data.chosen)
        compare(page.notifier.brokerId, String(data.chosen))
        compare(page.notifier.topBuyStocks.count, 2)
    }

    function test_brokerNamesAreDrawnAsPlainText() {
        const page = openPage(false, "1")
        waitForLists(page)
        const label = findChild(child(page, "brokerTile"), "tileLabel")
        compare(label.text, "<b>Bold</b> Securities")
        compare(label.textFormat, Text.PlainText)
    }

    function test_theSheetSearchesByNameOrNumberAndPicks() {
        const page = openPage(false, "58")
        waitForLists(page)
        page.showBrokerSelector()
        tryVerify(() => sheetBody() !== null && sheetBody().sheet.opened, 2000)
        const rows = findChild(testCase.Overlay.overlay, "brokerRows")
        compare(rows.count, 25)
        const search = findChild(testCase.Overlay.overlay, "brokerSearch")
        search.text = "3"
        compare(rows.count, 1, "member 13 only")
        search.text = "SECUR"
        compare(rows.count, 2)
        const picked = findChild(testCase.Overlay.overlay, "broker-1")
        compare(findChild(picked, "brokerName").textFormat, Text.PlainText)
        mouseClick(picked)
        tryVerify(() => page.chosen.memberCode === 1, 2000)
        tryVerify(() => page.notifier.brokerId === "1", 2000)
    }

    function test_failedListsShowTheErrorWithRetry() {
        const page = openPage(false, "13")
        tryVerify(() => page.notifier && page.notifier.error !== "", 3000)
        const state = child(page, "focusErrorState")
        tryVerify(() => state.visible, 2000)
        compare(child(page, "focusErrorText").text, page.notifier.error)
        verify(page.notifier.error.length > 0)
    }

    function test_shareFollowsTheActiveList() {
        const page = openPage(false, "7")
        waitForLists(page)
        const share = child(page, "focusShare")
        verify(!share.visible, "nothing bought: no share")
        page.activeList = 1
        tryVerify(() => share.visible, 2000)
        compare(child(page, "stockListTitle").text !== "", true)
        // The picture is the kit's broker list: the held stocks of this broker.
        const scope = child(page, "focusPhoneLoader").item
        compare(scope.flow, BrokerFlows.Holding)
        compare(scope.subject, BrokerFlows.Stock)
        compare(scope.rows.length, page.currentCount)
        compare(scope.context, page.subjectName)
    }

    function test_deskPicksOnlyChangeOnANewChoice() {
        const page = openPage(true, "58")
        waitForLists(page)
        const before = page.notifier.lastUpdated
        page.deskPickBroker({memberCode: 58, name: "Naasa Securities"})
        verify(!page.notifier.loading, "the same broker loads nothing")
        page.deskPickTimeframe(0)
        verify(!page.notifier.loading, "the same period loads nothing")
        page.deskPickTimeframe(2)
        compare(page.timeframe, 2)
        tryVerify(() => page.notifier.timeframe === 2 && !page.notifier.loading, 3000)
        const lists = child(page, "deskFocusLists")
        compare(lists.options[2].count, 3)
    }

    // The desktop chooser: a search by name or any part of the number, kept
    // in list order; the chosen broker scrolled a third down the box once.
    function test_theDesktopChooserSearchesAndReveals() {
        const page = openPage(true, "118")
        waitForLists(page)
        compare(page.chosen.memberCode, 118)
        const list = child(page, "deskBrokerList")
        tryVerify(() => Math.abs(list.contentY - (20 * 38 - 280 / 3)) < 0.01, 2000, "index 20 at 666.67")
        compare(list.count, 25)
        const search = child(page, "deskBrokerSearch")
        const picker = child(page, "deskBrokerPicker")
        const fillers = [100, 101, 102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 114, 115, 116, 117, 118, 119, 120, 121, 122]
        const cases = [["1", [1, 13].concat(fillers)], ["12", [112, 120, 121, 122]],
                       ["   ", null], ["naasa", [58]], ["SECUR", [1, 58]]]
        for (const [typed, codes] of cases) {
            search.text = typed
            picker.query = typed
            const shown = []
            for (let i = 0; i < list.count; ++i)
                shown.push(list.model.get(i).memberCode)
            if (codes === null)
                compare(shown.length, 25, "spaces keep every broker")
            else
                compare(shown, codes, typed)
        }
        picker.query = "  zz  "
        tryCompare(child(page, "deskBrokersNone"), "visible", true)
        compare(child(page, "deskBrokersNone").text, "No match for \"  zz  \"")
        verify(findChild(page, "deskBrokerSearchClear") !== null)
        picker.query = ""
        list.contentY = 0
        page.deskPickBroker({memberCode: 7, name: "Seven Capital"})
        tryVerify(() => page.chosen.memberCode === 7, 2000)
        wait(50)
        compare(list.contentY, 0, "index 1 stays at the top")
    }

    // A search typed while the box is scrolled down to the chosen broker
    // starts the matches at the box's top, the first one in sight.
    function test_aSearchShowsItsFirstMatchInSight() {
        const page = openPage(true, "118")
        waitForLists(page)
        const list = child(page, "deskBrokerList")
        tryVerify(() => list.contentY > 600, 2000, "scrolled to the chosen broker")
        const picker = child(page, "deskBrokerPicker")
        for (const typed of ["1", "12", "SECUR", ""]) {
            picker.query = typed
            list.forceLayout()
            let first = null
            tryVerify(() => (first = list.itemAtIndex(0)) !== null, 2000, typed)
            tryVerify(() => first.y >= list.contentY - 0.5 && first.y + first.height <= list.contentY + list.height + 0.5,
                      2000, "\"" + typed + "\": the first match at " + first.y + " in view from " + list.contentY)
        }
    }

    // From the keyboard the brokers are one stop: it starts on the chosen
    // broker, the arrows move the ring without picking, Enter picks.
    function test_theDesktopChooserByKeys() {
        const page = openPage(true, "118")
        waitForLists(page)
        const list = child(page, "deskBrokerList")
        tryCompare(list, "count", 25)
        child(page, "deskBrokerSearch").input.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(list.activeFocus, "the list follows the search")
        compare(list.Accessible.role, Accessible.List)
        const ringed = () => {
            const codes = []
            for (let i = 0; i < list.count; ++i) {
                const row = findChild(list, "deskBroker-" + list.model.get(i).memberCode)
                if (row && row.focusShown)
                    codes.push(row.memberCode)
            }
            return codes
        }
        compare(ringed(), [118], "the ring starts on the chosen broker")
        const row = child(list, "deskBroker-118")
        compare([row.Accessible.role, row.Accessible.name, row.Accessible.selected], [Accessible.ListItem, row.name, true])
        for (const [key, code] of [[Qt.Key_Down, 119], [Qt.Key_Down, 120], [Qt.Key_Up, 119]]) {
            keyClick(key)
            compare(ringed(), [code])
        }
        compare(page.chosen.memberCode, 118, "moving picks nothing")
        keyClick(Qt.Key_Return)
        tryVerify(() => page.chosen.memberCode === 119, 2000, "Enter picks the ringed broker")
        keyClick(Qt.Key_Home)
        keyClick(Qt.Key_Space)
        const first = list.model.get(0).memberCode
        tryVerify(() => page.chosen.memberCode === first, 2000, "Home goes to the first, Space picks it")
        keyClick(Qt.Key_Tab)
        verify(!list.activeFocus, "Tab leaves the list in one press")
        compare(ringed(), [], "and the ring goes")
    }
}
