import QtQuick
import QtQuick.Controls
import QtTest
import Tessaron.Theme
import Tessaron.BrokerFlow

// The entry card and its sheet over plain rows, in both themes.
TestCase {
    id: testCase
    name: "BrokerFlowKit"
    when: windowShown
    visible: true
    width: 412
    height: 860

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property var pending: ({})

    readonly property var rows: [
        {symbol: "<b>Bold</b> Capital Pvt. Ltd.", qty: 7500, amount: 2250000, avgRate: 300, buyQty: 10000,
         sellQty: 2500, buyAmt: 3000000, sellAmt: 775000, sector: "58"},
        {symbol: "Second Securities", qty: 1000, amount: 280000, avgRate: 0, buyQty: 1000, sellQty: 0,
         buyAmt: 280000, sellAmt: 0, sector: "12"}
    ]

    ThemeWatch { id: theme }

    Rectangle {
        id: page
        anchors.fill: parent
        color: AppColors.background
    }

    Component {
        id: cardComponent
        BrokerEntryCard { width: 380 }
    }

    function cleanup() {
        if (body())
            keyClick(Qt.Key_Escape)
        tryVerify(() => body() === null, 2000)
        theme.value.setThemeMode(testCase.darkMode)
    }

    function body() {
        return findChild(testCase.Overlay.overlay, "bottomSheetBody")
    }

    function part(name) {
        return findChild(testCase.Overlay.overlay, name)
    }

    function card(row, flow) {
        return createTemporaryObject(cardComponent, page, {entry: rows[row], flow: flow, rank: row + 1,
                                                           title: BrokerFlowKit.shortName(rows[row].symbol),
                                                           tag: "#" + rows[row].sector, entries: rows})
    }

    function test_cardShowsTheRowsFiguresAndVerdict() {
        const c = card(0, BrokerFlows.Buy)
        compare(findChild(c, "entryTitle").text, "<b>Bold</b> Capital")
        compare(findChild(c, "entryTitle").textFormat, Text.PlainText)
        compare(findChild(c, "figure-Qty").text, "7.5 K")
        compare(findChild(c, "figure-Amount").text, "Rs 22.50 L")
        compare(findChild(c, "figure-Avg price").text, "Rs 300.00")
        compare(findChild(c, "verdict").text, "Kept 75% of what it bought")
        compare(findChild(c, "shareHint").text, "91% of the buying")
        compare(findChild(c, "sideLine-Sold").text, "2.5 K shares · Rs 7.75 L · Avg Rs 310.00")
        verify(!findChild(c, "sideLine-Bought").visible, "the buy list shows only the other side")
    }

    function test_holdingCardLabelsAndBothSides() {
        const c = card(1, BrokerFlows.Holding)
        compare(findChild(c, "figure-Kept qty").text, "1.0 K")
        compare(findChild(c, "figure-Avg price").text, "-")
        verify(findChild(c, "sideLine-Bought").visible)
        compare(findChild(c, "sideLine-Sold").text, "None")
        compare(findChild(c, "verdict").text, "Only bought, did not sell")
    }

    function test_tapEmitsOnce() {
        const c = card(0, BrokerFlows.Sell)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'tap' }", testCase)
        spy.target = c
        mouseClick(c)
        compare(spy.count, 1)
    }

    function open(actionLabel) {
        const outcome = {value: pending}
        BrokerFlowKit.showBrokerEntrySheet(page, actionLabel, "NABIL", rows[0], BrokerFlows.Buy, rows, 1,
                                           BrokerFlowKit.shortName(rows[0].symbol), "#58")
            .then(v => outcome.value = v)
        tryVerify(() => body() !== null)
        tryVerify(() => body().sheet.opened, 2000, "the sheet rises")
        return outcome
    }

    function test_sheetExplainsTheEntry() {
        const outcome = open("View stock")
        compare(part("sheetTitle").text, "<b>Bold</b> Capital")
        compare(part("sheetRole").text, "#58 · Buyer #1 · NABIL")
        compare(part("sheetSummary").text, "Kept 75% of what it bought. It made up 91% of the buying on this list. "
                                           + "Sold at a higher average price than it bought.")
        compare(part("tile-Shares kept").text, "7.5 K")
        compare(part("tile-Money put in").text, "Rs 22.25 L")
        mouseClick(part("sheetAction"))
        tryVerify(() => outcome.value === true, 2000, "the action closes it with true")
    }

    function test_sheetWithoutActionClosesWithNothing() {
        const outcome = open("")
        verify(!part("sheetAction").visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => outcome.value !== pending, 2000)
        compare(outcome.value, undefined)
    }

    function test_renders_data() {
        return [{tag: "light", mode: lightMode, dark: false}, {tag: "dark", mode: darkMode, dark: true}]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.dark)
        const c = card(0, BrokerFlows.Buy)
        waitForRendering(c)
        verify(kitRenders.save(c, "BrokerEntryCard-" + data.tag))
        open("View stock")
        verify(kitRenders.save(testCase.Overlay.overlay.parent, "BrokerEntrySheet-" + data.tag))
    }
}
