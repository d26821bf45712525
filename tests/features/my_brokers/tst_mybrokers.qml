import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.MyBrokers
import Tessaron.MyBrokersTesting

// The broker directory as its route opens it, over canned broker houses and
// a recording launcher and clipboard (mybrokers_qmltest.cpp).
TestCase {
    id: testCase
    name: "MyBrokersPage"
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
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        scope.loader.setSource(pages.url("MyBrokersPage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        // The directory's list may outlive a page: load it over the houses this test set.
        const page = scope.loader.item
        tryVerify(() => page.brokers !== null, 2000)
        page.brokers.refresh()
        return page
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function all(root, name) {
        const found = []
        const seen = new Set()
        const walk = item => {
            // A page's or a list's content item is among its children too.
            if (seen.has(item))
                return
            seen.add(item)
            if (item.objectName === name && item.visible)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item && item.contentItem.children)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }

    function cardOf(page, name) {
        return all(page, "brokerCard").find(c => c.broker && c.broker.name === name)
    }

    function openSheet(page, name) {
        const card = cardOf(page, name)
        verify(card !== undefined, name)
        mouseClick(child(card, "brokerCardTap"), 20, 20)
        tryVerify(() => findChild(testCase.Window.window.contentItem, "brokerDetails") !== null, 2000)
        const details = findChild(testCase.Window.window.contentItem, "brokerDetails")
        tryVerify(() => details.visible && details.height > 0, 2000)
        waitForRendering(details)
        return details
    }

    function init() {
        MyBrokersFixture.setHouses("")
        MyBrokersFixture.clear()
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
        keyClick(Qt.Key_Escape)
    }

    function test_rendersInBothLayoutsAndThemes_data() {
        return [{ tag: "phone", desktop: false }, { tag: "desk", desktop: true }]
    }
    function test_rendersInBothLayoutsAndThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(data.desktop)
            tryVerify(() => all(page, "brokerCard").length === 3, 3000, "active houses only")
            compare(all(page, "memberCode").map(t => t.text), ["1", "17", "58"], "by member number")
            waitForRendering(page)
            const details = openSheet(page, "Naasa <b>Securities</b> Co. Ltd.")
            waitForRendering(details)
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(testCase.Window.window.contentItem, "brokerDetails") === null, 2000)
        }
    }

    function test_namesArePlainText_andABrokerWithoutContactsHasNoButtons() {
        const page = openPage(false)
        tryVerify(() => all(page, "brokerCard").length === 3, 3000)
        const naasa = cardOf(page, "Naasa <b>Securities</b> Co. Ltd.")
        const name = child(naasa, "brokerName")
        compare(name.text, "Naasa <b>Securities</b> Co. Ltd.")
        compare(name.textFormat, Text.PlainText)
        verify(child(naasa, "brokerCall").visible)
        verify(!child(cardOf(page, "Kumari Securities Pvt. Ltd."), "brokerCall").visible)

        const details = openSheet(page, "Kumari Securities Pvt. Ltd.")
        verify(!child(details, "detailPhone").visible)
        verify(!child(details, "detailPerson").visible)
        verify(!child(details, "detailCallNow").visible)
        verify(!child(details, "detailTerminal").visible)
        compare(child(details, "detailsNumber").text, "Broker #1")
    }

    function test_theCardsCallButtonDialsAtOnce() {
        const page = openPage(false)
        tryVerify(() => all(page, "brokerCard").length === 3, 3000)
        waitForRendering(page)
        mouseClick(child(cardOf(page, "Sunrise Capital"), "brokerCall"))
        compare(MyBrokersFixture.opened, ["tel:+97715550000"])
        compare(findChild(testCase.Window.window.contentItem, "brokerDetails"), null, "no sheet opens")
    }

    function test_sheetButtonsCloseTheSheetThenAct() {
        const page = openPage(false)
        tryVerify(() => all(page, "brokerCard").length === 3, 3000)
        let details = openSheet(page, "Naasa <b>Securities</b> Co. Ltd.")
        mouseClick(child(details, "detailPhone"))
        compare(MyBrokersFixture.opened, ["tel:014440384"], "the row dials the digits")
        verify(findChild(testCase.Window.window.contentItem, "brokerDetails") !== null, "the row keeps the sheet open")

        mouseClick(child(details, "detailTerminal"))
        compare(MyBrokersFixture.opened, ["tel:014440384", "https://tms58.example.com"])
        tryVerify(() => findChild(testCase.Window.window.contentItem, "brokerDetails") === null, 2000)

        details = openSheet(page, "Naasa <b>Securities</b> Co. Ltd.")
        mouseClick(child(details, "detailCallNow"))
        compare(MyBrokersFixture.opened.length, 3)
        compare(MyBrokersFixture.opened[2], "tel:014440384")
        tryVerify(() => findChild(testCase.Window.window.contentItem, "brokerDetails") === null, 2000)
    }

    function test_aLongPressCopiesTheRowsValue() {
        const page = openPage(false)
        tryVerify(() => all(page, "brokerCard").length === 3, 3000)
        const details = openSheet(page, "Naasa <b>Securities</b> Co. Ltd.")
        mousePress(child(details, "detailPerson"))
        tryVerify(() => MyBrokersFixture.copied.length === 1, 3000)
        mouseRelease(child(details, "detailPerson"))
        compare(MyBrokersFixture.copied, ["Ram Sharma"])
        mousePress(child(details, "detailPhone"))
        tryVerify(() => MyBrokersFixture.copied.length === 2, 3000)
        mouseRelease(child(details, "detailPhone"))
        compare(MyBrokersFixture.copied[1], "01-4440384 (office)", "copied as stored")
        compare(MyBrokersFixture.opened, [], "a long press does not dial")
    }

    function test_emptyAndFailedLists_data() {
        return [
            { tag: "empty phone", mode: "empty", desktop: false, view: "brokersEmpty" },
            { tag: "empty desk", mode: "empty", desktop: true, view: "brokersEmpty" },
            { tag: "failed phone", mode: "failing", desktop: false, view: "brokersError" },
            { tag: "failed desk", mode: "failing", desktop: true, view: "brokersError" },
        ]
    }
    function test_emptyAndFailedLists(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            MyBrokersFixture.setHouses(data.mode)
            const page = openPage(data.desktop)
            tryVerify(() => child(page, data.view).visible, 3000)
            verify(!child(page, "brokersList").visible)
            if (data.mode === "empty") {
                compare(child(page, data.view).title, "No brokers available")
                compare(child(page, data.view).message, "Broker information will appear here when available.")
            }
            waitForRendering(page)
        }
    }
}
