import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.PriceVolume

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
