import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.VolumeScanner

// The volume scanner as its route opens it, over canned replies
// (volume_qmltest.cpp): the phone page, its sheets, and the desktop frame
// with the alert dialog, in both themes.
TestCase {
    id: testCase
    name: "VolumeScannerPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    VolumeScannerWatch { id: volume }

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
        scope.loader.setSource(pages.url("VolumeScannerPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        // The controller outlives its pages: each test starts from the live list.
        if (volume.value) {
            volume.value.setViewMode("live")
            volume.value.resetFilters()
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_phone_showsLiveSpikes_andSwitchesViews() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            const spikes = child(page, "spikes")
            tryCompare(spikes, "count", 2)
            verify(child(page, "resultHeader").visible)
            verify(!child(page, "spikesEmpty").visible)
            compare(child(page, "appBar").title, "Volume Scanner")
            waitForRendering(page)
        }
        const page = openPage(false)
        tryCompare(child(page, "spikes"), "count", 2)
        tryVerify(() => findChild(page, "quick-big") !== null)
        mouseClick(findChild(page, "quick-big"))
        tryCompare(volume.value, "quickScan", "big")
        volume.value.setViewMode("1W")
        tryCompare(child(page, "spikes"), "count", 1)
        compare(child(page, "viewMode").selectedIndex, 2)
        volume.value.setViewMode("live")
        volume.value.setSector("Hydro Power")
        tryVerify(() => child(page, "spikesEmpty").visible)

        page.selectTab(1)
        tryVerify(() => child(page, "trendTab").visible)
        tryCompare(volume.value, "hasTrend", true)
        verify(!child(page, "spikingTab").visible)
    }

    function test_phone_livePoll_runsOnlyOnTheLiveTabWhileTheMarketIsOpen() {
        const page = openPage(false)
        const poll = child(page, "livePoll")
        compare(poll.active, page.marketOpen && volume.value.isLive)
        page.selectTab(1)
        compare(poll.active, false)
        page.selectTab(0)
        volume.value.setViewMode("1D")
        compare(poll.active, false)
    }

    function test_phone_sheetsOpen_withTheirContent() {
        const page = openPage(false)
        tryCompare(child(page, "spikes"), "count", 2)
        page.openPreview(volume.value.rows.get(0))
        tryVerify(() => findChild(page, "openDetails") !== null && findChild(page, "readingLine") !== null)
        tryVerify(() => volume.value.snapshotFor("NABIL") !== undefined && volume.value.snapshotFor("NABIL") !== null)
        tryVerify(() => findChild(page, "seriesBars") !== null)
        verify(findChild(page, "readingLine").text.indexOf("a very big") > 0)

        page.openFilters()
        tryVerify(() => findChild(page, "filterActions") !== null)
        const chips = child(page, "thresholdChips")
        tryVerify(() => chips.children.length >= 3)

        page.openAlerts()
        tryVerify(() => findChild(page, "alertEditor") !== null && findChild(page, "alertEditor").visible)
        verify(findChild(page, "saveAlert") !== null)
    }

    // The bottom sheet a part of the sheet's content lies in.
    function sheetOf(item) {
        while (item && item.objectName !== "bottomSheetBody")
            item = item.parent
        verify(item, "inside a bottom sheet")
        return item.sheet
    }

    function test_phone_sheetsOpenAtTheirSizes_data() {
        return [
            { tag: "preview", open: page => page.openPreview(volume.value.rows.get(0)), part: "openDetails", sizes: [0.88, 0.5, 0.95] },
            { tag: "filters", open: page => page.openFilters(), part: "filterActions", sizes: [0.7, 0.5, 0.92] },
            { tag: "alerts", open: page => page.openAlerts(), part: "alertEditor", sizes: [0.88, 0.5, 0.95] },
        ]
    }
    function test_phone_sheetsOpenAtTheirSizes(data) {
        const page = openPage(false)
        tryCompare(child(page, "spikes"), "count", 2)
        data.open(page)
        tryVerify(() => findChild(page, data.part) !== null)
        const sheet = sheetOf(findChild(page, data.part))
        tryCompare(sheet, "opened", true)
        compare([sheet.initialSize, sheet.minSize, sheet.maxSize], data.sizes)
        fuzzyCompare(sheet.height, sheet.parent.height * data.sizes[0], 1)
        sheet.close()
        tryVerify(() => findChild(page, data.part) === null, 2000, "the sheet closes")
    }

    function test_desktop_showsTheFrame_andTheAlertDialog() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const page = openPage(true)
            const desk = child(page, "volumeScannerDesk")
            tryCompare(desk, "count", 2)
            waitForRendering(page)
        }
        const page = openPage(true)
        tryCompare(child(page, "volumeScannerDesk"), "count", 2)
        compare(volume.value.directionCounts, [1, 1, 0])
        tryVerify(() => findChild(page, "directionShare") !== null)
        page.openAlerts()
        tryVerify(() => {
            const editor = findChild(page.Window.window ? page.Window.window.contentItem : page, "alertEditor")
            return editor !== null && editor.visible
        }, 3000)
    }

    // Texts of the inspector's section, each with its painted left and right
    // edges in the section's coordinates.
    function paintedTexts(item, section, out) {
        if (!item.visible)
            return out
        if (item.text !== undefined && item.paintedWidth !== undefined && item.text.length > 0) {
            const free = item.width - item.paintedWidth
            const left = item.horizontalAlignment === Text.AlignRight ? free
                       : item.horizontalAlignment === Text.AlignHCenter ? free / 2 : 0
            const from = item.mapToItem(section, left, 0).x
            out.push({ text: item.text, from: from, to: from + item.paintedWidth })
        }
        for (let i = 0; i < item.children.length; ++i)
            paintedTexts(item.children[i], section, out)
        return out
    }

    function test_desktop_inspector_stacksItsPartsInsideItsColumn() {
        const page = openPage(true)
        tryCompare(child(page, "volumeScannerDesk"), "count", 2)
        tryVerify(() => findChild(page, "scanWhy") !== null, 3000)
        const symbol = volume.value.rows.get(0).symbol
        tryVerify(() => volume.value.seriesFor(symbol) !== null && volume.value.seriesFor(symbol) !== undefined, 3000)
        const why = findChild(page, "scanWhy").children[0].children[0]
        waitForRendering(page)

        let bottom = 0
        for (let i = 0; i < why.children.length; ++i) {
            const part = why.children[i]
            if (!part.visible)
                continue
            verify(part.height > 0, "part " + i + " has a height")
            verify(part.y >= bottom, "part " + i + " starts below the part before it")
            bottom = part.y + part.height
        }
        for (const text of paintedTexts(why, why, [])) {
            verify(text.from >= 0, "\"" + text.text + "\" starts inside the column")
            verify(text.to <= why.width + 0.5, "\"" + text.text + "\" ends inside the column")
        }

        // The ratio reads as a fact, in the colour of the price move.
        const facts = Array.from(why.children).find(part => part.facts !== undefined).facts
        const vsNormal = facts.find(fact => fact.label === "Vs normal")
        compare(vsNormal.value, "6.3×")
        verify(Qt.colorEqual(vsNormal.color, DeskPalette.gain))
    }
}
