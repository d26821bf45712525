import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerHeatmap

// The broker heatmap over canned rows and sector ids (brokerheatmap_qmltest.cpp),
// in both layouts and themes.
TestCase {
    id: testCase
    name: "BrokerHeatmapPage"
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
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("BrokerHeatmapPage"), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        const page = scope.loader.item
        tryVerify(() => page.notifier && !page.notifier.loading && page.notifier.sectorCount > 0, 3000)
        return page
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_bothLayoutsAndThemesShowTheSectors_data() {
        return [{tag: "phone-light", desktop: false, mode: lightMode}, {tag: "phone-dark", desktop: false, mode: darkMode},
                {tag: "desk-light", desktop: true, mode: lightMode}, {tag: "desk-dark", desktop: true, mode: darkMode}]
    }

    function test_bothLayoutsAndThemesShowTheSectors(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop)
        if (data.desktop) {
            tryVerify(() => child(page, "heatmapDeskTable").visible, 2000)
            verify(findChild(page, "heatmapOverview") === null, "no phone parts on the desk")
        } else {
            tryVerify(() => child(page, "heatmapOverview").visible, 2000)
        }
        waitForRendering(page)
        verify(kitRenders.save(page, "BrokerHeatmap-" + data.tag))
    }

    // The map's tiles and the bars' rows are areas of one item each: the
    // pointer and the keyboard find a row and pick its sector, and a reader
    // hears the current row's name.
    function test_theMapAndBarsPickBySectorFromPointerAndKeys_data() {
        return [{tag: "map", name: "heatmapSectorMap", title: "Sector map", tooltip: true},
                {tag: "bars", name: "heatmapBarsCanvas", title: "Net flow by sector", tooltip: false}]
    }

    function test_theMapAndBarsPickBySectorFromPointerAndKeys(data) {
        const page = openPage(true)
        page.notifier.selectSector(0)
        const canvas = child(page, data.name)
        tryVerify(() => canvas.visible && canvas.count === 2, 2000)
        compare(canvas.Accessible.role, Accessible.List)
        compare(canvas.Accessible.name, data.title)
        waitForRendering(canvas)
        const centre = row => {
            const area = canvas.areaOf(row)
            return Qt.point(area.x + area.width / 2, area.y + area.height / 2)
        }
        const first = centre(0)
        const second = centre(1)
        compare(canvas.rowAt(second.x, second.y), 1)
        compare(canvas.rowAt(-5, -5), -1)
        verify([5, 9].includes(canvas.sectorIdOf(1)))
        verify(canvas.sectorIdOf(0) !== canvas.sectorIdOf(1))

        mouseMove(canvas, second.x, second.y)
        tryCompare(canvas, "hovered", 1)
        if (data.tooltip)
            verify(/: turnover Rs .*, net [+-]Rs /.test(canvas.tooltip), canvas.tooltip)
        else
            compare(canvas.tooltip, "")
        // A press dragged off its row picks nothing.
        mousePress(canvas, first.x, first.y)
        mouseRelease(canvas, second.x, second.y)
        compare(page.notifier.selectedSectorId, 0)
        mouseClick(canvas, second.x, second.y)
        compare(page.notifier.selectedSectorId, canvas.sectorIdOf(1))

        page.notifier.selectSector(0)
        tryVerify(() => canvas.visible, 2000)
        canvas.forceActiveFocus()
        compare(canvas.current, 0)
        compare(canvas.Accessible.name, canvas.nameOf(0))
        keyClick(Qt.Key_Up)
        compare(canvas.current, 0, "the first row stays current")
        keyClick(Qt.Key_Down)
        compare(canvas.current, 1)
        compare(canvas.Accessible.name, canvas.nameOf(1))
        keyClick(Qt.Key_Down)
        compare(canvas.current, 1, "the last row stays current")
        keyClick(Qt.Key_Return)
        compare(page.notifier.selectedSectorId, canvas.sectorIdOf(1))
        page.notifier.selectSector(0)
        tryVerify(() => canvas.visible, 2000)
        canvas.forceActiveFocus()
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Space)
        compare(page.notifier.selectedSectorId, canvas.sectorIdOf(0))
    }

    function test_chipsNameOnlySectorsWithRows() {
        const page = openPage(false)
        const chips = page.notifier.chips
        compare(chips.map(c => c.label), ["Overview", "Banking", "Hydro <i>Power</i> Index"])
        const chip = child(page, "chip-9")
        compare(child(chip, "chipLabel").textFormat, Text.PlainText)
        verify(findChild(page, "chip-12") === null, "no rows, no chip")
    }

    function test_theSectorDetailShowsSidesAndTopBrokers_data() {
        return [{tag: "phone-light", mode: lightMode}, {tag: "phone-dark", mode: darkMode}]
    }

    function test_theSectorDetailShowsSidesAndTopBrokers(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        mouseClick(child(page, "chip-5"))
        tryVerify(() => findChild(page, "heatmapDetail") !== null, 2000)
        const detail = child(page, "heatmapDetail")
        compare(child(detail, "detailName").text, "Banking SubIndex")
        // 125000 + 40000 + 100 bought, 20000 + 1000 + 3000 sold
        compare(child(detail, "detailNetQuantity").text, "+1,41,100")
        compare(child(detail, "detailPairs").text, "Total: 3 broker-stock pairs")
        const top = child(detail, "topAccumulators")
        const name = findChild(top, "tileBrokerName")
        compare(name.text, "<b>Bold</b> Securities")
        compare(name.textFormat, Text.PlainText)
        compare(page.selected.topAccumulators[0].stockCount, 2)
        wait(300) // the chips' colour change
        waitForRendering(page)
        verify(kitRenders.save(page, "BrokerHeatmapDetail-" + data.tag))
        mouseClick(child(page, "chip-0"))
        tryVerify(() => findChild(page, "heatmapOverview") !== null, 2000)
    }

    function test_aKeptPeriodShowsWithoutLoading() {
        const page = openPage(false)
        page.pickTimeframe(2)
        tryVerify(() => page.notifier.timeframe === 2 && !page.notifier.loading, 3000)
        page.pickTimeframe(0)
        verify(!page.notifier.loading)
        compare(page.notifier.sectorCount, 2)
    }

    function test_theDeskViewSelectsAndRefreshes() {
        const page = openPage(true)
        const view = child(page, "smHeatmapView")
        view.selectAction(9)
        compare(page.notifier.selectedSectorId, 9)
        compare(view.selectedSector.sectorId, 9)
        view.refreshAction()
        tryVerify(() => !page.notifier.loading, 3000)
        compare(view.selectedSector.sectorId, 9)
    }

    // NABIL nets the most in Banking; broker 58 bought NABIL and NICA there.
    function test_theDeskSectorInspectsItsFirstStockAndPicksLeadOn() {
        const page = openPage(true)
        const view = child(page, "smHeatmapView")
        verify(view.wide)
        compare(view.effectivePick, null)
        view.selectAction(5)
        tryVerify(() => findChild(view, "heatmapDetail") !== null, 2000)
        compare(view.effectivePick.kind, "stock")
        compare(view.effectivePick.key, "NABIL")
        compare(view.pick, null, "nothing picked yet")
        tryVerify(() => findChild(view, "hm-stock-NABIL") !== null, 2000)
        compare(child(view, "heatmapNetPill").label, "Net buying")

        view.onPick({ kind: "broker", key: "58" }, true)
        tryVerify(() => findChild(view, "hm-broker-58") !== null, 2000)
        const broker = child(view, "hm-broker-58")
        compare(child(broker, "heatmapBrokerNetCaption").text, "Net bought")
        compare(child(broker, "heatmapBrokerTitle").text, "<b>Bold</b> Securities")
        compare(child(broker, "heatmapBrokerTitle").textFormat, Text.PlainText)
        verify(!child(broker, "heatmapBrokerClose").visible, "the side inspector has no close button")
        // A second click on a broker only selects it again.
        view.onPick({ kind: "broker", key: "58" }, true)
        compare(view.pick.key, "58")

        // Another sector clears the pick: its own first stock shows.
        view.selectAction(9)
        tryCompare(view, "pick", null)
        compare(view.effectivePick.key, "UPPER")
        tryVerify(() => findChild(view, "hm-stock-UPPER") !== null, 2000)

        view.selectAction(0)
        tryVerify(() => child(page, "heatmapDeskTable").visible, 2000)
        compare(view.effectivePick, null)
    }
}
