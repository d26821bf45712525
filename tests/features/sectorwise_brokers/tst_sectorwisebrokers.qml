import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.SectorwiseBrokers

// The sector-wise page over canned rows (sectorwisebrokers_qmltest.cpp) in
// both layouts and themes.
TestCase {
    id: testCase
    name: "SectorwiseBrokerDataPage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: scopeComponent
        DeskScope {
            id: scope
            property alias loader: loader
            height: testCase.height
            availableWidth: width
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("SectorwiseBrokerDataPage"), {})
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function init() {
        wait(0)
    }

    function visibleTexts(root) {
        const found = []
        const walk = item => {
            if (!item || !item.visible)
                return
            if (item.text !== undefined && typeof item.text === "string" && item.textFormat !== undefined)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item && item.contentItem.children)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_rendersInBothLayoutsAndThemes_data() {
        return [{tag: "phone-light", desktop: false, mode: lightMode}, {tag: "phone-dark", desktop: false, mode: darkMode},
                {tag: "desk-light", desktop: true, mode: lightMode}, {tag: "desk-dark", desktop: true, mode: darkMode}]
    }

    function test_rendersInBothLayoutsAndThemes(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(data.desktop)
        tryVerify(() => page.data && !page.data.loading, 3000)
        compare(page.data.filteredCount, 2)
        if (data.desktop) {
            const view = child(page, "smSectorwiseView")
            tryVerify(() => view.shownRows.count === 2, 3000, "the flow tool shows the side's rows")
            const bold = () => {
                const table = findChild(page, "smToolTable")
                return table ? visibleTexts(table).find(t => t.objectName === "smBrokerLabel" && t.text.indexOf("<b>") >= 0) : undefined
            }
            tryVerify(() => bold() !== undefined, 3000)
            compare(bold().text, "<b>Bold</b> Securities")
            compare(bold().textFormat, Text.PlainText)
        } else {
            compare(child(page, "stockTile").label, "All Stocks")
            compare(child(page, "timeframeTile").label, "1 Day")
            compare(child(page, "sectorTile").label, "All Sectors")
            tryVerify(() => findChild(page, "cardBroker-0") !== null, 2000, "the list makes its cards")
            const broker = child(page, "cardBroker-0")
            tryVerify(() => broker.visible)
            compare(broker.text, "<b>Bold</b> Securities")
            compare(broker.textFormat, Text.PlainText)
        }
        waitForRendering(page)
        verify(kitRenders.save(page, "Sectorwise-" + data.tag))
    }

    function test_aFailedLoadShowsItsErrorWithRetry_notNoData_onBothSides() {
        const page = openPage(false)
        tryVerify(() => page.data && !page.data.loading, 3000)
        page.data.pickSector("broken", "Broken")
        tryCompare(page.data, "phase", "failed")
        verify(child(page, "sectorwiseError").visible)
        verify(!child(page, "sectorwiseEmpty").visible, "not \"No accumulation data found\"")
        mouseClick(child(page, "distributionButton"))
        verify(child(page, "sectorwiseError").visible, "the other side failed too")
        verify(!child(page, "sectorwiseEmpty").visible)
        verify(child(page, "sectorwiseRetry").visible)
    }

    function test_distributionSideShowsItsRowsInTheLossColour() {
        const page = openPage(false)
        tryVerify(() => page.data && !page.data.loading, 3000)
        mouseClick(child(page, "distributionButton"))
        compare(page.data.accumulation, false)
        compare(page.data.filteredCount, 1)
        tryCompare(child(page, "cardSymbol-0"), "text", "HDL")
        compare(child(page, "cardHolding-0").text, "8.5 K", "a holding sold down shows its size, unsigned")
        compare(child(page, "sortCaption").text, "Sorted by Dist. Amount")
    }

    // The "x" of a chosen filter clears it and opens no picker.
    function test_aTilesClearIconOnlyClears_data() {
        return [
            { tag: "stock", tile: "stockTile", set: data => data.selectStock("NABIL"), left: data => data.stock === "" },
            { tag: "sector", tile: "sectorTile", set: data => data.pickSector("banking", "Commercial Banks"),
              left: data => data.sectorSlug === "" },
        ]
    }
    function test_aTilesClearIconOnlyClears(data) {
        const page = openPage(false)
        tryVerify(() => page.data && !page.data.loading, 3000)
        data.set(page.data)
        tryVerify(() => !page.data.loading, 3000)
        const clear = child(child(page, data.tile), "tileTrailing")
        compare(clear.name, "x")
        waitForRendering(page)
        mouseClick(clear)
        tryVerify(() => data.left(page.data), 1000, "the filter is cleared")
        wait(300)
        const shown = Array.from(testCase.Overlay.overlay.children).filter(item => item.visible)
        compare(shown.length, 0, "no picker opens")
    }
}
