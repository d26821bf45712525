import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskMarket

// The stock columns' number cells and change pills, made in C++, draw as
// their columns' QML cells would for the same row: after a tick, a theme
// switch and a new unit.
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
        return {symbol: symbol, companyName: symbol + " Ltd", ltp: ltp, change: change,
            changePercent: 100 * change / (ltp - change),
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
            if (!cell || box.position < 0 || !box.column.cellMaker || box.column.cellMaker.strong === undefined)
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

        // A tick: prices move, a rise turns to a fall, a volume gets large.
        stocks.setProperty(0, "change", -0.5)
        stocks.setProperty(0, "ltp", 1221.75)
        stocks.setProperty(2, "change", 7)
        stocks.setProperty(2, "volume", 98765432)
        stocks.setProperty(1, "trades", 1205)
        waitForRendering(table)
        compareCells(table, "tick")
        compare(boxesUnder(table, []).find(b => b.custom && b.custom.row.symbol === "UP"
            && b.column.label === "Ch").custom.text, "-0.50")

        theme.value.setThemeMode(darkMode)
        waitForRendering(table)
        compareCells(table, "dark")
    }

    // The same columns with their QML cells only.
    DeskStockColumnKit {
        id: qmlKit
        fields: [0, 1, 3, 2]
        widths: [0, 80, 70, 70]
    }
    DeskStockColumnKit {
        id: pillKit
        fields: [0, 1, 3, 2]
        widths: [0, 80, 70, 70]
    }

    Component {
        id: pillTableComponent
        DeskMarketTable {
            property DeskStockColumnKit kit
            width: 400
            height: 32 + 40 * 4
            model: stocks
            columns: kit.columns
        }
    }
    function pillTable(kit, pillWidth) {
        kit.widths = [0, 80, pillWidth, 70]
        return createTemporaryObject(pillTableComponent, testCase, {kit: kit})
    }
    function pillOf(table, symbol) {
        return boxesUnder(table, []).find(b => b.custom && b.position >= 0 && b.custom.row.symbol === symbol
            && b.column.label === "Ch %").custom
    }
    // Both tables drawn alike, pixel for pixel, and each pill's box and figure
    // where the QML cell has them.
    function comparePills(made, drawn, tag) {
        made.visible = true
        drawn.visible = false
        waitForRendering(made)
        const madePicture = grabImage(made)
        made.visible = false
        drawn.visible = true
        waitForRendering(drawn)
        const drawnPicture = grabImage(drawn)
        for (const symbol of ["UP", "DOWN", "FLAT"]) {
            const cell = pillOf(made, symbol)
            const pill = pillOf(drawn, symbol).children[0]
            const box = findChild(cell, "changePillBox")
            const label = findChild(cell, "changePillText")
            const qmlBox = findChild(pill, "changePillBox")
            const qmlLabel = findChild(pill, "changePillText")
            const at = tag + " " + symbol + ": "
            compare(cell.text, qmlLabel.text, at + "text")
            compare(label.text, qmlLabel.text, at + "drawn text")
            compare(cell.children[0].Accessible.name, pill.Accessible.name, at + "accessible name")
            compare(label.color, qmlLabel.color, at + "colour")
            compare(box.color, qmlBox.color, at + "tint")
            compare(box.scale, qmlBox.scale, at + "scale")
            compare(label.font.pixelSize, qmlLabel.font.pixelSize, at + "size")
            compare(label.font.weight, qmlLabel.font.weight, at + "weight")
            // Within their cell boxes (a DeskCellBox each).
            compare(box.mapToItem(cell.parent, 0, 0), qmlBox.mapToItem(pill.parent.parent, 0, 0), at + "box place")
            compare(Qt.size(box.width, box.height), Qt.size(qmlBox.width, qmlBox.height), at + "box size")
            compare(label.mapToItem(cell.parent, 0, 0), qmlLabel.mapToItem(pill.parent.parent, 0, 0), at + "figure place")
        }
        verify(drawnPicture.equals(madePicture), tag + ": the tables draw alike")
    }

    function test_changePillsDrawAsTheColumnsCell_data() {
        return [{tag: "roomy", width: 90}, {tag: "shrunk", width: 44}]
    }
    function test_changePillsDrawAsTheColumnsCell(data) {
        for (let i = 0; i < qmlKit.all.length; ++i)
            qmlKit.all[i].cellMaker = null
        const made = pillTable(pillKit, data.width)
        let drawn = pillTable(qmlKit, data.width)
        verify(pillOf(made, "UP").text !== undefined && pillOf(drawn, "UP").text === undefined, "one C++, one QML")
        comparePills(made, drawn, "first")
        compare(pillOf(made, "DOWN").text, "-3.83%")
        compare(pillOf(made, "FLAT").text, "0.00%")
        compare(findChild(pillOf(made, "DOWN"), "changePillBox").scale < 1, data.width < 50, "shrunk in a narrow box")

        // A tick: a rise turns to a fall, a fall to no change.
        stocks.setProperty(0, "changePercent", -2.5)
        stocks.setProperty(1, "changePercent", 0)
        stocks.setProperty(2, "changePercent", 12.75)
        comparePills(made, drawn, "tick")

        // The stock cell, handed rows only when its fields move, follows a new name.
        const stockCell = () => boxesUnder(made, []).find(b => b.custom && b.position >= 0
            && b.custom.row.symbol === "DOWN" && b.column.label === "Stock").custom
        compare(stockCell().shownTooltip, "DOWN Ltd")
        stocks.setProperty(1, "companyName", "Down Holdings")
        compare(stockCell().shownTooltip, "Down Holdings")

        // The C++ pills restyle; the QML ones are made afresh in the dark.
        theme.value.setThemeMode(darkMode)
        drawn.destroy()
        drawn = pillTable(qmlKit, data.width)
        comparePills(made, drawn, "dark")
    }
}
