import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Swing
import "../../qml/haptics.js" as Haptics

// The swing list as its route opens it, in the phone and the desktop
// layout, over the canned scan of swing_qmltest.cpp; drawn in both themes.
TestCase {
    id: testCase
    name: "SwingTrades"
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
        id: phoneComponent
        DeskScope {
            property alias page: loader.item
            width: 412
            height: 915
            active: false
            Loader { id: loader; anchors.fill: parent; source: pages.url("SwingTradesPage") }
        }
    }
    Component {
        id: deskComponent
        DeskScope {
            property alias page: loader.item
            width: 1440
            height: 900
            active: true
            availableWidth: 1440
            Loader { id: loader; anchors.fill: parent; source: pages.url("SwingTradesPage") }
        }
    }

    function init() {
        // The list's notifier lives on from test to test: start each from the defaults.
        const swing = swingWatch.value
        tryVerify(() => swing && swing.hasResult, 5000)
        swing.setSector(null)
        swing.resetSettings()
        swing.setSection("breakouts")
        swing.setChip("breakoutBullish")
        swing.setBreakType("all")
        swing.setSide("both")
        tryVerify(() => !swing.isScanning, 5000)
        theme.value.setThemeMode(lightMode)
    }

    function open(component) {
        const scope = createTemporaryObject(component, testCase)
        tryVerify(() => scope.page !== null, 5000)
        return scope
    }

    function find(scope, name) {
        const item = findChild(scope, name)
        verify(item, name)
        return item
    }

    function visibleChild(scope, name) {
        const item = findChild(scope, name)
        return item !== null && item.visible
    }

    // A click once the page has laid out what changed.
    function tap(scope, name) {
        waitForRendering(scope)
        mouseClick(find(scope, name))
    }

    function tiles(scope) {
        const list = find(scope, "swingTiles")
        const found = []
        for (let i = 0; i < list.count; ++i)
            found.push(list.itemAt(i).symbol)
        return found
    }

    function test_phone_listsTheBreakouts_andItsFiltersRepickThem() {
        const scope = open(phoneComponent)
        tryVerify(() => visibleChild(scope, "tile_SHIVM-breakoutBullish"), 5000)
        compare(find(scope, "pulseVerdict").text, "The market leans down", "5 falling against 2 rising")
        compare(find(scope, "chip_breakoutBullish").count, 2)
        compare(find(scope, "chip_breakoutBearish").count, 0)
        compare(tiles(scope), ["UPPER", "SHIVM"], "newest first")
        const tile = find(scope, "tile_SHIVM-breakoutBullish")
        compare(findChild(tile, "tileTag").text, "Past a top")
        compare(findChild(tile, "tileSince").text, "Yesterday")

        // Range breaks only: the one through its range stays.
        tap(scope, "filter_range")
        tryCompare(swingWatch.value, "breakType", "range")
        tryCompare(find(scope, "swingTiles"), "count", 1)
        compare(tiles(scope), ["UPPER"])
        tap(scope, "filter_line")
        tryVerify(() => visibleChild(scope, "swingEmpty"))
        compare(find(scope, "swingEmpty").title, "Nothing with this filter")
        compare(find(scope, "swingEmpty").message, "Choose Any to see all 2.")
    }

    function test_phone_aTileOpensItsDetail_andThePulseItsTrendList() {
        const scope = open(phoneComponent)
        tryVerify(() => visibleChild(scope, "tile_UPPER-breakoutBullish"), 5000)
        tap(scope, "tile_UPPER-breakoutBullish")
        tryCompare(routerWatch.value, "currentLocation", "/swing-trades/detail?symbol=UPPER&from=breakoutBullish",
                   3000, "a row without a company name opens without one")
        routerWatch.value.pop()

        tap(scope, "pulseKeysideways")
        tryCompare(swingWatch.value, "section", "trend")
        compare(swingWatch.value.setup, "sideways")
        tryVerify(() => visibleChild(scope, "swingEmpty"))
        compare(find(scope, "swingEmpty").title, "Nothing with this filter", "three sideways stocks counted, none listed")
        compare(find(scope, "swingEmpty").message, "Choose Any to see all 3.")
        tap(scope, "chip_uptrend")
        tryVerify(() => visibleChild(scope, "tile_NABIL-uptrend"))
    }

    // The list opens on the pulse, with no header card above it; a failed
    // scan in a sector is the swing error card with "All sectors" beside
    // "Try again", and nothing found is the swing empty card.
    function test_phone_pulseFirst_andTheSwingStateCards() {
        const scope = open(phoneComponent)
        const swing = swingWatch.value
        tryVerify(() => visibleChild(scope, "swingPulse"), 5000)
        tryCompare(find(scope, "swingPulse"), "y", DesignMetrics.w(12), 3000, "the pulse comes straight after the top gap")

        swing.setSector("hydro")
        const error = find(scope, "swingScanError")
        tryVerify(() => error.visible, 5000)
        compare(find(error, "errorTitle").text, "Could not load")
        compare(error.message, "Swing Trades is having trouble right now. Please try again in a moment.")
        verify(Qt.colorEqual(error.border.color, AppColors.withOpacityFactor(AppColors.loss, 0.3)))
        verify(find(error, "errorRetry").visible)
        const allSectors = find(error, "errorSecondary")
        verify(allSectors.visible)
        compare(allSectors.Accessible.name, "All sectors")
        allSectors.clicked()
        compare(swing.sector, null)
        tryVerify(() => !error.visible && visibleChild(scope, "swingTiles"), 5000)

        swing.setBreakType("line")
        const empty = find(scope, "swingEmpty")
        tryVerify(() => empty.visible, 3000)
        verify(Qt.colorEqual(find(empty, "emptyGlyph").color, AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)))
    }

    function test_phone_settingsSheetChangesTheScan_andResetBringsTheDefaultsBack() {
        const scope = open(phoneComponent)
        tryVerify(() => visibleChild(scope, "tile_SHIVM-breakoutBullish"), 5000)
        verify(!find(scope, "settingsDot").visible)
        tap(scope, "settingsButton")
        const sheet = tryFindSheet(scope, "swingSettingsSheet")
        tryCompare(sheet, "opened", true)
        fuzzyCompare(sheet.height, sheet.parent.height * 0.72, 1)
        compare([sheet.minSize, sheet.maxSize], [0.45, 0.92])
        mouseClick(findChild(sheet.contentItem, "filter_12"))
        tryCompare(swingWatch.value, "thresholdPct", 12)
        verify(find(scope, "settingsDot").visible, "a changed setting is marked")
        compare(findChild(sheet.contentItem, "closeTitle").text, "Within 2.0% of the zone")
        const reset = findChild(sheet.contentItem, "settingsActions")
        reset.reset()
        tryCompare(swingWatch.value, "thresholdPct", 8)
        verify(!find(scope, "settingsDot").visible)
        sheet.closeWith(true)
        tryVerify(() => !findChild(scope, "swingSettingsSheet"), 3000, "gone once closed")
    }

    function test_phone_sortSheetOffersTheSectionsOrders() {
        swingWatch.value.setSection("zones")
        const scope = open(phoneComponent)
        tryVerify(() => visibleChild(scope, "sortPill"), 5000)
        tap(scope, "sortPill")
        const sheet = tryFindSheet(scope, "swingSortSheet")
        tryCompare(sheet, "opened", true)
        verify(findChild(sheet.contentItem, "sort_nearest").selected, "the zones start closest first")
        verify(!findChild(sheet.contentItem, "sort_strongest"), "no strongest order for zones")
        compare(Haptics.heard(testCase, scope.page, () => mouseClick(findChild(sheet.contentItem, "sort_name")), []), [],
                "the sheet's opening gave the only click")
        tryCompare(swingWatch.value, "sort", "name")
        tryVerify(() => !findChild(scope, "swingSortSheet"), 3000, "closed by the choice")
    }

    // The swing explainer: four basics, the sections with the one in focus
    // first, an explainer per setup that opens on a tap, and the risk note.
    function test_phone_learnSheet_explainsEachSetup_theFocusFirst() {
        const scope = open(phoneComponent)
        const sectionKeys = sheet => {
            const keys = []
            const list = findChild(sheet.contentItem, "learnList")
            for (let i = 0; i < list.children.length; ++i) {
                const name = list.children[i].objectName
                if (name.startsWith("learnSection_"))
                    keys.push(name.slice("learnSection_".length))
            }
            return keys
        }
        scope.page.showLearn("")
        let sheet = tryFindSheet(scope, "swingLearnSheet")
        tryCompare(sheet, "opened", true)
        compare([sheet.initialSize, sheet.minSize, sheet.maxSize], [0.85, 0.5, 0.95])
        fuzzyCompare(sheet.height, sheet.parent.height * 0.85, 1)
        compare(findChild(sheet.contentItem, "learnTitle").text, "How to read Swing Trades")
        compare(sectionKeys(sheet), ["breakouts", "zones", "trend", "shifts", "lines"])
        const zonesLabel = findChild(findChild(sheet.contentItem, "learnSection_zones"), "learnSectionLabel")
        compare(zonesLabel.heading.text, zonesLabel.text.toUpperCase(), "the section's name in capitals")
        compare(zonesLabel.heading.font.weight, Font.Bold)
        fuzzyCompare(zonesLabel.heading.font.letterSpacing, 0.6, 0.01)
        verify(findChild(sheet.contentItem, "learnBasics"))
        compare(findChild(sheet.contentItem, "learnRisk").title, "A word on risk")

        const turning = findChild(sheet.contentItem, "explainer_mss")
        compare(findChild(turning, "explainerTitle").text, "Trend turning")
        compare(findChild(turning, "explainerLine").text,
                "Price turned against the trend with a big candle and real volume behind it. The strongest sign of a change so far.")
        verify(!turning.expanded)
        verify(Qt.colorEqual(turning.border.color, AppColors.border))
        findChild(turning, "explainerHeader").clicked()
        verify(turning.expanded)
        verify(findChild(turning, "explainerDetail").visible)
        verify(Qt.colorEqual(turning.border.color, AppColors.withOpacityFactor(AppColors.brandGreen, 0.3)))
        verify(!findChild(sheet.contentItem, "explainer_choch").expanded, "the others stay as they were")
        findChild(turning, "explainerHeader").clicked()
        verify(!turning.expanded)
        sheet.close()
        tryVerify(() => !findChild(scope, "swingLearnSheet"), 3000, "gone once closed")

        scope.page.showLearn("trend")
        sheet = tryFindSheet(scope, "swingLearnSheet")
        compare(sectionKeys(sheet), ["trend", "breakouts", "zones", "shifts", "lines"])
        sheet.close()
        tryVerify(() => !findChild(scope, "swingLearnSheet"), 3000)
    }

    // A sheet the page opened, by its name.
    function tryFindSheet(scope, name) {
        let found = null
        tryVerify(() => (found = findChild(scope, name)) !== null, 3000)
        return found
    }

    // The level counts are the setup's on view, in both layouts: another
    // setup over the same answer counts its own rows.
    function test_bothLayouts_levelCountsFollowTheSetup() {
        const phone = open(phoneComponent)
        tryVerify(() => visibleChild(phone, "tile_SHIVM-breakoutBullish"), 5000)
        const desk = open(deskComponent)
        tryCompare(find(desk, "swingTradesDesktop"), "resultsState", "table", 5000)
        const phoneCounts = () => ["level", "range", "line"].map(key => find(phone, "filter_" + key).count)
        const deskCounts = () => find(desk, "levelOptions").options.slice(1).map(option => option.count)
        compare(phoneCounts(), [1, 1, 0])
        compare(deskCounts(), [1, 1, 0])
        swingWatch.value.setChip("breakoutBearish")
        tryVerify(() => !swingWatch.value.isScanning && swingWatch.value.setup === "breakoutBearish")
        compare(phoneCounts(), [0, 0, 0])
        compare(deskCounts(), [0, 0, 0])
    }

    function test_desktop_tableOfTheSetup_withItsInspector() {
        const scope = open(deskComponent)
        const frame = find(scope, "swingTradesDesktop")
        tryCompare(frame, "resultsState", "table", 5000)
        compare(frame.count, 2)
        tryVerify(() => findChild(frame, "fullAnalysis") !== null, 5000)
        tryVerify(() => findChild(frame, "swingCallout").title === "Broke up", 5000)
        tryVerify(() => findChild(frame, "deskVerdictTitle") && findChild(frame, "deskVerdictTitle").text === "Climbing steadily", 5000)

        // The section and the setup from the filter column.
        swingWatch.value.setSection("zones")
        tryCompare(frame, "count", 1)
        tryVerify(() => findChild(frame, "swingCallout").title === "Near a buying zone", 5000)

        mouseClick(findChild(frame, "fullAnalysis"))
        tryCompare(routerWatch.value, "currentLocation",
                   "/swing-trades/detail?symbol=HBL&company-name=Himalayan%20Bank&from=atDemand")
        routerWatch.value.pop()
    }

    function test_bothLayouts_renderInBothThemes_data() {
        return [
            { tag: "phone-light", component: phoneComponent, mode: lightMode },
            { tag: "phone-dark", component: phoneComponent, mode: darkMode },
            { tag: "desk-light", component: deskComponent, mode: lightMode },
            { tag: "desk-dark", component: deskComponent, mode: darkMode }
        ]
    }

    function test_bothLayouts_renderInBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const scope = open(data.component)
        tryVerify(() => swingWatch.value.hasResult, 5000)
        wait(1000) // the reveals
        verify(kitRenders.save(scope, "SwingTrades-" + data.tag))
    }
}
