import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Core
import Tessaron.Desk
import Tessaron.MarketInfo

// The sector heatmap page's index card: its tint by the move, its lines,
// and which cards open a sector.
TestCase {
    id: testCase
    name: "DeskIndexTile"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component { id: tileOf; DeskIndexTile { width: 260 } }

    function row(over) {
        const base = { symbol: "1:Banking SubIndex", id: 1, index: "Banking SubIndex", name: "Banking",
                       currentValue: 1500, change: -22.5, percent: -1.5, turnover: 0, volume: 0, transactions: 0,
                       opens: true, sector: true }
        return Object.assign(base, over)
    }

    function tint(percent, change) {
        const a = Math.min(Math.abs(percent) / 3, 1)
        const tone = DeskPalette.tones.change(change !== 0 ? percent : 0)
        return Qt.tint(DeskPalette.surface, Qt.rgba(tone.r, tone.g, tone.b,
                       DeskPalette.isDark ? 0.32 * a + 0.05 : 0.24 * a + 0.04))
    }

    function test_tintFollowsTheMove_data() {
        return [
            { tag: "half a loss", percent: -1.5, change: -22.5 },
            { tag: "full loss", percent: -4, change: -60 },
            { tag: "a gain", percent: 0.75, change: 11 },
        ]
    }

    function test_tintFollowsTheMove(data) {
        const tile = createTemporaryObject(tileOf, testCase, { row: row({ percent: data.percent, change: data.change }) })
        verify(tile)
        compare(String(tile.resting), String(tint(data.percent, data.change)))
    }

    function test_noChangeKeepsThePlainPanelEvenWithAPercent() {
        const tile = createTemporaryObject(tileOf, testCase, { row: row({ percent: 2.5, change: 0 }) })
        compare(String(tile.resting), String(DeskPalette.surface))
        verify(!tile.tinted)
    }

    function test_onlyASectorWithAnIdOpens_data() {
        return [
            { tag: "sector", over: {}, opens: true },
            { tag: "index", over: { opens: false, sector: false }, opens: false },
            { tag: "sector of id 0", over: { id: 0, opens: false }, opens: false },
        ]
    }

    function test_onlyASectorWithAnIdOpens(data) {
        let opened = null
        const tile = createTemporaryObject(tileOf, testCase, { row: row(data.over), openAction: r => opened = r })
        compare(typeof tile.tapAction === "function", data.opens)
        compare(findChild(tile, "deskIndexTileChevron").visible, data.opens)
        mouseClick(tile)
        compare(opened !== null, data.opens)
    }

    function test_linesHideTradesAndDashZeros() {
        const tile = createTemporaryObject(tileOf, testCase, { row: row({}) })
        waitForRendering(tile)
        const texts = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.text !== undefined && c.visible && typeof c.text === "string")
                    texts.push(c.text)
                walk(c)
            }
        }
        walk(tile)
        verify(texts.indexOf("Turnover") >= 0)
        verify(texts.indexOf("Trades") < 0, "no trades, no line")
        compare(texts.filter(t => t === "-").length, 2, "zero turnover and volume read -")
        compare(findChild(tile, "deskIndexTileName").text, DeskFormat.deskSectorName("Banking SubIndex"))
    }
}
