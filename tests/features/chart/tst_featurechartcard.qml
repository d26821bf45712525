import QtQuick
import QtTest
import Tessaron.Theme
import Tessaron.Chart

// The feature chart card over canned prices and signal documents
// (featurechart_qmltest.cpp): NABIL answers at once, SLOW after 300 ms,
// CARD-FAIL-... fail their first load, CARD-EMPTY has no bars.
TestCase {
    id: testCase
    name: "FeatureChartCard"
    when: windowShown
    width: 420
    height: 520

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }
    SignalSpy { id: settlingSpy; signalName: "settlingChanged" }

    Component {
        id: cardComponent
        FeatureChartCard { width: 380 }
    }

    function init() {
        theme.value.setThemeMode(testCase.darkMode)
        tryCompare(AppColors, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function useTheme(tag) {
        theme.value.setThemeMode(tag === "dark" ? testCase.darkMode : testCase.lightMode)
        tryCompare(AppColors, "isDark", tag === "dark")
    }

    function makeCard(symbol, kind) {
        return createTemporaryObject(cardComponent, testCase.parent, { symbol: symbol, kind: kind })
    }

    function shown(card, name) {
        const item = findChild(card, name)
        verify(item, name)
        return item.visible
    }

    function test_chart_revealsOnceOverTheCandles_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    function test_chart_revealsOnceOverTheCandles(data) {
        useTheme(data.tag)
        const card = makeCard("CARD-NABIL", FeatureChartKinds.FeatureChartKind.consolidation)
        settlingSpy.clear()
        settlingSpy.target = card
        tryCompare(card.cardState, "body", FeatureChartCardState.Body.chart, 2000)
        const chart = findChild(card, "featureChart")
        verify(chart.visible)
        compare(chart.candleCount, 40)
        compare(findChild(card, "featureChartCaption").text, "The sideways range box")
        verify(!shown(card, "featureChartLoading"))
        verify(!shown(card, "featureChartUnavailable"))
        verify(!shown(card, "featureChartFailed"))
        verify(card.cardState.revealStarted)
        // Laid out once shown: blank only until then.
        tryVerify(() => !chart.blankChart, 1000)
        tryCompare(card.cardState, "progress", 1, 3000)
        compare(chart.progress, 1)
        // The finding's drawing ends just after the reveal: bounded, for a busy machine.
        tryVerify(() => !card.settling, 2000, "settles")
        // It was drawing the finding in meanwhile (read after the fact: a busy
        // machine may not look before the drawing ends).
        verify(settlingSpy.count >= 1, "settling ended")
        verify(kitRenders.save(card, "FeatureChartCard-consolidation-" + data.tag))

        const trend = makeCard("CARD-NABIL", FeatureChartKinds.FeatureChartKind.trendContinuation)
        trend.y = card.height + 8
        tryCompare(trend.cardState, "progress", 1, 3000)
        verify(kitRenders.save(trend, "FeatureChartCard-trend-" + data.tag))
    }

    function test_slowSeries_loadsThenShowsTheChart() {
        const card = makeCard("CARD-SLOW", FeatureChartKinds.FeatureChartKind.trendContinuation)
        compare(card.cardState.body, FeatureChartCardState.Body.loading)
        verify(shown(card, "featureChartLoading"))
        verify(!shown(card, "featureChart"))
        tryCompare(card.cardState, "body", FeatureChartCardState.Body.chart, 3000)
        verify(!shown(card, "featureChartLoading"))
    }

    function test_failedSeries_showsTheErrorAndRetries_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    function test_failedSeries_showsTheErrorAndRetries(data) {
        useTheme(data.tag)
        const card = makeCard("CARD-FAIL-" + data.tag, FeatureChartKinds.FeatureChartKind.dow)
        tryCompare(card.cardState, "body", FeatureChartCardState.Body.failed, 2000)
        verify(shown(card, "featureChartFailed"))
        verify(!shown(card, "featureChartUnavailable"), "a failure is not the empty body")
        compare(findChild(findChild(card, "featureChartFailed"), "featureChartMessage").text,
                "Chart could not load right now (503).")
        verify(kitRenders.save(card, "FeatureChartCard-failed-" + data.tag))
        const retry = findChild(findChild(card, "featureChartFailed"), "featureChartRetry")
        verify(retry.visible)
        retry.clicked()
        tryCompare(card.cardState, "body", FeatureChartCardState.Body.chart, 2000)
        verify(!shown(card, "featureChartFailed"))
    }

    function test_emptySeries_isUnavailable_data() {
        return [{ tag: "dark" }, { tag: "light" }]
    }

    function test_emptySeries_isUnavailable(data) {
        useTheme(data.tag)
        const card = makeCard("CARD-EMPTY", FeatureChartKinds.FeatureChartKind.dow)
        tryCompare(card.cardState, "body", FeatureChartCardState.Body.unavailable, 2000)
        verify(shown(card, "featureChartUnavailable"))
        verify(!shown(card, "featureChartFailed"))
        compare(findChild(findChild(card, "featureChartUnavailable"), "featureChartMessage").text,
                "Chart unavailable for this stock")
        verify(findChild(card, "featureChart").blankChart, "the blank chart is hidden behind the message")
        verify(kitRenders.save(card, "FeatureChartCard-unavailable-" + data.tag))
    }

    function test_narrowCard_cutsTheCaptionNotThePeriod() {
        const card = makeCard("CARD-NABIL", FeatureChartKinds.FeatureChartKind.priceVolume)
        card.width = 260
        tryCompare(card.cardState, "body", FeatureChartCardState.Body.chart, 2000)
        const caption = findChild(card, "featureChartCaption")
        const period = findChild(card, "featureChartPeriod")
        verify(caption.truncated)
        verify(!period.truncated)
        verify(period.width >= period.implicitWidth)
    }
}
