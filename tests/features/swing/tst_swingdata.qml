import QtQuick
import QtTest
import Tessaron.Swing

// What the swing pages bind to, read from QML over a canned repository
// (swing_qmltest.cpp).
TestCase {
    id: testCase
    name: "SwingData"

    SwingWatch { id: swing }
    SwingAnalysisWatch {
        id: analysis
        thresholdPct: swing.value ? swing.value.thresholdPct : 8
        maxBarsSince: swing.value ? swing.value.maxBarsSince : 10
        symbol: "nabil"
    }

    function test_rowsCardsAndAnalysis_readFromQml() {
        verify(swing.value)
        tryCompare(swing.value, "hasResult", true)
        compare(swing.value.section, "breakouts")
        swing.value.setChip("uptrend")
        compare(swing.value.section, "trend")
        compare(swing.value.rows.count, 2)
        const row = swing.value.rows.get(0)
        compare(row.symbol, "NABIL")
        compare(row.card.title, "Confirmed 3 times")
        compare(row.card.facts.length, 3)
        compare(row.card.facts[0].text, "Higher dip")
        compare(row.card.facts[0].tone, "gain")
        compare(row.why, "Rising, confirmed 3 times. The last turn was a higher dip at 1,180.00, confirmed 5 Mar.")
        compare(row.row.recentSwings[0].label, "HL")
        compare(row.keyLevel, 1180)
        compare(swing.value.sectors[0].displayName, "Commercial Banks")
        compare(swing.value.columns(2000).length, 9)

        tryVerify(() => analysis.value && analysis.value.analysis)
        compare(analysis.value.symbol, "NABIL")
        compare(analysis.value.analysis.ceiling, 110)
        const why = swing.value.why(row, analysis.value.analysis)
        compare(why.title, "Rising")
        verify(why.facts.some(f => f.label === "Next ceiling"))
    }

    function test_kitWording() {
        compare(SwingKit.price(1234567.891), "12,34,567.89")
        compare(SwingKit.pct(null), "--")
        compare(SwingKit.whenLabel(1), "Yesterday")
        compare(SwingKit.nearestTurn(6.5), 5)
        compare(SwingKit.nearnessSlider(null, true).steps, 99)
        compare(SwingKit.nearnessSlider({ min: 0.5, max: 25 }, false).steps, 200)
        compare(SwingKit.setupTone("falseBreakout"), "brandGreen")
        compare(SwingKit.dayKey("2024-03-05"), 20240305)
    }
}
