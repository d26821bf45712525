import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.EmaSmaScanner

// The crossover page over canned scans (the crossover fakes of
// indicatorchart_qmltest.cpp), in the phone and desktop layouts and both themes.
TestCase {
    id: testCase
    name: "EmaSmaScannerPage"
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
            property alias loader: loader
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.lightMode)
        tryCompare(AppColors, "isDark", false)
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase.parent, {
            active: desktop, width: desktop ? 1440 : 412, height: desktop ? 900 : 915 })
        scope.loader.setSource(pages.url("EmaSmaScannerPage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 3000)
        const page = scope.loader.item
        tryVerify(() => page.notifier !== null && page.notifier.hasDiscovery, 3000)
        page.notifier.resetFilters()
        page.notifier.scan()
        tryVerify(() => page.notifier.hasResponse && !page.notifier.isScanning, 3000)
        return page
    }

    // The results and sheets build their parts as they fade in.
    function find(root, name) {
        tryVerify(() => findChild(root, name) !== null, 3000, name)
        return findChild(root, name)
    }

    function test_phone_tilesPresetsAndTrigger_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_phone_tilesPresetsAndTrigger(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        tryCompare(find(page, "resultsCount"), "text", "2 Matching Stocks")
        compare(find(page, "resultsDate").label, "Mar 5")
        const nabil = find(page, "resultTile0")
        compare(find(nabil, "tileSymbol").text, "NABIL")
        compare(find(nabil, "tileCaption").text, "Commercial Banks")
        compare(find(nabil, "badgeText").text, "3 Mar · 2d ago")
        compare(find(nabil, "lastStat").label, "Since cross")
        compare(find(nabil, "lastStat").value, "+2.88%")
        const hbl = find(page, "resultTile1")
        compare(find(hbl, "tileCaption").text, "Himalayan Bank", "no sector: the company")
        compare(find(hbl, "lastStat").label, "Gap")
        verify(!find(hbl, "crossBadge").visible, "no cross date, no badge")

        verify(findChild(page, "preset_golden_cross") === null, "golden and death crosses are no chips")
        verify(find(page, "preset_bullish_9_20").selected)
        verify(!find(page, "customActive").visible)
        compare(find(page, "setupSummary").text, "EMA 9/20 · bullish")
        page.notifier.setFast(12)
        verify(find(page, "customActive").visible, "a custom setup is active")
        verify(!find(page, "preset_bullish_9_20").selected)
    }

    function test_phone_failedScanShowsTheErrorCard_andAnEmptySector() {
        const page = openPage(false)
        page.notifier.setSector("Hydro Power")
        tryVerify(() => find(page, "resultsNone").visible, 3000, "the re-scan after the pause finds nothing")
        page.notifier.setSector(null)
        page.notifier.setFast(50)
        page.notifier.setSlow(200)
        page.applyFilter()
        tryVerify(() => findChild(page, "scanErrorCard") !== null, 3000)
        compare(find(page, "errorMessage").text, "The crossover scan is busy.")
    }

    function test_phone_setupSheet_invalidBlocksApply_resetScans() {
        const page = openPage(false)
        find(page, "customSetupTrigger").tapped()
        const sheet = find(Overlay.overlay, "setupSheet")
        find(find(sheet, "fastField"), "pick_20").tapped()
        compare(page.notifier.fast, 20)
        verify(find(sheet, "invalidHint").visible)
        verify(!find(sheet, "setupApply").enabled)
        find(sheet, "priceSwitch").toggle()
        find(sheet, "priceSwitch").toggled()
        compare(page.notifier.priceVsFast, "above")
        compare(page.notifier.priceVsSlow, "off")
        sheet.setTarget("slow")
        compare(page.notifier.priceVsSlow, "above")
        compare(page.notifier.priceVsFast, "off")
        const field = find(sheet, "fastField")
        verify(!field.submit("1"), "below the range")
        compare(find(field, "customEntryError").text, "Enter a number between 2 and 200")
        verify(field.submit("14"))
        compare(page.notifier.fast, 14)
        compare(find(field, "addChip").label, "14")
        find(sheet, "setupReset").tapped()
        compare(page.notifier.presetKey, "bullish_9_20")
        tryVerify(() => page.notifier.hasApplied && page.notifier.hasResponse, 3000, "reset scans")
    }

    function test_phone_previewSheet_rowThenSnapshotAndPath_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_phone_previewSheet_rowThenSnapshotAndPath(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        find(page, "resultTile0").tapped()
        const sheet = find(Overlay.overlay, "previewSheet")
        compare(find(sheet, "previewSymbol").text, "NABIL")
        tryCompare(find(sheet, "directionBadge"), "word", "Bearish", 3000, "the snapshot's direction wins")
        compare(find(sheet, "statLtp").text, "1,240.00")
        tryVerify(() => find(sheet, "previewPath").drawsLines, 3000, "the history draws")
        compare(find(sheet, "crossedText").text, "Crossed 2 days ago (bullish)")
    }

    function test_desktop_tableAndSignal_data() {
        return [{ tag: "light", mode: lightMode }, { tag: "dark", mode: darkMode }]
    }
    function test_desktop_tableAndSignal(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(true)
        const desk = find(page, "emaDesk")
        tryCompare(find(desk, "resultsTitle"), "text", "2 bullish crossovers")
        tryVerify(() => findChild(desk, "deskCallout") !== null, 3000)
        tryCompare(find(desk, "deskCallout"), "title", "EMA 9 below EMA 20", 3000, "NABIL's snapshot is bearish")
        page.notifier.setFast(20)
        verify(find(desk, "deskInvalid").visible)
    }
}
