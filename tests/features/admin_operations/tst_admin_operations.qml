import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.AdminOperations
import Tessaron.AdminOperationsTesting

// The operations pages over a database held in memory, in both layouts: the
// broker directory in its stored order with its sheet and order, the banner
// list and editor, and the calculation's cards.
TestCase {
    id: testCase
    name: "AdminOperations"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    AppRouterWatch { id: appRouter }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(name, desktop, properties) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1200 : 412 })
        const given = Object.assign({ router: appRouter.value }, properties ?? {})
        scope.loader.setSource(pages.url(name), given)
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        waitForRendering(scope.loader.item)
        return scope.loader.item
    }
    // Taps an item once its column or list has placed it, scrolled into view.
    function tap(item) {
        waitForRendering(item)
        for (let up = item.parent; up; up = up.parent) {
            if (up.contentItem !== undefined && up.contentY !== undefined && up.contentHeight > up.height) {
                const y = item.mapToItem(up.contentItem, 0, 0).y
                up.contentY = Math.max(0, Math.min(y - 20, up.contentHeight - up.height))
                waitForRendering(item)
                break
            }
        }
        mouseClick(item)
    }
    function layouts_data() { return [{ tag: "mobile", desktop: false }, { tag: "desktop", desktop: true }] }

    function shown(root, name) {
        const found = []
        const seen = new Set()
        const walk = item => {
            if (!item || item.visible === false || seen.has(item))
                return
            seen.add(item)
            if (item.objectName === name)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }
    function overlay() { return testCase.Window.window.contentItem }
    // The cards' names top to bottom, as drawn.
    function cardNames(page, card) {
        return shown(page, card).sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
            .map(c => c.broker.name)
    }

    function test_brokers_listTheStoredOrder_andAnAddedOneShows_data() { return layouts_data() }
    function test_brokers_listTheStoredOrder_andAnAddedOneShows(data) {
        const desktop = data.desktop
        {
            const page = openPage("AdminBrokersPage", desktop)
            tryVerify(() => shown(page, "brokerCard").length >= 3, 3000)
            const names = cardNames(page, "brokerCard")
            const seeded = ["Bravo Securities", "Alpha Capital", "Charlie Stock"]
            compare(names.filter(n => seeded.includes(n)), seeded, "by order, not by name")
            compare(findChild(page, "brokerCount").text, names.length + " Brokers")

            tap(findChild(page, "addBroker"))
            tryVerify(() => shown(overlay(), "adminBrokerForm").length === 1, 2000)
            const form = shown(overlay(), "adminBrokerForm")[0]
            wait(400) // the sheet's opening

            // Every field is named by a label above its box, not only by a
            // hint inside it; the address takes two lines.
            const fields = [["name", "Broker Name *", 1], ["brokerCode", "Broker Code/Number", 1], ["email", "Email *", 1],
                            ["phone", "Phone *", 1], ["address", "Address", 2], ["website", "Website URL", 1]]
            for (const [key, label, lines] of fields) {
                const field = findChild(form, "brokerField_" + key)
                const input = findChild(field, "input")
                let caption = null
                for (let i = 0; i < field.children.length; ++i) {
                    if (field.children[i].text === label && field.children[i].visible)
                        caption = field.children[i]
                }
                verify(caption !== null, key + " shows its label")
                verify(caption.y + caption.height <= input.mapToItem(field, 0, 0).y, key + " label above the box")
                compare(input.Accessible.name, label)
                compare(input.lines ?? 1, lines, key + " lines")
            }

            const added = desktop ? "Desk Brokers" : "Phone Brokers"
            findChild(form, "brokerField_name").controller.text = added
            findChild(form, "brokerField_email").controller.text = "new@example.com"
            // The phone is left out: nothing is written.
            tap(findChild(form, "saveBroker"))
            wait(50)
            compare(OperationsFixture.countWhere("my_brokers", "name", added), 0)
            findChild(form, "brokerField_phone").controller.text = "01-5000000"
            tap(findChild(form, "saveBroker"))
            tryVerify(() => OperationsFixture.countWhere("my_brokers", "name", added) === 1, 3000)
            tryVerify(() => cardNames(page, "brokerCard").includes(added), 3000)
            tryVerify(() => shown(overlay(), "adminBrokerForm").length === 0, 2000)
            compare(cardNames(page, "brokerCard").slice(-1)[0], added, "after the highest order")
        }
    }

    function test_brokers_reorder_savesThePositions_andCancelDropsThem() {
        const page = openPage("AdminBrokersPage", false)
        tryVerify(() => shown(page, "brokerCard").length >= 3, 3000)
        const before = cardNames(page, "brokerCard")

        tap(findChild(page, "reorderButton"))
        tryVerify(() => shown(page, "reorderCard").length === before.length, 2000)
        tap(shown(page, "moveDown")[0])
        tryVerify(() => cardNames(page, "reorderCard")[0] === before[1], 2000)
        compare(cardNames(page, "reorderCard")[1], before[0])
        // Dragged by its handle two places down, the first card lands third.
        const third = cardNames(page, "reorderCard")
        const dragged = shown(page, "reorderCard").sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)[0]
        const handle = findChild(dragged, "dragHandle")
        // The pointer goes by the list, which stays put while the card moves.
        const list = findChild(page, "brokerList")
        const start = handle.mapToItem(list, handle.width / 2, handle.height / 2)
        const dy = 2 * (dragged.height + 10)
        wait(600) // past the double-press interval of the tap before
        mousePress(list, start.x, start.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(list, start.x, start.y + dy * step / 10)
        mouseRelease(list, start.x, start.y + dy)
        tryVerify(() => cardNames(page, "reorderCard")[2] === third[0], 2000)
        compare(cardNames(page, "reorderCard").slice(0, 2), [third[1], third[2]])
        tap(findChild(page, "cancelReorder"))
        tryVerify(() => shown(page, "brokerCard").length === before.length, 2000)
        compare(cardNames(page, "brokerCard"), before, "cancel writes nothing")

        tap(findChild(page, "reorderButton"))
        tryVerify(() => shown(page, "reorderCard").length === before.length, 2000)
        tap(shown(page, "moveDown")[0])
        tap(findChild(page, "saveOrder"))
        tryVerify(() => shown(page, "brokerCard").length === before.length, 3000)
        tryCompare(page, "reordering", false)
        tryVerify(() => cardNames(page, "brokerCard")[0] === before[1], 3000)
        compare(OperationsFixture.countWhere("my_brokers", "name", before[1]), 1)
    }

    function test_banners_tilesTellLivePausedAndEnded_data() { return layouts_data() }
    function test_banners_tilesTellLivePausedAndEnded(data) {
        const desktop = data.desktop
        {
            const page = openPage("AdminPromoBannersPage", desktop)
            tryVerify(() => shown(page, "bannerTile").length >= 3, 3000)
            const tiles = shown(page, "bannerTile")
            const status = title => {
                const tile = tiles.find(t => t.modelData.title === title)
                return tile ? findChild(tile, "bannerStatus").children[0].text : ""
            }
            compare(status("Smart Portfolio is here"), "Live")
            compare(status("Quiet offer"), "Paused")
            compare(status("Dashain offer"), "Ended", "ended even while switched on")
            verify(findChild(page, "newBanner").visible)
        }
    }

    function test_editor_checksTheName_thenSavesAPausedBanner_data() { return layouts_data() }
    function test_editor_checksTheName_thenSavesAPausedBanner(data) {
        const desktop = data.desktop
        {
            const page = openPage("PromoBannerEditorPage", desktop, { bannerId: "" })
            tryVerify(() => page.editor !== null, 2000)
            compare(findChild(page, "saveBanner").label, "Publish banner")
            compare(shown(page, "endChoices")[0].children.length - 1, 6)
            verify(findChild(page, "endsAt").text !== "")
            verify(!findChild(page, "bannerCardPreview").visible, "no picture, no card")

            const title = desktop ? "Desk offer" : "Phone offer"
            tap(findChild(page, "saveBanner"))
            compare(findChild(page, "nameError").text, "Add a name")

            findChild(page, "bannerName").text = title
            findChild(page, "imageLink").text = "ftp://example.invalid/banner.png"
            page.editor.action = "none"
            page.editor.isActive = false
            tap(findChild(page, "saveBanner"))
            wait(50)
            compare(OperationsFixture.countWhere("app_config/promo_banners/items", "title", title), 0, "not a web link")

            // The preview asks this machine for a picture that is not there.
            ignoreWarning(new RegExp(".*banner\\.png.*|.*Connection refused.*"))
            findChild(page, "imageLink").text = "http://127.0.0.1:9/banner.png"
            tryVerify(() => findChild(page, "bannerCardPreview").visible, 1000)
            // The warning comes with the failed load; a busy machine may save first.
            const picture = findChild(findChild(page, "bannerCardPreview"), "promoBannerImage")
            tryCompare(picture, "status", Image.Error, 5000)
            tap(findChild(page, "saveBanner"))
            tryCompare(page.editor, "saving", false, 3000)
            tryVerify(() => OperationsFixture.countWhere("app_config/promo_banners/items", "title", title) === 1, 3000)
        }
    }

    function test_editor_pickDate_opensTheDateSheet() {
        const page = openPage("PromoBannerEditorPage", false, { bannerId: "" })
        tryVerify(() => page.editor !== null, 2000)
        const chips = Array.from(shown(page, "endChoices")[0].children)
        tap(chips.find(c => c.Accessible.name === "Pick date"))
        tryVerify(() => shown(overlay(), "monthGrid").length === 1, 2000)
        wait(400) // the sheet's opening
        tap(shown(overlay(), "cancel")[0])
        tryVerify(() => shown(overlay(), "monthGrid").length === 0, 2000)
        compare(page.editor.endChoice, 2, "closing the sheet changes nothing")
    }

    function test_accDist_runsACard_andRunAllGoesThroughEveryPeriod_data() { return layouts_data() }
    function test_accDist_runsACard_andRunAllGoesThroughEveryPeriod(data) {
        const desktop = data.desktop
        {
            const page = openPage("AdminAccumulationDistributionPage", desktop)
            tryVerify(() => shown(page, "timeframeCard").length === 7, 2000)
            const cards = shown(page, "timeframeCard")
            compare(cards.map(c => c.modelData.label), ["1 Day", "3 Days", "1 Week", "1 Month", "3 Months", "6 Months", "1 Year"])
            const calls = OperationsFixture.calls().length
            tap(findChild(cards[2], "runButton"))
            tryVerify(() => OperationsFixture.calls().length === calls + 1, 2000)
            compare(OperationsFixture.calls()[calls], "1_week")
            tryVerify(() => shown(page, "timeframeCard")[2].modelData.result === "Success: 42 entries processed", 2000)

            tap(findChild(page, "runAllButton"))
            tryVerify(() => OperationsFixture.calls().length === calls + 8, 3000)
            compare(OperationsFixture.calls().slice(calls + 1),
                ["1_day", "3_day", "1_week", "1_month", "3_month", "6_month", "1_year"])
            tryVerify(() => !page.anyRunning, 2000)
            compare(shown(page, "timeframeCard")[1].modelData.result, "Failed: Unknown result")
            compare(shown(page, "timeframeResult").length, 7)
        }
    }
}
