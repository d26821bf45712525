import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerFlow
import Tessaron.BrokerDominance

// The broker dominance page as its route opens it, and its detail sheet,
// over canned replies (brokerdominance_qmltest.cpp), on the phone and the
// desktop in both themes.
TestCase {
    id: testCase
    name: "BrokerDominancePage"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    BrokerDominanceWatch { id: dominance }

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

    Component {
        id: tugComponent
        TugOfWarBar { width: 300 }
    }

    function openPage(desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url("BrokerDominancePage"))
        tryVerify(() => scope.loader.status === Loader.Ready, 2000)
        return scope.loader.item
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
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
        if (dominance.value) {
            dominance.value.sector = null
            dominance.value.side = -1
        }
    }

    function test_page_rendersInBothLayoutsAndThemes_data() {
        return [{ tag: "phone", desktop: false, table: "dominanceTable" },
                { tag: "desk", desktop: true, table: "smToolTable" }]
    }
    function test_page_rendersInBothLayoutsAndThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(data.desktop)
            const table = child(page, data.table)
            tryVerify(() => table.visible, 3000)
            tryVerify(() => visibleTexts(table).some(t => t.text === "NABIL"), 3000)
            verify(visibleTexts(table).some(t => t.text === "∞"), "an empty smaller side reads as infinite")
            waitForRendering(page)
        }
    }

    function test_phone_startsOnTheDefaultFilters_sortedByRatio() {
        const page = openPage(false)
        compare(dominance.value.timeframe, "1D")
        compare(dominance.value.group, 0)
        compare(dominance.value.side, -1)
        compare(dominance.value.ratio, 1)
        const table = child(page, "dominanceTable")
        tryVerify(() => table.visible, 3000)
        const symbols = visibleTexts(table).map(t => t.text).filter(t => ["NABIL", "UPPER", "NICA", "HIDCL"].includes(t))
        compare(symbols, ["NABIL", "UPPER", "NICA", "HIDCL"], "widest ratio first")
    }

    function test_phone_emptyAndFailedResults() {
        const page = openPage(false)
        dominance.value.sector = "empty"
        const empty = child(page, "dominanceEmpty")
        tryVerify(() => empty.visible, 3000)
        dominance.value.sector = "broken"
        const error = child(page, "dominanceErrorText")
        tryVerify(() => error.visible, 3000)
        compare(error.text, "Request rejected: unknown sector.")
        verify(child(page, "dominanceRetry").visible)
    }

    function test_sheet_explainsTheRow_withMarkupAsTyped_inBothThemes_data() {
        return [{ tag: "dark", mode: darkMode }, { tag: "light", mode: lightMode }]
    }
    function test_sheet_explainsTheRow_withMarkupAsTyped_inBothThemes(data) {
        theme.value.setThemeMode(data.mode)
        const page = openPage(false)
        tryVerify(() => dominance.value.hasData, 3000)
        const sheet = page.openDetail("UPPER")
        verify(sheet !== null)
        tryVerify(() => sheet.opened, 2000)
        tryCompare(sheet, "progress", 1, 3000)
        compare(child(sheet.contentItem, "dominanceHeadline").text, "4.00×")
        compare(child(sheet.contentItem, "dominanceCaption").text, "Sellers in control")
        compare(child(sheet.contentItem, "sheetSidePill").text, "Sellers Dominance")
        compare(child(sheet.contentItem, "sheetStrength").text, "Dominant dominance · Commercial Banks")
        const names = visibleTexts(sheet.contentItem).filter(t => t.objectName === "brokerName")
        const marked = names.find(t => t.text.indexOf("<b>") >= 0)
        verify(marked !== undefined, "the name keeps its tags")
        compare(marked.textFormat, Text.PlainText)
        verify(names.some(t => t.text === "Broker 7"), "an unnamed broker shows its number")
        tryVerify(() => child(sheet.contentItem, "sparklineChart").visible, 3000, "90 closes draw a sparkline")
        waitForRendering(sheet.contentItem)
        sheet.close()
        tryVerify(() => !sheet.visible, 2000)
    }

    function test_sheet_sellersCardShowsNoneWhenNoBrokerSold() {
        const page = openPage(false)
        tryVerify(() => dominance.value.hasData, 3000)
        const sheet = page.openDetail("NABIL")
        tryVerify(() => sheet.opened, 2000)
        const sellers = child(sheet.contentItem, "dominanceSellers")
        verify(child(sellers, "brokerCardNone").visible)
        compare(child(sheet.contentItem, "dominanceHeadline").text, "∞")
        sheet.close()
    }

    function test_tugOfWar_labelsOnlyWidePartsAndKeepsBothParts_data() {
        return [{ tag: "one-sided", buy: 800, sell: 0, buyLabel: "100%", sellLabel: "" },
                { tag: "a tenth", buy: 100, sell: 900, buyLabel: "", sellLabel: "90%" }]
    }
    function test_tugOfWar_labelsOnlyWidePartsAndKeepsBothParts(data) {
        const bar = createTemporaryObject(tugComponent, testCase, { buy: data.buy, sell: data.sell })
        compare(child(bar, "tugBuyLabel").text, data.buyLabel)
        compare(child(bar, "tugSellLabel").text, data.sellLabel)
        verify(child(bar, "tugBuyPart").width > 0)
        verify(child(bar, "tugSellPart").width > 0)
        // The buy share sits at its part's left end and the sell share at its right, 8 in.
        if (data.buyLabel !== "")
            compare(child(bar, "tugBuyLabel").x, DesignMetrics.w(8))
        if (data.sellLabel !== "") {
            const label = child(bar, "tugSellLabel")
            compare(label.x + label.width, child(bar, "tugSellPart").width - DesignMetrics.w(8))
        }
    }

    function test_desk_filtersAreTheNotifiers_andTheInspectorBreaksDownTheSelectedRow() {
        const page = openPage(true)
        const view = child(page, "smDominanceView")
        tryVerify(() => findChild(page, "smToolTable") !== null && findChild(page, "smToolTable").visible, 3000)
        tryVerify(() => view.selectedRow !== null && view.selectedRow.symbol === "NABIL", 3000,
                  "from 1180 px the first row by lead shows without a click")
        view.sideAction(1)
        compare(dominance.value.side, 1, "the desktop setter assigns the shared filter")
        tryVerify(() => findChild(page, "smToolTable") !== null && findChild(page, "smToolTable").visible, 3000)
        view.selectedKey = "NICA"
        tryVerify(() => view.selectedRow !== null && view.selectedRow.symbol === "NICA", 2000)
        const headline = child(page, "smDominanceHeadline")
        tryCompare(headline, "text", "3.00×", 2000)
        const picture = child(view, "toolIconPicture")
        verify(picture.source.toString().endsWith("broker_dominance.svg"), picture.source)
        tryCompare(picture, "status", Image.Ready, 3000)

        // The top buyers and sellers on the kit's mini lists: broker 58 is on
        // both sides, amber in both, with what it did on the other side.
        const rowsOf = name => child(page, name).rows.map(r => [r.tag, r.caption, r.value, r.tagColor !== undefined && Qt.colorEqual(r.tagColor, DeskPalette.amber)].join(" / "))
        compare(rowsOf("smDominanceBuyers"), ["58 / Also sold 25,000 / 2,00,000 / true", "7 /  / 1,00,000 / false"])
        compare(rowsOf("smDominanceSellers"), ["58 / Also bought 2,00,000 / 25,000 / true", "9 /  / 75,000 / false"])
        compare(child(page, "smDominanceFacts").facts.map(f => f.label + "=" + f.value),
                ["Top 5 bought=3,00,000", "Top 5 sold=1,00,000", "Vol=5,00,000", "Top share=80%"])
        compare(child(page, "smDominanceBar").buy, 300000)
        view.selectedKey = "NABIL"
        tryVerify(() => { const sellers = findChild(page, "smDominanceSellers"); return sellers !== null && sellers.count === 0 }, 2000)
        compare(child(page, "smDominanceSellers").emptyText, "None", "no sellers: the list says so")
        verify(child(page, "smDominanceSellers").visible)

        // A stock the live list does not know shows its sector under the symbol.
        const stock = createTemporaryObject(view.columnsFor(900)[0].cell, testCase, { row: { symbol: "ZZZ", sector: "Commercial Banks" } })
        compare(stock.caption, "Commercial Banks")
        compare(createTemporaryObject(view.columnsFor(600)[0].cell, testCase, { row: { symbol: "ZZZ", sector: "" } }).compact, true)
        waitForRendering(page)
    }
}
