import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.SmartMoney

// The smart-money frame over plain rows: the header while loading, the
// search, and which row the inspector shows on wide and narrow frames.
TestCase {
    id: testCase
    name: "SmToolPage"
    when: windowShown
    visible: true
    width: 1300
    height: 800

    ListModel {
        id: brokers
        ListElement { symbol: "NABIL"; brokerId: "58"; brokerName: "Naasa Securities" }
        ListElement { symbol: "NICA"; brokerId: "101"; brokerName: "Sunrise Capital" }
        ListElement { symbol: "HIDCL"; brokerId: "5"; brokerName: "Market Capital" }
    }

    Component {
        id: frameComponent
        SmToolPage {
            title: "Test Tool"
            rows: brokers
            keyRole: "symbol"
            searchRoles: ["brokerId", "brokerName"]
            searchHint: "Broker"
            countLabel: (shown, all) => shown + " of " + all
            emptyText: "0 brokers"
            columnsFor: w => [symbolColumn, nameColumn]
            DeskColumn { id: symbolColumn; label: "Stock"; flex: 1; role: "symbol"; sortRole: "symbol" }
            DeskColumn { id: nameColumn; label: "Broker"; flex: 2; role: "brokerName"; sortRole: "brokerName" }
        }
    }

    function frameOf(width, loading) {
        const frame = createTemporaryObject(frameComponent, testCase, { width: width, height: 800, loading: loading })
        verify(frame !== null)
        return frame
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function test_whileLoading_theHeaderSaysSo_andTheSearchIsReadOnly() {
        const frame = frameOf(1300, true)
        compare(child(frame, "smToolHeader").title, "Loading")
        verify(child(frame, "smToolSearch").readOnly)
        compare(frame.selectedRow, null)
        frame.loading = false
        compare(child(frame, "smToolHeader").title, "3 of 3")
        verify(!child(frame, "smToolSearch").readOnly)
    }

    function test_anError_emptiesTheHeader_andShowsNoInspector() {
        const frame = frameOf(1300, false)
        frame.error = "Server error"
        compare(child(frame, "smToolHeader").title, "")
        compare(frame.selectedRow, null)
        verify(child(frame, "smToolError").visible)
    }

    function test_search_data() {
        return [
            { tag: "spaces only", query: "   ", count: 3, empty: "" },
            { tag: "part of a member code", query: "10", count: 1, empty: "" },
            { tag: "a name, ignoring case", query: " CAPITAL", count: 2, empty: "" },
            { tag: "no match", query: " zzz ", count: 0, empty: "No match for \"zzz\"" },
        ]
    }
    function test_search(data) {
        const frame = frameOf(1300, false)
        frame.shownRows.query = data.query
        compare(frame.shownRows.count, data.count)
        compare(child(frame, "smToolHeader").title, data.count + " of 3")
        if (data.empty.length > 0) {
            const empty = findChild(frame, "smToolEmpty")
            tryVerify(() => findChild(frame, "smToolEmpty") !== null && findChild(frame, "smToolEmpty").visible, 2000)
            compare(findChild(frame, "smToolEmpty").title, data.empty)
        }
    }

    function test_wide_showsTheFirstRow_followsTheSearch_andKeepsAClickedRow() {
        const frame = frameOf(1300, false)
        compare(frame.selectedRow.symbol, "NABIL", "from 1180 px the first row shows without a click")
        frame.shownRows.query = "sunrise"
        compare(frame.selectedRow.symbol, "NICA", "the first matching row when nothing was clicked")
        frame.shownRows.query = ""
        // A new initial sort column sorts the table afresh by it; the
        // inspector still shows the view's first row.
        frame.initialSort = "Broker"
        tryVerify(() => frame.table !== null && frame.table.rows.count === 3 && frame.table.rows.rowAt(0).symbol === "NICA", 2000)
        compare(frame.selectedRow.symbol, "NABIL", "the first row of the view's order")
        frame.select({ symbol: "HIDCL" })
        frame.shownRows.query = "sunrise"
        compare(frame.selectedRow.symbol, "HIDCL", "a clicked row the search hides stays")
        compare(frame.selectedKey, "HIDCL")
    }

    function test_narrow_selectsNothingUntilAClick() {
        const frame = frameOf(900, false)
        compare(frame.selectedRow, null)
        frame.select({ symbol: "NICA" })
        compare(frame.selectedRow.symbol, "NICA")
    }
}
