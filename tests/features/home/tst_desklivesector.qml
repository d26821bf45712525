import QtQuick
import QtTest
import Tessaron.DeskFrame

// The live sector route's desktop body over the test setup's market: NEPSE
// first, four boards from the stock list, the inspector from 1430.
TestCase {
    id: testCase
    name: "DeskLiveSectorPage"
    when: windowShown
    visible: true
    width: 1500
    height: 900

    Component {
        id: scoped
        DeskScope {
            property alias loader: loader
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function open(desktop, width) {
        const scope = createTemporaryObject(scoped, testCase, {width: width, height: 900, active: desktop})
        scope.loader.setSource(pages.url("LiveNepseSectorPage"), {})
        tryCompare(scope.loader, "status", Loader.Ready)
        return scope.loader.item
    }

    function test_phoneKeepsThePhonePage() {
        const phone = open(false, 412)
        compare(findChild(phone, "deskLiveSectorLoader").active, false)
        compare(findChild(phone, "deskLiveSectorPage"), null)
    }

    // The phone's chips and tabs only hide on the desktop: they are not built there.
    function test_onlyThePhoneBuildsThePhoneBody() {
        const desk = open(true, 1500)
        tryCompare(findChild(desk, "sectorPageModel"), "status", "success")
        compare(findChild(desk, "sectorPhoneBody").active, false)
        compare(findChild(desk, "chipStrip"), null)
        const phone = open(false, 412)
        tryCompare(findChild(phone, "sectorPageModel"), "status", "success")
        verify(findChild(phone, "chipStrip"), "the phone's body")
    }

    function test_inspectorFrom1430_data() {
        return [{tag: "1429", width: 1429, inspector: false}, {tag: "1430", width: 1430, inspector: true}]
    }

    function test_inspectorFrom1430(data) {
        const desk = findChild(open(true, data.width), "deskLiveSectorPage")
        verify(desk)
        const model = findChild(desk, "deskSectorModel")
        tryVerify(() => findChild(desk, "deskSectorTable2") !== null, 3000, "the turnover board fills")
        const leaders = findChild(desk, "deskSectorTable2")
        tryVerify(() => leaders.table.rows.count > 0)
        // The first row of the boards in the order gainers, losers, turnover, volume.
        let first = ""
        for (const board of [0, 1, 2, 3]) {
            const table = findChild(desk, "deskSectorTable" + board)
            if (first === "" && table && table.table.rows.count > 0)
                first = table.table.rows.rowAt(0).symbol
        }
        compare(findChild(desk, "deskSectorName").text, "NEPSE")
        compare(model.inspector, data.inspector)
        compare(typeof leaders.previewAction === "function", !data.inspector)
        if (data.inspector) {
            compare(model.shownSymbol, first, "the boards' first stock without a click")
            tryVerify(() => findChild(desk, "deskSectorInspector") !== null)
        } else {
            compare(model.shownSymbol, "")
        }
        for (const board of [1, 2, 3])
            verify(findChild(desk, "deskSectorBoard" + board).visible, "the grid of four")
        verify(findChild(desk, "deskSectorEntry_NEPSE"), "the NEPSE entry")
        verify(findChild(desk, "deskSectorEntry_NEPSE").selected)
        // Index names come from the server: never read as markup.
        compare(findChild(findChild(desk, "deskSectorEntry_NEPSE"), "paneItemLabel").textFormat, Text.PlainText)
    }

    // The sector list is one stop that rings the chosen sector.
    function test_sectorListIsOneStop() {
        const desk = findChild(open(true, 1430), "deskLiveSectorPage")
        const list = findChild(desk, "deskSectorEntries")
        tryVerify(() => list.count > 0, 3000, "the sectors are listed")
        compare([list.Accessible.role, list.Accessible.name], [Accessible.List, "Sectors"])
        const entry = findChild(findChild(desk, "deskSectorEntry_NEPSE"), "paneItemHover")
        verify(!entry.activeFocusOnTab, "an entry is no stop of its own")
        compare(entry.Accessible.role, Accessible.ListItem)
        list.forceActiveFocus(Qt.TabFocusReason)
        verify(entry.ringShown, "the ring is on the chosen sector")
    }

    function test_narrowBoardsShowOneWithTabs() {
        const desk = findChild(open(true, 1000), "deskLiveSectorPage")
        const boards = findChild(desk, "deskSectorBoards")
        tryVerify(() => boards.width > 0 && boards.width < 760)
        const tabs = findChild(desk, "deskSectorTabs")
        verify(tabs)
        tabs.changeAction(2)
        compare(desk.tabBoard, 2)
        compare(tabs.selectedIndex, 2)
        tryVerify(() => findChild(desk, "deskSectorTable2") !== null, 3000)
        verify(findChild(desk, "deskSectorTable2").table.rows.count > 0, "the turnover leaders")
        verify(kitRenders.save(desk, "DeskLiveSectorPage-narrow"))
    }
}
