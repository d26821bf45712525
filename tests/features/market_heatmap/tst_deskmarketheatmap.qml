import QtQuick
import QtTest
import Tessaron.DeskFrame

// The heatmap route's desktop body over the closed market of 60 traded shares
// in four sectors; phones keep the phone page.
TestCase {
    id: testCase
    name: "DeskMarketHeatmapPage"
    when: windowShown
    visible: true
    width: 1600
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
        scope.loader.setSource(pages.url("MarketHeatmapPage"), {})
        tryCompare(scope.loader, "status", Loader.Ready)
        return scope.loader.item
    }

    function body(width) {
        const desk = findChild(open(true, width), "deskMarketHeatmapPage")
        verify(desk)
        const treemap = findChild(desk, "deskTreemap")
        tryCompare(treemap, "tileCount", 50, 3000, "the page starts at the top 50")
        return desk
    }

    function test_phoneKeepsThePhonePage() {
        const phone = open(false, 412)
        compare(findChild(phone, "deskMarketHeatmapLoader").active, false)
        compare(findChild(phone, "deskMarketHeatmapPage"), null)
    }

    function test_quickViewFrom1490_data() {
        return [{tag: "1489", width: 1489, quickView: false}, {tag: "1490", width: 1490, quickView: true}]
    }

    function test_quickViewFrom1490(data) {
        const desk = body(data.width)
        const model = findChild(desk, "deskHeatmapModel")
        const treemap = findChild(desk, "deskTreemap")
        compare(model.quickView, data.quickView)
        compare(treemap.Accessible.name, "Market heatmap of 50 stocks")
        compare(findChild(desk, "deskHeatmapResults").title, "50 stocks")
        if (data.quickView) {
            compare(model.current, "S00", "the largest stock is current before any click")
            compare(treemap.selected, "S00")
            tryVerify(() => findChild(desk, "deskHeatmapInspector") !== null)
        } else {
            compare(model.current, "")
            compare(findChild(desk, "deskHeatmapInspector"), null)
        }
        // A single click selects at once.
        waitForRendering(treemap)
        const at = treemap.tileCenter("S05")
        mouseClick(treemap, at.x, at.y)
        compare(model.current, "S05")
        compare(treemap.selected, "S05")
        // The tooltip follows the pointer over a tile.
        mouseMove(treemap, at.x, at.y)
        tryCompare(treemap, "hoveredSymbol", "S05")
        verify(findChild(desk, "deskTreemapTip").visible)
        verify(kitRenders.save(desk, "DeskMarketHeatmapPage-" + data.tag))
    }

    // A double click opens the stock page without a second selection.
    function test_doubleClickOpensTheStock() {
        const desk = body(1489)
        const model = findChild(desk, "deskHeatmapModel")
        const treemap = findChild(desk, "deskTreemap")
        let opened = []
        desk.openLocation = location => opened.push(location)
        waitForRendering(treemap)
        const at = treemap.tileCenter("S03")
        mouseDoubleClickSequence(treemap, at.x, at.y)
        compare(opened, ["/stock-detail?symbol=S03"])
        compare(model.current, "S03")
    }

    function test_scopesAndSectorsFilter() {
        const desk = body(1600)
        const model = findChild(desk, "deskHeatmapModel")
        const treemap = findChild(desk, "deskTreemap")
        const options = model.sectorOptions
        compare(options[0].label, "All sectors")
        let sum = 0
        for (let i = 1; i < options.length; ++i)
            sum += options[i].count
        compare(sum, options[0].count)

        // A header click filters to its sector; a second shows all again.
        waitForRendering(treemap)
        const sector = options[1].value
        const header = treemap.headerCenter(sector)
        verify(header.x >= 0, "the largest sector has a header")
        mouseClick(treemap, header.x, header.y)
        compare(model.effectiveSector, sector)
        compare(findChild(desk, "deskHeatmapResults").caption, sector)
        // Sector names come from the server: never read as markup.
        compare(findChild(findChild(desk, "deskHeatmapResults"), "resultsCaption").textFormat, Text.PlainText)
        compare(treemap.tileCount, options[1].count)
        const only = treemap.headerCenter(sector)
        mouseClick(treemap, only.x, only.y)
        compare(model.effectiveSector, "")

        model.scopeIndex = 0
        tryCompare(treemap, "tileCount", 60, 2000, "every traded ordinary share, not the fund")
        compare(findChild(desk, "deskHeatmapCountUp").text, String(model.up))
        model.scopeIndex = 1
        tryCompare(treemap, "tileCount", 10, 2000)
        compare(model.up + model.down + model.flat, 10)
    }
}
