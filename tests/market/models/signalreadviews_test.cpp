/*
 * Checks the views over the indicator part of a signals reply: the technical summary, live values,
 * single indicators, volume and the plotted series. Most tests start from the shared fixture to
 * prove the normal path, then build a view from a small object to pin one rule. Single numbers are
 * read leniently and may come as text, but flags must be real booleans and the series keep real
 * numbers alone. Summary totals are worked out from the list of signals, and live values can carry
 * their own nested indicator reads.
 */
#include "market/models/stocksignals.h"
#include "signalsfixture.h"

#include <QMetaProperty>

using namespace tessaron;
using tessaron::test::object;
using tessaron::test::signalsFixture;

TEST(TechnicalSummary, Fixture_ReadsVerdictCountsAndNestedReads)
{
    const auto summary = StockSignals::fromJson(signalsFixture()).technicalSummary();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->bias(), "bullish");
    EXPECT_EQ(summary->biasLabel(), "Leaning bullish");
    EXPECT_EQ(summary->score(), 64);
    EXPECT_EQ(summary->contributingCount(), 4);
    ASSERT_EQ(summary->signalList().size(), 4);
    EXPECT_EQ(summary->signalList().at(1).label(), "Above EMA 30");
    EXPECT_DOUBLE_EQ(summary->signalList().at(1).weight(), 1.5);
    // Two of the four signals lean up and one down; the remaining one belongs to neither side, so
    // the two counts need not add up to the size of the list.
    EXPECT_EQ(summary->bullCount(), 2);
    EXPECT_EQ(summary->bearCount(), 1);
    EXPECT_DOUBLE_EQ(summary->bullWeight(), 3.5);
    EXPECT_DOUBLE_EQ(summary->bearWeight(), 1.0);
    EXPECT_EQ(summary->component("momentum"), "bullish");
    EXPECT_EQ(summary->component("bands"), "squeeze");
    // A component is looked up by name, and one that gives no text is reported as absent.
    EXPECT_EQ(summary->component("weight"), std::nullopt);
    EXPECT_EQ(summary->weekPosition()->high(), 620.0);
    EXPECT_EQ(summary->weekPosition()->percentOfRange(), 34.7);
    EXPECT_EQ(summary->atr()->atrPct(), 2.35);
    EXPECT_EQ(summary->atr()->volatility(), "elevated");
}

// The order comes from the raw reply, since a parsed QJsonObject is sorted by key. Entries that
// are not text, such as the weight of 2, are left out. A repeated key keeps its first place but
// takes its last value: volume stays in front and reads "accumulation".
TEST(TechnicalSummary, Components_KeepTheReplysOrder)
{
    const struct {
        const char *components;
        const char *read;
    } cases[] = {
        {R"({"trend": "bullish", "momentum": "bearish", "bands": "squeeze"})",
            "trend=bullish,momentum=bearish,bands=squeeze"},
        {R"({"volume": "neutral", "weight": 2, "atr": "high"})", "volume=neutral,atr=high"},
        {R"({"volume": "neutral", "bands": "expansion", "volume": "accumulation"})",
            "volume=accumulation,bands=expansion"},
    };
    for (const auto &c : cases) {
        const QByteArray reply = QByteArray(R"({"technicalSummary": {"components": )") + c.components + "}}";
        const auto summary = StockSignals::fromJson(object(reply.constData()), reply).technicalSummary();
        ASSERT_TRUE(summary);
        QStringList read;
        for (const auto &[name, lean] : summary->components())
            read << name + u'=' + lean;
        EXPECT_EQ(read.join(u','), c.read) << c.components;
        QStringList shown;
        // The list is read a second time through the meta-object, the way QML sees a gadget, where
        // each entry is a map with name and value. The property is found by its name, so renaming
        // it leaves this list empty and the test fails.
        const QMetaProperty property = TechnicalSummary::staticMetaObject.property(
            TechnicalSummary::staticMetaObject.indexOfProperty("components"));
        for (const QVariant &chip : property.readOnGadget(&*summary).toList())
            shown << chip.toMap().value("name").toString() + u'=' + chip.toMap().value("value").toString();
        EXPECT_EQ(shown.join(u','), c.read) << c.components;
    }
}

// A missing or unreadable score becomes the neutral 50, but a 0 that was sent stays 0. A fraction
// is cut, not rounded: 61.9 gives 61.
TEST(TechnicalSummary, Score_DefaultsToFiftyAndReadsTolerantly)
{
    const struct {
        const char *json;
        qint64 score;
    } cases[] = {
        {R"({})", 50},
        {R"({"score": "61"})", 61},
        {R"({"score": 61.9})", 61},
        {R"({"score": "high"})", 50},
        {R"({"score": 0})", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TechnicalSummary(object(c.json)).score(), c.score) << c.json;
    EXPECT_EQ(TechnicalSummary(object("{}")).contributingCount(), 0);
}

// The lean is matched with its case, so "Bullish" and its weight of 5 stay out. The bullish signal
// without a weight is counted but adds nothing: two signals, total 2 + 0. The text and the null
// are not signals at all.
TEST(TechnicalSummary, LeanTotals_CompareLeanExactly)
{
    const TechnicalSummary summary(object(R"({"signals": [
        {"lean": "bullish", "weight": 2}, {"lean": "Bullish", "weight": 5}, {"lean": "bearish", "weight": 1},
        {"lean": "bullish"}, "x", null]})"));
    EXPECT_EQ(summary.bullCount(), 2);
    EXPECT_DOUBLE_EQ(summary.bullWeight(), 2.0);
    EXPECT_EQ(summary.bearCount(), 1);
    EXPECT_DOUBLE_EQ(summary.bearWeight(), 1.0);
}

TEST(TechnicalSummary, MissingOrMalformedParts_GiveEmptyDefaults)
{
    // Every part here has the wrong kind: an object for a list, a list for an object, a text for
    // an object. Each then acts as if it had not been sent, and the totals come out as zero.
    const TechnicalSummary summary(object(R"({"signals": {"lean": "bullish"}, "components": ["momentum"],
        "weekPosition": [1, 2], "atr": "2.3"})"));
    EXPECT_TRUE(summary.signalList().isEmpty());
    EXPECT_EQ(summary.bullCount(), 0);
    EXPECT_EQ(summary.bullWeight(), 0.0);
    EXPECT_TRUE(summary.components().isEmpty());
    EXPECT_FALSE(summary.weekPosition());
    EXPECT_FALSE(summary.atr());
    EXPECT_EQ(summary.bias(), QString());
    // The ends of the week range stay empty instead of falling back to 0, whether the number is
    // unreadable or missing.
    const WeekPosition week(object(R"({"high": "n/a"})"));
    EXPECT_EQ(week.high(), std::nullopt);
    EXPECT_EQ(week.low(), std::nullopt);
}

TEST(LiveRead, Fixture_ReadsLiveValuesAndNestedReads)
{
    const auto live = StockSignals::fromJson(signalsFixture()).live();
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->isLive());
    EXPECT_FALSE(live->stale());
    EXPECT_EQ(live->ltp(), 514.0);
    EXPECT_EQ(live->changePct(), 1.78);
    EXPECT_EQ(live->fetchedAt(), "2025-03-05T07:20:00Z");
    // This part is handed out as a plain map, so its values are looked up by key instead of
    // through accessors.
    EXPECT_EQ(live->pva()->value("volumeRatio").toDouble(), 2.1);
    EXPECT_EQ(live->rsi()->period(), 14);
    EXPECT_EQ(live->bollinger()->percentB(), 0.61);

    // Nested reads need an object; a number or a text gives none, and the missing price stays
    // empty.
    const LiveRead bare(object(R"({"pva": 3, "rsi": "x"})"));
    EXPECT_FALSE(bare.pva());
    EXPECT_FALSE(bare.rsi());
    EXPECT_FALSE(bare.bollinger());
    EXPECT_EQ(bare.ltp(), std::nullopt);
}

// Nepal is 5 hours 45 minutes ahead of UTC, so 07:20 becomes 13:05 and shows as "1:05 pm". 18:22
// becomes 00:07 on the next day, written "12:07 am", and 06:15 lands on noon, written "12:00 pm".
// A text that is not a time gives an empty label.
TEST(LiveRead, FetchedAtLabel_ShowsNepalWallClockWhateverTheDeviceZone)
{
    const struct {
        const char *fetchedAt;
        const char *label;
    } cases[] = {
        {"2025-03-05T07:20:00Z", "1:05 pm"},
        {"2025-03-05T07:20:00.000+00:00", "1:05 pm"},
        {"2025-03-05T13:05:00", "1:05 pm"}, // no zone: already Nepal time
        {"2025-03-05T18:22:00Z", "12:07 am"},
        {"2025-03-05T06:15:00Z", "12:00 pm"},
        {"2025-03-05T04:00:00Z", "9:45 am"},
        {"", ""},
        {"yesterday", ""},
    };
    for (const auto &c : cases) {
        const LiveRead live(QJsonObject {{"fetchedAt", c.fetchedAt}});
        EXPECT_EQ(live.fetchedAtLabel(), c.label) << c.fetchedAt;
    }
    const LiveRead live(object(R"({"fetchedAt": "2025-03-05T18:22:00Z"})"));
    ASSERT_TRUE(live.fetchedAtLocal());
    // The date has to move along with the clock: 18:22 UTC on the 5th is already the 6th in Nepal.
    EXPECT_EQ(live.fetchedAtLocal()->date(), QDate(2025, 3, 6));
    // 5 hours 45 minutes is 18000 + 2700 = 20700 seconds.
    EXPECT_EQ(live.fetchedAtLocal()->offsetFromUtc(), 20700);
    EXPECT_FALSE(LiveRead(object("{}")).fetchedAtLocal());
}

// Numbers may arrive as text, but a flag may not: the text "true", the number 1 and an empty
// object all read as false. A new flag belongs in this list so that it follows the same rule.
TEST(SignalViews, Flags_AreTrueOnlyForTheBooleanTrue)
{
    const char *const values[] = {"true", "\"true\"", "1", "false", "null", "{}"};
    for (const char *value : values) {
        // The value is compared as written in JSON, so the quoted form counts as different from
        // the bare word.
        const bool expected = QByteArray(value) == "true";
        const auto json = [&](const char *key) { return object(QByteArray("{\"") + key + "\": " + value + "}"); };
        EXPECT_EQ(LiveRead(json("stale")).stale(), expected) << value;
        EXPECT_EQ(MacdRead(json("aboveZero")).aboveZero(), expected) << value;
        EXPECT_EQ(BollingerRead(json("squeeze")).squeeze(), expected) << value;
        EXPECT_EQ(EmaRead(json("priceAboveSlow")).priceAboveSlow(), expected) << value;
        EXPECT_EQ(ConsolidationRead(json("consolidating")).consolidating(), expected) << value;
        EXPECT_EQ(CandlePredict(json("insufficient")).insufficient(), expected) << value;
        EXPECT_EQ(SeasonalityBrief(json("substituted")).substituted(), expected) << value;
    }
    EXPECT_FALSE(LiveRead(object("{}")).isLive());
}

TEST(IndicatorReads, Fixture_ReadsRsiMacdBollingerAndEma)
{
    // One parsed reply serves the four reads below, each of which expects its section to be in the
    // fixture.
    const StockSignals s = StockSignals::fromJson(signalsFixture());
    const RsiRead rsi = *s.rsi();
    EXPECT_EQ(rsi.value(), 56.4);
    EXPECT_EQ(rsi.rsiChange(), 3.1);
    EXPECT_EQ(rsi.period(), 14);
    EXPECT_EQ(rsi.zoneLabel(), "Neutral");
    EXPECT_EQ(rsi.divergenceLabel(), "Bullish divergence");
    EXPECT_TRUE(rsi.hasDivergence());
    EXPECT_EQ(rsi.interpretation(), "Momentum is improving.");

    const MacdRead macd = *s.macd();
    EXPECT_EQ(macd.macd(), -1.82);
    EXPECT_EQ(macd.histogram(), 0.44);
    EXPECT_EQ(macd.crossover(), "bullish");
    EXPECT_FALSE(macd.aboveZero());
    EXPECT_EQ(macd.date(), "2025-03-03");

    const BollingerRead bands = *s.bollinger();
    EXPECT_EQ(bands.upper(), 528.9);
    EXPECT_EQ(bands.lower(), 486.3);
    EXPECT_EQ(bands.period(), 20);
    EXPECT_TRUE(bands.squeeze());
    EXPECT_FALSE(bands.breakoutUp());
    EXPECT_EQ(bands.interpretation(), "Bands are tight.");

    const EmaRead ema = *s.ema();
    EXPECT_EQ(ema.fast(), 9);
    EXPECT_EQ(ema.slow(), 30);
    EXPECT_EQ(ema.gapPct(), 0.85);
    EXPECT_EQ(ema.cross(), "golden");
    EXPECT_EQ(ema.daysSinceCross(), 4);
    // The name is made of the fast and the slow period, here 9 and 30.
    EXPECT_EQ(ema.indicator(), "EMA 9/30");
    EXPECT_TRUE(ema.priceAboveFast());

    // A word or a list where a number belongs leaves the optional empty, and a missing text reads
    // as an empty string.
    const EmaRead empty(object(R"({"fast": "nine", "gapPct": []})"));
    EXPECT_EQ(empty.fast(), std::nullopt);
    EXPECT_EQ(empty.gapPct(), std::nullopt);
    EXPECT_EQ(empty.cross(), QString());
}

// "none" in any case means that there is no divergence, as does a blank text. Any other word
// counts, so new kinds such as "hidden bullish" need no list to be kept up.
TEST(RsiRead, HasDivergence_IgnoresNoneInAnyCase)
{
    const struct {
        QJsonValue divergence;
        bool expected;
    } cases[] = {
        {QJsonValue(QJsonValue::Undefined), false},
        {"", false},
        {"  ", false},
        {"none", false},
        {"NONE", false},
        {"None", false},
        {"bearish", true},
        {"hidden bullish", true},
    };
    for (const auto &c : cases) {
        QJsonObject json;
        // The undefined row stands for a reply without the key, so nothing is inserted for it.
        if (!c.divergence.isUndefined())
            json.insert("divergence", c.divergence);
        EXPECT_EQ(RsiRead(json).hasDivergence(), c.expected) << c.divergence.toString().toStdString();
    }
}

TEST(VolumeEval, ReadsTheEvaluationObject)
{
    const VolumeEval volume = *StockSignals::fromJson(signalsFixture()).volume();
    EXPECT_EQ(volume.volume(), 182340.0);
    EXPECT_EQ(volume.avgVolume(), 101300.0); // sent as text
    EXPECT_EQ(volume.ratio(), 1.8);
    EXPECT_EQ(volume.direction(), "up");
    EXPECT_TRUE(volume.isSpike());

    // The figures are read from the nested evaluation object. A ratio or a spike flag beside it is
    // ignored, and an evaluation that is a list counts as missing, so all three inputs give zeros,
    // an empty direction and no spike.
    for (const char *json : {R"({})", R"({"evaluation": [1]})", R"({"ratio": 2, "isSpike": true})"}) {
        const VolumeEval missing(object(json));
        EXPECT_EQ(missing.ratio(), 0.0) << json;
        EXPECT_EQ(missing.volume(), 0.0) << json;
        EXPECT_EQ(missing.direction(), QString()) << json;
        EXPECT_FALSE(missing.isSpike()) << json;
    }
    EXPECT_FALSE(VolumeEval(object(R"({"evaluation": {"isSpike": "true"}})")).isSpike());
}

TEST(IndicatorSeries, KeepsOnlyNumbersInServerOrder)
{
    const IndicatorSeries series = *StockSignals::fromJson(signalsFixture()).series();
    EXPECT_EQ(series.rsi(), QList<double>({48.1, 50.2, 51.7, 53.9, 56.4}));
    EXPECT_EQ(series.macdHistogram().last(), 0.44);
    EXPECT_EQ(series.bbMiddle().first(), 506.0);
    EXPECT_EQ(series.bbLower().size(), 5);
    EXPECT_TRUE(series.hasRsi());
    EXPECT_TRUE(series.hasMacd());
    EXPECT_TRUE(series.hasBollinger());

    // A series is stricter than a single value: the text "41" and the null are dropped, not
    // converted or held as gaps. Six items therefore leave four numbers, too few for hasRsi, while
    // the five in the fixture are enough. A histogram sent as one comma-separated text gives no
    // numbers at all.
    const IndicatorSeries short_(object(R"({"rsi": [40, "41", 42.5, null, 43, 44],
        "macd": {"histogram": "1,2,3,4,5"}, "bollinger": {"close": [1, 2, 3, 4, 5], "upper": [1, 2, 3, 4]}})"));
    EXPECT_EQ(short_.rsi(), QList<double>({40.0, 42.5, 43.0, 44.0}));
    EXPECT_FALSE(short_.hasRsi());
    EXPECT_TRUE(short_.macdHistogram().isEmpty());
    EXPECT_FALSE(short_.hasMacd());
    EXPECT_FALSE(short_.hasBollinger()); // "upper" holds only four

    // Empty or misshapen sections give empty series, so they can be read without first checking
    // that a section exists.
    const IndicatorSeries empty(object(R"({"macd": [], "bollinger": "x"})"));
    EXPECT_TRUE(empty.rsi().isEmpty());
    EXPECT_TRUE(empty.bbClose().isEmpty());
    EXPECT_FALSE(empty.hasBollinger());
}
