import QtQuick
import QtTest
import Tessaron.Smc

// The layer the smart-money pages stand on, as QML reaches it: a concept's
// notifier and rows, the kit's words, and the chart over a stock's candles
// (canned in smc_qmltest.cpp).
TestCase {
    id: testCase
    name: "SmcKit"
    when: windowShown
    width: 400
    height: 300

    Component {
        id: chartComponent
        Item {
            property alias watch: orderBlocks
            property alias candles: candles
            property alias chart: chart
            SmcWatch { id: orderBlocks; concept: "orderBlocks" }
            SmcCandlesWatch { id: candles; symbol: "NABIL" }
            SmcCandleChart {
                id: chart
                width: 400
                height: 220
                series: candles.value ? candles.value.series : undefined
                overlay: orderBlocks.value && orderBlocks.value.rows.count > 0
                         ? SmcKit.overlay(orderBlocks.value.rows.get(0)) : undefined
                bullColor: "green"
                bearColor: "red"
                progress: 1
            }
        }
    }

    function test_kitWords() {
        compare(SmcKit.concepts.length, 7)
        compare(SmcKit.fmt(1234.5), "1,234.50")
        compare(SmcKit.fmt(null), "—")
        compare(SmcKit.bucketLabel("falseBreakout", "bullish"), "Bear Trap")
        compare(SmcKit.bucketTone("CHoCH"), "loss")
        compare(SmcKit.sortLabel("sweep", "wickFrac"), "Strongest wick")
        compare(SmcKit.education("fvg").terms.length, 4)
        compare(SmcKit.freshTitle("fvg"), "Unfilled only")
        compare(SmcKit.freshTitle("sweep"), "")
    }

    function test_aConceptScansAndItsChartDraws() {
        const item = createTemporaryObject(chartComponent, testCase)
        tryVerify(() => item.watch.value && item.watch.value.rows.count === 2)
        const notifier = item.watch.value
        compare(notifier.total, 2)
        compare(notifier.sectors.length, 3)
        const row = notifier.rows.get(0)
        compare(row.symbol, "NABIL")
        compare(row.bucket, "bullish")
        compare(row.bucketLabel, "Bullish")
        tryCompare(item.chart, "candleCount", 90)

        notifier.setBucket("fail")
        tryCompare(notifier, "scanError", "Please choose a valid filter.")
        compare(notifier.rows.count, 0)
        notifier.setBucket(null)
        tryCompare(notifier, "rowCount", 2)
    }
}
