import QtQuick
import QtTest
import QtQuick.Controls
import Tessaron.Core
import Tessaron.ScannerKit
import Tessaron.Consolidation
import Tessaron.StrongTrend
import Tessaron.PaperTrading

// A choice in a popup does only its own action: the page beneath, which
// takes taps everywhere, never hears it.
TestCase {
    id: testCase
    name: "PopupTaps"
    when: windowShown
    visible: true
    width: 420
    height: 800

    property int pageTaps: 0
    property var chosen: []

    Rectangle {
        id: page
        anchors.fill: parent
        color: "white"
        TapHandler { onTapped: testCase.pageTaps++ }
    }

    Item {
        id: anchorItem
        x: 40
        y: 40
        width: 200
        height: 40
    }

    Component {
        id: optionMenu
        ScannerOptionMenu {
            options: [{ label: "Trendline", value: "trendline" }, { label: "Parallel Channel", value: "channel" }]
            current: "trendline"
            onChosen: value => testCase.chosen = testCase.chosen.concat([value])
            function show() { openUnder(anchorItem) }
        }
    }

    Component {
        id: filterChip
        ConsolidationFilterChip {
            x: 40
            y: 40
            width: 200
            label: "Sector"
            face: "All"
            options: [{ label: "All", value: "" }, { label: "Commercial Banks", value: "banks" }]
            current: ""
            chooseAction: value => testCase.chosen = testCase.chosen.concat([value])
            function show() { openMenu() }
        }
    }

    Component {
        id: sortChip
        StrongSortChip {
            x: 40
            y: 40
            chosen: key => testCase.chosen = testCase.chosen.concat([key])
        }
    }

    Component {
        id: actionDialog
        StockActionDialog {
            holding: ({ symbol: "NABIL", name: "Nabil Bank Limited", currentUnits: 10, lastTradedPrice: 500, change: 2,
                        changePercentage: 0.4 })
            isMarketOpen: true
            function show() { present().then(action => testCase.chosen = testCase.chosen.concat([action])) }
        }
    }

    Component {
        id: capitalDialog
        SetCapitalDialog {
            function show() { present() }
        }
    }

    function init() {
        pageTaps = 0
        chosen = []
    }

    // popup, where its choices are, which to click, what it answers
    function test_aChoiceInAPopupStaysInIt_data() {
        return [
            { tag: "a scanner's option menu", popup: optionMenu, row: "scannerOptionRow", index: 1, answer: "channel" },
            { tag: "a band filter's menu", popup: filterChip, row: "coilMenuRow", index: 1, answer: "banks" },
            { tag: "the strong-trend sort menu", popup: sortChip, row: "strongSortRow", index: 1, answer: null },
            { tag: "a paper holding's actions", popup: actionDialog, row: "sellAction", index: 0, answer: "sell" },
            { tag: "a quick capital", popup: capitalDialog, row: "quick_1000000", index: 0, answer: undefined },
        ]
    }

    function test_aChoiceInAPopupStaysInIt(data) {
        const popup = createTemporaryObject(data.popup, testCase)
        if (data.popup === sortChip)
            mouseClick(popup)
        else
            popup.show()
        testCase.pageTaps = 0
        const rows = []
        tryVerify(() => {
            rows.length = 0
            const walk = item => {
                if (item.objectName === data.row && item.visible)
                    rows.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(testCase.Overlay.overlay)
            return rows.length > data.index
        }, 2000, "the popup's " + data.row)
        const row = rows[data.index]
        waitForRendering(row)
        const before = testCase.chosen.length
        mouseClick(row)
        if (data.answer === undefined) {
            // A choice that leaves the popup open and marks itself.
            tryVerify(() => row.selected === true, 1000, "the choice is marked")
        } else {
            tryVerify(() => testCase.chosen.length > before, 1000, "the popup answers")
            if (data.answer !== null)
                compare(testCase.chosen[testCase.chosen.length - 1], data.answer)
        }
        wait(50)
        compare(testCase.pageTaps, 0, "the page beneath took no tap")
    }
}
