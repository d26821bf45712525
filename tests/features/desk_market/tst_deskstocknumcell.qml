import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskMarket

// The stock columns' number cells, made in C++, draw as their columns' QML
// cells would for the same row: after a tick, a theme switch and a new unit.
TestCase {
    id: testCase
    name: "DeskStockNumCell"
    when: windowShown
    visible: true
    width: 900
    height: 400

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    ListModel { id: stocks }

    DeskStockColumnKit {
        id: kit
        // Stock, LTP, Ch, Open, High, Low, Prev close, Vol, Turnover, Trades
        fields: [0, 1, 2, 4, 5, 6, 7, 8, 9, 10]
        widths: [0, 80, 70, 70, 70, 70, 80, 70, 80, 60]
    }

    Component {
        id: tableComponent
        DeskMarketTable {
            width: 900
            height: 32 + 40 * 6
            model: stocks
            columns: kit.columns
        }
    }

    function stock(symbol, ltp, change, volume, turnover, trades) {
        return {symbol: symbol, companyName: symbol + " Ltd", ltp: ltp, change: change, changePercent: 0,
            openPrice: ltp - 1, highPrice: ltp + 2.5, lowPrice: ltp - 3.25, previousClose: ltp - change,
            volume: volume, turnover: turnover, trades: trades}
    }

    function init() {
        theme.value.setThemeMode(lightMode)
        stocks.clear()
        stocks.append(stock("UP", 1234.5, 12.25, 950, 1172775, 31))
        stocks.append(stock("DOWN", 88, -3.5, 1250000, 110000000, 1204))
        // Reads 0.00: drawn as no change.
        stocks.append(stock("FLAT", 410.1, 0.004, 0, 0, 0))
    }

    function boxesUnder(item, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.custom !== undefined && child.column !== undefined)
                found.push(child)
            else
                boxesUnder(child, found)
        }
        return found
    }

    // Every number cell against the QML cell of its column for its row.
    function compareCells(table, tag) {
        let compared = 0
        for (const box of boxesUnder(table, [])) {
            const cell = box.custom
            if (!cell || box.position < 0 || !box.column.cellMaker)
                continue
            const made = cell.children[0]
            const drawn = box.column.cell.createObject(testCase, {row: cell.row, width: cell.width})
            const label = drawn.label
            const at = tag + " " + cell.row.symbol + " " + box.column.label + ": "
            compare(cell.text, label.text, at + "text")
            compare(made.text, label.text, at + "drawn text")
            compare(made.color, label.color, at + "colour")
            compare(made.font.family, label.font.family, at + "family")
            compare(made.font.pixelSize, label.font.pixelSize, at + "size")
            compare(made.font.weight, label.font.weight, at + "weight")
            compare(made.lineHeightMode, label.lineHeightMode, at + "line height mode")
            compare(made.lineHeight, label.lineHeight, at + "line height")
            compare(made.horizontalAlignment, label.horizontalAlignment, at + "alignment")
            compare(made.elide, label.elide, at + "elide")
            compare(made.textFormat, label.textFormat, at + "format")
            compare(cell.implicitHeight, drawn.implicitHeight, at + "height")
            compare(made.width, cell.width, at + "text width")
            drawn.destroy()
            ++compared
        }
        verify(compared >= 3 * 9, tag + ": " + compared + " cells compared")
    }

    function test_drawsAsTheColumnsCell() {
        const table = createTemporaryObject(tableComponent, testCase)
        waitForRendering(table)
        compareCells(table, "first")
        const volumeUnit = kit.all[8].unit

        // A tick: prices move, a rise turns to a fall, a volume gets large.
        stocks.setProperty(0, "change", -0.5)
        stocks.setProperty(0, "ltp", 1221.75)
        stocks.setProperty(2, "change", 7)
        stocks.setProperty(2, "volume", 98765432)
        stocks.setProperty(1, "trades", 1205)
        waitForRendering(table)
        compareCells(table, "tick")
        verify(kit.all[8].unit !== volumeUnit, "the volumes take a new unit: " + volumeUnit)
        compare(boxesUnder(table, []).find(b => b.custom && b.custom.row.symbol === "UP"
            && b.column.label === "Ch").custom.text, "-0.50")

        theme.value.setThemeMode(darkMode)
        waitForRendering(table)
        compareCells(table, "dark")
    }
}
