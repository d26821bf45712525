import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StockDetail

TestCase {
    id: testCase
    name: "AdvanceChartScreen"
    when: windowShown
    visible: true
    width: 900
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    SystemChromeWatch { id: chrome }

    Component {
        id: screenComponent
        AdvanceChartScreen { width: 390; height: 760 }
    }

    function init() {
        theme.value.setThemeMode(lightMode)
        tryCompare(AppColors, "isDark", false)
        chrome.value.clear()
    }

    function open(symbol, w, h) {
        return createTemporaryObject(screenComponent, testCase, { symbol: symbol, width: w || 390, height: h || 760 })
    }
    function themeCalls(surface, name) {
        return surface.scripts.filter(s => s.indexOf("setTessaronChartTheme('" + name + "')") >= 0).length
    }
    function resizes(surface) {
        return surface.scripts.filter(s => s.indexOf("new Event('resize')") >= 0).length
    }

    function test_loadsThePageOnce_coverUntilTheLoadEnds() {
        const screen = open("NABIL")
        const surface = screen.chart.surface
        compare(surface.loads.length, 1)
        verify(surface.loads[0].endsWith("/chart/NABIL?theme=light"), surface.loads[0])
        const cover = findChild(screen, "webChartCover")
        verify(cover.visible)
        surface.finish()
        verify(!cover.visible)
    }

    function test_failedLoad_onlyRemovesTheCover() {
        const screen = open("NABIL")
        const surface = screen.chart.surface
        surface.fail("net", "refused")
        verify(!findChild(screen, "webChartCover").visible)
        compare(surface.loads.length, 1, "no retry")
    }

    function test_themeSwitch_sendsTheThemeOnce_withoutReloading() {
        const screen = open("NABIL")
        const surface = screen.chart.surface
        tryVerify(() => themeCalls(surface, "light") === 1, 2000)
        theme.value.setThemeMode(darkMode)
        tryVerify(() => themeCalls(surface, "dark") === 1, 2000)
        wait(0)
        compare(themeCalls(surface, "dark"), 1)
        compare(surface.loads.length, 1, "a theme is a script, never a reload")
    }

    function test_viewport_oneResizePerNewSize() {
        const screen = open("NABIL")
        const surface = screen.chart.surface
        tryVerify(() => resizes(surface) === 1, 2000)
        screen.height = 760 // the same size
        screen.width = 390
        wait(0)
        compare(resizes(surface), 1)
        screen.width = 400
        tryVerify(() => resizes(surface) === 2, 2000)
        verify(surface.scripts.filter(s => s.indexOf("new Event('orientationchange')") >= 0).length === 2)
    }

    function test_closing_asksThePageToSave() {
        const screen = open("NABIL")
        const surface = screen.chart.surface
        screen.destroy()
        tryVerify(() => surface.scripts.indexOf("window.saveTessaronChart && window.saveTessaronChart();") >= 0, 2000)
    }

    function test_landscape_noAppBar_backReturnsToPortrait() {
        const wide = open("NABIL", 800, 400)
        verify(wide.landscape)
        verify(!findChild(wide, "advanceChartBar").visible)
        verify(wide.handleBack(), "a back request in landscape is refused")
        compare(chrome.value.requests, ["orientations portraitUp,portraitDown", "ui edgeToEdge"])

        chrome.value.clear()
        const tall = open("NABIL")
        verify(findChild(tall, "advanceChartBar").visible)
        verify(!tall.handleBack(), "in portrait the route leaves")
        compare(chrome.value.requests, [])
        mouseClick(findChild(tall, "rotateChart"))
        compare(chrome.value.requests, ["ui immersiveSticky", "orientations landscapeLeft,landscapeRight"])
    }

    function test_symbolFromALink_isPlainText_andOnePathSegment() {
        const screen = open("<b>A/B?c</b>")
        const title = findChild(findChild(screen, "advanceChartBar"), "title")
        compare(title.text, "<b>A/B?c</b>")
        compare(title.textFormat, Text.PlainText)
        verify(title.contentWidth > 0)
        const address = screen.chart.surface.loads[0]
        verify(address.indexOf("/chart/%3Cb%3EA%2FB%3Fc%3C%2Fb%3E?theme=light") > 0, address)
    }

    function test_renders_data() {
        return [ { tag: "light-portrait", mode: testCase.lightMode, w: 390, h: 760 },
                 { tag: "dark-portrait", mode: testCase.darkMode, w: 390, h: 760 },
                 { tag: "light-landscape", mode: testCase.lightMode, w: 760, h: 390 },
                 { tag: "dark-landscape", mode: testCase.darkMode, w: 760, h: 390 } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const screen = open("NABIL", data.w, data.h)
        screen.chart.surface.finish()
        verify(kitRenders.save(screen, "AdvanceChartScreen-" + data.tag))
    }
}
