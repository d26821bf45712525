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
        // The trendline answer is for another day than asked; the phone page
        // has no day control and no notice of its own for it.
        verify(page.setKind("trendline"))
        tryVerify(() => page.notifier && page.notifier.hasResponse && page.notifier.didFallBack)
        compare(findChild(page, "dowDay"), null)
        compare(findChild(page, "dowFallBack"), null)
        compare(findChild(page, "heroTitle"), null, "the body opens on the kind toggle")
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
    Component { id: skeletonComponent; DowSkeleton { width: 380 } }

    // The first load's shape: the kind pills over the signal tabs, and five
    // signal cards with their dot, lines, figure and three cells, in the
    // card colour with a sweep between card and the tertiary text.
    function test_phone_skeletonMirrorsThePage() {
        const skeleton = createTemporaryObject(skeletonComponent, testCase)
        const widths = row => {
            const out = []
            for (let i = 0; i < row.children.length; ++i)
                if (row.children[i].width > 0)
                    out.push(row.children[i].width)
            return out
        }
        compare(widths(child(skeleton, "dowSkeletonKinds")), [80, 96, 72].map(w => DesignMetrics.w(w)))
        compare(child(skeleton, "dowSkeletonKinds").height, DesignMetrics.w(32))
        compare(widths(child(skeleton, "dowSkeletonTabs")), [104, 116, 92].map(w => DesignMetrics.w(w)))
        const rows = child(skeleton, "dowSkeletonRows")
        compare(findAll(rows, "dowSkeletonRow").length, 5)
        compare(findAll(rows, "dowSkeletonCells").length, 5, "three cells under each card's line")
        verify(Qt.colorEqual(skeleton.baseColor, AppColors.card))
        const highlight = Qt.colorEqual(AppColors.surface, AppColors.card) ? AppColors.border
            : Qt.tint(AppColors.card, AppColors.withOpacityFactor(AppColors.textTertiary, 0.18))
        verify(Qt.colorEqual(skeleton.highlightColor, highlight))
    }

    function findAll(root, name) {
        const out = []
        const walk = item => {
            if (item.objectName === name)
                out.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return out
    }

    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        const phone = child(page, "dowPhone")
        tryCompare(child(page, "dowCards"), "count", 2)
        const cases = [
            { tag: "signal tab", act: () => tap(child(page, "dowTab_breakout")), heard: ["selectionClick"] },
            { tag: "sector pill", act: () => child(page, "dowSectors").selectionClick(), heard: ["selectionClick"] },
            { tag: "sort picker", act: () => tap(child(page, "dowSort")), heard: ["selectionClick"] },
            { tag: "direction", act: () => child(page, "dowSort").trailingAction(), heard: ["selectionClick"] },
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

    function allNamed(root, name) {
        let found = root.objectName === name ? [root] : []
        const kids = root.children
        for (let i = 0; kids && i < kids.length; ++i)
            found = found.concat(allNamed(kids[i], name))
        return found
    }

    // Every target of a swing row is in the gain colour, one the price has
    // already passed too.
    function test_phone_sheetTargetsAreInTheGainColour() {
        const page = openPage(false)
        tryCompare(child(page, "dowCards"), "count", 2)
        page.setKind("swing")
        tryVerify(() => page.notifier && page.notifier.hasResponse && page.notifier.rows.count > 0)
        child(page, "dowPhone").openDetail(page.notifier.rows.get(0))
        tryVerify(() => findChild(page, "dowTargets") !== null)
        const sheet = child(page, "dowDetailSheet")
        const chips = allNamed(child(sheet, "dowTargets"), "dowTargetUpside")
        compare(chips.map(c => c.text), ["+3.8%", "+8.1%", "-1.2%"])
        for (const chip of chips)
            verify(Qt.colorEqual(chip.color, AppColors.gain), chip.text)
        sheet.dialog.closeWith(undefined)
        tryVerify(() => findChild(page, "dowDetailSheet") === null)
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
        // A day asked for on the trendline page shows only in the status
        // pill here: this layout has no day control and no notice.
        page.setKind("trendline")
        tryVerify(() => page.notifier && page.notifier.hasResponse && page.notifier.didFallBack)
        compare(findChild(page, "dowDeskDay"), null)
        compare(findChild(page, "dowDeskFallBack"), null)
        page.setKind("level")
    }

    function test_desk_targetOneIsAlwaysInTheGainColour_data() {
        return [
            { tag: "above", pct: 3.8 },
            { tag: "already past", pct: -1.2 },
            { tag: "at the price", pct: 0 },
        ]
    }

    function test_desk_targetOneIsAlwaysInTheGainColour(data) {
        const page = openPage(true)
        const desk = child(page, "dowDesk")
        const target = desk.columnPool.target1
        verify(Qt.colorEqual(target.colorOf({ target1Pct: data.pct }), DeskPalette.gain), data.tag)
    }
}
