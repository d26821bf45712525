/*
 * Tests the functions that turn a scan's raw JSON into what the desk shows: columns for a width,
 * the item a row is about, cell texts with tone and sort key, and the facts, levels, events and
 * labels that explain a row. They are plain functions of their arguments, so the tests are mostly
 * tables of input and expected text, with the case named on failure. Much of the input is
 * malformed on purpose, with numbers as strings, objects where lists belong and keys left out. The
 * helpers factsText and levelsText flatten the lists of maps into one line so that a whole list is
 * compared at once.
 */
#include "features/smc/smcdeskkit.h"
#include "features/smc/smckit.h"
#include "features/smc/smcoverlay.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

constexpr SmcConcept Structure = SmcConcept::structure, Liquidity = SmcConcept::liquidity,
                     OrderBlocks = SmcConcept::orderBlocks, Fvg = SmcConcept::fvg, Zones = SmcConcept::zones,
                     FalseBreakout = SmcConcept::falseBreakout, Sweep = SmcConcept::sweep;

// Used inside expressions, so it returns a value, and gtest's ASSERT macros work only in functions
// returning void. A text that does not parse is reported here and goes on as an empty object.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Each step down in width shows which column goes next. A column and the spacer before it rank
// alike and the later one goes first, so there are widths where the spacer is left alone: at 1000
// structure has lost the sector but not its gap. At 400 and at 100 the result is the same, since
// stock, LTP and signal stay even when they do not fit.
TEST(SmcDeskColumns, ANarrowingTable_DropsSectorThenTrendThenTheSecondFigures_NeverStockLtpOrSignal)
{
    struct Case {
        SmcConcept kind;
        double width;
        const char *kept;
    };
    const Case cases[] = {
        {Structure, 1014, "stock ltp change signal brokenLevel distance days trendGap trend sectorGap sector"},
        {Structure, 1000, "stock ltp change signal brokenLevel distance days trendGap trend sectorGap"},
        {Structure, 880, "stock ltp change signal brokenLevel distance days trendGap trend"},
        {Structure, 860, "stock ltp change signal brokenLevel distance days trendGap"},
        {Structure, 770, "stock ltp change signal brokenLevel distance days"},
        {Structure, 700, "stock ltp change signal brokenLevel distance"},
        {Structure, 600, "stock ltp signal brokenLevel distance"},
        {Structure, 400, "stock ltp signal"},
        {Structure, 100, "stock ltp signal"},
        // The pool's touches go before the day's change (the later of equals first).
        {Liquidity, 750, "stock ltp change signal pool distance"},
        {OrderBlocks, 790, "stock ltp change signal band distance impulse"},
        {OrderBlocks, 760, "stock ltp change signal band distance"},
        {Fvg, 780, "stock ltp change signal band distance filled"},
        {Fvg, 770, "stock ltp change signal band distance"},
        {Zones, 1000, "stock ltp change signal band distance patternGap pattern sectorGap sector"},
        {Zones, 860, "stock ltp change signal band distance patternGap pattern"},
        // Of the pattern and its spacer, the later goes first.
        {Zones, 780, "stock ltp change signal band distance patternGap"},
        {Zones, 700, "stock ltp change signal band distance"},
        {FalseBreakout, 740, "stock ltp change signal level pierce days"},
        // A sweep's pierce (3) goes before its days and the change (2).
        {Sweep, 956, "stock ltp change signal level wick pierce days sectorGap sector"},
        {Sweep, 800, "stock ltp change signal level wick days"},
        {Sweep, 700, "stock ltp change signal level wick"},
        {Sweep, 600, "stock ltp signal level wick"},
    };
    // Compares ids in order, so a column that moved fails as well as one that is missing.
    for (const Case &c : cases)
        EXPECT_EQ(smcDeskFittedColumns(c.kind, c.width), words(c.kept)) << int(c.kind) << " at " << c.width;
}

TEST(SmcDeskColumns, EveryConcept_OpensWithTheBaseColumns_AndClosesWithTheSector)
{
    for (const SmcConcept kind : smcConcepts()) {
        const QList<SmcDeskColumn> columns = smcDeskColumns(kind);
        // Four base columns and the sector with its gap make six. Fewer would make the two slices
        // below overlap, so the test stops here.
        ASSERT_GE(columns.size(), 6) << int(kind);
        QStringList ids;
        for (const SmcDeskColumn &column : columns)
            ids.append(column.id);
        EXPECT_EQ(ids.mid(0, 4), words("stock ltp change signal")) << int(kind);
        EXPECT_EQ(ids.mid(ids.size() - 2), words("sectorGap sector")) << int(kind);
        EXPECT_FALSE(columns.first().width) << "the stock column takes the free width";
    }
}

// Liquidity ignores the row's class and takes the smaller distance by size: -2.0 against 2.0 is a
// tie and goes to buy, -2.0 against 1.5 goes to sell. A side without a distance loses to one that
// has it. The blocks, gaps and zones choose by class, and an empty or missing nearest item gives
// way to the first object in the list, not to the nearest of the opposite class. A value of the
// wrong type counts as missing, and with nothing left the focus is an empty object.
TEST(SmcDeskFocus, TheNearestItemOfTheRowsSide_WithItsFallbacks)
{
    struct Case {
        const char *name;
        SmcConcept kind;
        const char *bucket;
        const char *row;
        const char *focus;
    };
    const Case cases[] = {
        {"equal pools go to the buy side", Liquidity, "buy",
            R"({"nearestBuy": {"level": 1, "distancePct": -2.0}, "nearestSell": {"level": 2, "distancePct": 2.0}})",
            R"({"level": 1, "distancePct": -2.0})"},
        {"the nearer sell side", Liquidity, "buy",
            R"({"nearestBuy": {"level": 1, "distancePct": -2.0}, "nearestSell": {"level": 2, "distancePct": 1.5}})",
            R"({"level": 2, "distancePct": 1.5})"},
        {"only the sell side has a distance", Liquidity, "sell",
            R"({"nearestBuy": {"level": 1}, "nearestSell": {"level": 2, "distancePct": 9}})",
            R"({"level": 2, "distancePct": 9})"},
        {"no distances: the buy side", Liquidity, "", R"({"nearestBuy": {"level": 1}, "nearestSell": {"level": 2}})",
            R"({"level": 1})"},
        {"no distances, no buy side: the sell side", Liquidity, "", R"({"nearestBuy": 7, "nearestSell": {"level": 2}})",
            R"({"level": 2})"},
        {"an empty nearest block: the first map of the list", OrderBlocks, "bullish",
            R"({"nearestBullish": {}, "orderBlocks": [3, {"low": 10, "high": 12}, {"low": 1}]})",
            R"({"low": 10, "high": 12})"},
        {"a bearish block", OrderBlocks, "bearish", R"({"nearestBullish": {"low": 1}, "nearestBearish": {"low": 2}})",
            R"({"low": 2})"},
        {"a bearish block missing: the first of the list", OrderBlocks, "bearish",
            R"({"nearestBullish": {"low": 1}, "orderBlocks": [{"low": 3}]})", R"({"low": 3})"},
        {"a gap above for a bearish row", Fvg, "bearish",
            R"({"nearestUnfilledBelow": {"low": 1}, "nearestUnfilledAbove": {"low": 2}})", R"({"low": 2})"},
        {"a gap below otherwise", Fvg, "rangeBreak",
            R"({"nearestUnfilledBelow": {"low": 1}, "nearestUnfilledAbove": {"low": 2}})", R"({"low": 1})"},
        {"a supply zone", Zones, "supply", R"({"nearestDemand": {"low": 1}, "nearestSupply": {"low": 2}})",
            R"({"low": 2})"},
        {"no zones at all", Zones, "supply", R"({"zones": "none"})", R"({})"},
        {"the latest trap", FalseBreakout, "bullish", R"({"latest": {"level": 4}, "traps": [{"level": 5}]})",
            R"({"level": 4})"},
        {"no latest sweep", Sweep, "bullish", R"({"latest": [1, 2]})", R"({})"},
        {"a structure row describes itself", Structure, "BOS", R"({"brokenLevel": 5, "trend": "up"})",
            R"({"brokenLevel": 5, "trend": "up"})"},
    };
    // Objects are compared by content, so the order of their keys does not matter.
    for (const Case &c : cases)
        EXPECT_EQ(smcDeskFocus(c.kind, json(c.row), QString::fromLatin1(c.bucket)), json(c.focus)) << c.name;
}

// Text and sort key are separate results. The text is rounded and the key mostly keeps the exact
// figure: an impulse of 4.6 reads 5% but sorts as 4.6, and a band sorts by its low end. Days are
// the exception, where 3.7 is cut to 3 in both. A level of 0 shows a dash yet sorts as 0, while a
// missing value has an invalid key.
TEST(SmcDeskCells, TextsToneAndSortKeys)
{
    struct Case {
        SmcConcept kind;
        const char *column;
        const char *row;
        const char *text;
        const char *tone;
        // Write a number here with a decimal point. A bare 3 would make an integer QVariant and
        // miss the comparison for doubles below.
        QVariant sortKey;
    };
    const Case cases[] = {
        {Liquidity, "distance", R"({"nearestBuy": {"level": 5}})", "-", "neutral", QVariant()},
        {Liquidity, "distance", R"({"nearestBuy": {"distancePct": 0}})", "0.0%", "neutral", 0.0},
        {Liquidity, "distance", R"({"nearestBuy": {"distancePct": 1.24}})", "+1.2%", "gain", 1.24},
        {Structure, "distance", R"({"distancePct": -3.46})", "-3.5%", "loss", -3.46},
        {Liquidity, "pool", R"({"nearestBuy": {"level": 0}})", "-", "", 0.0},
        {Liquidity, "pool", R"({"nearestBuy": {"level": "1234.5"}})", "1,234.50", "", 1234.5},
        {Liquidity, "touches", R"({"nearestBuy": {"touches": 3}})", "3", "", 3.0},
        {Structure, "brokenLevel", R"({})", "-", "", QVariant()},
        {Structure, "days", R"({"barsSinceBreak": 3.7, "barsAgo": 9})", "3", "", 3.0},
        {Structure, "trend", R"({"trend": "up"})", "Up", "", QStringLiteral("Up")},
        {Structure, "trend", R"({})", "-", "", QVariant()},
        {OrderBlocks, "band", R"({"nearestBullish": {"low": 950.5, "high": 1020}})", "950.50 to 1,020", "", 950.5},
        {OrderBlocks, "impulse", R"({"nearestBullish": {"impulsePct": 4.6}})", "5%", "", 4.6},
        {Fvg, "filled", R"({"nearestUnfilledBelow": {}})", "-", "", QVariant()},
        {Zones, "pattern", R"({"nearestDemand": {"pattern": "Drop Base Rally"}})", "Drop Base Rally", "",
            QStringLiteral("Drop Base Rally")},
        {Zones, "pattern", R"({"nearestDemand": {"low": 1}})", "-", "", QVariant()},
        {FalseBreakout, "pierce", R"({"latest": {"piercePct": 0.5}})", "0.50%", "", 0.5},
        {FalseBreakout, "pierce", R"({"latest": {}})", "-", "", QVariant()},
        {FalseBreakout, "days", R"({"latest": {"barsAgo": 2}, "barsSinceBreak": 7})", "2", "", 2.0},
        {Sweep, "wick", R"({"latest": {"wickFrac": 0.634}})", "63%", "", 63.4},
        {Sweep, "level", R"({"latest": {"level": 512.4}})", "512.40", "", 512.4},
    };
    for (const Case &c : cases) {
        // No class is passed, so the focus falls to the defaults: the bullish block, the gap below
        // and the demand zone. The rows above are written for those.
        const SmcDeskCell cell = smcDeskCell(c.kind, QLatin1String(c.column), json(c.row), QString());
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text)) << c.column << " " << c.row;
        EXPECT_EQ(cell.tone, QLatin1String(c.tone)) << c.column << " " << c.row;
        // Keys can come out of arithmetic, such as 0.634 turned into 63.4, so doubles are compared
        // with a tolerance.
        if (c.sortKey.typeId() == QMetaType::Double) {
            EXPECT_DOUBLE_EQ(cell.sortKey.toDouble(), c.sortKey.toDouble()) << c.column << " " << c.row;
        } else if (c.sortKey.isValid()) {
            EXPECT_EQ(cell.sortKey, c.sortKey) << c.column << " " << c.row;
        }
        EXPECT_EQ(cell.sortKey.isValid(), c.sortKey.isValid()) << c.column << " " << c.row;
    }
}

TEST(SmcDeskBand, EndsFromAThousandUpAreWhole_AMissingEndIsADash)
{
    // Each end is formatted by its own size, so one band can mix two decimals with none.
    EXPECT_EQ(smcDeskBand(json(R"({"low": 950.5, "high": 1020})")), QStringLiteral("950.50 to 1,020"));
    EXPECT_EQ(smcDeskBand(json(R"({"high": 1020})")), QStringLiteral("- to 1,020"));
    // 999.999 is under a thousand when the format is chosen, so it keeps two decimals and then
    // rounds up to 1,000.00. The low end is a number in a string, and its digits are grouped in
    // the Indian way.
    EXPECT_EQ(smcDeskBand(json(R"({"low": "1234567.4", "high": 999.999})")), QStringLiteral("12,34,567 to 1,000.00"));
    // With neither end readable there is one dash, not "- to -".
    EXPECT_EQ(smcDeskBand(json(R"({"low": "n/a"})")), QStringLiteral("-"));
}

TEST(SmcDeskTone, ClassKeysLeanTheSameWayForEveryConcept_NoneAndZeroDistancesAreNeutral)
{
    // Keys are matched exactly, case included: "Bullish" with a capital is unknown and gets the
    // same brand tone as an empty key.
    const std::pair<const char *, const char *> cases[]
        = {{"BOS", "gain"}, {"buy", "gain"}, {"demand", "gain"}, {"CHoCH", "loss"}, {"sell", "loss"},
            {"supply", "loss"}, {"rangeBreak", "brand"}, {"", "brand"}, {"Bullish", "brand"}};
    for (const auto &[bucket, tone] : cases)
        EXPECT_EQ(smcBucketTone(QLatin1String(bucket)), QLatin1String(tone)) << bucket;
    EXPECT_EQ(smcDeskSignTone(std::nullopt), QStringLiteral("neutral"));
    // Negative zero equals zero in a comparison, so it must not count as a loss.
    EXPECT_EQ(smcDeskSignTone(-0.0), QStringLiteral("neutral"));
    EXPECT_EQ(smcDeskSignTone(-0.01), QStringLiteral("loss"));
}

TEST(SmcDeskShortNumbers, NoneIsADash_WholeNumbersTruncate)
{
    EXPECT_EQ(smcDeskPct0(std::nullopt), QStringLiteral("-"));
    EXPECT_EQ(smcDeskPct0(12.4), QStringLiteral("12%"));
    // Percentages round to the nearest whole, unlike the day counts below, which are cut.
    EXPECT_EQ(smcDeskPct0(12.51), QStringLiteral("13%"));
    EXPECT_EQ(smcDeskInt(std::nullopt), QStringLiteral("-"));
    EXPECT_EQ(smcDeskInt(4.99), QStringLiteral("4"));
    // Cutting goes towards zero; rounding down would give -5.
    EXPECT_EQ(smcDeskInt(-4.99), QStringLiteral("-4"));
}

TEST(SmcDeskPage, ResultTitlesCountsAndChoices)
{
    EXPECT_EQ(smcDeskResultTitle(OrderBlocks, 12), QStringLiteral("12 stocks near an order block"));
    // Exactly one takes the singular, and zero takes the plural.
    EXPECT_EQ(smcDeskResultTitle(Sweep, 1), QStringLiteral("1 stock with a liquidity sweep"));
    EXPECT_EQ(smcDeskResultTitle(Zones, 0), QStringLiteral("0 stocks near a supply or demand zone"));

    // The leading empty value stands for no bias. After it come the known biases that the server
    // offers, bullish before bearish whatever the reply's order, and unknown words are dropped.
    EXPECT_EQ(smcDeskBiasValues({QStringLiteral("bearish")}), (QStringList {QString(), QStringLiteral("bearish")}));
    EXPECT_EQ(smcDeskBiasValues(words("up down sideways")), QStringList {QString()});
    EXPECT_EQ(smcDeskBiasValues(words("bearish bullish")),
        (QStringList {QString(), QStringLiteral("bullish"), QStringLiteral("bearish")}));

    // The LTP column's key decides here, and the label passed in is not used.
    EXPECT_EQ(smcDeskSortLabel(QStringLiteral("ltp"), QStringLiteral("Price")), QStringLiteral("LTP"));
}

// Writes each fact as label=value and adds the tone only when there is one. An absent tone and an
// empty one therefore look the same.
QString factsText(const QVariantList &facts)
{
    QStringList lines;
    for (const QVariant &fact : facts) {
        const QVariantMap map = fact.toMap();
        QString line = map.value(QStringLiteral("label")).toString() + QLatin1Char('=')
            + map.value(QStringLiteral("value")).toString();
        if (!map.value(QStringLiteral("tone")).toString().isEmpty())
            line += QLatin1Char(' ') + map.value(QStringLiteral("tone")).toString();
        lines.append(line);
    }
    return lines.join(QStringLiteral("; "));
}

// A price level of 0 counts as missing and becomes a dash, but a distance of 0 is a real figure
// and reads 0.0% in the neutral tone. The swing levels keep their tones, gain for the high and
// loss for the low, even when the value is a dash.
TEST(SmcDeskWhy, StructureFacts_SignedDistanceAndDashesForMissingLevels)
{
    EXPECT_EQ(factsText(smcDeskStructureFacts(
                  json(R"({"trend": "down", "distancePct": -3.46, "barsSinceBreak": 4, "lastSwingHigh": 1520.6})"))),
        QStringLiteral("Trend=Down; Broken level=-; Distance=-3.5% loss; Days since=4; Last swing high=1,520.60 gain; "
                       "Last swing low=- loss"));
    EXPECT_EQ(factsText(smcDeskStructureFacts(json(R"({"brokenLevel": 0, "distancePct": 0})"))),
        QStringLiteral("Trend=-; Broken level=-; Distance=0.0% neutral; Days since=-; Last swing high=- gain; "
                       "Last swing low=- loss"));
}

// One level reads as distance, side/tone, value, then the caption in brackets and "used" where
// they apply, as in "-0.8% below/gain 480.00 (Sell-side, 2 touches)".
QString levelsText(const QVariantList &levels)
{
    QStringList lines;
    for (const QVariant &level : levels) {
        const QVariantMap map = level.toMap();
        QString line = map.value(QStringLiteral("pct")).toString() + QLatin1Char(' ')
            + (map.value(QStringLiteral("above")).toBool() ? QStringLiteral("above/") : QStringLiteral("below/"))
            + map.value(QStringLiteral("tone")).toString() + QLatin1Char(' ')
            + map.value(QStringLiteral("value")).toString();
        if (!map.value(QStringLiteral("caption")).toString().isEmpty())
            line += QStringLiteral(" (") + map.value(QStringLiteral("caption")).toString() + QLatin1Char(')');
        if (map.value(QStringLiteral("used")).toBool())
            line += QStringLiteral(" used");
        lines.append(line);
    }
    return lines.join(QStringLiteral("; "));
}

TEST(SmcDeskWhy, Pools_NearestFirst_TheBuySideAlwaysAbove_SweptOnesUsed)
{
    // The order is by size of distance: 0.3, 0.8, then the two at 1.2 in the reply's order, and
    // last the pool without a distance, which reads 0.0%. The pool at 460 is below the price by
    // its number but is placed above for being on the buy side. The text "not a pool" is skipped.
    const QJsonObject row = json(R"({"pools": [
        {"level": 480, "side": "sell", "distancePct": -0.8, "touches": 2, "unswept": true},
        {"level": 505.5, "side": "buy", "distancePct": 0.3, "touches": 3, "unswept": "false"},
        "not a pool",
        {"level": 470, "side": "sell", "touches": "4", "unswept": false},
        {"level": 460, "side": "buy", "distancePct": -1.2},
        {"level": 450, "side": "sell", "distancePct": -1.2, "unswept": "true"}]})");
    // The tone follows the side, loss above and gain below. A pool counts as used when "unswept"
    // is false, as a boolean or as the string "false"; left out or "true" it does not. Touches
    // given as a string are left out of the caption, as the pool at 470 shows.
    EXPECT_EQ(levelsText(smcDeskLevels(row, QStringLiteral("pools"), true)),
        QStringLiteral("+0.3% above/loss 505.50 (Buy-side, 3 touches) used; "
                       "-0.8% below/gain 480.00 (Sell-side, 2 touches); "
                       "-1.2% above/loss 460.00 (Buy-side); "
                       "-1.2% below/gain 450.00 (Sell-side); "
                       "0.0% above/loss 470.00 (Sell-side) used"));
}

TEST(SmcDeskWhy, Zones_OnlyABooleanTrueMarksAUsedLevel_SixRowsAtMost)
{
    // The caption prefers the pattern to the kind and is put into sentence case. Tone comes from
    // the side again: a demand zone above the price has the loss tone.
    const QJsonObject row = json(R"({"zones": [
        {"low": 95, "high": 99, "distancePct": 1, "type": "demand", "tested": "true"},
        {"low": 1010, "high": 1040, "distancePct": -2, "pattern": "Rally Base Drop", "kind": "x", "tested": true}]})");
    EXPECT_EQ(levelsText(smcDeskLevels(row, QStringLiteral("zones"), false)),
        QStringLiteral(
            "+1.0% above/loss 95.00 to 99.00 (Demand); -2.0% below/gain 1,010 to 1,040 (Rally base drop) used"));

    QJsonArray blocks;
    // Distances fall from 9 to 1, so the nearest block is the last in the reply. Six rows starting
    // at +1.0% prove that sorting comes before the cut; cutting first would start at +4.0%.
    for (int i = 0; i < 9; ++i)
        blocks.append(QJsonObject {{QStringLiteral("low"), 100 + i}, {QStringLiteral("distancePct"), 9 - i}});
    const QVariantList shown
        = smcDeskLevels(QJsonObject {{QStringLiteral("orderBlocks"), blocks}}, QStringLiteral("orderBlocks"), false);
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown.first().toMap().value(QStringLiteral("pct")).toString(), QStringLiteral("+1.0%"));
    // An object in place of the list gives no levels.
    EXPECT_TRUE(smcDeskLevels(json(R"({"fvgs": {"low": 1}})"), QStringLiteral("fvgs"), false).isEmpty());
}

// Events are not sorted. Missing figures differ by field: a pierce or a wick reads as zero, while
// a level, a reclaim or the days show a dash. A reclaim keeps its unit, which makes it "-d".
TEST(SmcDeskWhy, Events_InReplyOrder_MissingNumbersReadAsStated)
{
    // The kind is trimmed before it is matched. A bullish trap is named a bear trap and has the
    // gain tone, and a bearish one is the reverse.
    const QVariantList traps = smcDeskEvents(json(R"({"traps": [
        {"kind": " bullish ", "level": 512.4, "piercePct": 0.5, "reclaimBars": 2, "barsAgo": 1},
        {"kind": "bearish", "level": 0, "barsAgo": "3"}]})"),
        QStringLiteral("traps"), false);
    ASSERT_EQ(traps.size(), 2);
    EXPECT_EQ(
        factsText(traps[0].toList()), QStringLiteral("Bear trap=512.40 gain; Pierce=0.50%; Reclaimed=2d; Days ago=1"));
    EXPECT_EQ(factsText(traps[1].toList()), QStringLiteral("Bull trap=- loss; Pierce=0.00%; Reclaimed=-d; Days ago=3"));

    // Five sweeps go in and four come out, so the bullish one at the end is dropped. The last
    // argument picks the sweep wording and puts the wick where a trap has its reclaim.
    const QVariantList sweeps = smcDeskEvents(json(R"({"sweeps": [
        {"kind": "bullish", "level": "1500", "wickFrac": 0.634},
        {"kind": "bearish"}, {"kind": "bearish"}, {"kind": "bearish"}, {"kind": "bullish"}]})"),
        QStringLiteral("sweeps"), true);
    ASSERT_EQ(sweeps.size(), 4);
    EXPECT_EQ(
        factsText(sweeps[0].toList()), QStringLiteral("Low swept=1,500.00 gain; Pierce=0.00%; Wick=63%; Days ago=-"));
    EXPECT_EQ(factsText(sweeps[1].toList()), QStringLiteral("High swept=- loss; Pierce=0.00%; Wick=0%; Days ago=-"));
}

// A label that starts with the row's class key has that key replaced by the class's label, and the
// rest stays, both spaces included. Any other label is put into sentence case itself: "supply" in
// a demand row becomes "Supply". CHoCH keeps its inner capitals, and numbers and empty text pass
// through.
TEST(SmcDeskWhy, ChartLabelsAndCaptionTips_ReadInSentenceCase)
{
    struct Case {
        const char *label;
        const char *bucket;
        const char *bucketLabel;
        const char *shown;
    };
    const Case cases[] = {
        {"rangeBreak  512.3", "rangeBreak", "Range Break", "Range break  512.3"},
        {"CHoCH  1521", "CHoCH", "CHoCH", "CHoCH  1521"},
        {"bullish", "bullish", "Bear Trap", "Bear trap"},
        {"Rally Base Drop", "demand", "Demand", "Rally base drop"},
        {"supply", "demand", "Demand", "Supply"},
        {"512.3", "", "", "512.3"},
        {"", "BOS", "BOS", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(smcDeskOverlayLabel(QLatin1String(c.label), QLatin1String(c.bucket), QLatin1String(c.bucketLabel)),
            QLatin1String(c.shown))
            << c.label;
    }
    EXPECT_EQ(smcDeskCaptionTip(Structure, QStringLiteral("BOS")), QStringLiteral("Break of Structure: continuation"));
    EXPECT_EQ(smcDeskCaptionTip(Structure, QStringLiteral("rangeBreak")), QStringLiteral("Break with no clean trend"));
    // The key is valid for structure only, so the concept has to be part of the lookup.
    EXPECT_EQ(smcDeskCaptionTip(Sweep, QStringLiteral("rangeBreak")), QString()) << "no class of the key";
}

TEST(SmcDeskWhy, TheChartOverlay_KeepsItsDrawings_WithTheDesksLabels)
{
    SmcRow range;
    range.kind = Structure;
    range.bucket = QStringLiteral("rangeBreak");
    range.raw = json(R"({"brokenLevel": 512.34, "brokenLevelDate": "2024-11-28",
        "swings": [{"date": "2024-11-20", "price": 470}, {"date": "2024-11-28", "price": 505}]})");
    // The desk's overlay is compared with the plain one built from the same row, so the test
    // states only what differs, the label. Prices, tones, dashes, markers and swings must match.
    const SmcChartOverlay built = buildSmcOverlay(range);
    const SmcChartOverlay desk = smcDeskOverlay(range);
    ASSERT_EQ(desk.lines.size(), 1);
    // The level 512.34 is drawn with one decimal.
    EXPECT_EQ(desk.lines[0].label, QStringLiteral("Range break  512.3"));
    EXPECT_EQ(desk.lines[0].tone, built.lines[0].tone);
    EXPECT_EQ(desk.lines[0].price, built.lines[0].price);
    EXPECT_EQ(desk.lines[0].dashed, built.lines[0].dashed);
    EXPECT_EQ(desk.markers, built.markers);
    EXPECT_EQ(desk.zigzag, built.zigzag);

    SmcRow blocks;
    blocks.kind = OrderBlocks;
    blocks.bucket = QStringLiteral("bullish");
    // Each block names itself by a different key, kind, type or pattern, and all three become
    // labels. The second is mitigated, so its band is drawn faded.
    blocks.raw = json(R"({"orderBlocks": [{"low": 1, "high": 2, "kind": "bullish"},
        {"low": 3, "high": 4, "type": "supply", "mitigated": true}, {"low": 5, "high": 6, "pattern": "Rally Base Drop"}]})");
    const SmcChartOverlay zones = smcDeskOverlay(blocks);
    ASSERT_EQ(zones.zones.size(), 3);
    EXPECT_EQ(zones.zones[0].label, QStringLiteral("Bullish"));
    EXPECT_EQ(zones.zones[1].label, QStringLiteral("Supply"));
    EXPECT_TRUE(zones.zones[1].faded);
    EXPECT_EQ(zones.zones[2].label, QStringLiteral("Rally base drop"));
}

} // namespace
