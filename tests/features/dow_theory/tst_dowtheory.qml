import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.DowTheory
import "../../qml/haptics.js" as Haptics

// The Dow signals page as its route opens it, over canned replies
// (dow_qmltest.cpp): the phone page with its sheet and chart, and the
// desktop frame with its inspector, in both themes.
TestCase {
    id: testCase
    name: "DowTheoryPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    DowWatch { id: level; kind: "level" }
    DowWatch { id: swing; kind: "swing" }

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
        scope.loader.setSource(pages.url("DowTheoryPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        if (level.value) {
            level.value.setActiveSignal("breakout")
            level.value.resetFilters()
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_phone_showsTheCardsOfEachKind_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            const cards = child(page, "dowCards")
            tryCompare(cards, "count", 2)
            verify(!child(page, "dowSkeleton").visible)
            verify(child(page, "dowTab_breakout").visible)
            waitForRendering(page)
        }
        const page = openPage(false)
        tryCompare(child(page, "dowCards"), "count", 2)
        verify(child(page, "dowRecency").visible, "a break type shows How recent")
        level.value.setActiveSignal("nearResistance")
        tryCompare(child(page, "dowCards"), "count", 1)
        verify(!child(page, "dowRecency").visible, "a near type hides How recent")
        level.value.setActiveSignal("nearSupport")
        tryVerify(() => child(page, "dowEmpty").visible)
        compare(child(page, "dowEmpty").title, "Nothing near this level right now")

        for (const kind of ["swing", "trendline", "range"]) {
            verify(page.setKind(kind))
            tryCompare(child(page, "dowCards"), "count", 1)
        }
        verify(!page.setKind("range"), "the kind on view changes nothing")
        verify(page.setKind("trendline"))
        tryVerify(() => child(page, "dowFallBack").visible)
        verify(child(page, "dowFallBack").text.indexOf("No trading on") === 0)
        verify(child(page, "dowDay").visible)
        page.setKind("level")
    }

    // The trendline answer is for Friday 5 December (text days from the
    // notifier), asked for the Saturday after.
    function tap(item) {
        Haptics.tap(testCase, item)
    }

    function closeSheets(page) {
        for (const name of ["dowDetailSheet", "scannerPicker"]) {
            const sheet = findChild(page, name)
            if (sheet && sheet.dialog)
                sheet.dialog.closeWith(undefined)
            tryVerify(() => findChild(page, name) === null, 2000, name)
        }
    }

    // Choices click, a new kind and an opened signal knock, a refresh knocks
    // then taps; the kind on view again plays nothing.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        const phone = child(page, "dowPhone")
        tryCompare(child(page, "dowCards"), "count", 2)
        const cases = [
            { tag: "signal tab", act: () => tap(child(page, "dowTab_breakout")), heard: ["selectionClick"] },
            { tag: "sector pill", act: () => child(page, "dowSectors").selectionClick(), heard: ["selectionClick"] },
            { tag: "sort picker", act: () => tap(child(page, "dowSort")), heard: ["selectionClick"] },
            { tag: "direction", act: () => child(page, "dowSort").trailingAction(), heard: ["selectionClick"] },
            { tag: "day selector", act: () => child(page, "dowDay").lightImpact(), heard: ["lightImpact"] },
            { tag: "try again", act: () => child(page, "dowDiscoveryError").retry(), heard: ["selectionClick"] },
            { tag: "open a signal", act: () => phone.openDetail(page.notifier.rows.get(0)), heard: ["mediumImpact"] },
            { tag: "pull to refresh", act: () => child(page, "dowRefresh").show(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "another kind", act: () => tap(child(page, "dowKind_swing")), heard: ["mediumImpact"] },
            { tag: "the same kind", act: () => tap(child(page, "dowKind_swing")), heard: [] },
        ]
        for (const c of cases) {
            closeSheets(page)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        }
        closeSheets(page)
        tap(child(page, "dowSort"))
        tryVerify(() => findChild(page, "scannerPicker") !== null)
        const picker = child(page, "scannerPicker")
        compare(Haptics.heard(testCase, page, () => picker.selectionClick(), ["selectionClick"], "a picked option"), ["selectionClick"], "a picked option")
        closeSheets(page)
        page.setKind("level")
    }

    // A new scan's counts and the sort asked for show at once, while the
    // pills' own gate (an answer on view) stays as it was.
    function test_phone_countsAndSortFollowTheNewScan() {
        const page = openPage(false)
        tryCompare(child(page, "dowCards"), "count", 2)
        const count = () => findChild(child(page, "dowTab_breakout"), "dowTabCount").children[0].text
        compare(count(), "2")
        compare(child(page, "dowSort").value, DowKit.sortLabel("strength"))
        page.notifier.setSort("change")
        page.notifier.setSector("hydro")
        tryVerify(() => page.notifier.hasResponse && !page.notifier.isScanning)
        compare(child(page, "dowSort").value, DowKit.sortLabel("change"))
        compare(count(), "0")
    }

    function test_phone_trendlineDayReadsTheAnsweredDay() {
        const page = openPage(false)
        tryCompare(child(page, "dowCards"), "count", 2)
        verify(page.setKind("trendline"))
        tryVerify(() => page.notifier && page.notifier.hasResponse && page.notifier.responseDate === "2025-12-05")
        const day = child(page, "dowDay")
        tryCompare(findChild(day, "dateSelectorLabel"), "text", "5th Dec")
        verify(!findChild(day, "dateSelectorClear").visible, "no day of the page's own to clear")
        page.notifier.setDate("2025-12-06")
        tryVerify(() => page.notifier.hasResponse && !page.notifier.isScanning)
        compare(findChild(day, "dateSelectorLabel").text, "5th Dec")
        verify(findChild(day, "dateSelectorClear").visible, "the asked-for day can be cleared")
        page.notifier.setDate(null)
        page.setKind("level")
    }

    Component {
        id: bodyComponent
        DowDetailBody { width: 380; kind: "swing" }
    }

    // A swing's targets share one accent, above a bullish break and below a
    // bearish one alike; the figure keeps its own sign.
    function test_phone_swingTargetsKeepTheGainAccent() {
        tryVerify(() => swing.value !== null && swing.value.hasResponse && !swing.value.isScanning, 3000)
        const cases = [
            { tag: "above a bullish break", signal: "brokeSwingHigh", text: "+3.8%", heading: "TARGETS ABOVE" },
            { tag: "below a bearish break", signal: "brokeSwingLow", text: "-4.2%", heading: "TARGETS BELOW" },
        ]
        for (const c of cases) {
            swing.value.setActiveSignal(c.signal)
            tryVerify(() => swing.value.rows.count === 1 && swing.value.rows.get(0).kind === c.signal, 2000, c.tag)
            const body = createTemporaryObject(bodyComponent, testCase, { row: swing.value.rows.get(0) })
            const upside = child(body, "dowTargetUpside")
            compare(upside.text, c.text, c.tag)
            verify(Qt.colorEqual(upside.color, AppColors.gain), c.tag + ": the gain accent")
            verify(findChildren(body, "dowHeading").some(h => h.text === c.heading), c.tag + ": " + c.heading)
        }
        swing.value.setActiveSignal("brokeSwingHigh")
    }

    function findChildren(root, name) {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === name)
                    found.push(c)
                walk(c)
            }
        }
        walk(root)
        return found
    }

    function test_phone_sheetDrawsTheSignalChart_ofEveryKind() {
        const page = openPage(false)
        tryCompare(child(page, "dowCards"), "count", 2)
        const phone = child(page, "dowPhone")
        for (const kind of ["level", "swing", "trendline", "range"]) {
            page.setKind(kind)
            tryVerify(() => page.notifier && page.notifier.hasResponse && page.notifier.rows.count > 0)
            phone.openDetail(page.notifier.rows.get(0))
            tryVerify(() => findChild(page, "dowSignalChart") !== null)
            const chart = findChild(page, "dowSignalChart")
            tryCompare(chart, "body", "chart", 3000)
            verify(child(page, "dowOpenStock").visible)
            waitForRendering(chart)
            const sheet = child(page, "dowDetailSheet")
            tryCompare(sheet.dialog, "opened", true)
            compare([sheet.dialog.initialSize, sheet.dialog.minSize, sheet.dialog.maxSize], [0.88, 0.5, 0.95])
            fuzzyCompare(sheet.dialog.height, sheet.dialog.parent.height * 0.88, 1, "it opens at its own height, not its content's")
            sheet.dialog.closeWith(undefined)
            tryVerify(() => findChild(page, "dowDetailSheet") === null)
        }
        page.setKind("level")
    }

    function test_desk_framesEveryKind_withItsInspector_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            const desk = child(page, "dowDesk")
            tryCompare(desk, "resultsState", "table")
            tryCompare(desk, "count", 2)
            tryVerify(() => findChild(page, "dowDeskWhy") !== null)
            tryVerify(() => findChild(page, "dowDeskChart") !== null)
            waitForRendering(desk)
        }
        const page = openPage(true)
        const desk = child(page, "dowDesk")
        tryCompare(desk, "count", 2)
        verify(child(page, "dowDeskRecency").visible)
        for (const kind of ["swing", "trendline", "range"]) {
            page.setKind(kind)
            tryCompare(desk, "count", 1)
            tryVerify(() => findChild(page, "dowDeskWhy") !== null)
        }
        verify(!child(page, "dowDeskRecency").visible, "no recency for ranges")
        page.setKind("trendline")
        tryVerify(() => findChild(page, "dowDeskFallBack") !== null)
        verify(child(page, "dowDeskDay").visible)
        page.setKind("level")
    }
}
