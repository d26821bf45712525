import QtQuick
import QtTest
import QtQuick.Controls
import QtQuick.Templates as T
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerHoldings

// The holdings page as its route opens it, over canned replies
// (brokerholdings_qmltest.cpp), on the phone and in the desktop frame.
TestCase {
    id: testCase
    name: "BrokerHoldingsPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    BrokerHoldingsWatch { id: holdings }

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
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("BrokerHoldingsPage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function texts(root, name, hiddenToo) {
        const found = []
        const walk = item => {
            if (item.objectName === name && (item.visible || hiddenToo))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item && item.contentItem.children)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }

    function card(page, symbol) {
        const chip = texts(page, "holdingSymbol", true).find(t => t.text === symbol)
        if (!chip)
            return null
        let item = chip
        while (item && item.objectName !== "holdingCard")
            item = item.parent
        return item
    }

    function loaded() {
        return holdings.value && !holdings.value.loading
    }

    function loadAll() {
        holdings.value.updateSector("")
        tryVerify(loaded, 3000)
    }

    function init() {
        tryVerify(() => holdings.value !== null, 2000)
        loadAll()
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_rendersInBothLayoutsAndThemes_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desk", desktop: true }]
    }
    function test_rendersInBothLayoutsAndThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(data.desktop).loader.item
            tryVerify(() => card(page, "NABIL") !== null, 3000)
            verify(child(page, "holdingList").visible)
            waitForRendering(page)
        }
    }

    function test_cardsShowTheFirstFiveOfThePeriod_andTabsNeverLoad() {
        const page = openPage(false).loader.item
        tryVerify(() => card(page, "NABIL") !== null, 3000)
        const nabil = card(page, "NABIL")
        const rising = child(nabil, "holdingRising")
        compare(texts(rising, "holdingChange").map(t => t.text), ["+12,34,567", "+250", "+300", "+200", "+100"])
        compare(texts(child(nabil, "holdingFalling"), "holdingChange").map(t => t.text), ["-900"])

        const adbl = card(page, "ADBL")
        compare(texts(child(adbl, "holdingRising"), "holdingBroker").length, 0, "Rising stands without rows")
        compare(texts(child(adbl, "holdingFalling"), "holdingChange").map(t => t.text), ["-12,345", "-8"])
        const quiet = card(page, "QUIET")
        verify(quiet !== null)
        compare(quiet.height, 0, "no brokers this period: no space")

        waitForRendering(page)
        mouseClick(child(page, "holdingPeriod1W"))
        verify(!holdings.value.loading, "a period is drawn from the loaded reply")
        compare(page.period, 1)
        tryCompare(card(page, "QUIET"), "height", card(page, "QUIET").implicitHeight)
        verify(card(page, "QUIET").height > 0)
        compare(texts(child(card(page, "NABIL"), "holdingRising"), "holdingChange").map(t => t.text), ["+77,000"])
        compare(card(page, "ADBL").height, 0)
    }

    // From the keyboard: the sector box opens its list on Enter, Down and
    // Enter pick the next sector; the period strip is one stop moved by Right.
    function test_sectorAndPeriodByKeys() {
        const page = openPage(true).loader.item
        tryVerify(() => card(page, "NABIL") !== null, 3000)
        const box = child(page, "formDropdownBox")
        compare([box.activeFocusOnTab, box.Accessible.role, box.Accessible.name], [true, Accessible.ComboBox, "Sector"])
        box.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        let entries = null
        tryVerify(() => (entries = findChild(T.Overlay.overlay, "entries")) !== null && entries.activeFocus, 3000, "the list opens with the focus")
        verify(child(entries, "dropdownEntry0").ringShown, "the ring starts on the shown sector")
        keyClick(Qt.Key_Down)
        const second = child(entries, "dropdownEntry1").label
        keyClick(Qt.Key_Return)
        tryCompare(child(page, "holdingSector"), "value", second, 3000)
        tryVerify(loaded, 3000)

        const periods = child(page, "holdingPeriods")
        compare([periods.activeFocusOnTab, periods.Accessible.role, periods.Accessible.name], [true, Accessible.PageTabList, "Period"])
        periods.forceActiveFocus(Qt.TabFocusReason)
        verify(child(page, "periodRing").visible)
        keyClick(Qt.Key_Right)
        compare(page.period, 1)
        keyClick(Qt.Key_End)
        compare(page.period, holdings.value.periodLabels.length - 1)
        page.pickLabel("All Sectors")
        tryVerify(loaded, 3000)
    }

    function test_brokerMarkupShowsAsTyped() {
        const page = openPage(false).loader.item
        tryVerify(() => card(page, "NABIL") !== null, 3000)
        const marked = texts(card(page, "NABIL"), "holdingBrokerName").find(t => t.text.indexOf("<b>") >= 0)
        verify(marked !== undefined, "the broker keeps its tags")
        compare(marked.text, "Broker <b>44</b>")
        compare(marked.textFormat, Text.PlainText)
    }

    function test_aReopenedPageShowsTheSectorOfItsKeptHoldings() {
        let scope = openPage(false)
        let page = scope.loader.item
        compare(child(page, "holdingSector").value, "All Sectors")
        page.pickLabel("Finance")
        tryVerify(loaded, 3000)
        tryVerify(() => card(page, "FINCO") !== null, 3000)
        scope.destroy()
        wait(0)

        page = openPage(false).loader.item
        verify(!holdings.value.loading, "a reopened page loads nothing")
        tryVerify(() => card(page, "FINCO") !== null, 3000)
        compare(child(page, "holdingSector").value, "Finance", "the field names the kept holdings' sector")
        page.pickLabel("All Sectors")
        tryVerify(loaded, 3000)
        compare(holdings.value.selectedSector, "")
        tryVerify(() => card(page, "NABIL") !== null, 3000)
        compare(child(page, "holdingSector").value, "All Sectors")
    }

    // The canned finance reply counts its loads in its one broker's change.
    function financeChange(page) {
        const finco = card(page, "FINCO")
        return finco ? texts(finco, "holdingChange").map(t => t.text)[0] : ""
    }
    function test_pickingTheShownSectorReloadsIt() {
        const page = openPage(false).loader.item
        page.pickLabel("Finance")
        tryVerify(loaded, 3000)
        tryVerify(() => financeChange(page) !== "", 3000)
        const before = financeChange(page)
        page.pickLabel("Finance")
        tryVerify(loaded, 3000)
        tryVerify(() => financeChange(page) !== before, 3000, "the same sector loads again")
    }

    function test_errorAndEmptyViews_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desk", desktop: true }]
    }
    function test_errorAndEmptyViews(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(data.desktop).loader.item
            page.pickLabel("Others")
            tryVerify(loaded, 3000)
            const error = child(page, "holdingError")
            tryVerify(() => error.visible, 3000)
            compare(child(page, "holdingErrorText").text, "Exception: Sector <b>others</b> not found")
            compare(child(page, "holdingErrorText").textFormat, Text.PlainText)
            waitForRendering(page)
            mouseClick(child(page, "holdingRetry"))
            compare(holdings.value.selectedSector, "others", "Retry reloads the last load's sector")
            tryVerify(loaded, 3000)

            page.pickLabel("Trading")
            tryVerify(loaded, 3000)
            tryVerify(() => child(page, "holdingEmpty").visible, 3000)
            verify(!error.visible)
            verify(!child(page, "holdingList").visible)
            waitForRendering(page)
        }
    }
}
