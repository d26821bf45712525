import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Seasonality

// The seasonality page as its route opens it, over canned replies
// (seasonality_qmltest.cpp): the three views, the symbol hand-over, the era
// toggle and the sheets, in both layouts and both themes.
TestCase {
    id: testCase
    name: "SeasonalityPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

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
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function openPage(desktop, symbol) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        const props = { router: routerWatch.value }
        if (symbol !== undefined)
            props.symbol = symbol
        scope.loader.setSource(pages.url("SeasonalityPage"), props)
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function waitForReport(page) {
        tryVerify(() => findChild(page, "seasonMonthReport") !== null && findChild(page, "seasonMonthReport").visible, 3000)
        tryVerify(() => child(page, "seasonFocusName").text.length > 0, 2000)
    }
    function summaryOf(page) {
        return findChild(page, "seasonSummary").children[0].children[0].children[1].text
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    // The desktop layout has a view of its own (tst_deskseasonality.qml).
    function test_month_showsTodaysMonthOfTheIndex_inBothLayoutsAndThemes() {
        for (const desktop of [false]) {
            for (const mode of [darkMode, lightMode]) {
                theme.value.setThemeMode(mode)
                const page = openPage(desktop)
                verify(page.ready, "no symbol: ready at once")
                waitForReport(page)
                verify(!child(page, "seasonResolving").visible)
                compare(child(page, "seasonFocusName").text, "Poush")
                verify(child(page, "seasonThisMonth").visible)
                compare(child(page, "seasonFocusHeadline").label, "MEDIAN", "Poush's median stands in for its mean")
                compare(child(page, "seasonFocusHeadline").value, "+1.8%")
                verify(child(page, "seasonDivergence").visible)
                verify(child(page, "seasonPatternMoved").visible, "Poush drifted by 2.5 points")
                compare(child(page, "seasonCoverageText").text, "Based on 12 Bikram Sambat years, 2,820 trading days.")
                compare(child(page, "seasonEraLabel").text, "All available history")
                verify(child(page, "seasonTarget_nepse").chosen)
                verify(!child(page, "seasonSubstitution").visible)
                verify(!child(page, "seasonResolutionNote").visible)
                waitForRendering(page)
            }
        }
    }

    function test_month_bestRuns_dropSingleMonthsAndShowCosts() {
        const page = openPage(false)
        waitForReport(page)
        const first = child(page, "seasonWindow_0")
        verify(findChild(page, "seasonWindow_2") === null, "the one-month window is left out")
        compare(child(first, "seasonWindowAvg").text, "+3.0%")
        compare(child(first, "seasonWindowNet").text, "+1.6% after costs")
        compare(child(first, "seasonWindowLine").text, "2 months \u00b7 12 years \u00b7 75% up")
        const second = child(page, "seasonWindow_1")
        compare(child(second, "seasonWindowAvg").text, "--")
        compare(child(second, "seasonWindowNet").text, "-- after costs")
    }

    function test_symbol_resolvesToItsSector_andTellsTheSubstitution() {
        const page = openPage(false, "NHPC")
        waitForReport(page)
        verify(child(page, "seasonTarget_hydro_power").chosen)
        verify(summaryOf(page).indexOf("Report of hydro_power all years") === 0, "the sector's own report is read")
        verify(!child(page, "seasonResolutionNote").visible)
    }

    function test_symbol_thatCannotBeResolved_saysTheIndexIsShown() {
        const page = openPage(false, "NOSUCH")
        waitForReport(page)
        verify(child(page, "seasonTarget_nepse").chosen)
        const note = child(page, "seasonResolutionNote")
        verify(note.visible, "the failed resolution is told")
        compare(note.message, "Could not find the sector of NOSUCH, so the NEPSE index is shown instead.")
    }

    function test_eraToggle_asksForRecentYears_andTheGridFollows() {
        const page = openPage(false)
        waitForReport(page)
        const click = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "selectionClick" })
        const toggle = child(page, "seasonEraSwitch")
        mouseClick(toggle)
        compare(click.count, 1)
        compare(child(page, "seasonEraLabel").text, "Recent years only, from BS 2075")
        tryVerify(() => summaryOf(page).indexOf("since 2075") >= 0, 2000)
        verify(summaryOf(page).indexOf("\u2014") < 0, "the narrative is made plain")
        page.pageState.viewIndex = 1
        tryVerify(() => findChild(page, "seasonGridView") !== null)
        const grid = child(page, "seasonGridView")
        tryVerify(() => grid.notifier !== null && grid.notifier.hasGrid, 2000)
        compare(grid.notifier.minBsYear, 2075)
        page.pageState.viewIndex = 2
        tryVerify(() => findChild(page, "seasonAheadView") !== null)
        const ahead = child(page, "seasonAheadView")
        tryVerify(() => ahead.notifier !== null && ahead.notifier.hasGrid, 2000)
        compare(ahead.notifier.minBsYear, 0, "the months ahead ignore the era")
    }

    function test_wheelTap_focusesAMonth_andAChipTapClearsIt() {
        const page = openPage(false)
        waitForReport(page)
        const wheel = child(page, "seasonWheel")
        // Three o'clock, between the wedge and the rim: the fourth month.
        mouseClick(wheel, wheel.width * 0.93, wheel.height / 2)
        compare(child(page, "seasonFocusName").text, "Shrawan")
        verify(!child(page, "seasonThisMonth").visible)
        compare(wheel.selectedMonth, 4)
        // The centre disc selects nothing.
        mouseClick(wheel, wheel.width / 2, wheel.height / 2)
        compare(child(page, "seasonFocusName").text, "Shrawan")
        // The selected chip again: back to today's month.
        const chip = child(page, "seasonTarget_nepse")
        wait(600) // past the double-click interval of the wheel taps above
        mouseClick(chip)
        compare(child(page, "seasonFocusName").text, "Poush")
        // A bar: the last slot is Chaitra.
        const bars = child(page, "seasonBars")
        mouseClick(bars, bars.width - 2, bars.height / 2)
        compare(child(page, "seasonFocusName").text, "Chaitra")
        // Grid and back forgets the month.
        page.pageState.viewIndex = 1
        page.pageState.viewIndex = 0
        waitForReport(page)
        compare(child(page, "seasonFocusName").text, "Poush")
    }

    function test_fullDetail_opensTheMonthSheet_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            waitForReport(page)
            mouseClick(child(page, "seasonFullDetail"))
            tryVerify(() => findChild(page, "seasonMonthSheet") !== null, 2000)
            const sheet = findChild(page, "seasonMonthSheet")
            compare(child(sheet, "seasonSheetMonth").text, "Poush")
            compare(child(sheet, "seasonSheetTarget").text, "NEPSE")
            compare(child(sheet, "seasonSheetCaption").text, "median move")
            compare(child(sheet, "seasonSheetReading").text,
                    "Of the last 12 years, this month finished higher in 8 of them. The result holds up better than most, but 12 years is still a small sample.")
            verify(child(sheet, "seasonSheetDrift").visible)
            verify(findChild(sheet, "seasonRaw_p value") !== null)
            waitForRendering(sheet)
            sheet.dialog.closeWith(undefined)
            tryVerify(() => findChild(page, "seasonMonthSheet") === null, 2000)
        }
    }

    function test_grid_andAhead_renderInBothLayoutsAndThemes() {
        for (const desktop of [false]) {
            for (const mode of [darkMode, lightMode]) {
                theme.value.setThemeMode(mode)
                const page = openPage(desktop)
                page.pageState.viewIndex = 1
                tryVerify(() => findChild(page, "seasonHeatmap") !== null && !findChild(page, "seasonHeatmap").empty, 2000)
                const heat = child(page, "seasonHeatmap")
                compare(heat.highlightMonth, 9)
                waitForRendering(page)
                page.pageState.viewIndex = 2
                tryVerify(() => findChild(page, "seasonLeader_3") !== null, 2000)
                waitForRendering(page)
            }
        }
    }

    function test_gridCell_opensItsSheet_aheadCellsDoNot() {
        const page = openPage(false)
        page.pageState.viewIndex = 1
        tryVerify(() => findChild(page, "seasonHeatmap") !== null && !findChild(page, "seasonHeatmap").empty, 2000)
        const heat = child(page, "seasonHeatmap")
        const click = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "selectionClick" })
        const unit = heat.unit
        // Row 3 (Finance), column 3 (Ashadh): no average.
        mouseClick(heat, (84 + 2 * 36 + 17) * unit, (18 + 3 * 34 + 15) * unit)
        tryVerify(() => findChild(page, "seasonCellSheet") !== null, 2000)
        compare(click.count, 1)
        const sheet = findChild(page, "seasonCellSheet")
        compare(child(sheet, "seasonCellTitle").text, "Finance in Ashadh")
        compare(child(sheet, "seasonCellAverage").value, "--")
        compare(child(sheet, "seasonCellYears").value, "12")
        compare(child(sheet, "seasonCellSentence").text, "This result is within what chance alone would produce.")
        sheet.dialog.closeWith(undefined)
        tryVerify(() => findChild(page, "seasonCellSheet") === null, 2000)

        page.pageState.viewIndex = 2
        tryVerify(() => findChild(page, "seasonLeader_0") !== null, 2000)
        const aheadHeat = child(page, "seasonHeatmap")
        const before = click.count
        mouseClick(aheadHeat, (84 + 17) * aheadHeat.unit, (18 + 15) * aheadHeat.unit)
        wait(50)
        compare(click.count, before, "a months-ahead cell gives no tick")
        verify(findChild(page, "seasonCellSheet") === null)
    }

    Component {
        id: substitutionComponent
        SeasonSubstitution { width: 360 }
    }

    function test_substitutionNotice_wordsAnEmptyReason() {
        const notice = createTemporaryObject(substitutionComponent, testCase, { symbol: "NHPC", shown: "Hydro Power", why: "" })
        compare(child(notice, "seasonSubstitutionHead").text, "Showing Hydro Power, not NHPC")
        compare(child(notice, "seasonSubstitutionWhy").text,
                "NHPC has too little history for month by month stats, so these are its sector numbers.")
        notice.why = "Too short \u2014 only  three years."
        compare(child(notice, "seasonSubstitutionWhy").text, "Too short, only three years.")
    }

    function test_failedReport_showsTheSentence_andTheChipsStay() {
        const page = openPage(false)
        waitForReport(page)
        page.pageState.slug = "finance"
        const error = child(page, "seasonReportError")
        tryVerify(() => error.visible, 2000)
        compare(error.message, "No seasonality data for this yet.")
        verify(!child(page, "seasonMonthReport").visible)
        verify(!child(page, "seasonTarget_nepse").chosen, "no chip is chosen for a slug the catalogue lacks")
        mouseClick(child(page, "seasonTarget_nepse"))
        waitForReport(page)
    }
}
