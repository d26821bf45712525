import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.Kit
import Tessaron.DeskFrame
import Tessaron.TechnicalEdge

// The technical edge tab in a test host over canned documents
// (technicaledge_qmltest.cpp): a live, a settled and a sparse stock, one
// with nothing to word and two that fail, in both layouts and themes.
TestCase {
    id: testCase
    name: "TechnicalsTabView"
    when: windowShown
    visible: true
    width: 1440
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: hostComponent
        DeskScope {
            id: scope
            property alias tab: tab
            property string symbol
            property real livePrice: 0
            property real liveChangePct: NaN
            property int opened: 0
            property int clicks: 0
            height: testCase.height
            availableWidth: width
            TechnicalsTabView {
                id: tab
                symbol: scope.symbol
                livePrice: scope.livePrice
                liveChangePct: scope.liveChangePct
                openSeasonality: () => { scope.opened += 1 }
                onSelectionClick: scope.clicks += 1
                // The desktop frame shows a phone page centred.
                width: Math.min(scope.width, 412)
                anchors.horizontalCenter: parent.horizontalCenter
                height: parent.height
            }
        }
    }

    Component {
        id: shareHost
        Item {
            property alias card: card
            width: 412
            height: card.height
            property EdgeTabState edge
            EdgeShareCard { id: card; width: 412; edge: parent.edge }
        }
    }

    function openTab(symbol, desktop) {
        const host = createTemporaryObject(hostComponent, testCase,
                                           { active: desktop, width: desktop ? 1440 : 412, symbol: symbol })
        return host.tab
    }

    function child(root, name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function shownSections(tab) {
        return tab.tabState.sections.filter(key => {
            const slot = findChild(tab, "section_" + key)
            return slot !== null && slot.shown
        })
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
        ReducedMotion.enabled = false
    }

    function test_documents_showTheirSections_inBothLayoutsAndThemes_data() {
        return [
            { tag: "live", symbol: "LIVE", shown: ["summary", "verdict", "capitalization", "live", "proof", "indicators", "candles", "levels", "volume", "dow-level", "dow-swing", "dow-range", "seasonality", "predict"],
              signals: "3 active", change: "+10.00%", dows: ["level", "swing", "range"] },
            { tag: "settled", symbol: "SETTLED", shown: ["summary", "verdict", "capitalization", "proof", "indicators", "candles", "volume", "dow-trendline", "seasonality", "predict"],
              signals: "1 active", change: "-1.25%", dows: ["trendline"] },
            { tag: "sparse", symbol: "SPARSE", shown: ["summary", "proof", "indicators", "candles", "dow-swing"],
              signals: "3 active", change: "+0.00%", dows: ["swing"] },
        ]
    }

    function test_documents_showTheirSections_inBothLayoutsAndThemes(data) {
        for (const desktop of [false, true]) {
            for (const mode of [darkMode, lightMode]) {
                theme.value.setThemeMode(mode)
                const tab = openTab(data.symbol, desktop)
                tryVerify(() => tab.tabState.view === "content", 2000)
                tryVerify(() => findChild(tab, "edgeSummary") !== null)
                compare(shownSections(tab), data.shown)
                compare(child(child(tab, "statChange"), "value").text, data.change)
                compare(child(child(tab, "statSignals"), "value").text, data.signals)
                for (const kind of data.dows)
                    verify(findChild(tab, "dowSection_" + kind) !== null, kind)
                waitForRendering(tab)
            }
        }
    }

    function test_dowTiles_wordTheirRows() {
        const tab = openTab("LIVE", false)
        tryVerify(() => findChild(tab, "dowSection_swing") !== null, 2000)
        const swing = child(tab, "dowSection_swing")
        compare(child(swing, "sectionTitle").text, "Swing breakout")
        compare(child(swing, "dowBadge").text, "Broke high")
        compare(child(swing, "dowTile0").targets.map(t => t.label + " " + t.price + " " + t.upside),
                ["T1 Rs 1,320.00 +6.9%", "T2 Rs 1,400.00 +13.4%"])
        const range = child(tab, "dowSection_range")
        const badge = child(range, "dowBadge")
        compare(badge.text, "Near ceiling")
        verify(Qt.colorEqual(badge.tone, AppColors.loss))
        compare(child(range, "dowArrow").name, "trending-down")
        const sparse = openTab("SPARSE", false)
        tryVerify(() => findChild(sparse, "dowTile2") !== null, 2000)
        compare(child(child(sparse, "dowTile2"), "dowBadge").text, "oddCode")
    }

    function test_statesOtherThanContent_data() {
        return [
            { tag: "nothing to word", symbol: "EMPTY", view: "empty", item: "edgeEmpty", text: "" },
            { tag: "no document", symbol: "NONE", view: "error", item: "edgeError",
              text: "No technical data for this stock yet." },
            { tag: "broken load", symbol: "BROKEN", view: "error", item: "edgeError",
              text: "Technicals could not load right now." },
        ]
    }

    function test_statesOtherThanContent(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab(data.symbol, false)
            tryVerify(() => tab.tabState.view === data.view, 2000)
            tryVerify(() => findChild(tab, data.item) !== null)
            if (data.text.length > 0)
                compare(child(tab, "edgeErrorText").text, data.text)
            waitForRendering(tab)
        }
    }

    function test_shareCard_showsPriceCircuitAndThreeReads_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab("LIVE", false)
            tryVerify(() => tab.tabState.view === "content", 2000)
            verify(child(tab, "edgeShareScope") !== null)
            const host = createTemporaryObject(shareHost, testCase, { edge: tab.tabState })
            const card = host.card
            compare(child(card, "shareCompany").text, "Live Hydro Ltd")
            verify(child(card, "circuitPill").visible)
            compare(child(card, "circuitPill").text, "Upper circuit")
            const reads = child(card, "shareReads")
            let rows = 0
            for (let i = 0; i < reads.children.length; ++i)
                rows += reads.children[i].sentence !== undefined ? 1 : 0
            compare(rows, 3)
            waitForRendering(card)
        }
        const settled = openTab("SETTLED", false)
        tryVerify(() => settled.tabState.view === "content", 2000)
        const host = createTemporaryObject(shareHost, testCase, { edge: settled.tabState })
        verify(!child(host.card, "circuitPill").visible)
        compare(child(host.card, "shareArrow").name, "arrow-down")
    }

    function test_verdict_dialVotesAndContext() {
        const tab = openTab("LIVE", false)
        tryVerify(() => findChild(tab, "edgeVerdict") !== null, 2000)
        const card = child(tab, "edgeVerdict")
        compare(child(card, "scoreText").text, "72")
        compare(child(card, "biasWord").text, "Bullish")
        compare(child(card, "confidenceLine").text, "Built from 5 signals. Broad agreement.")
        verify(Qt.colorEqual(card.biasColor, AppColors.gain))
        const bull = child(card, "tugBull"), bear = child(card, "tugBear")
        fuzzyCompare(bull.width / (bull.width + bear.width), 1.8 / 2.2, 0.002)
        verify(findChild(card, "voteRow") === null, "the votes start closed")
        mouseClick(child(card, "votesLink"))
        tryVerify(() => findChild(card, "voteRow") !== null)
        verify(findChild(card, "componentChip") !== null)
        compare(child(card, "rangeText").text, "63% of the way up")
        compare(child(card, "swingText").text, "Typical daily swing is about 2.4% (moderate volatility)")
        waitForRendering(card)

        const settled = openTab("SETTLED", false)
        tryVerify(() => findChild(settled, "edgeVerdict") !== null, 2000)
        const flat = child(settled, "edgeVerdict")
        compare(child(flat, "scoreText").text, "130")
        compare(child(flat, "biasWord").text, "Balanced")
        compare(child(flat, "verdictSentence").text, "No indicator is giving a clear reading right now.")
        verify(Qt.colorEqual(flat.biasColor, "#F59E0B"))
        verify(!child(flat, "tugOfWar").visible, "no votes, no bar")
        verify(!child(flat, "verdictContext").visible)
    }

    function test_proofChart_drawsOrFallsBack() {
        const live = openTab("LIVE", false)
        tryVerify(() => findChild(live, "proofChart") !== null, 2000)
        const chart = child(live, "proofChart")
        compare(chart.levels.map(l => l.label + " " + l.short), ["R 1,300", "S 1,180", "Broke 1,200"])
        tryVerify(() => child(chart, "proofPlot").visible, 2000)
        verify(child(chart, "proofLegend").visible)
        waitForRendering(chart)
        const sparse = openTab("SPARSE", false)
        tryVerify(() => findChild(sparse, "proofChart") !== null, 2000)
        const empty = child(sparse, "proofChart")
        tryVerify(() => child(empty, "chartFallback").visible, 2000)
        compare(child(empty, "chartFallbackText").text, "Not enough price history yet.")
        compare(empty.levels.map(l => l.label + " " + l.short), ["Broke 85.0"])
    }

    function test_odds_headlineIntervalAndWarnings() {
        const tab = openTab("LIVE", false)
        tryVerify(() => findChild(tab, "edgePredict") !== null, 2000)
        const card = child(tab, "edgePredict")
        compare(child(card, "oddsHeadline").text, "62%")
        compare(child(card, "oddsCaption").text, "chance it closes up")
        verify(Qt.colorEqual(card.tone, AppColors.gain))
        compare(child(card, "oddsRange").text, "Range 54% to 70%")
        compare(child(card, "trustPill").text, "140 samples")
        verify(child(card, "baseTick").visible)
        compare(child(card, "oddsEdge").text, "This setup is 10.0 points better than a normal day.")
        compare(child(card, "oddsSource").text, "Based on Hydro Power history, not this stock alone.")
        waitForRendering(card)
        const settled = openTab("SETTLED", false)
        tryVerify(() => findChild(settled, "edgePredict") !== null, 2000)
        verify(child(child(settled, "edgePredict"), "oddsInsufficient").visible)
    }

    function test_liveCard_headGaugeStripAndVolume_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab("LIVE", false)
            tryVerify(() => findChild(tab, "edgeLive") !== null, 2000)
            const card = child(tab, "edgeLive")
            compare(child(card, "liveTitle").text, "Live now")
            verify(Qt.colorEqual(card.accent, "#009E72"))
            verify(!child(card, "staleNote").visible)
            compare(child(card, "liveTime").text, "2:05 pm")
            compare(child(card, "livePrice").text, "1,234.50")
            const change = child(card, "liveChange")
            compare(change.text, "0.00%")
            verify(Qt.colorEqual(change.tone, AppColors.gain))
            compare(child(card, "rsiValue").text, "50.0")
            verify(Qt.colorEqual(card.rsiColor, AppColors.textSecondary))
            const bar = child(card, "rsiBar")
            const marker = child(card, "rsiMarker")
            fuzzyCompare(marker.x, bar.width / 2 - 2, 0.01)
            verify(Qt.colorEqual(marker.color, AppColors.textPrimary))
            verify(child(card, "rsiDivergence").visible)
            const strip = child(card, "bandStrip")
            const band = child(card, "bandMarker")
            fuzzyCompare(band.x + band.width / 2, strip.width / 2, 0.01)
            verify(!child(card, "squeezeChip").visible)
            compare(child(card, "livePvaText").text, "Strong Up \u00b7 2.3x its usual volume")
            verify(child(card, "liveEstimated").visible)
            waitForRendering(card)
        }
    }

    function test_capitalization_sizeMoneyAndFloat_inBothThemes_data() {
        return [
            { tag: "thin float", symbol: "LIVE", tier: "Large company", money: "Rs 2,460.0 Cr",
              float: "Only 24% of shares trade freely, so price can move fast on small buying.", amber: true },
            { tag: "plain float", symbol: "SETTLED", tier: "Mid sized company", money: "Rs 2.5 L",
              float: "25% of shares trade freely.", amber: false },
        ]
    }

    function test_capitalization_sizeMoneyAndFloat_inBothThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab(data.symbol, false)
            tryVerify(() => findChild(tab, "edgeCapitalization") !== null, 2000)
            const strip = child(tab, "edgeCapitalization")
            compare(child(strip, "capTier").text, data.tier)
            compare(child(strip, "capMoney").text, data.money)
            const line = child(strip, "capFloat")
            compare(line.text, data.float)
            verify(Qt.colorEqual(line.tone, data.amber ? "#F59E0B" : AppColors.textTertiary))
            verify(strip.height > 0)
            waitForRendering(strip)
        }
    }

    function hitRows(card) {
        const rows = []
        for (let i = 0; findChild(card, "hitRow" + i) !== null; ++i)
            rows.push(child(card, "hitRow" + i))
        return rows
    }

    function chipTexts(card) {
        const flow = child(card, "candleChips")
        const texts = []
        for (let i = 0; i < flow.children.length; ++i)
            if (flow.children[i].objectName === "candleChip")
                texts.push(flow.children[i].text)
        return texts
    }

    function test_candles_diagramAndHits_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab("LIVE", false)
            tryVerify(() => findChild(tab, "edgeCandles") !== null, 2000)
            const card = child(tab, "edgeCandles")
            verify(child(card, "candleDiagram").visible)
            compare(child(card, "candleShape").text, "A solid up bar with little push back.")
            compare(chipTexts(card), ["Body 62%", "Top wick 6%", "Low wick 32%"])
            verify(Qt.colorEqual(card.candleColor, AppColors.gain))
            verify(child(card, "candlesDivider").visible)
            const rows = hitRows(card)
            compare(rows.length, 6)
            compare(child(rows[0], "hitLabel").text, "Bullish Engulfing")
            compare(child(rows[0], "hitDate").text, "5 Mar")
            compare(child(rows[0], "hitText").text, "Buyers took over, the day closed above the last one")
            compare(child(rows[0], "hitScore").text, "82")
            verify(Qt.colorEqual(child(rows[0], "hitScore").color, AppColors.gain))
            compare(child(rows[1], "hitIcon").name, "trending-down")
            compare(child(rows[1], "hitScore").text, "8")
            verify(!child(rows[2], "hitScore").visible, "no strength, no score")
            verify(!child(rows[2], "hitText").visible)
            verify(child(card, "hitsNote").visible)
            waitForRendering(card)
        }
    }

    function test_liveCard_staleAndEmpty() {
        const tab = openTab("STALE", false)
        tryVerify(() => findChild(tab, "edgeLive") !== null, 2000)
        const card = child(tab, "edgeLive")
        compare(child(card, "liveTitle").text, "Live session")
        verify(Qt.colorEqual(card.accent, "#F59E0B"))
        verify(Qt.colorEqual(child(card, "liveDot").color, "#F59E0B"))
        verify(child(card, "staleNote").visible)
        verify(!child(card, "livePrice").visible)
        compare(child(card, "liveChange").text, "-1.50%")
        verify(Qt.colorEqual(child(card, "liveChange").tone, AppColors.loss))
        verify(Qt.colorEqual(child(card, "rsiMarker").color, AppColors.loss))
        compare(child(card, "rsiZoneLabel").text, "Overbought")
        verify(!child(card, "rsiDivergence").visible)
        const strip = child(card, "bandStrip")
        const band = child(card, "bandMarker")
        fuzzyCompare(band.x, strip.width - band.width, 0.01)
        verify(child(card, "squeezeChip").visible)
        // A ratio that is not a number leaves a line with nothing to say.
        compare(child(card, "livePvaText").text, "")
        verify(!child(card, "liveEstimated").visible)

        const quiet = openTab("QUIET", false)
        tryVerify(() => quiet.tabState.view === "content", 2000)
        tryVerify(() => findChild(quiet, "edgeSummary") !== null)
        compare(shownSections(quiet), ["summary", "proof", "dow-level"])
        verify(findChild(quiet, "edgeLive") === null)
    }

    function test_liveDot_pulsesUnlessMotionIsReduced() {
        const tab = openTab("LIVE", false)
        tryVerify(() => findChild(tab, "liveDot") !== null, 2000)
        const dot = child(tab, "liveDot")
        verify(dot.pulsing)
        tryVerify(() => dot.opacity < 1, 2000)
        ReducedMotion.enabled = true
        verify(!dot.pulsing)
        const still = dot.opacity
        wait(50)
        compare(dot.opacity, still)
        const calm = openTab("LIVE", false)
        tryVerify(() => findChild(calm, "liveDot") !== null, 2000)
        const calmDot = child(calm, "liveDot")
        verify(!calmDot.pulsing)
        compare(calmDot.opacity, 1)
    }

    function test_seasonalityCard_wordsTheMonthAndOpensThePage_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab("LIVE", false)
            tryVerify(() => findChild(tab, "edgeSeasonality") !== null, 2000)
            const card = child(tab, "edgeSeasonality")
            compare(child(card, "seasonDate").text, "Falgun 2082")
            const notice = child(card, "seasonSubstitution")
            verify(notice.visible)
            compare(notice.symbol, "LIVE")
            compare(notice.shown, "Hydro Power")
            compare(child(card, "seasonHeadline").text, "+1.2%")
            verify(Qt.colorEqual(card.headlineColor, AppColors.gain))
            compare(child(card, "seasonHeadlineWord").text, "median")
            compare(child(card, "seasonMonthLine").text, "in Falgun, over 9 years")
            compare(child(card, "seasonHit").text, "67%")
            verify(child(card, "seasonOddYear").visible)
            compare(child(card, "seasonNote").text, "Could easily be chance. Treat as background, not a signal.")
            verify(child(card, "seasonBest").visible)
            compare(child(card, "seasonBestText").text, "Best month is Shrawan, up 78% of 9 years")
            const host = tab.parent
            const opened = host.opened, clicks = host.clicks
            // Bring the link into the window before tapping it, once the
            // blocks above it (charts too) are laid out.
            const body = child(tab, "edgeBody")
            const link = child(card, "seasonLink")
            waitForRendering(tab)
            body.contentY = Math.max(0, Math.min(link.mapToItem(body.contentItem, 0, 0).y - 100,
                                                 body.contentHeight - body.height))
            waitForRendering(tab)
            mouseClick(link)
            compare(host.clicks, clicks + 1)
            compare(host.opened, opened + 1)
            waitForRendering(card)
        }
        const settled = openTab("SETTLED", false)
        tryVerify(() => findChild(settled, "edgeSeasonality") !== null, 2000)
        const flat = child(settled, "edgeSeasonality")
        verify(!child(flat, "seasonSubstitution").visible)
        compare(child(flat, "seasonHeadlineWord").text, "average")
        verify(Qt.colorEqual(flat.headlineColor, AppColors.loss))
        verify(!child(flat, "seasonOddYear").visible)
        verify(!child(flat, "seasonNote").visible)
        verify(!child(flat, "seasonBest").visible, "the best month is this month")
        const quiet = openTab("QUIET", false)
        tryVerify(() => findChild(quiet, "edgeSummary") !== null, 2000)
        verify(findChild(quiet, "edgeSeasonality") === null)
    }

    function test_levelsCard_ladderRoomAndLegend_inBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab("LIVE", false)
            tryVerify(() => findChild(tab, "edgeLevels") !== null, 2000)
            const card = child(tab, "edgeLevels")
            // The pivot sent as text is no pivot; support 1180 is within 0.35 % of the price of the Fib level.
            compare(card.lv.levels.map(l => l.word + " " + l.priceText),
                    ["Resistance 1,300.0", "Pivot 1,262.5", "Pivot 1,236.0", "Fib 1,183.0"])
            compare(child(card, "levelsCount").text, "4 near price")
            verify(/^\d{1},\d{3}\.\d$/.test(card.lv.ltpText), "the price line's figure grouped: " + card.lv.ltpText)
            compare(child(child(card, "roomDown"), "roomPct").text, "4.2%")
            compare(child(child(card, "roomDown"), "roomPrice").text, "1,183.0")
            compare(child(child(card, "roomUp"), "roomPct").text, "0.1%")
            // Each room in the colour of the level it meets, in either theme.
            verify(Qt.colorEqual(child(card, "roomUp").tone, AppColors.loss), "room up, to resistance")
            verify(Qt.colorEqual(child(card, "roomDown").tone, AppColors.gain), "room down, to support")
            const ladder = child(card, "levelsLadder")
            compare(ladder.height, DesignMetrics.w(134))
            tryVerify(() => ladder.painted, 2000)
            verify(findChild(card, "legend_resistance") !== null)
            verify(findChild(card, "legend_support") === null)
            waitForRendering(card)
        }
        const flat = openTab("FLAT", false)
        tryVerify(() => findChild(flat, "edgeLevels") !== null, 2000)
        const card = child(flat, "edgeLevels")
        verify(child(card, "roomDown").visible)
        verify(!child(card, "roomUp").visible)
        compare(child(card, "roomDown").width, child(card, "levelsRoom").width)
        compare(child(child(card, "roomDown"), "roomPct").text, "0.0%")
        const ladder = child(card, "levelsLadder")
        compare(ladder.height, DesignMetrics.w(56))
        waitForRendering(card)
        verify(!ladder.painted)
        const sparse = openTab("SPARSE", false)
        tryVerify(() => findChild(sparse, "edgeSummary") !== null, 2000)
        verify(findChild(sparse, "edgeLevels") === null)
    }

    // The document was read at 1,234.50 (+10 %); the page's header shows the
    // live quote, and the price read and the key levels stand on it as it moves.
    function test_summaryAndLevels_followTheLiveQuote() {
        const host = createTemporaryObject(hostComponent, testCase,
                                           { active: false, width: 412, symbol: "LIVE", livePrice: 1250, liveChangePct: -0.4 })
        const tab = host.tab
        tryVerify(() => findChild(tab, "edgeLevels") !== null, 2000)
        const card = child(tab, "edgeLevels")
        const room = name => child(child(card, name), "roomPct").text + " " + child(child(card, name), "roomPrice").text
        compare(child(child(tab, "statPrice"), "value").text, "Rs 1,250.00")
        compare(child(child(tab, "statChange"), "value").text, "-0.40%")
        verify(Qt.colorEqual(child(child(tab, "statChange"), "value").color, AppColors.loss))
        compare(room("roomUp"), "1.0% 1,262.5")
        compare(room("roomDown"), "1.1% 1,236.0")
        compare(child(card, "levelsLadder").ltp, 1250)
        host.livePrice = 1240
        compare(room("roomDown"), "0.3% 1,236.0")
        host.livePrice = 0
        compare(child(child(tab, "statPrice"), "value").text, "Rs 1,234.50", "no quote: the document's price")
        compare(child(child(tab, "statChange"), "value").text, "+10.00%")
        compare(room("roomUp"), "0.1% 1,236.0")
    }

    function test_candles_partsMissing_data() {
        return [
            { tag: "candle only", symbol: "SETTLED", diagram: true, rows: 0, color: "loss",
              shape: "Opened and closed at almost the same price. Buyers and sellers ended even." },
            { tag: "hits only", symbol: "SPARSE", diagram: false, rows: 1, color: "gain", shape: "" },
        ]
    }

    function test_candles_partsMissing(data) {
        const tab = openTab(data.symbol, false)
        tryVerify(() => findChild(tab, "edgeCandles") !== null, 2000)
        const card = child(tab, "edgeCandles")
        compare(child(card, "candleDiagram").visible, data.diagram)
        compare(child(card, "candleHits").visible, data.rows > 0)
        verify(!child(card, "candlesDivider").visible)
        compare(hitRows(card).length, data.rows)
        if (data.diagram) {
            compare(child(card, "candleShape").text, data.shape)
            compare(chipTexts(card), ["Body 10%", "Top wick 60%", "Low wick 30%"])
            verify(Qt.colorEqual(card.candleColor, data.color === "gain" ? AppColors.gain : AppColors.loss))
        } else {
            compare(child(hitRows(card)[0], "hitIcon").name, "minus")
        }
        verify(card.height > 0)
    }

    function test_volume_ratioBarAndSentence_inBothThemes_data() {
        return [
            { tag: "row ratio", symbol: "LIVE", ratio: "2.4x", tone: "#009E72", spike: false, fill: 0.8,
              sentence: "Trading at 2.4x its usual volume. Heavy interest today." },
            { tag: "quiet spike", symbol: "SETTLED", ratio: "0.5x", tone: "#F59E0B", spike: true, fill: 0.5 / 3,
              sentence: "Only 0.5x its usual volume. A quiet day, so moves carry less weight." },
        ]
    }

    function test_volume_ratioBarAndSentence_inBothThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab(data.symbol, false)
            tryVerify(() => findChild(tab, "edgeVolume") !== null, 2000)
            const card = child(tab, "edgeVolume")
            compare(child(card, "edgeRatioText").text, data.ratio)
            verify(Qt.colorEqual(card.accent, data.tone))
            compare(child(card, "spikePill").visible, data.spike)
            fuzzyCompare(child(card, "edgeRatioFill").width / child(card, "volumeBar").width, data.fill, 0.001)
            compare(child(card, "volumeSentence").text, data.sentence)
            waitForRendering(card)
        }
    }

    function test_indicators_rowsInOrder_liveAndSettled_inBothThemes() {
        // INDIC: the LIVE document with a live RSI of its own.
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab("INDIC", false)
            tryVerify(() => findChild(tab, "edgeIndicators") !== null, 2000)
            const grid = child(tab, "edgeIndicators")
            compare(grid.rows.map(r => r.kind), ["rsi", "macd", "bollinger", "ema"])
            // The rows sit in the titled "Indicators" card.
            const section = child(tab, "indicatorsSection")
            compare(child(section, "sectionTitle").text, "Indicators")
            verify(Qt.colorEqual(section.color, AppColors.card))
            tryVerify(() => {
                const at = grid.mapToItem(section, 0, 0)
                return at.x > 0 && at.y > 0 && at.y + grid.height < section.height
            }, 1000, "inside the card")
            const rsi = child(grid, "indicator_rsi")
            compare(child(rsi, "indicatorValue").text, "72.4")
            verify(Qt.colorEqual(child(rsi, "indicatorValue").color, AppColors.loss))
            compare(child(rsi, "indicatorStatus").text, "Overbought")
            compare(child(rsi, "indicatorChange").text, "+1.3")
            compare(child(rsi, "modeStamp").text, "LIVE")
            compare(child(rsi, "indicatorReading").text, "Momentum, rising")
            verify(child(rsi, "indicatorWarning").visible)
            verify(!child(rsi, "indicatorDivider").visible, "no divider above the first row")
            const macd = child(grid, "indicator_macd")
            compare(child(macd, "indicatorValue").text, "0.00")
            verify(Qt.colorEqual(child(macd, "indicatorValue").color, AppColors.loss))
            compare(child(macd, "modeStamp").text, "AT CLOSE")
            verify(child(macd, "indicatorDivider").visible)
            verify(!child(macd, "indicatorWarning").visible)
            // The live section has no %B: the row stays on the settled read.
            const boll = child(grid, "indicator_bollinger")
            compare(child(boll, "indicatorValue").text, "-12%")
            compare(child(boll, "indicatorStatus").text, "Broke down")
            compare(child(boll, "modeStamp").text, "AT CLOSE")
            compare(child(child(grid, "indicator_ema"), "indicatorStatus").text, "3d since cross")
            waitForRendering(grid)
        }
    }

    // A pixel of an item, on screen, close to a colour (antialiasing aside).
    // The grab is of the whole window: grabImage crops by the item's own x
    // and y, not by where it sits in the window.
    function nearColor(item, x, y, color) {
        const at = item.mapToItem(null, x, y)
        const seen = grabImage(testCase).pixel(Math.floor(at.x), Math.floor(at.y))
        return Math.abs(seen.r - color.r) < 0.12 && Math.abs(seen.g - color.g) < 0.12
            && Math.abs(seen.b - color.b) < 0.12 && seen.a > 0.8
    }

    function test_indicatorCharts_drawOrFallBack_inBothThemes_data() {
        return [
            { tag: "live", symbol: "LIVE", charts: { rsi: 30, macd: 26, bollinger: 28 } },
            { tag: "settled", symbol: "SETTLED", charts: { rsi: 20, macd: 20, bollinger: 20 } },
            // Nine RSI values, three MACD numbers, four upper-band numbers: rows without charts.
            { tag: "sparse", symbol: "SPARSE", charts: {} },
        ]
    }

    function test_indicatorCharts_drawOrFallBack_inBothThemes(data) {
        const heights = { rsi: 92, macd: 74, bollinger: 104 }
        const names = { rsi: "rsiSeriesChart", macd: "macdSeriesChart", bollinger: "bollingerSeriesChart" }
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            const tab = openTab(data.symbol, false)
            tryVerify(() => findChild(tab, "edgeIndicators") !== null, 2000)
            const grid = child(tab, "edgeIndicators")
            for (const kind of ["rsi", "macd", "bollinger"]) {
                const row = child(grid, "indicator_" + kind)
                const slot = child(row, "indicatorChart")
                const chart = findChild(row, names[kind])
                if (data.charts[kind] === undefined) {
                    verify(chart === null || !chart.drawn, kind + " draws no line")
                    verify(!slot.visible, kind)
                    compare(slot.height, 0, kind + " leaves no room")
                    continue
                }
                verify(chart !== null, kind)
                verify(chart.drawn, kind)
                verify(slot.visible, kind)
                compare(chart.height, DesignMetrics.w(heights[kind]), kind)
                compare(slot.height, DesignMetrics.w(8) + chart.height, kind + " sits 8 units below the stamp")
                compare(chart.width, row.width, kind + " fills the row")
                const reading = child(row, "indicatorReading")
                if (reading.visible)
                    tryVerify(() => reading.y >= slot.y + slot.height, 1000, kind + " reading below the chart")
            }
            if (data.charts.bollinger !== undefined)
                compare(child(grid, "bollingerSeriesChart").pointCount, data.charts.bollinger)
            const ema = findChild(grid, "indicator_ema")
            if (ema !== null)
                verify(!child(ema, "indicatorChart").visible, "EMA has no chart")
            if (data.charts.rsi === undefined)
                continue
            // The newest values' markers at the right edge, in the theme's
            // colours; the grab takes the window, so the grid is scrolled in.
            const body = child(tab, "edgeBody")
            waitForRendering(tab)
            body.contentY = Math.max(0, Math.min(grid.mapToItem(body.contentItem, 0, 0).y,
                                                 body.contentHeight - body.height))
            waitForRendering(tab)
            const rsi = child(grid, "rsiSeriesChart")
            const lastRsi = rsi.values[rsi.values.length - 1]
            const rsiY = (1 - (Math.min(90, Math.max(10, lastRsi)) - 10) / 80) * rsi.height
            // Re-grabbed until the scrolled frame is the one on screen.
            tryVerify(() => nearColor(rsi, rsi.width - 2, rsiY, Qt.color("#009E72")), 2000, "RSI marker")
            const band = child(grid, "bollingerSeriesChart")
            verify(Qt.colorEqual(band.textColor, AppColors.textPrimary))
            verify(Qt.colorEqual(band.cardColor, AppColors.card))
            const closes = band.close.slice(-band.pointCount)
            const lows = band.lower.slice(-band.pointCount).concat(closes)
            const highs = band.upper.slice(-band.pointCount).concat(closes)
            const lo = Math.min(...lows), hi = Math.max(...highs), m = 0.06 * (hi - lo)
            const bandY = (1 - (closes[closes.length - 1] - (lo - m)) / (hi - lo + 2 * m)) * band.height
            tryVerify(() => nearColor(band, band.width - 2, bandY, AppColors.textPrimary), 2000, "close marker")
        }
    }

    function test_hiddenCard_takesNoHeightOrSpacing() {
        // NOCAP's capitalization section has no size: its strip shows nothing.
        const tab = openTab("NOCAP", false)
        tryVerify(() => tab.tabState.view === "content", 2000)
        tryVerify(() => findChild(tab, "edgeCapitalization") !== null, 2000)
        verify(tab.tabState.sections.indexOf("capitalization") > 0)
        const slot = child(tab, "section_capitalization")
        const strip = child(slot, "edgeCapitalization")
        verify(!strip.visible)
        verify(!slot.shown)
        compare(slot.height, 0)
        const stack = () => {
            let bottom = 0
            for (const key of tab.tabState.sections) {
                const s = child(tab, "section_" + key)
                if (s.height === 0)
                    continue
                compare(s.y, bottom, key + " follows the previous shown block")
                bottom = s.y + s.height
            }
            compare(slot.parent.height, bottom)
        }
        stack()
        // The card showing again takes its place and gap back.
        strip.visible = true
        verify(slot.shown)
        compare(slot.height, DesignMetrics.w(10) + strip.height)
        waitForItemPolished(slot.parent)
        stack()
    }
}
