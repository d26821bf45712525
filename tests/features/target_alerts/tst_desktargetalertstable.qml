import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Desk
import Tessaron.TargetAlerts

// The desktop target alerts table's columns by its width.
TestCase {
    id: testCase
    name: "DeskTargetAlertsTable"
    when: windowShown
    visible: true
    width: 1400
    height: 400

    Component {
        id: tableComponent
        DeskTargetAlertsTable { height: 300 }
    }

    function test_columnsFollowTheWidth_data() {
        return [
            { tag: "739", width: 739, labels: ["Stock", "", "Levels", "LTP", "Distance", "On"] },
            { tag: "740", width: 740, labels: ["Stock", "", "Levels", "LTP", "Change", "Distance", "On"] },
            { tag: "820", width: 820, labels: ["Stock", "", "Levels", "LTP", "Change", "Distance", "On", ""] },
            { tag: "860", width: 860, labels: ["Stock", "Type", "Levels", "LTP", "Change", "Distance", "On", ""] },
            { tag: "1000", width: 1000, labels: ["Stock", "Type", "Levels", "LTP", "Change", "Distance", "Hit", "On", ""] },
            { tag: "1080", width: 1080, labels: ["Stock", "Type", "Levels", "LTP", "Change", "Next level", "Distance", "Hit", "On", ""] },
        ]
    }
    function test_columnsFollowTheWidth(data) {
        const table = createTemporaryObject(tableComponent, testCase, { width: data.width })
        const columns = table.columnList()
        compare(columns.map(c => c.label), data.labels)
        compare(table.columnCount, data.labels.length, "the table's key follows the column set")
        compare(columns[table.distanceIndex].label, "Distance", "the first sort is on Distance")
        compare(columns[1].width, data.width >= 860 ? 92 : 30)
        compare(columns[3].width, 88)
    }

    // Each breakpoint crossed starts the table again on Distance, ascending,
    // the type word's included; a resize within one set keeps the sort.
    function test_breakpointsResetTheSort_data() {
        return [
            { tag: "740", from: 760, to: 739 }, { tag: "820", from: 800, to: 830 },
            { tag: "860", from: 850, to: 870 }, { tag: "1000", from: 1010, to: 990 },
            { tag: "1080", from: 1070, to: 1090 }, { tag: "within", from: 1100, to: 1150, keeps: true },
        ]
    }
    function test_breakpointsResetTheSort(data) {
        const box = createTemporaryObject(tableComponent, testCase, { width: data.from })
        wait(30) // the table of the first width is in place
        const table = findChild(box, "deskAlertsTable")
        table.rows.tapHeader(0)
        compare(table.sortColumn, 0, "sorted by stock")
        box.width = data.to
        if (data.keeps) {
            wait(30)
            compare(findChild(box, "deskAlertsTable").sortColumn, 0)
            return
        }
        tryVerify(() => {
            const shown = findChild(box, "deskAlertsTable")
            return shown !== null && shown !== table && shown.sortColumn === box.distanceIndex
        }, 1000, "on Distance again")
        compare(findChild(box, "deskAlertsTable").ascending, true)
        compare(box.columnList()[box.distanceIndex].label, "Distance")
    }

    function test_wideTablesWidenTheFigures() {
        const table = createTemporaryObject(tableComponent, testCase, { width: 1200 })
        const ltp = table.columnList().find(c => c.label === "LTP")
        compare(ltp.width, 104)
    }
}
