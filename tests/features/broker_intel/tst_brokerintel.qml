import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskFrame
import Tessaron.BrokerIntel

// The broker-intelligence pages as their routes open them, over canned
// replies (brokerintel_qmltest.cpp), on the phone and the desktop in both
// themes.
TestCase {
    id: testCase
    name: "BrokerIntelPages"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    AggressiveAccumulatorsWatch { id: accumulators }
    DistributionLeadersWatch { id: leaders }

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

    function openPage(name, desktop) {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: desktop, width: desktop ? 1440 : 412 })
        scope.loader.setSource(pages.url(name))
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
            if (!item.visible)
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
        if (accumulators.value)
            accumulators.value.tier = -1
    }

    function test_sharePages_renderInBothLayoutsAndThemes_data() {
        return [
            { tag: "accumulators phone", page: "AggressiveAccumulatorsPage", desktop: false, first: "NABIL" },
            { tag: "accumulators desk", page: "AggressiveAccumulatorsPage", desktop: true, first: "NABIL" },
            { tag: "leaders phone", page: "DistributionLeadersPage", desktop: false, first: "SHIVM" },
            { tag: "leaders desk", page: "DistributionLeadersPage", desktop: true, first: "SHIVM" },
        ]
    }
    function test_sharePages_renderInBothLayoutsAndThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(data.page, data.desktop)
            if (data.desktop)
                tryVerify(() => findChild(page, "smToolTable") !== null, 3000, "the frame makes its table once loaded")
            const table = data.desktop ? child(page, "smToolTable") : child(page, "biShareTable")
            tryVerify(() => table.visible, 3000)
            tryVerify(() => visibleTexts(table).some(t => t.text === data.first), 3000, data.first + " shows")
            waitForRendering(page)
        }
    }

    function test_phone_brokerMarkupShowsAsTyped_andTierFiltersOnTheDevice() {
        const page = openPage("AggressiveAccumulatorsPage", false)
        const table = child(page, "biShareTable")
        tryVerify(() => table.visible, 3000)
        compare(table.rowsModel.count, 4)
        tryVerify(() => visibleTexts(table).some(t => t.text === "58"), 3000, "the broker column shows ids")
        accumulators.value.tier = 2 // apex
        tryCompare(table.rowsModel, "count", 1)
        // The rows in sight are made again on the next frame.
        tryVerify(() => visibleTexts(table).some(t => t.text === "NABIL")
                  && !visibleTexts(table).some(t => t.text === "UPPER"))
        accumulators.value.tier = 1 // dominant
        tryCompare(table.rowsModel, "count", 1)
        tryVerify(() => visibleTexts(table).some(t => t.text === "UPPER"))
    }

    function test_desk_brokerNamesArePlainText_andTiersCountTheWholeResult() {
        const page = openPage("DistributionLeadersPage", true)
        tryVerify(() => findChild(page, "smToolTable") !== null, 3000)
        const table = child(page, "smToolTable")
        tryVerify(() => table.visible, 3000)
        tryVerify(() => visibleTexts(table).some(t => t.objectName === "smShareBroker"), 3000)
        const names = visibleTexts(table).filter(t => t.objectName === "smShareBroker")
        const marked = names.find(t => t.text.indexOf("<i>") >= 0)
        verify(marked !== undefined, "the name keeps its tags")
        compare(marked.textFormat, Text.PlainText)
        leaders.value.tier = 2
        tryCompare(table.model, "count", 1)
        compare(leaders.value.tierCount(-1), 3, "the counts stay over all rows")
        compare(leaders.value.tierCount(0), 1)
        leaders.value.tier = -1
    }

    function test_phone_emptySectorShowsTheSentenceWithTheDate() {
        const page = openPage("DistributionLeadersPage", false)
        const screen = child(page, "biShareScreen")
        tryVerify(() => child(page, "biShareTable").visible, 3000)
        screen.reload(null, "empty")
        tryVerify(() => child(page, "biEmpty").visible, 3000)
        compare(child(page, "biEmptyText").text, "No distribution leaders in this view.")
        screen.reload(null, null, true)
        tryVerify(() => child(page, "biShareTable").visible, 3000)
    }

    function test_holdingAndMatching_renderInBothLayoutsAndThemes_data() {
        return [
            { tag: "holding phone", page: "AggressiveHoldingPage", desktop: false, table: "holdingTable" },
            { tag: "holding desk", page: "AggressiveHoldingPage", desktop: true, table: "smToolTable" },
            { tag: "matching phone", page: "MatchingBuySellPage", desktop: false, table: "matchingTable" },
            { tag: "matching desk", page: "MatchingBuySellPage", desktop: true, table: "smToolTable" },
        ]
    }
    function test_holdingAndMatching_renderInBothLayoutsAndThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const page = openPage(data.page, data.desktop)
            tryVerify(() => findChild(page, data.table) !== null, 3000)
            const table = child(page, data.table)
            tryVerify(() => table.visible, 3000)
            tryVerify(() => visibleTexts(table).some(t => t.text === "NABIL"), 3000)
            waitForRendering(page)
        }
    }

    function test_phone_holding_missingFiguresAreTertiary_andMarkupIsTyped() {
        const page = openPage("AggressiveHoldingPage", false)
        const table = child(page, "holdingTable")
        tryVerify(() => table.visible, 3000)
        tryVerify(() => visibleTexts(table).some(t => t.objectName === "holdingFigure"), 3000)
        const figures = visibleTexts(table).filter(t => t.objectName === "holdingFigure")
        const dash = figures.find(t => t.text === "—")
        verify(dash !== undefined, "a zero PBV shows the dash")
        verify(Qt.colorEqual(dash.color, AppColors.textTertiary))
        const eps = figures.find(t => t.text === "32.15")
        verify(Qt.colorEqual(eps.color, AppColors.textPrimary))
        const marked = visibleTexts(table).find(t => t.text === "<b>X</b>")
        verify(marked !== undefined, "the symbol keeps its tags")
        compare(marked.textFormat, Text.PlainText)
        page.notifier.pickThreshold(2)
        tryVerify(() => child(page, "biEmpty").visible, 3000)
        compare(child(page, "biEmptyText").text, "No stocks meet this threshold.")
        page.notifier.pickThreshold(0)
        tryVerify(() => table.visible, 3000)
    }

    function test_matching_bandCutsOnTheDevice_andTheExplainerOpens() {
        const page = openPage("MatchingBuySellPage", false)
        const table = child(page, "matchingTable")
        tryVerify(() => table.visible, 3000)
        page.notifier.setBand(1) // mid: 11000 to 24999
        tryCompare(table.rowsModel, "count", 1)
        tryVerify(() => visibleTexts(table).some(t => t.text === "UPPER"))
        verify(visibleTexts(table).some(t => t.text === "Rs 24.00 L"))
        page.notifier.setBand(3)
        tryCompare(table.rowsModel, "count", 3)
        verify(visibleTexts(table).some(t => t.text === "Rs 950"))
        mouseClick(child(page, "matchingAbout"))
        tryVerify(() => findChild(page, "featureExplainerSheet") !== null, 3000)
        const sheet = findChild(page, "featureExplainerSheet")
        const body = findChild(sheet, "featureExplainerBody").text
        verify(body.startsWith("Matching Buy/Sell highlights stocks"), body)
        verify(body.indexOf("\n\nUse the threshold chips (10K+ / 25K+ / 50K+)") > 0, "two paragraphs")
        sheet.close()
        tryVerify(() => findChild(page, "featureExplainerSheet") === null, 2000)
    }

    function test_desk_matching_brokerNamesArePlainText() {
        const page = openPage("MatchingBuySellPage", true)
        tryVerify(() => findChild(page, "smToolTable") !== null, 3000)
        const table = child(page, "smToolTable")
        tryVerify(() => visibleTexts(table).some(t => t.objectName === "smMatchingBuyer"), 3000)
        const marked = visibleTexts(table).find(t => t.objectName === "smMatchingBuyer" && t.text.indexOf("<b>") >= 0)
        verify(marked !== undefined)
        compare(marked.textFormat, Text.PlainText)
    }
}
