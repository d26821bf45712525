import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Kit
import Tessaron.DowTheory
import Tessaron.PortfolioClassic
import Tessaron.PaperTrading
import Tessaron.TradeNotes
import Tessaron.FundamentalScanner
import Tessaron.ScannerKit

// A tap target inside another takes its tap alone: a click on the inner one
// runs its own action and not the one around it, by mouse and by touch.
TestCase {
    id: testCase
    name: "NestedTaps"
    when: windowShown
    visible: true
    width: 480
    height: 480

    // Counts the actions a scene's parts report.
    QtObject {
        id: log
        property var counts: ({})
        function hit(name) {
            const next = Object.assign({}, counts)
            next[name] = (next[name] || 0) + 1
            counts = next
        }
        function count(name) { return counts[name] || 0 }
    }

    Component {
        id: dowSelect
        DowMiniSelect {
            width: 300
            icon: "arrow-up-down"
            caption: "Sort by"
            value: "Strongest"
            trailingIcon: "arrow-down"
            tapAction: () => log.hit("outer")
            trailingAction: () => log.hit("inner")
        }
    }

    Component {
        id: classicCard
        PortfolioItemCard {
            width: 400
            row: ({ symbol: "NABIL", name: "Nabil Bank Limited", up: true, priceText: "500.00", changeSign: 1,
                    changeLineText: "+5.00 (1.01%)", currentValueText: "5,000.00", todaySign: 1, todaysGainText: "50.00",
                    unrealSign: 1, unrealText: "100.00", returnText: "2.04%", investmentText: "4,900.00",
                    waccText: "490.00", exactUnitsText: "10", realSign: 0, realGainText: "0.00",
                    exactSoldUnitsText: "0", soldValueText: "0.00", dividendText: "0.00", receivableText: "0.00",
                    estimatedText: "0.00", portfolioId: "p1" })
            onTapped: log.hit("outer")
            onStockOpened: log.hit("inner")
        }
    }

    Component {
        id: paperCard
        ExpandableHoldingCard {
            width: 388
            symbol: "NABIL"
            currentUnits: 10
            lastTradedPrice: 500
            currentValue: 5000
            estimatedGainLoss: 100
            investment: 4900
            wacc: 490
            todaysGain: 20
            change: 2
            changePercentage: 0.4
            expanded: true
            onExpandedChanged: log.hit("outer")
            router: QtObject { function pushLocation(location) { log.hit("inner") } }
        }
    }

    Component {
        id: noteCard
        NoteCard {
            width: 400
            row: ({ title: "Buy the dip", avatar: "N", stockLine: "NABIL · Nabil Bank", isCompleted: false,
                    preview: "Wait for the close.", updated: "2h ago" })
            onOpened: log.hit("outer")
            onToggled: log.hit("inner")
        }
    }

    Component {
        id: fundTile
        FundResultTile {
            width: 400
            symbol: "NABIL"
            companyName: "Nabil Bank Limited"
            sector: "Commercial Banks"
            rank: 1
            ltp: 500
            eps: 30
            pe: 16.6
            pb: 2.1
            bvps: 240
            mcap: 1.2e11
            netProfitAnnual: 5e9
            listedShares: 2.7e8
            floatedShares: 1.3e8
            onTapped: log.hit("outer")
            onInfo: log.hit("inner")
        }
    }

    Component {
        id: datePill
        ScannerDateSelector {
            date: "2025-01-06"
            isLatest: false
            onPick: log.hit("outer")
            onClear: log.hit("inner")
        }
    }

    Component {
        id: checkboxInCard
        Rectangle {
            width: 300
            height: 80
            property alias box: box
            TapHandler { onTapped: log.hit("outer") }
            CustomCheckbox {
                id: box
                objectName: "innerTarget"
                x: 20
                y: 20
                label: "Include bonus"
                onTap: log.hit("inner")
            }
        }
    }

    function inner(scene, name) {
        const item = name === "" ? null : findChild(scene, name)
        verify(item !== null, "no " + name)
        return item
    }

    // component, the inner target's objectName
    function test_innerTargetTapsAlone_data() {
        const rows = [
            { tag: "Dow's sort arrow", scene: dowSelect, name: "miniSelectTrailing" },
            { tag: "a classic card's symbol", scene: classicCard, name: "stockHead" },
            { tag: "View Stock Detail on a paper holding", scene: paperCard, name: "viewStockDetail" },
            { tag: "a note's status chip", scene: noteCard, name: "noteChip" },
            { tag: "a result tile's info button", scene: fundTile, name: "tileInfo" },
            { tag: "the kit's checkbox in a card", scene: checkboxInCard, name: "innerTarget" },
            { tag: "a scanner's date pill's close icon", scene: datePill, name: "dateSelectorClear" },
        ]
        const out = []
        for (const row of rows) {
            out.push(Object.assign({}, row, { tag: row.tag + ", mouse", touch: false }))
            out.push(Object.assign({}, row, { tag: row.tag + ", touch", touch: true }))
        }
        return out
    }

    function test_innerTargetTapsAlone(data) {
        log.counts = {}
        const scene = createTemporaryObject(data.scene, testCase)
        verify(scene !== null)
        const target = inner(scene, data.name)
        waitForRendering(scene)
        if (data.touch) {
            const at = target.mapToItem(testCase, target.width / 2, target.height / 2)
            const touch = touchEvent(testCase)
            touch.press(0, testCase, at.x, at.y).commit()
            touch.release(0, testCase, at.x, at.y).commit()
        } else {
            mouseClick(target)
        }
        tryVerify(() => log.count("inner") === 1, 1000, "the inner target's own action")
        wait(50)
        compare(log.count("outer"), 0, "the target around it stays still")
    }
}
