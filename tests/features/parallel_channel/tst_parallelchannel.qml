import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.ParallelChannel
import "../../qml/haptics.js" as Haptics

// The parallel channel page as its route opens it, over canned replies
// (channel_qmltest.cpp), in the phone and desktop layouts and both themes,
// with its detail sheet.
TestCase {
    id: testCase
    name: "ParallelChannelPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    ChannelWatch { id: channel }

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
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 960 : 412 })
        scope.loader.setSource(pages.url("ParallelChannelPage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        if (channel.value) {
            channel.value.setActiveSignal("lowerChannel")
            channel.value.resetFilters()
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    // Choices click, a new band taps, an opened channel knocks, a refresh
    // knocks then taps, and the way to the stock taps.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        tryCompare(child(page, "channelCards"), "count", 2)
        const cases = [
            { tag: "band", act: () => child(page, "channelBandRail").lightImpact(), heard: ["lightImpact"] },
            { tag: "sector pill", act: () => child(page, "channelSectors").selectionClick(), heard: ["selectionClick"] },
            { tag: "day picked", act: () => child(page, "channelDay").selectionClick(), heard: ["selectionClick"] },
            { tag: "fit menu opened", act: () => Haptics.tap(testCase, child(page, "channelFit")), heard: [] },
            { tag: "fit picked", act: () => child(page, "channelFitMenu").choose(0.5), heard: ["selectionClick"] },
            { tag: "pull to refresh", act: () => child(page, "channelRefresh").show(), heard: ["mediumImpact", "lightImpact"] },
            { tag: "open a channel", act: () => page.openDetail(channel.value.rows.get(0)), heard: ["mediumImpact"] },
        ]
        for (const c of cases)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        tryVerify(() => findChild(page, "channelSheet") !== null)
        const sheet = child(page, "channelSheet")
        // Open closes the sheet, which would otherwise cover the stock's page.
        const symbol = sheet.row.symbol
        compare(Haptics.heard(testCase, page, () => sheet.openStock(), ["lightImpact"], "open the stock"), ["lightImpact"])
        tryVerify(() => findChild(page, "channelSheet") === null, 2000, "the sheet closes")
        compare(routerWatch.value.currentLocation, RouteLocations.stockDetail(symbol))
        routerWatch.value.pop()
    }

    function test_page_rendersInBothLayoutsAndThemes() {
        for (const desktop of [false, true]) {
            for (const mode of [darkMode, lightMode]) {
                theme.value.setThemeMode(mode)
                const page = openPage(desktop)
                tryCompare(child(page, "channelCards"), "count", 2)
                verify(!child(page, "channelSkeleton").visible)
                waitForRendering(page)
            }
        }
    }

    function test_bands_countsFacesAndEmptyPrompt() {
        const page = openPage(false)
        const cards = child(page, "channelCards")
        tryCompare(cards, "count", 2)
        compare(child(page, "channelFound").text, "13 found")
        compare(child(page, "channelSectionCount").text, "2 stocks", "the rows received, not the server's 12")
        compare(child(page, "channelFit").face, "0.60", "a default outside the options reads as a number")
        compare(child(page, "channelWindow").face, "1 year")
        // Each select opens its menu in place: the options in order, the current one checked.
        const menus = [
            { select: "channelFit", menu: "channelFitMenu", labels: ["Any", "Clean", "Very clean", "Strict"], checked: 0 },
            { select: "channelWindow", menu: "channelWindowMenu", labels: ["6 months", "9 months", "1 year"], checked: 1 },
            { select: "channelSort", menu: "channelSortMenu", labels: ["Position", "Cleanliness", "Price", "Change"], checked: 1 },
        ]
        for (const m of menus) {
            Haptics.tap(testCase, child(page, m.select))
            const menu = child(page, m.menu)
            tryCompare(menu, "opened", true, 2000, m.select)
            verify(findChild(page, "scannerPicker") === null, m.select + ": no picker sheet")
            const rows = []
            for (let i = 0; i < menu.contentItem.children.length; ++i)
                if (menu.contentItem.children[i].objectName === "scannerOptionRow")
                    rows.push(menu.contentItem.children[i])
            compare(rows.map(r => r.modelData.label), m.labels, m.select)
            compare(rows.filter(r => r.checked).length, m.checked, m.select + ": the 0.60 default checks nothing")
            menu.close()
            tryCompare(menu, "visible", false)
        }
        compare(child(child(page, "channelDay"), "dateSelectorLabel").text, "4th Dec", "the answered day")
        compare(findChild(cards.itemAt(0), "channelFitWord").text, "Very neat")
        compare(findChild(cards.itemAt(1), "channelFitWord").text, "Rough")
        compare(findChild(cards.itemAt(1), "channelCardSlope").text, "Trending up \u00b7 0 touches")

        channel.value.setActiveSignal("middleChannel")
        tryVerify(() => child(page, "channelEmpty").visible)
        compare(child(page, "channelEmpty").message,
                "No clean channels currently sit middle in their range. Try a looser cleanliness or a different window.")
        compare(child(page, "channelSectionTitle").text, "Mid-channel")
        channel.value.setActiveSignal("upperChannel")
        tryCompare(cards, "count", 1)
        compare(child(page, "channelSectionCount").text, "1 stocks")
        const marker = findChild(cards.itemAt(0), "scannerPositionMarker")
        const bar = findChild(cards.itemAt(0), "scannerPositionBar")
        compare(marker.x + 6, bar.width - 3, "a position past 100 sits at the right end")
    }

    function test_scanFailure_keepsTheControls_andShowsTheSentence() {
        const page = openPage(false)
        tryCompare(child(page, "channelCards"), "count", 2)
        channel.value.setSort("broken")
        tryVerify(() => child(page, "channelScanError").visible)
        compare(findChild(child(page, "channelScanError"), "retryCardMessage").text, "Please choose a valid sort.")
        compare(child(page, "channelScanError").title, "Could not load the scanner", "the scanners' one error card")
        verify(child(page, "channelBandRail").visible, "the rail stays usable")
        verify(!child(page, "channelFound").visible, "a failed scan clears the counts")
        verify(!child(page, "channelEmpty").visible, "the error, not the empty prompt")
        compare(child(page, "channelCards").count, 0)
        channel.value.setSort("position")
        tryCompare(child(page, "channelCards"), "count", 2)
        verify(!child(page, "channelScanError").visible)
    }

    function test_sheet_explainsTheChannel_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            openSheetOfTheFirstRow()
        }
    }

    function openSheetOfTheFirstRow() {
        const page = openPage(false)
        tryCompare(child(page, "channelCards"), "count", 2)
        page.openDetail(channel.value.rows.get(0))
        tryVerify(() => findChild(page, "channelSheet") !== null)
        compare(child(page, "channelSheetSymbol").text, "NABIL")
        compare(child(page, "channelFitted").text, "Fitted Sep 1 \u2192 Dec 4")
        compare(child(page, "channelPositionUp").text, "12% up")
        verify(child(page, "channelMeaningText").text.indexOf("sloping up") > 0)
        const host = child(page, "channelSheet").dialog
        tryCompare(host, "opened", true)
        compare([host.initialSize, host.minSize, host.maxSize], [0.78, 0.5, 0.95])
        fuzzyCompare(host.height, host.parent.height * 0.78, 1, "it opens at its own height, not its content's")
        waitForRendering(child(page, "channelSheet"))
        host.closeWith(undefined)
        tryVerify(() => findChild(page, "channelSheet") === null)
    }
}
