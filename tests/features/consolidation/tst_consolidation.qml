import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.Consolidation
import "../../qml/haptics.js" as Haptics

// The consolidation page as its route opens it, over canned replies
// (consolidation_qmltest.cpp): the phone's band pages, sheet and chart, and
// the desktop frame with its rail and inspector, in both themes.
TestCase {
    id: testCase
    name: "ConsolidationPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    ConsolidationWatch { id: coil }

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
        scope.loader.setSource(pages.url("ConsolidationPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function findChildren(root, name) {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === name)
                    found.push(c)
                walk(c)
            }
        }
        walk(root)
        return found
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        if (coil.value) {
            coil.value.setActiveSignal("lowerBand")
            coil.value.resetFilters()
            tryVerify(() => coil.value.hasResponse && !coil.value.isScanning)
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_phone_bandPagesShowTheirCards_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            const floor = child(page, "coilBandList_lowerBand")
            tryVerify(() => findChild(floor, "coilCards") !== null && findChild(floor, "coilCards").count === 2)
            compare(child(page, "coilOverviewTitle").text, "3 stocks are coiling right now")
            verify(child(floor, "coilSectorStrip").visible)
            compare(child(floor, "coilSectorChips").count, 2, "a sector without coils is left out")
            waitForRendering(page)
        }
        const page = openPage(false)
        const pages = child(page, "coilBandPages")
        tryCompare(pages, "visible", true)
        // The blurb starts below the header; scrolled, the overview goes and the tabs stay.
        const header = child(page, "coilHeader")
        const floorList = child(page, "coilBandList_lowerBand")
        const blurb = child(floorList, "coilBandBlurb")
        verify(blurb.mapToItem(page, 0, 0).y >= header.mapToItem(page, 0, header.height).y, "nothing hides under the tabs")
        floorList.contentY = 600
        tryCompare(header, "y", -(header.height - child(page, "coilBandTabs").height))
        compare([child(page, "coilBandTabs").height, child(page, "coilTab_lowerBand").height,
                 child(page, "coilTabIndicator").y + child(page, "coilTabIndicator").height], [48 + 1, 46, 48],
                "46-high tabs in a 48 bar, the line at its foot, then the divider")
        floorList.contentY = 0
        pages.setCurrentIndex(1)
        tryCompare(coil.value, "activeSignal", "midBand")
        const middle = child(page, "coilBandList_midBand")
        tryCompare(findChild(middle, "coilCards"), "count", 1)
        compare(child(middle, "coilCountBand").text, "centred")
        compare(child(middle, "coilCardPrice").text, "Rs 1,23,456.00")
        coil.value.setActiveSignal("upperBand")
        tryCompare(pages, "currentIndex", 2, 2000, "the pages follow the band the notifier shows")
        const ceiling = child(page, "coilBandList_upperBand")
        tryVerify(() => child(ceiling, "coilEmpty").visible)
        verify(child(ceiling, "coilEmpty").message.indexOf("coiling ceiling of their box") > 0)
        const tight = child(ceiling, "coilTight")
        compare(tight.face, "Within 8%", "the server's default off the menu still reads")
        tight.openMenu()
        tryCompare(tight.menu, "opened", true)
        verify(findChildren(tight.menu.contentItem, "coilMenuCheck").every(c => !c.visible), "no option carries the check")
        tight.choose(15.0)
        tryCompare(coil.value, "maxWidthPct", 15.0)
        tryVerify(() => !coil.value.isScanning)
        compare(tight.face, "Tight")
        const length = child(ceiling, "coilLength")
        length.openMenu()
        tryCompare(length.menu, "opened", true)
        compare(findChildren(length.menu.contentItem, "coilMenuCheck").filter(c => c.visible).length, 1)
        waitForRendering(length.menu.contentItem)
        length.choose(20)
        tryVerify(() => !coil.value.isScanning)
        tryCompare(length.menu, "visible", false)
    }

    // Menu choices click, an opened box knocks, a refresh knocks then taps,
    // and the sheet's way to the stock taps.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        const floor = child(page, "coilBandList_lowerBand")
        tryVerify(() => findChild(floor, "coilCards") !== null && findChild(floor, "coilCards").count === 2)
        const phone = child(page, "coilPhone")
        const cases = [
            { tag: "tightness", act: () => child(floor, "coilTight").chooseAction(5), heard: ["selectionClick"] },
            { tag: "sort", act: () => child(floor, "coilSort").chooseAction("score"), heard: ["selectionClick"] },
            { tag: "pull to refresh", act: () => child(page, "coilBandPage_lowerBand").show(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "open a box", act: () => phone.openDetail(coil.value.rowsOf("lowerBand")[0]), heard: ["mediumImpact"] },
        ]
        for (const c of cases)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        tryVerify(() => findChild(page, "coilSheet") !== null)
        const sheet = child(page, "coilSheet")
        tryCompare(sheet.dialog, "opened", true)
        compare(Haptics.heard(testCase, page, () => sheet.dialog.closeWith("open"), ["lightImpact"], "open the stock"), ["lightImpact"])
        routerWatch.value.pop()
        tryVerify(() => findChild(page, "coilSheet") === null)
        coil.value.resetFilters()
    }

    function test_phone_sheetDrawsTheBox() {
        const page = openPage(false)
        const floor = child(page, "coilBandList_lowerBand")
        tryVerify(() => findChild(floor, "coilCards") !== null && findChild(floor, "coilCards").count === 2)
        const phone = child(page, "coilPhone")
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            phone.openDetail(coil.value.rowsOf("lowerBand")[1])
            tryVerify(() => findChild(page, "coilSheetChart") !== null)
            const sheet = child(page, "coilSheet")
            verify(!child(sheet, "coilSheetCompany").visible, "no company, no second line")
            compare(child(sheet, "coilSheetChange").text, "+0.00%")
            verify(child(sheet, "coilMeaningText").text.indexOf(" It has held 9 quiet candles") > 0)
            verify(child(sheet, "coilOpenStock").visible)
            tryCompare(sheet.dialog, "opened", true)
            compare([sheet.dialog.initialSize, sheet.dialog.minSize, sheet.dialog.maxSize], [0.82, 0.5, 0.95])
            fuzzyCompare(sheet.dialog.height, sheet.dialog.parent.height * 0.82, 1, "it opens at its own height, not its content's")
            waitForRendering(sheet)
            sheet.dialog.closeWith(undefined)
            tryVerify(() => findChild(page, "coilSheet") === null)
        }
    }

    function test_desk_framesTheBands_withRailAndInspector_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            const desk = child(page, "coilDesk")
            tryCompare(desk, "resultsState", "table")
            tryCompare(desk, "count", 2)
            tryVerify(() => findChild(page, "coilDeskWhy") !== null)
            waitForRendering(desk)
        }
        const page = openPage(true)
        const desk = child(page, "coilDesk")
        tryCompare(desk, "count", 2)
        compare(desk.results.summary, "1M box within 8%")
        compare(desk.results.titleForCount(2), "2 stocks coiling near floor")
        verify(child(page, "coilDeskBySector").visible)
        const facts = child(page, "coilDeskFacts").facts
        compare(facts[facts.length - 1].label, "Since")
        coil.value.setActiveSignal("upperBand")
        tryCompare(desk, "resultsState", "empty")
        tryVerify(() => findChild(page, "coilDeskEmpty") !== null)
        compare(child(page, "coilDeskEmpty").title, "0 stocks near ceiling")
        compare(child(page, "coilDeskEmpty").actionLabel, "Loosen to 30%")
        coil.value.setMaxWidthPct(30.0)
        tryVerify(() => coil.value.hasResponse && !coil.value.isScanning)
        tryCompare(child(page, "coilDeskEmpty"), "actionLabel", "")
    }

    // The distances to the edges name their edge by sign and colour, whatever
    // the figure: zero too reads "+0.0%" in the gain colour, "-0.0%" in the loss.
    function test_desk_edgeDistancesKeepTheirEdgesSignAndColour() {
        const page = openPage(true)
        const desk = child(page, "coilDesk")
        tryCompare(desk, "count", 2)
        const columns = desk.results.columns
        const column = label => {
            for (let i = 0; i < columns.length; ++i)
                if (columns[i].label === label)
                    return columns[i]
            return null
        }
        const ceiling = column("To ceiling")
        const floor = column("To floor")
        const cases = [
            { tag: "zero", distance: 0, ceiling: "+0.0%", floor: "-0.0%" },
            { tag: "rounds to zero", distance: 0.04, ceiling: "+0.0%", floor: "-0.0%" },
            { tag: "a distance", distance: 3.44, ceiling: "+3.4%", floor: "-3.4%" },
        ]
        for (const c of cases) {
            const row = { distanceToBreakoutPct: c.distance, distanceToBreakdownPct: c.distance }
            compare(ceiling.textOf(row), c.ceiling, c.tag)
            compare(floor.textOf(row), c.floor, c.tag)
            verify(Qt.colorEqual(ceiling.colorOf(row), DeskPalette.gain), c.tag + ": the ceiling in the gain colour")
            verify(Qt.colorEqual(floor.colorOf(row), DeskPalette.loss), c.tag + ": the floor in the loss colour")
        }
    }

    function test_aFailedScan_showsItsErrorInPlaceOfTheRows_inBothLayouts() {
        const phonePage = openPage(false)
        const floor = child(phonePage, "coilBandList_lowerBand")
        tryVerify(() => findChild(floor, "coilCards") !== null && findChild(floor, "coilCards").count === 2)
        coil.value.setWindow(75)
        tryCompare(coil.value, "scanError", "Please choose a valid band.")
        for (const band of ["lowerBand", "midBand", "upperBand"]) {
            const list = child(phonePage, "coilBandList_" + band)
            tryVerify(() => child(list, "coilScanError").visible, 2000, band)
            compare(child(child(list, "coilScanError"), "retryCardButton").accessibleName, "Retry", band)
            verify(!child(list, "coilEmpty").visible, band + ": the error, not an empty prompt")
            compare(findChild(list, "coilCards").count, 0)
            verify(!child(list, "coilSectorStrip").visible)
            compare(child(list, "coilLength").face, "3 months", "the filters stay usable")
        }
        compare(child(phonePage, "coilOverviewTitle").text, "No quiet stocks right now")
        waitForRendering(phonePage)

        const deskPage = openPage(true)
        const desk = child(deskPage, "coilDesk")
        tryCompare(desk, "resultsState", "error")
        verify(child(deskPage, "coilDeskLength").visible, "the rail stays")
        coil.value.setWindow(20)
        tryCompare(desk, "resultsState", "table")
        tryCompare(findChild(floor, "coilCards"), "count", 2)
    }

    function test_phone_opensOnTheBandLeftOpen_andLeavesAnUnknownBandAlone() {
        coil.value.setActiveSignal("upperBand")
        const page = openPage(false)
        const pages = child(page, "coilBandPages")
        tryCompare(pages, "visible", true)
        compare(pages.currentIndex, 2, "reopened where it was left")
        coil.value.setActiveSignal("sideways")
        const ceiling = child(page, "coilBandList_upperBand")
        tryCompare(child(ceiling, "coilCountBand"), "text", "sideways")
        compare(pages.currentIndex, 2, "an unknown band moves no page")
        compare(child(page, "coilTab_upperBand").selected, false, "and highlights no pill")
    }
}
