import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.PriceVolume
import Tessaron.Kit
import Tessaron.ScannerKit
import "../../qml/haptics.js" as Haptics

// The price-and-volume page as its route opens it, over canned replies
// (pva_qmltest.cpp): the phone page with its pickers and sheet, in both themes.
TestCase {
    id: testCase
    name: "PriceVolumePage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AppRouterWatch { id: routerWatch }
    PvaWatch { id: pva }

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
        scope.loader.setSource(pages.url("PriceVolumePage"), { router: routerWatch.value })
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        tryVerify(() => pva.value && pva.value.hasDiscovery, 2000)
        if (!pva.value.isLive)
            pva.value.setLive(true)
        pva.value.setActiveBucket("bullishConfirmed")
        pva.value.resetFilters()
        tryVerify(() => pva.value.hasResponse && !pva.value.isScanning, 2000)
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    Component {
        id: sheetComponent
        PvaDetailSheet { width: 412 }
    }

    function stockRow(fields) {
        return Object.assign({ symbol: "ABC", companyName: "", sector: "Hydro Power", bucket: "bullishConfirmed",
                               ltp: 100, changePct: 0, volumeRatio: 1, volume: 0, avgVolume: 0, volumeChangePct: 0,
                               turnover: 0, stale: false, volumeConfirmed: false }, fields)
    }

    // The sheet's words, colours and bars for one row each.
    function test_sheet_wordsColoursAndBars_data() {
        return [
            { tag: "weak down", row: { bucket: "bearishWeak", volumeRatio: 0.62 }, icon: "trending-down",
              title: "Down, but not many sellers", blurb: "Price fell but few shares traded. Often just a quiet dip.",
              badge: "Weak down", tone: "loss" },
            { tag: "another key", row: { bucket: "mystery" }, icon: "minus", title: "mystery", blurb: "",
              badge: "mystery", tone: "textTertiary" },
            { tag: "strong up, three times the average", row: { bucket: "bullishConfirmed", volume: 300000,
              avgVolume: 100000, volumeRatio: 3, volumeConfirmed: true }, icon: "trending-up", title: "Strong move up",
              blurb: "Price went up and a lot of shares traded. Buyers are serious.", badge: "Strong up", tone: "gain",
              today: "3.00 L", avg: "1.00 L", todayShare: 1, avgShare: 1 / 3, confirmed: "Yes" },
            { tag: "no volume at all", row: { bucket: "bullishWeak", volumeRatio: 1.5 }, icon: "trending-up",
              title: "Up, but not many buyers", blurb: "Price went up but few shares traded. The rise may not hold.",
              badge: "Weak up", tone: "gain", today: "0", avg: "0", todayShare: 0.02, avgShare: 0.02, vsAverage: "1.5\u00d7" },
            { tag: "a strong bucket but not confirmed", row: { bucket: "bearishConfirmed", volumeChangePct: -12.5 },
              icon: "trending-down", title: "Strong move down",
              blurb: "Price fell and a lot of shares traded. Sellers are in control.", badge: "Strong down", tone: "loss",
              confirmed: "No", confirmedTone: "textTertiary", yesterday: "-12.50%", yesterdayTone: "loss" },
            { tag: "no change against yesterday", row: { bucket: "neutral" }, icon: "minus", title: "No clear direction",
              blurb: "Price barely moved. No clear direction yet.", badge: "Quiet", tone: "textTertiary",
              yesterday: "+0.00%", yesterdayTone: "gain" },
        ]
    }

    function test_sheet_wordsColoursAndBars(data) {
        const sheet = createTemporaryObject(sheetComponent, testCase, { row: stockRow(data.row) })
        verify(sheet)
        const tone = AppColors[data.tone]
        compare(child(sheet, "pvaVerdictIcon").name, data.icon)
        compare(child(sheet, "pvaVerdictIcon").color, tone)
        compare(child(sheet, "pvaVerdictTitle").text, data.title)
        compare(child(sheet, "pvaVerdictTitle").color, tone)
        compare(child(sheet, "pvaVerdictBlurb").text, data.blurb)
        compare(child(sheet, "pvaVerdictBlurb").visible, data.blurb.length > 0)
        compare(child(sheet, "pvaSheetBadge").children[0].text, data.badge)
        compare(child(sheet, "pvaSheetCaption").text, "Hydro Power", "no company name: the sector")
        if (data.today !== undefined) {
            compare(findChild(child(sheet, "pvaTodayBar"), "pvaVolBarValue").text, data.today)
            compare(findChild(child(sheet, "pvaAvgBar"), "pvaVolBarValue").text, data.avg)
            const todayFill = findChild(child(sheet, "pvaTodayBar"), "pvaVolBarFill")
            const avgFill = findChild(child(sheet, "pvaAvgBar"), "pvaVolBarFill")
            fuzzyCompare(todayFill.width / todayFill.parent.width, data.todayShare, 0.001)
            fuzzyCompare(avgFill.width / avgFill.parent.width, data.avgShare, 0.001)
        }
        if (data.vsAverage !== undefined)
            compare(findChild(child(sheet, "pvaVsAverage"), "pvaCellValue").text, data.vsAverage)
        if (data.confirmed !== undefined)
            compare(findChild(child(sheet, "pvaConfirmed"), "pvaCellValue").text, data.confirmed)
        if (data.confirmedTone !== undefined)
            compare(findChild(child(sheet, "pvaConfirmed"), "pvaCellValue").color, AppColors[data.confirmedTone])
        if (data.yesterday !== undefined) {
            const cell = findChild(child(sheet, "pvaVsYesterday"), "pvaCellValue")
            compare(cell.text, data.yesterday)
            compare(cell.color, AppColors[data.yesterdayTone])
        }
    }

    function test_sheet_onlyItsButtonOpensTheStock() {
        const page = openPage(false)
        tryCompare(cardsOf(page), "count", 2)
        const phone = child(page, "pvaPhone")
        const router = routerWatch.value
        phone.openDetail(pva.value.rows.get(0))
        tryVerify(() => findChild(page, "pvaDetailSheet") !== null)
        let sheet = child(page, "pvaDetailSheet")
        tryCompare(sheet.dialog, "opened", true)
        const before = router.depth
        sheet.dialog.close()
        tryVerify(() => findChild(page, "pvaDetailSheet") === null)
        compare(router.depth, before, "closed another way: no navigation")

        phone.openDetail(pva.value.rows.get(0))
        tryVerify(() => findChild(page, "pvaDetailSheet") !== null)
        sheet = child(page, "pvaDetailSheet")
        tryCompare(sheet.dialog, "opened", true)
        waitForRendering(sheet)
        mouseClick(child(sheet, "pvaOpenStock"))
        tryVerify(() => router.currentLocation.indexOf("NABIL") >= 0, 2000)
        compare(router.depth, before + 1, "pushed over the page")
        router.pop()
    }

    function cardsOf(page) {
        return child(page, "pvaCards")
    }

    function test_phone_showsTheBucketsCards_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(false)
            tryCompare(cardsOf(page), "count", 2)
            verify(!child(page, "pvaSkeleton").visible)
            verify(child(page, "volumePaceBanner").visible)
            waitForRendering(page)
        }
        const page = openPage(false)
        tryCompare(cardsOf(page), "count", 2)
        compare(child(page, "volumePaceText").text.indexOf("42% of a typical day traded so far."), 0)
        const counts = findChild(child(page, "pvaTab_neutral"), "pvaTabCount")
        compare(counts.visible, true)
        compare(findChild(child(page, "pvaTab_bearishWeak"), "pvaTabCount").children[0].text, "0",
                "a bucket without a count shows 0")
        const second = cardsOf(page).itemAt(1)
        compare(findChild(second, "pvaCardCaption").text, "Hydro Power", "no company name: the sector")
        verify(!findChild(second, "pvaCardConfirmed").visible)
        const first = cardsOf(page).itemAt(0)
        compare(findChild(first, "pvaRatioText").text, "9\u00d7")
        const fill = findChild(first, "pvaRatioFill")
        const track = findChild(first, "pvaRatioTrack")
        compare(fill.width, track.width, "a ratio of 9 fills the track")
        compare(findChild(child(page, "pvaStrength"), "miniSelectValue").text, "1.5\u00d7 avg")
        compare(findChild(child(page, "pvaSort"), "miniSelectValue").text, "Most volume")

        pva.value.setActiveBucket("neutral")
        tryVerify(() => child(page, "pvaEmpty").visible)
        compare(child(page, "pvaEmpty").title, "Nothing in this group right now")
        compare(child(page, "pvaBlurb").text, "Price barely moved. No clear direction yet.")
    }

    function test_phone_settledMode_showsEveryBucketWithoutAPace() {
        const page = openPage(false)
        tryCompare(cardsOf(page), "count", 2)
        page.setLive(false)
        tryVerify(() => pva.value.hasResponse && !pva.value.isScanning && !pva.value.isLive)
        tryCompare(cardsOf(page), "count", 1)
        verify(!child(page, "volumePaceBanner").visible, "a settled reply shows no banner")
        pva.value.setActiveBucket("bearishWeak")
        tryCompare(cardsOf(page), "count", 1)
        compare(findChild(cardsOf(page).itemAt(0), "pvaCardSymbol").text, "HBL")
        waitForRendering(page)
    }

    function pillCount(page, bucket) {
        return findChild(child(page, "pvaTab_" + bucket), "pvaTabCount").children[0].text
    }

    // The counts follow each reply, also while one reply replaces another.
    function test_countsFollowTheNewReply() {
        const page = openPage(false)
        tryCompare(cardsOf(page), "count", 2)
        compare(pillCount(page, "neutral"), "9")
        compare(pillCount(page, "bullishConfirmed"), "2")
        page.setLive(false)
        tryVerify(() => !pva.value.isScanning && !pva.value.isLive)
        tryCompare(cardsOf(page), "count", 1)
        compare(pillCount(page, "neutral"), "0")
        compare(pillCount(page, "bullishConfirmed"), "1")

        const desk = openPage(true)
        tryCompare(child(desk, "pvaDesk"), "count", 1)
        const counts = () => child(desk, "pvaDeskBucketList").options.map(o => o.count)
        compare(counts(), [1, 0, 0, 1, 0])
        desk.setLive(true)
        tryVerify(() => !pva.value.isScanning && pva.value.isLive)
        compare(counts(), [2, 0, 0, 0, 9])
    }

    function closeSheets(page) {
        for (const name of ["pvaDetailSheet", "scannerPicker"]) {
            const sheet = findChild(page, name)
            if (sheet && sheet.dialog)
                sheet.dialog.closeWith(undefined)
            tryVerify(() => findChild(page, name) === null, 2000, name)
        }
    }

    // Choices click; a new mode, a scan's retry and an opened stock knock; a
    // refresh knocks then taps.
    function test_phone_hapticsAtEachMoment() {
        const page = openPage(false)
        const phone = child(page, "pvaPhone")
        tryCompare(cardsOf(page), "count", 2)
        const cases = [
            { tag: "bucket pill", act: () => Haptics.tap(testCase, child(page, "pvaTab_bullishWeak")), heard: ["selectionClick"] },
            { tag: "sector pill", act: () => child(page, "pvaSectors").selectionClick(), heard: ["selectionClick"] },
            { tag: "strength picker", act: () => Haptics.tap(testCase, child(page, "pvaStrength")), heard: ["selectionClick"] },
            { tag: "direction", act: () => child(page, "pvaSort").trailingAction(), heard: ["selectionClick"] },
            { tag: "mode", act: () => child(page, "pvaModeRail").changeAction(false), heard: ["selectionClick", "mediumImpact"] },
            { tag: "retry a scan", act: () => child(page, "pvaScanError").retry(), heard: ["selectionClick", "mediumImpact"] },
            { tag: "open a stock", act: () => phone.openDetail(pva.value.rows.get(0) ?? stockRow({})), heard: ["mediumImpact"] },
            { tag: "pull to refresh", act: () => child(page, "pvaRefresh").show(), heard: ["mediumImpact", "lightImpact"] },
        ]
        for (const c of cases) {
            closeSheets(page)
            compare(Haptics.heard(testCase, page, c.act, c.heard, c.tag), c.heard, c.tag)
        }
        closeSheets(page)
        Haptics.tap(testCase, child(page, "pvaSort"))
        tryVerify(() => findChild(page, "scannerPicker") !== null)
        const picker = child(page, "scannerPicker")
        compare(Haptics.heard(testCase, page, () => picker.selectionClick(), ["selectionClick"], "a picked option"),
                ["selectionClick"], "a picked option")
        closeSheets(page)
        tryVerify(() => !pva.value.isScanning)
    }

    function test_phone_pickersAndSheet() {
        const page = openPage(false)
        tryCompare(cardsOf(page), "count", 2)
        const phone = child(page, "pvaPhone")
        let clicks = 0
        page.selectionClick.connect(() => clicks++)
        mouseClick(child(page, "pvaStrength"))
        tryVerify(() => findChild(testCase, "scannerPickerSheet") !== null || clicks > 0)
        verify(clicks > 0, "opening the picker clicks")

        phone.openDetail(pva.value.rows.get(0))
        tryVerify(() => findChild(page, "pvaDetailSheet") !== null)
        const sheet = child(page, "pvaDetailSheet")
        tryCompare(sheet.dialog, "opened", true)
        compare([sheet.dialog.initialSize, sheet.dialog.minSize, sheet.dialog.maxSize], [0.85, 0.5, 0.95])
        verify(sheet.dialog.snap)
        waitForRendering(sheet)
        sheet.dialog.closeWith(undefined)
        tryVerify(() => findChild(page, "pvaDetailSheet") === null)
    }

    function labelsOf(columns) {
        const out = []
        for (let i = 0; i < columns.length; ++i)
            out.push(columns[i].label)
        return out
    }

    function test_desk_framesTheBucket_withItsInspector_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(true)
            const desk = child(page, "pvaDesk")
            tryCompare(desk, "resultsState", "table")
            tryCompare(desk, "count", 2)
            tryVerify(() => findChild(page, "pvaDeskWhy") !== null)
            waitForRendering(desk)
        }
        const page = openPage(true)
        const desk = child(page, "pvaDesk")
        tryCompare(desk, "count", 2)
        tryVerify(() => findChild(page, "pvaDeskPace") !== null)
        compare(child(page, "pvaDeskPace").progressLabel, "42% of the day")
        const why = child(page, "pvaDeskWhy")
        compare(findChild(child(why, "pvaWhyToday"), "pvaWhyBarLabel").text, "Today (est.)")
        compare(child(page, "pvaDeskThreshold").selected, 1.5)
        verify(child(page, "pvaDeskSectors").visible)
        compare(desk.results.titleForCount(2), "2 stocks rose on heavy volume")
        tryVerify(() => findChild(page, "pvaRatioCell") !== null)

        page.setLive(false)
        tryVerify(() => !pva.value.isScanning && !pva.value.isLive && pva.value.hasResponse)
        tryCompare(desk, "count", 1)
        tryVerify(() => findChild(page, "pvaDeskPace") === null, 1000, "no notice for settled values")
        pva.value.setActiveBucket("bearishWeak")
        tryCompare(desk, "count", 1)
        tryVerify(() => findChild(page, "pvaWhyCallout") !== null && findChild(page, "pvaWhyCallout").body === "No trades today")
        compare(findChild(child(page, "pvaWhyToday"), "pvaWhyBarLabel").text, "Today")
        tryVerify(() => findChild(page, "pvaDeskStale") !== null && findChild(page, "pvaDeskStale").visible)
    }

    function test_desk_columnsFitTheirWidths() {
        const page = openPage(true)
        const desk = child(page, "pvaDesk")
        tryCompare(desk, "count", 2)
        const settled = ["Stock", "LTP", "Change", "Vs usual", "Vol", "Avg vol", "Vol vs prev"]
        const cases = [
            { live: false, width: 780, shown: settled },
            { live: false, width: 779, shown: ["Stock", "LTP", "Change", "Vs usual", "Vol", "Avg vol"] },
            { live: false, width: 675, shown: ["Stock", "LTP", "Change", "Vs usual", "Vol"] },
            { live: false, width: 583, shown: ["Stock", "LTP", "Change", "Vs usual"] },
            { live: false, width: 491, shown: ["Stock", "LTP", "Vs usual"] },
            { live: false, width: 411, shown: ["Stock", "Vs usual"] },
            { live: false, width: 200, shown: ["Stock", "Vs usual"] },
            { live: true, width: 884, shown: settled.concat(["Turnover"]) },
            { live: true, width: 883, shown: settled },
        ]
        for (const c of cases) {
            if (pva.value.isLive !== c.live) {
                page.setLive(c.live)
                tryVerify(() => !pva.value.isScanning && pva.value.hasResponse)
            }
            compare(labelsOf(ScanKit.fitColumns(c.width, desk.results.columns, desk.results.minFlexWidth)), c.shown,
                    (c.live ? "live" : "settled") + " at " + c.width)
        }
    }

    function test_desk_ratioCell_fillAndMark_data() {
        return [
            { tag: "no volume", ratio: 0, fill: 2 },
            { tag: "the usual volume", ratio: 1, fill: 52 / 6 },
            { tag: "six times", ratio: 6, fill: 52 },
            { tag: "past the scale", ratio: 9, fill: 52 },
        ]
    }

    Component {
        id: ratioCell
        PvaRatioCell { width: 132 }
    }

    function test_desk_ratioCell_fillAndMark(data) {
        const cell = createTemporaryObject(ratioCell, testCase,
                                           { row: stockRow({ volumeRatio: data.ratio, volumeConfirmed: data.ratio >= 6 }) })
        fuzzyCompare(child(cell, "pvaRatioCellFill").width, data.fill, 0.001)
        fuzzyCompare(child(cell, "pvaRatioCellMark").x, 52 / 6, 0.001)
        compare(child(cell, "pvaRatioCellConfirmed").visible, data.ratio >= 6)
    }

    function test_desk_sortKeyNotListed_showsTheFirstKey() {
        const page = openPage(true)
        tryCompare(child(page, "pvaDesk"), "count", 2)
        pva.value.setSort("turnover")
        tryVerify(() => !pva.value.isScanning)
        compare(child(page, "pvaDeskSort").selected, "volumeRatio")
        compare(pva.value.sort, "turnover")
        pva.value.setVolMultiplier(1.75)
        compare(child(page, "pvaDeskThreshold").selected, 1.5)
        pva.value.setVolMultiplier(2.6)
        compare(child(page, "pvaDeskThreshold").selected, 3.0)
        tryVerify(() => !pva.value.isScanning)
    }
}
