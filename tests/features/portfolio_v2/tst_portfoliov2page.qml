import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PortfolioV2
import Tessaron.SnackBar
import Tessaron.DeskFrame
import Tessaron.PortfolioViewsTesting

// The segmented page as "/portfolio-v2" opens it, over a canned classic store
// (pv2fixture.h): segments, filter, the empty states' notices and the
// switcher sheet.
TestCase {
    id: testCase
    name: "PortfolioV2Page"
    when: windowShown
    width: 412
    height: 900

    Component {
        id: scoped
        DeskScope {
            property alias loader: loader
            availableWidth: width
            active: false
            Loader { id: loader; anchors.fill: parent; source: pages.url("PortfolioV2Page") }
        }
    }

    function openPage(scenario) {
        ViewsFixture.reset(scenario)
        const scope = createTemporaryObject(scoped, testCase.parent, { width: 412, height: 900 })
        tryCompare(scope.loader, "status", Loader.Ready)
        return scope.loader.item
    }
    function shown(root, name) {
        const item = findChild(root, name)
        return item !== null && item.visible
    }
    function overlayItem(name) {
        let item = null
        tryVerify(() => (item = findChild(T.Overlay.overlay, name)) !== null, 3000, name + " opens")
        return item
    }
    // A sheet once it stands still.
    function openedSheet(name) {
        const sheet = overlayItem(name)
        tryVerify(() => sheet.dialog && sheet.dialog.opened, 3000, name + " settles")
        waitForRendering(sheet)
        return sheet
    }
    function cleanup() {
        const sheet = findChild(T.Overlay.overlay, "pv3SheetHost")
        if (sheet)
            sheet.closeWith(undefined)
        tryVerify(() => findChild(T.Overlay.overlay, "pv3SheetHost") === null, 3000)
    }
    // The choices outlive the page: each test starts from Summary, All, list.
    function resetChoices(page) {
        tryVerify(() => page.segments !== null, 3000)
        page.segments.setSegment(0)
        page.segments.setFilter(0)
        if (page.segments.grid)
            page.segments.toggleLayout()
    }

    Component {
        id: headerComponent
        Pv2SummaryHeader { width: 380; hero: ({ value: 0, valueText: "Rs 0.00" }) }
    }

    // The hero's value runs to its figure, but with motion reduced it stands
    // at the figure from the first frame it has one.
    function test_heroValueStandsAtItsFigureWithMotionReduced_data() {
        return [
            { tag: "motion reduced", reduced: true, counts: false },
            { tag: "motion on", reduced: false, counts: true },
        ]
    }
    function test_heroValueStandsAtItsFigureWithMotionReduced(data) {
        const was = ReducedMotion.enabled
        ReducedMotion.enabled = data.reduced
        try {
            const header = createTemporaryObject(headerComponent, testCase)
            const value = findChild(header, "heroValue")
            header.hero = { value: 42770, valueText: "Rs 42,770.00" }
            compare(value.text === "Rs 42,770.00", !data.counts)
            tryCompare(value, "text", "Rs 42,770.00", 3000)
        } finally {
            ReducedMotion.enabled = was
        }
    }

    function test_segmentsSplitTheHoldings() {
        const page = openPage("holdings")
        resetChoices(page)
        tryVerify(() => shown(page, "pv2Holding_NABIL") && shown(page, "pv2Holding_HIDCL"), 5000)
        verify(findChild(page, "summary-NABIL") !== null, "keyed by segment and symbol")
        verify(!shown(page, "pv2SegmentStrip"), "no strip on Summary")
        compare(findChild(findChild(page, "pv2Holding_NABIL"), "pnlText").text, "+Rs 855.00")

        const cases = [
            { segment: 1, shown: ["HIDCL"], hidden: ["NABIL"], pnl: "-Rs 560.63", percent: "-5.61%", strip: true },
            { segment: 2, shown: ["NABIL"], hidden: ["HIDCL"], pnl: "+Rs 855.00", percent: "+7.77%", strip: true },
            { segment: 3, shown: ["HIDCL"], hidden: ["NABIL"], pnl: "+Rs 843.61", percent: "+0.00%", strip: true },
        ]
        for (const c of cases) {
            findChild(page, "pv2Segments").valueSelected(c.segment)
            for (const s of c.shown)
                tryVerify(() => shown(page, "pv2Holding_" + s), 3000, s + " in segment " + c.segment)
            for (const s of c.hidden)
                tryVerify(() => !shown(page, "pv2Holding_" + s), 3000, s + " not in segment " + c.segment)
            const card = findChild(page, "pv2Holding_" + c.shown[0])
            compare(findChild(card, "pnlText").text, c.pnl)
            compare(findChild(card, "percentText").text, c.percent)
            compare(shown(page, "pv2SegmentStrip"), c.strip)
        }

        // The IPO segment at a loss: no gainers, then the grid.
        findChild(page, "pv2Segments").valueSelected(1)
        const gainers = findChild(page, "pv2Filter_Gainers")
        mouseClick(gainers)
        tryVerify(() => shown(page, "pv2NoMatch"), 3000)
        compare(findChild(findChild(page, "pv2NoMatch"), "pv2MessageText").text, "No gainers in this segment")
        mouseClick(findChild(page, "pv2Filter_All"))
        mouseClick(findChild(page, "pv2LayoutToggle"))
        tryVerify(() => shown(page, "pv2Tile_HIDCL"), 3000)
        compare(findChild(findChild(page, "pv2Tile_HIDCL"), "tileInitial").text, "H")
        verify(findChild(page, "ipo-grid-HIDCL") !== null)

        // Mutual funds: the placeholder instead of holdings.
        findChild(page, "pv2Segments").valueSelected(4)
        tryVerify(() => shown(page, "pv2MutualFundsPlaceholder"), 3000)
        verify(!shown(page, "pv2SegmentHoldings"))
    }

    function test_everyAddActionIsComingNext_data() {
        return [
            { tag: "import", button: "emptyImport", word: "Import" },
            { tag: "manual", button: "emptyAdd", word: "Add transaction" },
            { tag: "meroshare", button: "emptyMeroshare", word: "MeroShare pull" },
            { tag: "tour", button: "emptyTour", word: "Tutorial" },
        ]
    }
    function test_everyAddActionIsComingNext(data) {
        for (const scenario of ["empty", "none"]) {
            const page = openPage(scenario)
            tryVerify(() => shown(page, "pv2EmptyState"), 5000, scenario)
            if (scenario === "none")
                verify(shown(page, "pv2View_no-portfolio"))
            const button = findChild(findChild(page, "pv2EmptyState"), data.button)
            waitForRendering(page)
            mouseClick(button)
            compare(page.lastNotice, data.word + " — coming next", scenario)
        }
    }

    function test_menuRowsAreComingNext() {
        const page = openPage("holdings")
        resetChoices(page)
        tryVerify(() => shown(page, "pv2More"), 5000)
        mouseClick(findChild(page, "pv2More"))
        const row = overlayItem("pv2Menu_Tutorial")
        waitForRendering(row)
        mouseClick(row)
        tryCompare(page, "lastNotice", "Tutorial — coming next")
        // A short notice: a second on screen, not the usual four.
        compare(SnackBar.bar.message, "Tutorial — coming next")
        tryVerify(() => !SnackBar.bar.showing, 2500, "gone after a second")
    }

    function test_switcherSelectsCreatesAndRenames() {
        const page = openPage("holdings")
        resetChoices(page)
        tryVerify(() => shown(page, "pv2SwitcherChip"), 5000)
        tryCompare(findChild(page, "pv2ChipName"), "text", "Long Term")
        mouseClick(findChild(page, "pv2SwitcherChip"))
        const sheet = openedSheet("pv2PortfolioSwitcherSheet")
        tryVerify(() => findChild(sheet, "pv2PortfolioRow_p1") !== null, 3000)
        verify(!findChild(sheet, "pv2RowMenu_main").visible, "the selected row has no menu")
        verify(findChild(sheet, "pv2SelectedMark").visible)
        verify(findChild(sheet, "pv2RowMenu_p1").visible)

        // Create: the name is capitalised by word; blank names do nothing.
        mouseClick(findChild(sheet, "pv2NewPortfolio"))
        const field = overlayItem("pv2CreateName")
        field.text = "   "
        findChild(sheet, "pv2CreateSubmit").clicked()
        compare(ViewsFixture.written, [])
        field.forceActiveFocus()
        field.text = ""
        keyClick(Qt.Key_G); keyClick(Qt.Key_R); keyClick(Qt.Key_O); keyClick(Qt.Key_W)
        keyClick(Qt.Key_Space); keyClick(Qt.Key_F); keyClick(Qt.Key_U); keyClick(Qt.Key_N); keyClick(Qt.Key_D)
        compare(field.text, "Grow Fund")
        // The keyboard's submit sends the form.
        field.accepted()
        tryCompare(ViewsFixture, "written", ["create Grow Fund"])
        tryVerify(() => findChild(sheet, "pv2CreateForm") === null, 3000, "the form closes after a create")

        // Rename: trimmed, and the same name writes nothing.
        const rename = findChild(sheet, "pv2RenameDialog")
        const rows = [{ text: "  Swing Trades  ", written: "rename p1 Swing Trades" }, { text: "Trading 1", written: null }]
        for (const r of rows) {
            rename.row = { id: "p1", name: "Trading 1" }
            rename.open()
            tryCompare(rename, "opened", true)
            findChild(rename.contentItem, "pv2RenameField").text = r.text
            rename.accept()
            tryCompare(rename, "visible", false)
        }
        tryCompare(ViewsFixture, "written", ["create Grow Fund", "rename p1 Swing Trades"])

        // Choosing another row selects it and closes the sheet.
        mouseClick(findChild(sheet, "pv2PortfolioRow_p1"))
        tryVerify(() => findChild(T.Overlay.overlay, "pv2PortfolioSwitcherSheet") === null, 3000)
        tryCompare(findChild(page, "pv2ChipName"), "text", "Trading 1")
    }

    function test_tenPortfoliosReachTheLimit() {
        const page = openPage("ten")
        tryVerify(() => shown(page, "pv2SwitcherChip"), 5000)
        mouseClick(findChild(page, "pv2SwitcherChip"))
        const sheet = openedSheet("pv2PortfolioSwitcherSheet")
        tryCompare(findChild(sheet, "pv2NewPortfolioLabel"), "text", "Portfolio limit reached")
        mouseClick(findChild(sheet, "pv2NewPortfolio"))
        wait(50)
        compare(findChild(sheet, "pv2CreateForm"), null)
    }

    function test_deleteAsksFirst() {
        const page = openPage("holdings")
        tryVerify(() => shown(page, "pv2SwitcherChip"), 5000)
        mouseClick(findChild(page, "pv2SwitcherChip"))
        const sheet = openedSheet("pv2PortfolioSwitcherSheet")
        tryVerify(() => findChild(sheet, "pv2PortfolioRow_p1") !== null, 3000)
        const dialog = findChild(sheet, "pv2DeleteDialog")
        dialog.row = { id: "p1", name: "Trading 1" }
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Delete \"Trading 1\"?")
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(ViewsFixture.written, [])
        dialog.open()
        tryCompare(dialog, "opened", true)
        dialog.accept()
        tryCompare(ViewsFixture, "written", ["delete p1"])
    }
}
