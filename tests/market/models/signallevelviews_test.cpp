/*
 * Checks the views that carry price levels and trends: the support and resistance ladder, pivots,
 * Fibonacci levels, swings, channel and range. Each test reads its section of the shared fixture
 * or builds the view from a small object. List items that are not objects are skipped, and numbers
 * sent as text are accepted. What an unreadable number becomes depends on the view: a pivot price
 * is then absent, while ladder and swing prices fall back to 0.0. Pivot levels also depend on the
 * raw reply bytes for their order.
 */
#include "market/models/levelsource.h"
#include "market/models/stocksignals.h"
#include "signalsfixture.h"

using namespace tessaron;
using tessaron::test::object;
using tessaron::test::signalsFixture;

TEST(SrLadder, Fixture_ReadsEveryRung)
{
    // The rungs come in the order of the reply, not sorted by price: 540 stands before 620.
    const QList<SrLevel> levels = StockSignals::fromJson(signalsFixture()).sr()->levels();
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels.at(0).price(), 540.0);
    EXPECT_EQ(levels.at(0).kind(), "resistance");
    EXPECT_EQ(levels.at(0).distancePct(), 5.37);
    EXPECT_FALSE(levels.at(0).isAnchor());
    EXPECT_EQ(levels.at(1).price(), 620.0); // sent as text
    EXPECT_EQ(levels.at(1).anchorType(), "week52High");
    // Being an anchor is decided by the origin field, as the IsAnchor test shows, and not by the
    // anchor type.
    EXPECT_TRUE(levels.at(1).isAnchor());
    EXPECT_EQ(levels.at(2).kind(), "support");
    EXPECT_EQ(levels.at(2).distancePct(), -2.83);
    EXPECT_EQ(levels.at(2).map().value("touches").toInt(), 4);
}

TEST(SrLadder, MalformedItems_AreSkippedOrDefaulted)
{
    // Three items give two rungs: the bare text is skipped, but the object with a null price is
    // still a rung and gets 0.0. Index 1 is therefore the third item sent.
    const SrLadder ladder(
        object(R"({"ladder": [{"price": "512.5", "kind": "support"}, "bare text", {"price": null}]})"));
    const QList<SrLevel> levels = ladder.levels();
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels.at(0).price(), 512.5);
    EXPECT_EQ(levels.at(0).kind(), "support");
    EXPECT_EQ(levels.at(1).price(), 0.0);
    EXPECT_EQ(levels.at(1).distancePct(), 0.0);
    EXPECT_EQ(levels.at(1).kind(), QString());
    // An object where the list should be is not wrapped into a list of one rung.
    EXPECT_TRUE(SrLadder(object(R"({"ladder": {"price": 1}})")).levels().isEmpty());
    EXPECT_TRUE(SrLadder(object("{}")).levels().isEmpty());
}

// Trimming is the one leniency here. The comparison keeps case and takes the whole word, and a
// boolean is not a text, so neither "Anchor" nor true makes an anchor.
TEST(SrLevel, IsAnchor_OnlyForOriginExactlyAnchor)
{
    const struct {
        const char *json;
        bool expected;
    } cases[] = {
        {R"({"origin": "anchor"})", true},
        {R"({"origin": " anchor "})", true}, // texts are read trimmed
        {R"({"origin": "Anchor"})", false},
        {R"({"origin": "anchored"})", false},
        {R"({"origin": true})", false},
        {R"({})", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SrLevel(object(c.json)).isAnchor(), c.expected) << c.json;
}

// QJsonObject keeps its keys sorted, so the order sent is lost once the reply is parsed and has to
// be taken from the raw bytes. A repeated key is listed once, at the place where it first appears:
// s1, pp, s1 reads as s1, pp. Names keep their case.
TEST(PivotLevels, OrderedLevels_KeepTheReplysOrder)
{
    const struct {
        const char *levels;
        const char *read;
    } cases[] = {
        {R"({"r2": 120, "r1": 110, "pp": 100, "s1": 90})", "r2,r1,pp,s1"},
        {R"({"pp": 100, "S1": "90", "r1": 110})", "pp,S1,r1"},
        {R"({"s1": 90, "pp": 100, "s1": 91})", "s1,pp"},
    };
    for (const auto &c : cases) {
        const QByteArray reply = QByteArray(R"({"pivot": {"levels": )") + c.levels + "}}";
        // The same bytes go in twice, parsed and raw; the second argument is what makes the order
        // available.
        const auto pivot = StockSignals::fromJson(object(reply.constData()), reply).pivot();
        ASSERT_TRUE(pivot);
        QStringList read;
        for (const auto &[name, price] : pivot->orderedLevels())
            read << name;
        EXPECT_EQ(read.join(u','), c.read) << c.levels;
    }
    // Without raw bytes the levels must still all be there. Just their number is checked, since
    // the sorted object no longer knows how they were written.
    const auto built = StockSignals::fromJson(object(R"({"pivot": {"levels": {"s1": 90, "pp": 100}}})")).pivot();
    EXPECT_EQ(built->orderedLevels().size(), 2) << "a document built in code keeps its own order";
}

TEST(PivotLevels, Level_ReadsNamedPricesTolerantly)
{
    const PivotLevels pivot = *StockSignals::fromJson(signalsFixture()).pivot();
    EXPECT_EQ(pivot.level("pp"), 508.2);
    EXPECT_EQ(pivot.level("r2"), 521.7); // sent as text
    EXPECT_EQ(pivot.level("s3"), 489.0);
    // A level the reply does not name is no value, so it cannot be mistaken for a price of 0.
    EXPECT_EQ(pivot.level("r4"), std::nullopt);
    EXPECT_EQ(pivot.levels().size(), 7);
    EXPECT_EQ(pivot.breakout(), "r1");
    EXPECT_EQ(pivot.breakdown(), QString());

    // The lookup is the same question in the form of a callable, for code that wants a function
    // from name to price instead of the pivot itself.
    const auto lookup = pivot.levelLookup();
    EXPECT_EQ(lookup("r1"), 516.0);
    EXPECT_EQ(lookup("nope"), std::nullopt);
    EXPECT_EQ(pivot.levelValue("pp").toDouble(), 508.2);
    // levelValue answers with a QVariant, so a missing level is an invalid one here instead of an
    // empty optional.
    EXPECT_FALSE(pivot.levelValue("nope").isValid());

    // "498.2" is read as a number, while a word and a null both leave the level without a value.
    const PivotLevels odd(object(R"({"levels": {"pp": "498.2", "r1": "high", "s1": null}})"));
    EXPECT_EQ(odd.level("pp"), 498.2);
    EXPECT_EQ(odd.level("r1"), std::nullopt);
    EXPECT_EQ(odd.level("s1"), std::nullopt);
    // Levels sent as a list have no names, so nothing can be listed or looked up.
    EXPECT_TRUE(PivotLevels(object(R"({"levels": [1, 2]})")).levels().isEmpty());
    EXPECT_EQ(PivotLevels(object(R"({"levels": [1, 2]})")).level("pp"), std::nullopt);
}

TEST(FibLadder, Fixture_ReadsTrendAndLevels)
{
    const FibLadder fib = *StockSignals::fromJson(signalsFixture()).fibonacci();
    EXPECT_EQ(fib.trend(), "up");
    EXPECT_EQ(fib.nearestLevelLabel(), "38.2%");
    const QList<FibLevel> levels = fib.levels();
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels.at(0).price(), 518.1);
    EXPECT_EQ(levels.at(1).map().value("label").toString(), "50%");
    // A level without a price stays in the list at 0.0, so the indexes still match the items sent.
    EXPECT_EQ(levels.at(2).price(), 0.0); // no price sent
    EXPECT_EQ(fib.map().value("swingLowDate").toString(), "2025-01-14");
    EXPECT_TRUE(FibLadder(object(R"({"levels": "38.2%"})")).levels().isEmpty());
}

TEST(TrendRead, Fixture_ReadsSequencesAndMoves)
{
    const TrendRead trend = *StockSignals::fromJson(signalsFixture()).trend();
    EXPECT_EQ(trend.lowSeq(), "HL");
    EXPECT_EQ(trend.highSeq(), "HH");
    EXPECT_EQ(trend.lowOld(), 455.1);
    EXPECT_EQ(trend.lowNew(), 480.2);
    EXPECT_EQ(trend.highOld(), 520.0);
    EXPECT_EQ(trend.highNew(), 531.4);
    EXPECT_EQ(trend.lowMovePct(), 5.52);
    EXPECT_EQ(trend.highMovePct(), 2.19);
    EXPECT_EQ(trend.lowDate(), "2025-02-10");
    EXPECT_EQ(trend.highDate(), "2025-03-03");

    // Unlike a pivot level, a swing price has no empty state: missing and unreadable both give
    // 0.0, and a caller cannot tell them from a zero that was sent.
    const TrendRead empty(object(R"({"lowOld": "n/a"})"));
    EXPECT_EQ(empty.lowOld(), 0.0);
    EXPECT_EQ(empty.highNew(), 0.0);
    EXPECT_EQ(empty.lowSeq(), QString());
}

// The words are matched exactly, including case. A plain "up" is neither up nor strong for this
// view, because isUp asks for "strongUp" and not for any rising trend; "strongDown" is strong
// without being up.
TEST(StrongTrendRead, TrendWords_DecideUpAndStrong)
{
    const struct {
        const char *trend;
        bool isUp;
        bool isStrong;
    } cases[] = {
        {"strongUp", true, true},
        {"strongDown", false, true},
        {"up", false, false},
        {"StrongUp", false, false},
        {"", false, false},
    };
    for (const auto &c : cases) {
        const StrongTrendRead read(QJsonObject {{"trend", c.trend}});
        EXPECT_EQ(read.isUp(), c.isUp) << c.trend;
        EXPECT_EQ(read.isStrong(), c.isStrong) << c.trend;
    }
}

TEST(StrongTrendRead, Fixture_ReadsCountsAndRuns)
{
    const StrongTrendRead strong = *StockSignals::fromJson(signalsFixture()).strongTrend();
    EXPECT_EQ(strong.trend(), "strongUp");
    EXPECT_EQ(strong.risingHighs(), 4);
    EXPECT_EQ(strong.risingLows(), 3); // sent as text
    EXPECT_EQ(strong.fallingHighs(), 0);
    ASSERT_EQ(strong.highRun().size(), 2);
    EXPECT_EQ(strong.highRun().at(1).date(), "2025-03-03");
    EXPECT_EQ(strong.highRun().at(1).price(), 531.4);
    EXPECT_EQ(strong.lowRun().size(), 1); // the stray 7 is skipped

    // A run that is an object instead of a list is empty, and a count that is a word is 0.
    const StrongTrendRead empty(object(R"({"highRun": {}, "fallingLows": "many"})"));
    EXPECT_TRUE(empty.highRun().isEmpty());
    EXPECT_TRUE(empty.lowRun().isEmpty());
    EXPECT_EQ(empty.fallingLows(), 0);
}

TEST(ChannelFit, Fixture_ReadsBandsAndSlope)
{
    const ChannelFit channel = *StockSignals::fromJson(signalsFixture()).channel();
    EXPECT_EQ(channel.upper(), 531.0);
    EXPECT_EQ(channel.middle(), 509.5);
    EXPECT_EQ(channel.lower(), 488.0);
    EXPECT_EQ(channel.positionPct(), 57.6);
    EXPECT_EQ(channel.fromDate(), "2024-12-01");
    EXPECT_EQ(channel.toDate(), "2025-03-05");
    EXPECT_TRUE(channel.isRising());

    // Rising means a slope strictly above zero. A flat 0 is not rising, nor is a missing or
    // unreadable slope, while "0.01" sent as text is.
    const struct {
        const char *json;
        bool rising;
    } cases[] = {
        {R"({})", false},
        {R"({"slopePerBar": 0})", false},
        {R"({"slopePerBar": -0.2})", false},
        {R"({"slopePerBar": "0.01"})", true},
        {R"({"slopePerBar": "flat"})", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChannelFit(object(c.json)).isRising(), c.rising) << c.json;
}

TEST(ConsolidationRead, Fixture_ReadsTheRange)
{
    const ConsolidationRead range = *StockSignals::fromJson(signalsFixture()).consolidation();
    EXPECT_FALSE(range.consolidating());
    EXPECT_EQ(range.lowerRange(), 488.0);
    EXPECT_EQ(range.upperRange(), 531.0);
    EXPECT_EQ(range.midRange(), 509.5);
    EXPECT_EQ(range.widthPct(), 8.8);
    // The text "true" does not count, although numbers sent as text do; the flags test in the read
    // views holds other flags to the same rule.
    EXPECT_FALSE(ConsolidationRead(object(R"({"consolidating": "true"})")).consolidating());
    EXPECT_TRUE(ConsolidationRead(object(R"({"consolidating": true})")).consolidating());
}

// The text is the enumeration's name, a dot and the value's name, so renaming a value changes what
// is compared here.
TEST(LevelSource, TextForm_NamesTheEnumerationAndValue)
{
    EXPECT_EQ(levelSourceText(LevelSource::support), "LevelSource.support");
    EXPECT_EQ(levelSourceText(LevelSource::resistance), "LevelSource.resistance");
    EXPECT_EQ(levelSourceText(LevelSource::pivot), "LevelSource.pivot");
    EXPECT_EQ(levelSourceText(LevelSource::fibonacci), "LevelSource.fibonacci");
}
