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

    function test_wideTablesWidenTheFigures() {
        const table = createTemporaryObject(tableComponent, testCase, { width: 1200 })
        const ltp = table.columnList().find(c => c.label === "LTP")
        compare(ltp.width, 104)
    }
}
