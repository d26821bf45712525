import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Swing
import "../../qml/haptics.js" as Haptics

// One stock's swing detail as its route opens it, in the phone and the
// desktop layout, over the canned analysis and candles of swing_qmltest.cpp.
TestCase {
    id: testCase
    name: "SwingDetail"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    SwingWatch { id: swingWatch }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias page: loader.item
            property var routeProperties: ({})
            Loader {
                id: loader
                anchors.fill: parent
                Component.onCompleted: setSource(pages.url("SwingDetailPage"), scope.routeProperties)
            }
        }
    }

    function init() {
        const swing = swingWatch.value
        tryVerify(() => swing && swing.hasResult, 5000)
        swing.setSection("breakouts")
        swing.setBreakType("all")
        theme.value.setThemeMode(lightMode)
    }

    function open(desktop, properties) {
        const scope = createTemporaryObject(scopeComponent, testCase, {
            width: desktop ? 1440 : 412, height: desktop ? 900 : 915, active: desktop,
            availableWidth: desktop ? 1440 : 412, routeProperties: properties })
        tryVerify(() => scope.page !== null, 5000)
        return scope
    }

    function find(scope, name) {
        let item = null
        tryVerify(() => (item = findChild(scope, name)) !== null, 5000, name)
        return item
    }

    function tap(scope, name) {
        waitForRendering(scope)
        mouseClick(find(scope, name))
    }

    function test_phone_aStockFromItsList() {
        const scope = open(false, { symbol: "shivm", companyName: "Shivam Cements", listName: "breakoutBullish" })
        compare(find(scope, "swingDetailAppBar").title, "SHIVM", "the symbol in capitals")
        tryVerify(() => find(scope, "whyCard").visible, 5000)
        compare(find(scope, "whyTitle").text, "Broke up")
        compare(find(scope, "whyLine").text, "Yesterday it closed above 530.00.")
        compare(find(scope, "verdictTitle").text, "Climbing steadily")
        // The chart shows the candles with the swing drawing over them.
        const chart = find(scope, "swingChart")
        tryVerify(() => chart.plot.hasData, 5000)
        compare(chart.plot.totalCount, 260)
        compare(chart.plot.visibleCount, 126, "six months at first")
        verify(chart.overlay.moves, "a breakout's chart shows its breaks")
        compare(chart.overlay.keyLevel, 530, "the level the row is about")

        // Room first, with a card per active zone, the one holding the price first.
        const room = find(scope, "swingRoom")
        fuzzyCompare(find(room, "roomUp").value, (548 - 545.5) / 545.5 * 100, 1e-9, "up to the nearest turn above")
        fuzzyCompare(find(room, "roomDown").value, (545.5 - 520) / 545.5 * 100, 1e-9)
        verify(Qt.colorEqual(find(room, "roomUp").tint, AppColors.loss), "room up in the resistance colour")
        verify(Qt.colorEqual(find(room, "roomDown").tint, AppColors.gain), "room down in the support colour")
        let zones = []
        for (const child of findAll(room, "zoneCard"))
            zones.push(child)
        compare(zones.length, 3)
        const unknown = zones.find(card => card.zone.status === "unknown")
        const unknownTag = find(unknown, "zoneTag")
        verify(unknownTag.visible && unknownTag.text === "", "an unknown status: an empty tag, still shown")
        verify(Qt.colorEqual(unknown.border.color, AppColors.withOpacityFactor(AppColors.gain, 0.16)))
        const areas = find(room, "areasLabel")
        compare(areas.heading.text, "AREAS THAT MATTER")
        compare([areas.heading.font.pixelSize, areas.heading.font.weight],
                [AppTextStyle.text10Bold.font.pixelSize, Font.Bold], "the swing pages' own block heading")
        fuzzyCompare(areas.heading.font.letterSpacing, 0.6, 0.01)
        verify(find(scope, "rangeCard").visible)
        compare(find(scope, "rangeTitle").text, "Stuck in a range")
        compare(find(scope, "rangeHold").text, "Well tested", "eight touches in all")

        tap(scope, "tab_Moves")
        const moves = find(scope, "swingMoves")
        tryVerify(() => findAll(moves, "moveCard").length === 3)
        tap(scope, "tab_Pattern")
        const turns = find(scope, "swingTurns")
        tryVerify(() => findAll(turns, "turnRow").length === 5)
        compare(findAll(turns, "turnName")[0].text, "Higher dip", "the newest turn first")
    }

    function test_phone_withoutAListNoWhyCard_andAMissingStockFails() {
        const plain = open(false, { symbol: "NICA" })
        tryVerify(() => find(plain, "verdictCard").visible, 5000)
        verify(!find(plain, "whyCard").visible)
        const chart = find(plain, "swingChart")
        verify(chart.overlay.moves, "no list: breaks on")

        const missing = open(false, { symbol: "MISSING" })
        const error = find(missing, "detailError")
        tryVerify(() => error.visible, 5000)
        compare(error.message, "We do not have swing data for this stock yet.")

        const noChart = open(false, { symbol: "NOCHART", listName: "atDemand" })
        tryVerify(() => find(noChart, "chartMessage").visible, 5000)
        compare(find(noChart, "chartMessageText").text, "No chart for this stock yet.")

        const chartDown = open(false, { symbol: "CHARTDOWN" })
        const retry = find(chartDown, "chartRetry")
        tryVerify(() => retry.visible, 5000)
        compare(Haptics.heard(testCase, chartDown.page, () => Haptics.tap(testCase, retry), ["lightImpact"]), ["lightImpact"])
    }

    function test_phone_layerChipsSwitchTheOverlay() {
        const scope = open(false, { symbol: "HBL", listName: "atDemand" })
        const chart = find(scope, "swingChart")
        tryVerify(() => chart.plot.hasData, 5000)
        verify(!chart.overlay.moves, "a zone's chart starts without its breaks")
        tap(scope, "layer_moves")
        tryVerify(() => find(scope, "swingChart").overlay.moves)
        tap(scope, "layer_zones")
        tryVerify(() => !find(scope, "swingChart").overlay.zones)
        tap(scope, "period_1Y")
        tryVerify(() => find(scope, "swingChart").plot.visibleCount === 260, 3000, "a year: every bar")
        verify(find(scope, "swingChart").overlay.moves, "the layers outlive the period")
    }

    function test_phone_openStockPage() {
        const scope = open(false, { symbol: "NABIL" })
        tap(scope, "openStockPage")
        tryCompare(routerWatch.value, "currentLocation", "/stock-detail?symbol=NABIL")
        routerWatch.value.pop()
    }

    function test_desktop_chartSideAndTabs() {
        const scope = open(true, { symbol: "SHIVM", companyName: "Shivam Cements", listName: "breakoutBullish" })
        const desk = find(scope, "swingDetailDesktop")
        tryVerify(() => find(desk, "detailDeskData").visible, 5000)
        compare(find(desk, "detailDeskSide").width, 420, "a 1440 wide body")
        compare(find(desk, "detailCallout").title, "Broke up")
        tryVerify(() => find(desk, "deskVerdictTitle").text === "Climbing steadily")
        const chart = find(desk, "swingChart")
        tryVerify(() => chart.plot.hasData, 5000)
        verify(find(desk, "deskLayer_oldZones").visible, "old zones can be shown here")
        verify(!chart.overlay.oldZones)
        tap(desk, "deskLayer_oldZones")
        tryVerify(() => find(desk, "swingChart").overlay.oldZones)

        // The tab chosen on the desktop is the one the phone shows.
        scope.page.tab = 2
        tryVerify(() => findChild(desk, "swingMoves") !== null)
        scope.active = false
        tryVerify(() => findChild(scope, "swingDetailPhone") !== null, 5000)
        tryVerify(() => findChild(scope, "swingMoves") !== null, 5000)
    }

    function test_bothLayouts_renderInBothThemes_data() {
        return [
            { tag: "phone-light", desktop: false, mode: lightMode },
            { tag: "phone-dark", desktop: false, mode: darkMode },
            { tag: "desk-light", desktop: true, mode: lightMode },
            { tag: "desk-dark", desktop: true, mode: darkMode }
        ]
    }

    function test_bothLayouts_renderInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const scope = open(data.desktop, { symbol: "SHIVM", companyName: "Shivam Cements", listName: "breakoutBullish" })
        tryVerify(() => { const c = findChild(scope, "swingChart"); return c && c.plot.hasData }, 5000)
        wait(1100) // the reveals
        verify(kitRenders.save(scope, "SwingDetail-" + data.tag))
    }

    // Every descendant of that name.
    function findAll(root, name) {
        const found = []
        const walk = item => {
            if (!item)
                return
            if (item.objectName === name)
                found.push(item)
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i)
                walk(kids[i])
        }
        walk(root)
        return found
    }
}
