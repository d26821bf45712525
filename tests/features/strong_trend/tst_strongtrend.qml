import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.StrongTrend
import "../../qml/haptics.js" as Haptics

// The strong trend page as its route opens it, over canned replies
// (strong_qmltest.cpp): the phone page with its sheet and run chart, and the
// desktop frame with its inspector and run dialog, in both themes.
TestCase {
    id: testCase
    name: "StrongTrendPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    StrongTrendWatch { id: strong }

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

    // One page at a time: an earlier one under the pointer would take the clicks.
    property var shownScope: null
    function openPage(desktop, width) {
        if (shownScope)
            shownScope.destroy()
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: width ?? (desktop ? 1440 : 412) })
        scope.loader.setSource(pages.url("StrongTrendPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        shownScope = scope
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        if (strong.value) {
            strong.value.setActiveSignal("strongUptrend")
            strong.value.resetFilters()
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function cardsOf(page) {
        return findChild(page, "strongCards")
    }

    function test_phone_cardsOfEachClass_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            tryVerify(() => strong.value.hasResponse && !strong.value.isScanning)
            tryVerify(() => findChild(page, "strongCard") !== null)
            verify(!child(page, "strongSkeleton").visible)
            compare(child(page, "strongDirection_strongUptrend").count, 2)
            compare(child(page, "strongDirection_strongDowntrend").count, 1)
            tryCompare(child(page, "strongCount"), "text", "2")
            compare(child(page, "strongCountWords").text, "stocks confirmed")
            compare(child(page, "strongFooter").text, "HH 4 \u00b7 HL 3 \u00b7 peak +12.3% \u00b7 k=3")
            waitForRendering(page)
        }
        const page = openPage(false)
        tryVerify(() => findChild(page, "strongCard") !== null)
        strong.value.setActiveSignal("strongDowntrend")
        tryCompare(child(page, "strongCount"), "text", "1")
        compare(child(page, "strongCountWords").text, "stock confirmed")
        tryCompare(child(page, "strongStatLabel"), "text", "LAST LH")

        strong.value.setProximity("nearLL")
        tryVerify(() => child(page, "strongEmpty").visible)
        compare(child(page, "strongEmptyTitle").text, "Nothing near LL right now")
        const clear = child(page, "strongClearProximity")
        verify(clear.visible)
        child(page, "strongEmpty").clearAction()
        tryVerify(() => strong.value.proximity === undefined || strong.value.proximity === null)
        tryVerify(() => !child(page, "strongEmpty").visible)
    }

    // The direction pills count each new scan, not the first one.
    function test_phone_directionCountsFollowTheNewScan() {
        const page = openPage(false)
        tryVerify(() => strong.value.hasResponse && !strong.value.isScanning)
        compare(child(page, "strongDirection_strongUptrend").count, 2)
        strong.value.setSector("hydro")
        tryVerify(() => strong.value.hasResponse && !strong.value.isScanning)
        compare(child(page, "strongDirection_strongUptrend").count, 0)
        compare(child(page, "strongDirection_strongDowntrend").count, 0)
    }

    // The results cross-fade when they show something else, top-aligned:
    // the outgoing state stays on view while it fades; the same filters
    // scanned again do not animate.
    function test_phone_resultsCrossFadeOnANewIdentityOnly() {
        const page = openPage(false)
        tryVerify(() => findChild(page, "strongCard") !== null)
        const results = child(page, "strongResults")
        const list = child(page, "strongList")
        const empty = child(page, "strongEmpty")
        tryCompare(list, "opacity", 1)
        verify(!empty.visible)

        strong.value.setProximity("nearLL")
        tryCompare(results, "key", "empty")
        tryCompare(results, "current", empty)
        tryVerify(() => results.leaving === list && list.visible && empty.visible, 1000, "both show while they fade")
        compare([list.y, empty.y], [0, 0])
        verify(empty.opacity < 1)
        tryVerify(() => results.leaving === null && !list.visible, 2000)
        tryCompare(empty, "opacity", 1)

        strong.value.setProximity(null)
        tryVerify(() => results.current === list && list.visible, 2000)
        tryVerify(() => results.leaving === null && !empty.visible, 2000)
        tryCompare(list, "opacity", 1)
        strong.value.setActiveSignal("strongDowntrend")
        tryVerify(() => list.opacity < 1, 1000, "a new class is a new list")
        tryCompare(list, "opacity", 1, 2000)

        const key = results.key
        strong.value.scan()
        tryVerify(() => !strong.value.isScanning)
        wait(50)
        compare(results.key, key)
        compare(list.opacity, 1, "a re-scan keeps the list on view")
        verify(results.leaving === null)
    }

    // Figures of the card and the sheet stand in the monospaced face.
    // A failed scan shows the scanner's error card with its "Retry" in place
    // of the cards; the retry scans again.
    function test_phone_aFailedScanOffersRetry() {
        const page = openPage(false)
        tryVerify(() => findChild(page, "strongCard") !== null)
        strong.value.setSort("lowMove")
        tryCompare(strong.value, "scanError", "Please choose a valid sort.")
        const card = child(page, "strongScanError")
        tryVerify(() => card.visible)
        compare(child(card, "retryCardMessage").text, "Please choose a valid sort.")
        const retry = child(card, "retryCardButton")
        compare(retry.accessibleName, "Retry")
        strong.value.setSort("change")
        tryVerify(() => strong.value.scanError.length === 0 && !strong.value.isScanning)
    }

    function test_phone_figuresAreMonospaced() {
        const page = openPage(false)
        tryVerify(() => strong.value.hasResponse && strong.value.rows.count === 2)
        tryVerify(() => findChild(page, "strongCard") !== null)
        for (const name of ["strongFooter", "strongStatText"])
            compare(child(page, name).font.family, "TessaronMono", name)
        compare(child(page, "strongSymbol").font.family === "TessaronMono", false, "names keep the normal face")
        child(page, "strongPhone").openDetail(strong.value.rows.get(0))
        tryVerify(() => findChild(page, "strongDetailSheet") !== null)
        const sheet = child(page, "strongDetailSheet")
        for (const name of ["strongStatValue", "strongSwingLabel", "strongSwingText"])
            compare(child(sheet, name).font.family, "TessaronMono", name)
        sheet.dialog.closeWith(undefined)
        tryVerify(() => findChild(page, "strongDetailSheet") === null)
    }

    // Pills, sort and clearing click; an opened run knocks; a refresh knocks
    // then taps; the sheet's back clicks and the way to the stock taps.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        const phone = child(page, "strongPhone")
        tryVerify(() => strong.value.hasResponse && strong.value.rows.count === 2)
        const cases = [
            { tag: "direction", act: () => Haptics.tap(testCase, child(page, "strongDirection_strongDowntrend")), heard: ["selectionClick"] },
            { tag: "sector pill", act: () => child(page, "strongSectors").selectionClick(), heard: ["selectionClick"] },
            { tag: "proximity pill", act: () => child(page, "strongProximity").selectionClick(), heard: ["selectionClick"] },
            { tag: "sort", act: () => child(page, "strongSort").chosen("swings"), heard: ["selectionClick"] },
            { tag: "clear proximity", act: () => child(page, "strongEmpty").clearAction(), heard: ["selectionClick"] },
            { tag: "pull to refresh", act: () => child(page, "strongRefresh").show(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "open a run", act: () => phone.openDetail(strong.value.rows.get(0)), heard: ["mediumImpact"] },
        ]
        for (const c of cases)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        tryVerify(() => findChild(page, "strongDetailSheet") !== null)
        const sheet = child(page, "strongDetailSheet")
        compare(Haptics.heard(testCase, page, () => Haptics.tap(testCase, child(sheet, "strongSheetBack")), ["selectionClick"], "back"), ["selectionClick"])
        tryVerify(() => findChild(page, "strongDetailSheet") === null)
        // Open closes the sheet, which would otherwise cover the stock's page.
        phone.openDetail(strong.value.rows.get(0))
        tryVerify(() => findChild(page, "strongDetailSheet") !== null)
        const again = child(page, "strongDetailSheet")
        const symbol = again.row.symbol
        compare(Haptics.heard(testCase, page, () => again.openStock(), ["lightImpact"], "open the stock"), ["lightImpact"])
        tryVerify(() => findChild(page, "strongDetailSheet") === null, 2000, "the sheet closes")
        compare(routerWatch.value.currentLocation, RouteLocations.stockDetail(symbol))
        routerWatch.value.pop()
        strong.value.setSort("change")
    }

    function test_phone_sheetDrawsTheRunChart_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            openSheetOnce()
        }
    }

    function openSheetOnce() {
        const page = openPage(false)
        tryVerify(() => strong.value.hasResponse && strong.value.rows.count === 2)
        child(page, "strongPhone").openDetail(strong.value.rows.get(0))
        tryVerify(() => findChild(page, "strongDetailSheet") !== null)
        const chart = child(page, "strongCandles")
        tryCompare(chart, "body", "chart", 3000)
        tryCompare(chart, "progress", 1, 3000)
        compare(child(page, "strongSheetSubtitle").text, "Upper Tamakoshi Hydropower \u00b7 Hydro Power")
        const sheet = child(page, "strongDetailSheet")
        compare(sheet.swings.map(s => s.label).join(" "), "H L HH HL HH HL HH")
        compare(sheet.stats[5].value, "7 swings")
        verify(child(page, "strongOpenStock").visible)
        tryCompare(sheet.dialog, "opened", true)
        compare([sheet.dialog.initialSize, sheet.dialog.minSize, sheet.dialog.maxSize], [0.92, 0.55, 0.96])
        fuzzyCompare(sheet.dialog.height, sheet.dialog.parent.height * 0.92, 1, "it opens at its own height, not its content's")
        waitForRendering(chart)
        sheet.dialog.closeWith(undefined)
        tryVerify(() => findChild(page, "strongDetailSheet") === null)
    }

    function test_desk_framesTheRuns_withItsInspector_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            const desk = child(page, "strongDesk")
            tryCompare(desk, "resultsState", "table")
            tryCompare(desk, "count", 2)
            tryVerify(() => findChild(page, "strongDeskWhy") !== null)
            tryVerify(() => findChild(page, "strongDeskPreview") !== null)
            verify(child(page, "strongDeskNear").visible)
            verify(child(page, "strongDeskBySector").visible)
            waitForRendering(desk)
        }
        const page = openPage(true)
        const desk = child(page, "strongDesk")
        tryCompare(desk, "count", 2)
        strong.value.setActiveSignal("strongDowntrend")
        tryCompare(desk, "count", 1)
        strong.value.setProximity("nearLL")
        tryVerify(() => findChild(page, "strongDeskEmpty") !== null)
        compare(child(page, "strongDeskEmpty").title, "Nothing near ll")
        strong.value.setProximity(null)
        tryCompare(desk, "count", 1)
        desk.runDialog(strong.value.rows.get(0))
        tryVerify(() => findChild(testCase.Window.contentItem, "strongRunDialog") !== null)
        const dialogChart = findChild(testCase.Window.contentItem, "strongCandles")
        tryCompare(dialogChart, "body", "chart", 3000)
        waitForRendering(dialogChart)
        findChild(testCase.Window.contentItem, "strongRunDialog").dialog.closeWith(undefined)
    }
}
