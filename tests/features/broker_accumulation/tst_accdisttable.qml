import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.BrokerAccumulation
import Tessaron.AccumulationTesting

// The table over many rows: rows reused while scrolling show their own entry.
TestCase {
    id: testCase
    name: "AccDistTable"
    when: windowShown
    visible: true
    width: 800
    height: 600

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: tableComponent
        AccDistTable {
            width: testCase.width
            height: testCase.height
            headers: ["BROKER", "ACC. QNT", "ACC. AMT", "ACC. %", "AVG. RATE", "BUY QNT", "BUY AMT", "SELL QNT",
                "SELL AMT"]
            widths: [70, 75, 80, 70, 80, 75, 80, 75, 80]
            looks: ["primary bold", "gain medium", "gain medium", "primary bold", "primary medium",
                "secondary bold", "secondary bold", "secondary bold", "secondary bold"]
            alignments: ["left", "right", "right", "right", "right", "right", "right", "right", "right"]
        }
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function cellTexts(table, row) {
        const texts = []
        for (let column = 0; column < 2; ++column) {
            const cell = findChild(table, "cell-" + row + "-" + column)
            texts.push(cell ? cell.text : null)
        }
        return texts
    }

    function test_scrolledRowsShowTheirOwnEntries_data() {
        return [{tag: "light", mode: lightMode}, {tag: "dark", mode: darkMode}]
    }

    function test_scrolledRowsShowTheirOwnEntries(data) {
        theme.value.setThemeMode(data.mode)
        const table = createTemporaryObject(tableComponent, testCase, {model: AccDistTableFixture.rows(400)})
        const frozen = findChild(table, "frozenColumn")
        tryVerify(() => frozen.count === 400)
        for (const target of [3000, 9000, frozen.contentHeight - frozen.height]) {
            frozen.contentY = target
            waitForRendering(table)
            const first = Math.ceil(target / table.rowHeight) + 1
            tryVerify(() => findChild(table, "symbol-" + first) !== null, 2000)
            compare(findChild(table, "symbol-" + first).text, "S" + first)
            // The broker, and the kept shares (1000 + row bought, row sold).
            compare(cellTexts(table, first), ["Broker " + first, "1.0 K"])
        }
    }
}
