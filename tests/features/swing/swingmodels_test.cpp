/*
 * Checks how loosely typed JSON turns into swing values, rows and analyses, and how those then
 * answer questions about levels, distance and tone. Literals pass through objectOf or valueOf into
 * a single reader or a fromJson factory, and the expectations look at what comes out. The row and
 * analysis tests lean on the tolerance that the reader tests pin down: bad input ends as a
 * fallback, an empty list or no value, not as an error. The last test builds its rows by hand
 * instead, setting just the fields that a setup needs. The tests share no state, so they can run
 * in any order.
 */
#include "features/swing/swingmodels.h"

#include "swingtesting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A literal with a syntax error gives an empty object here, not a parse failure, so a typo in a
// test shows up as a model full of defaults.
QJsonObject objectOf(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The text 7 becomes [7] and its first element is returned. Text that does not parse gives an
// undefined value, since at(0) on an empty array is out of bounds.
QJsonValue valueOf(const char *json)
{
    // Wrapped so that scalars parse too.
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

TEST(SwingReaders, ReadLooselyTypedValues_AndNeverFail)
{
    struct IntCase {
        const char *json;
        std::optional<qint64> expected;
    };
    // Text must be a whole number once trimmed, so "7.0" gives none, while a JSON number is cut
    // toward zero, so -7.9 gives -7 and not -8. 1e300 does not fit in a qint64 and gives none
    // instead of an overflowed value.
    for (const IntCase &c : std::initializer_list<IntCase> {{"7", 7}, {"\"7\"", 7}, {"\" 7 \"", 7}, {"\"7.0\"", {}},
             {"\"\"", {}}, {"-7.9", -7}, {"null", {}}, {"true", {}}, {"[1]", {}}, {"1e300", {}}}) {
        EXPECT_EQ(swingInt(valueOf(c.json)), c.expected) << c.json;
    }
    struct DoubleCase {
        const char *json;
        std::optional<double> expected;
    };
    // QString's own number parsing accepts nan and inf, so these two cases hold the reader to
    // finite results. One NaN let through would compare false with everything and upset sorting
    // and nearness.
    for (const DoubleCase &c : std::initializer_list<DoubleCase> {{"12.5", 12.5}, {"\" 12.5 \"", 12.5}, {"\"\"", {}},
             {"\"abc\"", {}}, {"\"nan\"", {}}, {"\"inf\"", {}}, {"null", {}}, {"{}", {}}}) {
        EXPECT_EQ(swingDouble(valueOf(c.json)), c.expected) << c.json;
    }
    struct BoolCase {
        const char *json;
        bool expected;
    };
    // Only true and 1 count as yes, as a value or as text in either case. There is no "unknown"
    // result: null and other words read as false.
    for (const BoolCase &c : std::initializer_list<BoolCase> {{"true", true}, {"\"TRUE\"", true}, {"\"1\"", true},
             {"1", true}, {"\"yes\"", false}, {"0", false}, {"null", false}, {"false", false}}) {
        EXPECT_EQ(swingBool(valueOf(c.json)), c.expected) << c.json;
    }
    EXPECT_EQ(swingStr(valueOf("\"  NABIL \"")), QStringLiteral("NABIL"));
    EXPECT_EQ(swingStr(valueOf("null")), QString());
    // An array is not a map, and the empty map returned lets later lookups run into their own
    // fallbacks.
    EXPECT_TRUE(swingMap(valueOf("[1]")).isEmpty());
}

TEST(SwingReaders, Dates_KeepTheirCalendarDay_AndAnInstantItsUtcDay)
{
    struct Case {
        const char *json;
        std::optional<QDate> expected;
    };
    // A time with an offset is moved to UTC before its day is taken: 02:00 on the 6th at +05:45 is
    // 20:15 UTC on the 5th. Without an offset the written day stands. The number 20240305 is
    // refused although it looks like a day key, because only text is read as a date.
    const std::initializer_list<Case> cases {
        {"\"2024-03-05\"", QDate(2024, 3, 5)},
        // 05:15 the next morning in Nepal: the bar of the 5th, stamped in UTC.
        {"\"2024-03-05T23:30:00Z\"", QDate(2024, 3, 5)},
        {"\"2024-03-06T02:00:00+05:45\"", QDate(2024, 3, 5)},
        {"\"2024-03-05T23:30:00\"", QDate(2024, 3, 5)},
        {"\"2024-03-05 10:00:00\"", QDate(2024, 3, 5)},
        {"\"05/03/2024\"", {}},
        {"\"\"", {}},
        {"null", {}},
        {"20240305", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(swingDate(valueOf(c.json)), c.expected) << c.json;
}

TEST(SwingReaders, CandleDayKeys_AreUtcDays_LikeTheAnalysisDates)
{
    // The stand-in stamps a daily bar at UTC midnight; late UTC hours are
    // already the next day in Nepal, yet still the same bar.
    EXPECT_EQ(swingCandleDayKey(QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC)), 20240305);
    EXPECT_EQ(swingCandleDayKey(QDateTime(QDate(2024, 3, 5), QTime(20, 0), Qt::UTC)), 20240305);
    // 20700 seconds is 5 h 45 min, so this same instant reads 01:45 on the 6th in local time. The
    // key must still be that of the 5th, which fails if the local date is used without converting
    // to UTC.
    EXPECT_EQ(swingCandleDayKey(QDateTime(QDate(2024, 3, 5), QTime(20, 0), Qt::UTC).toOffsetFromUtc(20700)), 20240305);
    // Both key functions have to agree on year * 10000 + month * 100 + day, or an analysis date
    // would not find its candle.
    EXPECT_EQ(swingDayKey(*swingDate(valueOf("\"2024-03-05T23:30:00Z\""))), 20240305);
}

TEST(SwingFormatters, WriteNumbersDatesAndAges)
{
    // swingPct writes the size without a sign, so direction has to be shown some other way;
    // swingSignedPct below keeps it.
    EXPECT_EQ(swingPct(-0.04), QStringLiteral("0.0%"));
    EXPECT_EQ(swingPct(-2.34), QStringLiteral("2.3%"));
    EXPECT_EQ(swingPct(std::nullopt), QStringLiteral("--"));
    // Rounding comes before grouping: 999.999 becomes 1000.00 first and only then gets its comma.
    EXPECT_EQ(swingPrice(999.999), QStringLiteral("1,000.00"));
    EXPECT_EQ(swingPrice(-1234.5), QStringLiteral("-1,234.50"));
    // The one money style: Indian grouping, and no sign on what rounds to zero.
    EXPECT_EQ(swingPrice(1234567.891), QStringLiteral("12,34,567.89"));
    EXPECT_EQ(swingPrice(123456), QStringLiteral("1,23,456.00"));
    EXPECT_EQ(swingPrice(-0.001), QStringLiteral("0.00"));
    EXPECT_EQ(swingPrice(12.5), QStringLiteral("12.50"));
    EXPECT_EQ(swingPrice(std::nullopt), QStringLiteral("--"));
    EXPECT_EQ(swingShortDate(QDate(2024, 3, 5)), QStringLiteral("5 Mar"));
    EXPECT_EQ(swingShortDate(std::nullopt), QStringLiteral("--"));
    EXPECT_EQ(swingWhenLabel(0), QStringLiteral("Today"));
    // A negative age, a day ahead of today, reads as today instead of "-2 days ago".
    EXPECT_EQ(swingWhenLabel(-2), QStringLiteral("Today"));
    EXPECT_EQ(swingWhenLabel(1), QStringLiteral("Yesterday"));
    EXPECT_EQ(swingWhenLabel(3), QStringLiteral("3 days ago"));
    // An unknown age gives empty text, unlike the dashes used for an unknown price, percentage or
    // date.
    EXPECT_EQ(swingWhenLabel(std::nullopt), QString());
    EXPECT_EQ(swingSignedPct(2.5), QStringLiteral("+2.5%"));
    EXPECT_EQ(swingSignedPct(-0.8), QStringLiteral("-0.8%"));
    // Zero takes no plus sign; only a value above it does.
    EXPECT_EQ(swingSignedPct(0), QStringLiteral("0.0%"));
}

TEST(SwingRow, FromJson_SortsSignalsByType_AndSkipsWhatItCannotRead)
{
    // Eight signals go in: the breakout and the two smc entries become moves, the zone and the
    // trendline go to their own lists, and the unknown type, the text and the number are dropped.
    // Type names match whatever their case and outer spaces.
    const SwingRow row = SwingRow::fromJson(SwingSetup::breakoutBullish, objectOf(R"({
        "symbol": " NABIL ", "ltp": "512.5", "changePct": "bad", "trend": "UPTREND", "confirmations": "3",
        "range": 5, "recentSwings": [7, {"type": "HIGH", "price": 520, "label": null}],
        "signals": [
            {"type": " Breakout ", "direction": "bullish", "level": 500, "falseBreakout": "1"},
            {"type": "smc", "event": "choch ", "direction": "bearish", "level": 480},
            {"type": "smc", "event": "weird", "level": 470},
            {"type": "zone", "side": "Demand", "top": 505, "bottom": 495, "status": "FRESH"},
            {"type": "trendline", "kind": "ascending", "anchorA": 3, "valid": "true"},
            {"type": "news"}, "text", 4
        ]})"));
    EXPECT_EQ(row.symbol, QStringLiteral("NABIL"));
    EXPECT_EQ(row.ltp, 512.5);
    EXPECT_EQ(row.changePct, 0) << "an unreadable number takes its fallback";
    EXPECT_EQ(row.trend, SwingTrend::up);
    EXPECT_EQ(row.confirmations, 3);
    EXPECT_FALSE(row.range) << "a range that is not a map is none";
    ASSERT_EQ(row.recentSwings.size(), 1);
    EXPECT_TRUE(row.recentSwings[0].isHigh);
    EXPECT_FALSE(row.recentSwings[0].label);
    ASSERT_EQ(row.moves.size(), 3);
    EXPECT_EQ(row.moves[0].setup, SwingSetup::falseBreakout) << "the text 1 marks a failed break";
    EXPECT_TRUE(row.moves[0].failed);
    EXPECT_EQ(row.moves[1].setup, SwingSetup::choch);
    EXPECT_EQ(row.moves[2].setup, SwingSetup::bos) << "an unknown event reads as a continuation";
    ASSERT_EQ(row.zones.size(), 1);
    EXPECT_TRUE(row.zones[0].isDemand);
    EXPECT_EQ(row.zones[0].status, SwingZoneStatus::fresh);
    ASSERT_EQ(row.lines.size(), 1);
    EXPECT_TRUE(row.lines[0].valid);
    EXPECT_EQ(row.lines[0].anchorAPrice, 0) << "a non-map anchor reads as empty";

    // The setup comes from the caller and not from the JSON, so even an object with nothing usable
    // yields a row.
    const SwingRow empty = SwingRow::fromJson(SwingSetup::uptrend, objectOf(R"({"signals": "none"})"));
    EXPECT_TRUE(empty.moves.isEmpty());
    EXPECT_EQ(empty.symbol, QString());
    EXPECT_EQ(empty.trend, SwingTrend::unknown);
}

TEST(SwingAnalysis, FromJson_TakesLabeledTurnsOnlyWhenThere_AndMarksEveryFalseBreakFailed)
{
    const SwingAnalysis analysis = SwingAnalysis::fromJson(objectOf(R"({
        "symbol": "NABIL", "ltp": 100, "labeled": [],
        "swings": [{"price": 90, "type": "low"}, {"price": 110, "type": "high"}, {"price": 95, "type": "low"},
                   {"price": 120, "type": "high"}],
        "zones": {"active": [{"top": 99, "bottom": 97}, {"top": 94, "bottom": 92}, {"top": 102, "bottom": 98},
                             {"top": 108, "bottom": 105}], "historical": "x"},
        "breakouts": [{"direction": "bullish", "level": 99, "falseBreakout": true}],
        "falseBreakouts": [{"direction": "bullish", "level": 101, "falseBreakout": false}],
        "trendlines": [{"valid": true, "confidence": 40}, {"valid": false, "confidence": 90},
                       {"valid": "1", "confidence": 70}]})"));
    ASSERT_EQ(analysis.swings.size(), 4) << "an empty labeled list falls back to the swings";
    // With the price at 100, the ceiling is the nearest high above it, 110, and not the later 120.
    // The room is a share of the price: (100 - 95) / 100 is 5% and (110 - 100) / 100 is 10%.
    EXPECT_EQ(analysis.floor(), 95);
    EXPECT_EQ(analysis.ceiling(), 110);
    EXPECT_NEAR(*analysis.roomBelowPct(), 5, 1e-9);
    EXPECT_NEAR(*analysis.roomAbovePct(), 10, 1e-9);
    ASSERT_EQ(analysis.breakouts.size(), 1);
    EXPECT_FALSE(analysis.breakouts[0].failed) << "the list decides, not the item's flag";
    ASSERT_EQ(analysis.falseBreakouts.size(), 1);
    EXPECT_TRUE(analysis.falseBreakouts[0].failed);
    EXPECT_TRUE(analysis.historicalZones.isEmpty());

    // Each zone falls in one group by its edges against the price of 100: 97-99 and 92-94 lie
    // below, 105-108 above, and 98-102 holds the price.
    const QList<SwingZone> below = analysis.zonesBelow();
    ASSERT_EQ(below.size(), 2);
    EXPECT_EQ(below[0].top, 99) << "nearest first";
    ASSERT_EQ(analysis.zonesAbove().size(), 1);
    EXPECT_EQ(analysis.zonesHere().size(), 1);
    // The line with confidence 90 is not valid and drops out before the sort, which leaves 70
    // ahead of 40.
    const QList<SwingTrendline> live = analysis.liveTrendlines();
    ASSERT_EQ(live.size(), 2);
    EXPECT_EQ(live[0].confidence, 70);

    // One labeled turn is enough to win over the longer swings list; the two are not mixed.
    const SwingAnalysis labeled = SwingAnalysis::fromJson(
        objectOf(R"({"labeled": [{"price": 1, "label": "HH", "type": "high"}], "swings": [{}, {}]})"));
    ASSERT_EQ(labeled.swings.size(), 1);
    EXPECT_EQ(labeled.swings[0].plainName(), QStringLiteral("Higher top"));
}

// The row reads used by lists, cards and sentences.
TEST(SwingRow, KeyLevelDistanceAndLean_FollowTheSetup)
{
    // The key level of a sideways row is the nearer end of its range. At 105 both ends are 5 away
    // and the tie goes to 100; at 106 the top is 4 away against 6.
    SwingRow sideways;
    sideways.setup = SwingSetup::sideways;
    sideways.ltp = 105;
    sideways.range = test::swingRange(100, 110);
    EXPECT_EQ(sideways.keyLevel(), 100) << "midway goes to the bottom";
    sideways.ltp = 106;
    EXPECT_EQ(sideways.keyLevel(), 110);

    SwingRow uptrend;
    uptrend.setup = SwingSetup::uptrend;
    uptrend.ltp = 100;
    // An uptrend is measured from a low turn, and the single turn here is a high. Without a level
    // there is no distance either, so callers must test the optional before using it.
    uptrend.recentSwings = {test::swingTurn(120, true)};
    EXPECT_FALSE(uptrend.keyLevel()) << "no dip among the turns";
    EXPECT_FALSE(uptrend.distanceFromLevelPct());

    SwingRow zone;
    zone.setup = SwingSetup::atDemand;
    zone.ltp = 100;
    zone.zones = {test::swingZone(true, 99, 101)};
    EXPECT_EQ(zone.distanceFromLevelPct(), 0) << "inside the zone";
    // A price of 0 lies outside the zone, yet the distance is 0 and not -100%.
    zone.ltp = 0;
    EXPECT_EQ(zone.distanceFromLevelPct(), 0);
    // The gap is divided by the edge and not by the price: (103.02 - 101) / 101 is 2%.
    zone.ltp = 103.02;
    EXPECT_NEAR(*zone.distanceFromLevelPct(), 2, 1e-9) << "measured from the top edge";

    SwingRow failed;
    failed.setup = SwingSetup::falseBreakout;
    failed.moves = {test::swingMove(SwingSetup::falseBreakout, true, 100)};
    EXPECT_EQ(failed.tone(), SwingTone::loss) << "a failed break up leans down";
    SwingRow shift;
    shift.setup = SwingSetup::bos;
    EXPECT_EQ(shift.tone(), SwingTone::brand);
    EXPECT_FALSE(shift.matches()) << "a move row without moves is never shown";
}

} // namespace
