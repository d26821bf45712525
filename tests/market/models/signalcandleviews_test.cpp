/*
 * Checks the candle side of a signals reply: pattern hits, the last candle, the odds for the next
 * one and the seasonality brief. Most tests parse the shared fixture with StockSignals::fromJson
 * and take one view from it, then build the same view directly from a small object to try odd
 * input. The views read leniently: a value of the wrong kind turns into an empty text, a zero
 * count or no value instead of an error. Pattern names pass through humanizePatternName wherever
 * the reply has no ready label.
 */
#include "market/models/patternnames.h"
#include "market/models/stocksignals.h"
#include "signalsfixture.h"

using namespace tessaron;
using tessaron::test::object;
using tessaron::test::signalsFixture;

// The name is split at underscores and blanks, and empty pieces are dropped, so "__doji__star"
// gives two words and "___" gives none. Just the first letter of a piece is raised: "morningStar"
// has no separator and keeps its inner capital.
TEST(PatternNames, Humanize_CapitalisesEachPiece)
{
    const struct {
        const char *name;
        const char *expected;
    } cases[] = {
        {"three_white_soldiers", "Three White Soldiers"},
        {"bullish_engulfing", "Bullish Engulfing"},
        {"morningStar", "MorningStar"},
        {"hammer", "Hammer"},
        {"__doji__star", "Doji Star"},
        {"dark cloud_cover", "Dark Cloud Cover"},
        {"___", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(humanizePatternName(c.name), c.expected) << c.name;
}

TEST(CandlestickHit, Fixture_ReadsHits)
{
    const QList<CandlestickHit> hits = StockSignals::fromJson(signalsFixture()).candlestick();
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits.at(0).date(), "2025-03-05");
    EXPECT_EQ(hits.at(0).pattern(), "bullish_engulfing");
    // The label is more than the raw pattern with a capital: the underscore has become a blank as
    // well.
    EXPECT_EQ(hits.at(0).patternLabel(), "Bullish Engulfing");
    EXPECT_EQ(hits.at(0).confidence(), 0.72);
    EXPECT_EQ(hits.at(0).shortDate(), "5 Mar");
    EXPECT_EQ(hits.at(0).map().value("strength").toDouble(), 0.8);
    EXPECT_EQ(hits.at(1).patternLabel(), "Hammer");
    EXPECT_EQ(hits.at(1).confidence(), 0.6); // sent as text
}

// The first text that is not blank wins, in the order label, patternLabel, humanized pattern. A
// label of two blanks counts as missing, so the third row falls through to "Three White Soldiers".
TEST(CandlestickHit, PatternLabel_PrefersLabelThenPatternLabel)
{
    const struct {
        const char *json;
        const char *expected;
    } cases[] = {
        {R"({"label": "Engulfing", "patternLabel": "Bullish engulfing", "pattern": "x"})", "Engulfing"},
        {R"({"label": "", "patternLabel": "Bullish engulfing", "pattern": "x"})", "Bullish engulfing"},
        {R"({"label": "  ", "patternLabel": "", "pattern": "three_white_soldiers"})", "Three White Soldiers"},
        {R"({"pattern": "three_white_soldiers"})", "Three White Soldiers"},
        {R"({})", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CandlestickHit(object(c.json)).patternLabel(), c.expected) << c.json;
}

// A plain year-month-day text with a month from 1 to 12 is shortened, and the day loses its
// leading zero. Anything else comes back as sent, even a valid date followed by a time, so the
// user still sees something.
TEST(CandlestickHit, ShortDate_DayAndMonthOrTheTextUnchanged)
{
    const struct {
        const char *date;
        const char *expected;
    } cases[] = {
        {"2025-03-05", "5 Mar"},
        {"2025-01-09", "9 Jan"},
        {"2024-12-31", "31 Dec"},
        {"2025-00-09", "2025-00-09"},
        {"2025-13-05", "2025-13-05"},
        {"2025-03-05T10:00:00", "2025-03-05T10:00:00"},
        {"2025-03", "2025-03"},
        {"05/03/2025", "05/03/2025"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CandlestickHit(QJsonObject {{"date", c.date}}).shortDate(), c.expected) << c.date;
}

TEST(LastCandle, Fixture_ReadsTheCandle)
{
    // The result is dereferenced at once, so the fixture must keep its last candle.
    const LastCandle candle = *StockSignals::fromJson(signalsFixture()).lastCandle();
    EXPECT_EQ(candle.open(), 503.0);
    EXPECT_EQ(candle.high(), 515.0);
    EXPECT_EQ(candle.low(), 501.1);
    EXPECT_EQ(candle.close(), 512.5);
    EXPECT_EQ(candle.changePct(), 1.49);
    EXPECT_EQ(candle.bodyPct(), 68.3);
    EXPECT_EQ(candle.upperWickPct(), 18.0);
    EXPECT_EQ(candle.lowerWickPct(), 13.7);
    EXPECT_EQ(candle.direction(), "Bullish");
    EXPECT_TRUE(candle.isBullish());
    // Texts only, kept as sent.
    EXPECT_EQ(candle.patterns(), QStringList({"bullish_engulfing", " marubozu "}));

    // A single text is not taken as a list of one pattern, and a price that cannot be read is no
    // value rather than 0, which could pass for a real price.
    const LastCandle empty(object(R"({"patterns": "doji", "direction": "bearish", "open": "?"})"));
    EXPECT_TRUE(empty.patterns().isEmpty());
    EXPECT_FALSE(empty.isBullish());
    EXPECT_EQ(empty.open(), std::nullopt);
    // The direction is compared without regard to case, unlike the trend words of the strong trend
    // view.
    EXPECT_TRUE(LastCandle(object(R"({"direction": "BULLISH"})")).isBullish());
}

TEST(CandlePredict, Fixture_ReadsTheOdds)
{
    const CandlePredict odds = *StockSignals::fromJson(signalsFixture()).candlePredict();
    EXPECT_EQ(odds.headlineDirection(), "up");
    EXPECT_TRUE(odds.isUp());
    EXPECT_EQ(odds.headlineProbPct(), 58.0);
    EXPECT_EQ(odds.ciHalfWidthPct(), 9.0);
    // 58.0 less 9.0 is 49.0, which is below fifty, so the range takes in the coin flip.
    EXPECT_TRUE(odds.ciCrossesCoinFlip());
    EXPECT_EQ(odds.baseRatePct(), 51.2);
    EXPECT_EQ(odds.edgePct(), 6.8);
    EXPECT_EQ(odds.targetChangePct(), 0.9);
    EXPECT_EQ(odds.targetClose(), 517.1);
    EXPECT_EQ(odds.sampleSize(), 120); // sent as text
    EXPECT_EQ(odds.trust(), "moderate");
    EXPECT_EQ(odds.source(), "stock");
    EXPECT_FALSE(odds.insufficient());
    ASSERT_TRUE(odds.setup());
    EXPECT_EQ(odds.setup()->phrase(), "Bullish Engulfing, above EMA 20");

    // A setup has to be an object; a bare text gives none. The missing sample size falls back to
    // 0, while the missing target price stays empty.
    const CandlePredict empty(object(R"({"setup": "hammer", "headlineDirection": "UP"})"));
    EXPECT_FALSE(empty.setup());
    EXPECT_TRUE(empty.isUp());
    EXPECT_EQ(empty.sampleSize(), 0);
    EXPECT_EQ(empty.targetClose(), std::nullopt);
}

// The lower end is the probability less the half width: 62 - 9 = 53 clears fifty, 59 - 9 = 50 does
// not. If either number is missing or unreadable the answer is true, so odds without a full range
// are not presented as better than chance.
TEST(CandlePredict, CiCrossesCoinFlip_UnlessTheLowerEndIsAboveFifty)
{
    const struct {
        const char *json;
        bool expected;
    } cases[] = {
        {R"({"headlineProbPct": 58, "ciHalfWidthPct": 9})", true},
        {R"({"headlineProbPct": 62, "ciHalfWidthPct": 9})", false},
        {R"({"headlineProbPct": 59, "ciHalfWidthPct": 9})", true}, // exactly 50 reaches it
        {R"({"headlineProbPct": "70", "ciHalfWidthPct": "5"})", false},
        {R"({"headlineProbPct": 62})", true},
        {R"({"ciHalfWidthPct": 9})", true},
        {R"({"headlineProbPct": 62, "ciHalfWidthPct": "wide"})", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CandlePredict(object(c.json)).ciCrossesCoinFlip(), c.expected) << c.json;
}

// The EMA part needs both a side and a period, and is left out if one is missing. The comma
// appears when both parts have text: "___" humanizes to nothing, so the phrase starts with
// "above". A period of 9.7 is cut to 9.
TEST(CandleSetup, Phrase_JoinsPatternAndEmaSide)
{
    const struct {
        const char *json;
        const char *label;
        const char *phrase;
    } cases[] = {
        {R"({"pattern": "hammer", "emaSide": "above", "emaPeriod": 20})", "Hammer", "Hammer, above EMA 20"},
        {R"({"pattern": "hammer", "emaSide": "below"})", "Hammer", "Hammer"},
        {R"({"emaSide": "below", "emaPeriod": "50"})", "", "below EMA 50"},
        {R"({"pattern": "inside_bar", "emaPeriod": 20})", "Inside Bar", "Inside Bar"},
        {R"({"pattern": "___", "emaSide": "above", "emaPeriod": 9.7})", "", "above EMA 9"},
        {R"({})", "", ""},
    };
    for (const auto &c : cases) {
        const CandleSetup setup(object(c.json));
        EXPECT_EQ(setup.patternLabel(), c.label) << c.json;
        EXPECT_EQ(setup.phrase(), c.phrase) << c.json;
    }
}

TEST(SeasonalityBrief, Fixture_ReadsTheBriefAndItsMonths)
{
    const SeasonalityBrief brief = *StockSignals::fromJson(signalsFixture()).seasonality();
    EXPECT_EQ(brief.sector(), "Commercial Banks");
    EXPECT_EQ(brief.why(), "Falgun has been strong for banks.");
    EXPECT_FALSE(brief.substituted());
    // The months and today are nested objects, whose own fields are read through map().
    ASSERT_TRUE(brief.currentMonth());
    EXPECT_EQ(brief.currentMonth()->map().value("name").toString(), "Falgun");
    EXPECT_EQ(brief.bestMonth()->map().value("name").toString(), "Shrawan");
    EXPECT_EQ(brief.today()->map().value("bsYear").toInt(), 2081);

    // A text, a null and a list all count as no section, so callers have to test these before use.
    const SeasonalityBrief bare(object(R"({"currentMonth": "Falgun", "bestMonth": null, "today": [2081, 11]})"));
    EXPECT_FALSE(bare.currentMonth());
    EXPECT_FALSE(bare.bestMonth());
    EXPECT_FALSE(bare.today());
    EXPECT_EQ(bare.sector(), QString());
}
