import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Seasonality

// "/seasonality" in the desktop layout: today's month in the inspector of a
// wide window or inline in a narrower one, a clicked month replacing it, and
// the grid and the months ahead with each month's top sector.
TestCase {
    id: testCase
    name: "DeskSeasonality"
    when: windowShown
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }

    Component {
        id: scopeComponent
        DeskScope {
            property alias loader: loader
            active: true
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    // Under `host` when given: the window's root shows what the test case hides.
    function openPage(width, host) {
        const scope = createTemporaryObject(scopeComponent, host || testCase, { width: width })
        scope.loader.setSource(pages.url("SeasonalityPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }
    function detailMonth(page) {
        tryVerify(() => findChild(page, "seasonDetailMonth") !== null && findChild(page, "seasonDetailMonth").text !== "", 3000)
        return child(page, "seasonDetailMonth").text
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_month_detailIsInTheInspectorWhenWide_andInlineWhenNot_data() {
        return [{ tag: "1400 dark", width: 1400, mode: darkMode, inline: false },
                { tag: "1100 light", width: 1100, mode: lightMode, inline: true }]
    }
    function test_month_detailIsInTheInspectorWhenWide_andInlineWhenNot(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.width)
        const view = child(page, "deskSeasonalityView")
        tryVerify(() => view.hasReport, 3000)
        compare(detailMonth(page), "Poush", "today's month before any click")
        compare(child(page, "seasonDetailHeadline").text, "+1.8%")
        const results = child(page, "seasonMonthResults")
        compare(findChild(results, "seasonMonthDetail") !== null, data.inline)
        compare(view.inspectorShown, !data.inline)

        child(page, "seasonBar_1").tapAction()
        compare(detailMonth(page), "Baisakh")
        page.pageState.recentOnly = true
        compare(view.selectedMonth, 1, "an era change keeps the clicked month")
        page.pageState.slug = "hydropower"
        compare(view.selectedMonth, 0, "another target goes back to today's month")
        waitForRendering(page)
    }

    function test_gridAndAhead_heatmapAndTopSectors() {
        const page = openPage(1440)
        page.pageState.viewIndex = 1
        tryVerify(() => findChild(page, "seasonHeatmap") !== null && !findChild(page, "seasonHeatmap").empty, 3000)
        verify(child(page, "seasonHeatmap").height > 0)
        verify(/^Seasonality heatmap of [1-9][0-9]* rows by 12 months$/.test(child(page, "seasonHeatmap").Accessible.name),
               child(page, "seasonHeatmap").Accessible.name)
        waitForRendering(page)
        page.pageState.viewIndex = 2
        const results = child(page, "seasonGridResults")
        tryVerify(() => results.hasGrid && results.ahead, 3000)
        compare(results.grid.leaders.length, 4, "a top sector for each month ahead")
        verify(child(page, "seasonLeaders").height > 0)
        waitForRendering(page)
    }

    // The chart is two layers: the painted bars below, the month cells above
    // them, so that a selected or hovered column's fill lies over its bar.
    function test_month_cellsLieOverTheBars() {
        const page = openPage(1400, testCase.parent)
        const view = child(page, "deskSeasonalityView")
        tryVerify(() => view.hasReport, 3000)
        const results = child(page, "seasonMonthResults")
        const months = view.report.months
        verify(months.length > 0)
        for (const month of months) {
            const cell = child(results, "seasonBar_" + month.bsMonth)
            const chart = cell.parent
            const up = (month.headlinePct || 0) >= 0
            const y = (chart.height - 40) / 2 + (up ? -1 : 1)
            compare(chart.childAt(cell.x + cell.width / 2, y), cell, month.monthName)
        }
    }
}
