import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing

// The heatmap page over a closed market of 60 traded shares and one fund.
TestCase {
    id: testCase
    name: "MarketHeatmapPage"
    when: windowShown
    visible: true
    width: 412
    height: 800

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    AppRouterWatch { id: routerWatch }
    ThemeWatch { id: theme }

    Component {
        id: viewComponent
        RouterView {}
    }

    // The scope pills fade to a new look or choice.
    function pillsSettled(page) {
        return findChild(page, "heatmapModel").scopeLabels.every(label => {
            const pill = findChild(page, "scope_" + label)
            return Qt.colorEqual(pill.color, pill.current ? AppColors.brandGreen : AppColors.card)
        })
    }

    function render(page, name) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            // Settled, the page draws no new frame for waitForRendering; the grab draws its own.
            tryVerify(() => pillsSettled(page), 1000, name + " takes the look")
            verify(kitRenders.save(page, name + "-" + (mode === darkMode ? "dark" : "light")), name)
        }
    }

    function test_heatmap_scopesBreadthAndTaps() {
        const view = createTemporaryObject(viewComponent, testCase,
                                           { router: routerWatch.value, width: testCase.width, height: testCase.height })
        routerWatch.value.go("/market-heatmap")
        tryVerify(() => findChild(view, "marketHeatmapPage") !== null, 3000)
        // The stack takes no input until the page has slid in.
        tryCompare(view.stackView, "busy", false, 2000)
        const page = findChild(view, "marketHeatmapPage")
        const map = findChild(page, "heatmapView")
        tryVerify(() => map.visible, 3000)
        compare(findChild(findChild(page, "appBar"), "title").text, "Market Heatmap")
        compare(findChild(findChild(page, "appBar"), "subtitle").text, "Last session · 2025-01-06")
        compare(map.tileCount, 50, "the page starts at the top 50")
        compare(map.Accessible.name, "Market heatmap of 50 stocks")
        verify(findChild(page, "breadthCard").visible)
        render(page, "MarketHeatmapPage")
        compare(findChild(view, "marketHeatmapPage"), page, "a look change keeps the page")

        mouseClick(findChild(page, "scope_Top 10"))
        tryCompare(map, "tileCount", 10, 2000)
        const model = findChild(page, "heatmapModel")
        compare(model.up + model.down + model.flat, 10)
        mouseClick(findChild(page, "scope_All"))
        tryCompare(map, "tileCount", 60, 2000, "every traded ordinary share, not the fund")
        render(page, "MarketHeatmapPage-all")

        // The largest box is the first laid out; a tap on it opens its stock.
        mouseClick(findChild(page, "scope_Top 10"))
        tryCompare(map, "tileCount", 10, 2000)
        verify(frames.drawn(map))
        let hit = ""
        for (let y = 20; y < map.height && hit === ""; y += 10)
            hit = map.symbolAt(map.width / 4, y)
        verify(hit !== "")
        let y = 20
        while (map.symbolAt(map.width / 4, y) === "")
            y += 10
        mouseClick(map, map.width / 4, y)
        tryCompare(routerWatch.value, "currentLocation", "/stock-detail?symbol=" + hit)
    }
}
