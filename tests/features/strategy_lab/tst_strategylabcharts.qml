import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// The lab's eight pictures at fixed values, in both themes: where each one
// puts its colours, read back from the rendered pixels.
TestCase {
    id: testCase
    name: "StrategyLabCharts"
    when: windowShown
    visible: true
    width: 412
    height: 915

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    readonly property color amber: "#C98F0A"

    ThemeWatch { id: theme }

    // Each picture alone at the window's top left, as the pixels are read from there.
    Component { id: gaugeComponent; MarketHealthGauge { size: 200; value: 50; healthy: true } }
    Component { id: donutComponent; AllocationDonut { size: 110; stocksShare: 40 } }
    Component { id: trendComponent; MarketTrendLine { width: 300; height: 64; values: [20, 20, 20]; healthy: false } }
    Component { id: countdownComponent; CountdownBar { width: 280; height: 8; daysLeft: 3 } }
    Component { id: ladderComponent; PriceLadder { width: 200; height: 34; stop: 90; price: 100; target: 130 } }
    Component { id: proximityComponent; TrendlineProximity { y: 20; width: 200; height: 30; distance: 5; rising: true } }
    Component {
        id: factorsComponent
        FactorBars {
            width: 300
            factors: [{ color: "#3060D0", label: "Calm", strength: 0.5 }, { color: "#D03030", label: "Trend", strength: 2 }]
        }
    }
    Component { id: calmComponent; CalmnessMeter { y: 40; width: 200; height: 8; swingPct: 24 } }

    function make(component) {
        const item = createTemporaryObject(component, testCase)
        waitForRendering(item)
        return item
    }
    function near(a, b) {
        return Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02 && Math.abs(a.b - b.b) < 0.02
    }
    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function test_gauge_fillsToTheValue_andReadsItClamped() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const b = make(gaugeComponent)
            const dial = grabImage(child(b, "dial"))
            // Centre at the bottom middle of a 200 x 100 dial; the arc's middle 95 from it.
            const at = share => dial.pixel(Math.round(100 + Math.cos(Math.PI + share * Math.PI) * 95),
                                           Math.round(100 + Math.sin(Math.PI + share * Math.PI) * 95))
            verify(Qt.colorEqual(at(0.3), AppColors.gain), "half full: the left of the arc " + at(0.3))
            verify(!Qt.colorEqual(at(0.7), AppColors.gain), "and not the right")
            compare(child(b, "gaugeValue").text, "50%")
            compare(child(b, "gaugeWord").text, "Healthy")

            const cases = [
                { value: 150, healthy: false, text: "100%", word: "Weak", right: true },
                { value: -5, healthy: true, text: "0%", word: "Healthy", right: false },
                { value: 41.6, healthy: true, text: "42%", word: "Healthy", right: false }
            ]
            for (const c of cases) {
                b.value = c.value
                b.healthy = c.healthy
                waitForRendering(b)
                const image = grabImage(child(b, "dial"))
                const right = image.pixel(Math.round(100 + Math.cos(1.9 * Math.PI) * 95), Math.round(100 + Math.sin(1.9 * Math.PI) * 95))
                compare(Qt.colorEqual(right, b.accent), c.right, c.value + ": the right end " + right)
                compare(child(b, "gaugeValue").text, c.text)
                compare(child(b, "gaugeWord").text, c.word)
                verify(Qt.colorEqual(child(b, "gaugeValue").color, c.healthy ? AppColors.gain : AppColors.loss))
            }
        }
    }

    function test_donut_greenFromTwelveOClock_cashForTheRest() {
        const b = make(donutComponent)
        const ring = child(b, "ring")
        const at = (image, turn) => image.pixel(Math.round(55 + Math.cos(-Math.PI / 2 + turn * 2 * Math.PI) * 48),
                                                Math.round(55 + Math.sin(-Math.PI / 2 + turn * 2 * Math.PI) * 48))
        let image = grabImage(ring)
        verify(Qt.colorEqual(at(image, 0.2), AppColors.brandGreen), "40 %: green at a fifth of the turn")
        verify(!Qt.colorEqual(at(image, 0.7), AppColors.brandGreen), "the rest is cash")
        compare(child(b, "donutShare").text, "40%")
        for (const share of [130, 100]) {
            b.stocksShare = share
            waitForRendering(b)
            image = grabImage(ring)
            for (const turn of [0.1, 0.5, 0.9])
                verify(Qt.colorEqual(at(image, turn), AppColors.brandGreen), share + " fills the ring at " + turn)
            compare(child(b, "donutShare").text, "100%")
        }
        b.stocksShare = 0
        waitForRendering(b)
        image = grabImage(ring)
        for (const turn of [0, 0.5, 0.99])
            verify(!Qt.colorEqual(at(image, turn), AppColors.brandGreen), "none in stocks at " + turn)
        compare(child(b, "donutShare").text, "0%")
    }

    function test_trendLine_onAFixedScale_inTheStateColour() {
        const b = make(trendComponent)
        let image = grabImage(b)
        verify(Qt.colorEqual(image.pixel(150, Math.round(64 * 0.8)), AppColors.loss), "20 % at 0.8 of the height, weak in red")
        const clear = image.pixel(150, 8)
        verify(!Qt.colorEqual(image.pixel(150, 32), clear), "the 50 % guide")
        verify(Qt.colorEqual(image.pixel(150, 28), clear), "is a thin line")
        b.healthy = true
        b.values = [120, 150]
        waitForRendering(b)
        image = grabImage(b)
        verify(Qt.colorEqual(image.pixel(150, 0), AppColors.gain), "above 100 sits at the top edge, healthy in green " + image.pixel(150, 0))
        b.values = [60]
        waitForRendering(b)
        image = grabImage(b)
        for (const x of [10, 150, 290])
            verify(Qt.colorEqual(image.pixel(x, 32), clear) && Qt.colorEqual(image.pixel(x, 60), clear), "one value draws nothing")
    }

    function test_countdownAndCalmness_threeStepColoursAndFill() {
        const countdown = make(countdownComponent)
        const calm = make(calmComponent)
        const cases = [
            { days: 0, tone: AppColors.loss, fill: 0 },
            { days: 1, tone: AppColors.loss, fill: 1 / 7 },
            { days: 2, tone: AppColors.loss, fill: 2 / 7 },
            { days: 3, tone: amber, fill: 3 / 7 },
            { days: 4, tone: amber, fill: 4 / 7 },
            { days: 5, tone: AppColors.gain, fill: 5 / 7 },
            { days: 9, tone: AppColors.gain, fill: 1 }
        ]
        for (const c of cases) {
            countdown.daysLeft = c.days
            waitForRendering(countdown); waitForRendering(calm)
            verify(Qt.colorEqual(countdown.bar, c.tone), c.days + " days: " + countdown.bar)
            fuzzyCompare(countdown.fraction, c.fill, 1e-9)
            const image = grabImage(countdown)
            if (c.fill > 0.1)
                verify(Qt.colorEqual(image.pixel(Math.floor(c.fill * 280) - 6, 4), c.tone), c.days + " filled up to its share")
            if (c.fill < 0.9)
                verify(!Qt.colorEqual(image.pixel(Math.ceil(c.fill * 280) + 6, 4), c.tone), c.days + " and the track after it")
        }
        const calms = [
            { swing: 8, tone: AppColors.gain, fill: 1 },
            { swing: 24, tone: amber, fill: 0.5 },
            { swing: 40, tone: AppColors.loss, fill: 0 },
            { swing: 60, tone: AppColors.loss, fill: 0 }
        ]
        for (const c of calms) {
            calm.swingPct = c.swing
            waitForRendering(countdown); waitForRendering(calm)
            fuzzyCompare(calm.fraction, c.fill, 1e-9)
            verify(Qt.colorEqual(calm.bar, c.tone), c.swing + ": " + calm.bar)
            const image = grabImage(calm)
            compare(Qt.colorEqual(image.pixel(20, 4), c.tone), c.fill > 0, c.swing + " at the left end")
        }
    }

    function test_ladder_priceAQuarterAlong_riskThenReward() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const b = make(ladderComponent)
            const image = grabImage(b)
            verify(Qt.colorEqual(image.pixel(50, 17), AppColors.textPrimary), "the price marker at a quarter")
            const risk = image.pixel(25, 17), reward = image.pixel(140, 17)
            verify(risk.r > risk.g && risk.r > risk.b, "red from the stop to the price " + risk)
            verify(reward.g > reward.r && reward.g > reward.b, "green from the price to the target " + reward)
            b.stop = 100
            b.target = 100
            waitForRendering(b)
            const flat = grabImage(b)
            for (const x of [2, 50, 100, 198])
                verify(Qt.colorEqual(flat.pixel(x, 17), flat.pixel(x, 1)), "stop = price = target draws nothing")
        }
    }

    function test_proximity_eitherSign_andCappedAtTheMaximum() {
        const b = make(proximityComponent)
        const painter = child(b, "proximityPainter")
        const dotRow = image => {
            for (let y = 0; y < Math.floor(painter.height); ++y)
                if (Qt.colorEqual(image.pixel(140, y), AppColors.brandGreen))
                    return y
            return -1
        }
        verify(painter.y < 0, "the painter reaches above the area for the highest dot")
        const top = dotRow(grabImage(painter))
        verify(top >= 0, "the dot is drawn")
        b.distance = 8
        waitForRendering(b)
        compare(dotRow(grabImage(painter)), top, "8 % is drawn like 5 %")
        b.distance = -3
        waitForRendering(b)
        const minus = dotRow(grabImage(painter))
        b.distance = 3
        waitForRendering(b)
        compare(dotRow(grabImage(painter)), minus, "-3 % is drawn like +3 %")
        verify(minus > top, "closer to the line, lower")
        verify(Qt.colorEqual(b.line, AppColors.gain))
        b.rising = false
        verify(Qt.colorEqual(b.line, AppColors.textTertiary))
    }

    function test_factorBars_oneRowPerFactor_inListOrder() {
        const b = make(factorsComponent)
        const first = child(b, "factor_0"), second = child(b, "factor_1")
        verify(second.y > first.y)
        const bar = child(first, "factorBar")
        compare(bar.width, 300 - 72, "the label's 64 and the gap of 8")
        compare(bar.height, 7)
        // Read from the whole column: a bar starts 72 in, at its row's middle.
        const image = grabImage(b)
        const rowMiddle = row => Math.floor(row.y + row.height / 2)
        verify(Qt.colorEqual(image.pixel(72 + bar.width * 0.25, rowMiddle(first)), "#3060D0"), "half strength: the left half")
        verify(!Qt.colorEqual(image.pixel(72 + bar.width * 0.75, rowMiddle(first)), "#3060D0"), "not the right")
        verify(Qt.colorEqual(image.pixel(300 - 5, rowMiddle(second)), "#D03030"), "a strength above 1 fills the bar")
    }
}
