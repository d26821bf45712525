import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.PriceVolume
import Tessaron.Kit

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
              today: "3.00L", avg: "1.00L", todayShare: 1, avgShare: 1 / 3, confirmed: "Yes" },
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
}
