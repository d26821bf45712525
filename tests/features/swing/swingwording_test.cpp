/*
 * Checks what a user reads about a swing row: the sentence saying why it is listed, the title and
 * facts on its card, and the columns, cells and inspector of the desk view. Small builders make a
 * row holding one kind of evidence (turns, a zone, a move or a line), and tables pair such rows
 * with the exact expected text. The desk tests go one step further, passing a row through a list
 * row into the inspector, with and without an analysis.
 */
#include "features/swing/swingcardspec.h"
#include "features/swing/swingdesk.h"
#include "features/swing/swinglanguage.h"

#include "swingtesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using test::swingMove;
using test::swingRow;
using test::swingTurn;
using test::swingZone;

namespace {

// Shows up in the expected sentences as "5 Mar", without the year.
const QDate march5(2024, 3, 5);

// The turns may be empty, in which case the sentence stops after the confirmations.
SwingRow uptrendRow(int confirmations, QList<SwingPoint> turns)
{
    SwingRow row = swingRow(SwingSetup::uptrend, QStringLiteral("NABIL"), 1200);
    row.confirmations = confirmations;
    row.recentSwings = turns;
    return row;
}

SwingRow zoneRow(SwingSetup setup, double ltp, SwingZone zone)
{
    SwingRow row = swingRow(setup, QStringLiteral("NABIL"), ltp);
    row.zones = {zone};
    return row;
}

// The row and the move each carry a setup; callers here give both the same one.
SwingRow moveRow(SwingSetup setup, SwingEvent move)
{
    SwingRow row = swingRow(setup);
    row.moves = {move};
    return row;
}

// An empty distance and an empty projection are separate cases: the first reads as being right on
// the line, the second prints "--" for its price. The last three arguments decide the card title.
SwingRow lineRow(std::optional<double> distance, std::optional<double> projected, bool valid = true,
    bool validated = false, int touches = 0)
{
    SwingRow row = swingRow(SwingSetup::ascendingLine);
    SwingTrendline line;
    line.isAscending = true;
    line.valid = valid;
    line.validated = validated;
    line.touches = touches;
    line.distancePct = distance;
    line.projected = projected;
    row.lines = {line};
    return row;
}

TEST(SwingLanguage, WhyLine_SaysWhyEachRowIsListed)
{
    // A broken zone tells its day by bars: 0 reads as "today", while the undated twin below leaves
    // the day out of the sentence altogether.
    SwingZone broken = swingZone(false, 980, 1000);
    broken.barsSinceBroken = 0;
    SwingZone brokenUndated = swingZone(false, 980, 1000);
    // The day words come from the bar count, not from the date: 2 bars give "2 days ago", 1 gives
    // "Yesterday", and a move with a date but no count gets no day.
    const SwingEvent triedUp = swingMove(SwingSetup::falseBreakout, true, 1234, march5, 2);

    // The break type filters the moves: a "swing" move asked for under the range type no longer
    // counts, and the row falls back to the general line of its setup, just as a row with no
    // evidence does.
    struct Case {
        SwingRow row;
        SwingBreakType type;
        QString expected;
    };
    // Turns use the confirmation day (5 Mar, not the turn's own 1 Mar), then the turn's date, then
    // "--". Distances are taken from the zone edge: at 950 under a zone starting at 1,000 it is 50
    // / 1000 = 5.0%. A price of 1000.3 over a top of 1000 is only 0.03% away and reads as "right
    // at". The line distance -1.25 loses its sign to the word "below" and rounds to 1.3%. A zone
    // of unknown status is called used, like a mitigated one.
    const QList<Case> cases {
        {uptrendRow(1, {}), SwingBreakType::all, QStringLiteral("Rising, just confirmed.")},
        {uptrendRow(3, {swingTurn(1180, false, QStringLiteral("HL"), QDate(2024, 3, 1), march5)}), SwingBreakType::all,
            QStringLiteral("Rising, confirmed 3 times. The last turn was a higher dip at 1,180.00, confirmed 5 Mar.")},
        {uptrendRow(2, {swingTurn(1180, true, std::nullopt, march5)}), SwingBreakType::all,
            QStringLiteral("Rising, confirmed twice. The last turn was a top at 1,180.00, confirmed 5 Mar.")},
        {uptrendRow(2, {swingTurn(1180, false)}), SwingBreakType::all,
            QStringLiteral("Rising, confirmed twice. The last turn was a dip at 1,180.00, confirmed --.")},
        {zoneRow(SwingSetup::atDemand, 1000.3, swingZone(true, 990, 1000)), SwingBreakType::all,
            QStringLiteral("Price is right at an untouched buying zone at 990.00 to 1,000.00.")},
        {zoneRow(SwingSetup::atDemand, 995, swingZone(true, 990, 1000, SwingZoneStatus::mitigated)),
            SwingBreakType::all, QStringLiteral("Price is inside a used buying zone at 990.00 to 1,000.00.")},
        {zoneRow(SwingSetup::atSupply, 950, swingZone(false, 1000, 1010, SwingZoneStatus::unknown)),
            SwingBreakType::all, QStringLiteral("Price is 5.0% below a used selling zone at 1,000.00 to 1,010.00.")},
        {zoneRow(SwingSetup::brokeSupply, 1010, broken), SwingBreakType::all,
            QStringLiteral("Closed through a selling zone at 980.00 to 1,000.00 today, and has stayed above it.")},
        {zoneRow(SwingSetup::brokeSupply, 1010, brokenUndated), SwingBreakType::all,
            QStringLiteral("Closed through a selling zone at 980.00 to 1,000.00, and has stayed above it.")},
        {lineRow(std::nullopt, 512), SwingBreakType::all,
            QStringLiteral("Price is sitting right on a rising support line at 512.00 today.")},
        {lineRow(-1.25, std::nullopt), SwingBreakType::all,
            QStringLiteral("Price is 1.3% below a rising support line at -- today.")},
        {moveRow(SwingSetup::falseBreakout, triedUp), SwingBreakType::all,
            QStringLiteral("2 days ago it poked above 1,234.00 and closed back below.")},
        {moveRow(SwingSetup::breakoutBullish, swingMove(SwingSetup::breakoutBullish, true, 1234, march5, 1)),
            SwingBreakType::all, QStringLiteral("Yesterday it closed above 1,234.00.")},
        {moveRow(SwingSetup::breakoutBullish, swingMove(SwingSetup::breakoutBullish, true, 1234, march5)),
            SwingBreakType::all, QStringLiteral("Closed above 1,234.00.")},
        {moveRow(SwingSetup::breakoutBullish, swingMove(SwingSetup::breakoutBullish, true, 1234, march5, 1)),
            SwingBreakType::range, SwingLanguage::fallbackLine(SwingSetup::breakoutBullish)},
        {swingRow(SwingSetup::atDemand), SwingBreakType::all, SwingLanguage::fallbackLine(SwingSetup::atDemand)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SwingLanguage::whyLine(c.row, SwingSide::both, c.type), c.expected) << c.expected.toStdString();
}

TEST(SwingLanguage, EventLine_NamesTheMoveAndItsLevel)
{
    struct Case {
        SwingEvent move;
        const char *expected;
    };
    // For a breakout the setup gives the direction: the bullish one at a trendline has a false
    // bullish flag and still reads "above". The other moves, such as bos or falseBreakout, follow
    // the flag. A setup that is no move, like uptrend, gets the neutral "Moved through".
    const QList<Case> cases {
        {swingMove(SwingSetup::bos, false, 980), "Carried on down through 980.00"},
        {swingMove(SwingSetup::choch, true, 980), "Pushed back above 980.00 for the first time"},
        {swingMove(SwingSetup::mss, false, 980), "Turned down hard through 980.00"},
        {swingMove(SwingSetup::breakoutBullish, false, 50, {}, {}, QStringLiteral("trendline")),
            "Broke above a falling line at 50.00"},
        {swingMove(SwingSetup::breakoutBearish, false, 50, {}, {}, QStringLiteral("range")),
            "Left its range through the bottom, 50.00"},
        {swingMove(SwingSetup::falseBreakout, false, 50), "Poked below 50.00 and closed back above"},
        {swingMove(SwingSetup::uptrend, true, 50), "Moved through 50.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SwingLanguage::eventLine(c.move), QString::fromUtf8(c.expected));
    EXPECT_EQ(SwingLanguage::times(1), QStringLiteral("once"));
    EXPECT_EQ(SwingLanguage::times(3), QStringLiteral("3 times"));
}

// Keeps the order of the facts, since the tables check position as well as wording; tones are
// checked separately.
QStringList factTexts(const SwingCardSpec &spec)
{
    QStringList out;
    for (const SwingCardFact &fact : spec.facts)
        out.append(fact.text);
    return out;
}

TEST(SwingCardSpec, Of_TitlesFactsAndLevelsPerSection)
{
    // The levels are out of order on purpose. With the price at 100 the card measures from the
    // highest, 105: 5 / 105 = 4.8% below. The first level would give "On it" and the last, 103,
    // would give 2.9%.
    SwingRow threeTops = swingRow(SwingSetup::breakoutBullish);
    threeTops.moves = {swingMove(SwingSetup::breakoutBullish, true, 100, march5, 0),
        swingMove(SwingSetup::breakoutBullish, true, 105, march5, 0),
        swingMove(SwingSetup::breakoutBullish, true, 103, march5, 0)};
    // The percentage is based on the level, not the price: 10 / 90 = 11.1% above.
    SwingRow rangeBreak = moveRow(SwingSetup::breakoutBearish,
        swingMove(SwingSetup::breakoutBearish, false, 90, march5, 0, QStringLiteral("range")));
    SwingRow triedRange = moveRow(
        SwingSetup::falseBreakout, swingMove(SwingSetup::falseBreakout, true, 101, march5, 1, QStringLiteral("range")));
    SwingZone strongZone = swingZone(true, 95, 99);
    // 12 lies between the two thresholds tried below: strong by default, normal once the caller
    // asks for 15.
    strongZone.departurePct = 12;
    // One zone serves two setups. At 100.02, just over its top, the card still says "Inside it"
    // while the row is at supply; once the row counts as broken, the same price is "On it".
    SwingZone supply = swingZone(false, 95, 100);
    supply.touches = 2;
    supply.status = SwingZoneStatus::mitigated;
    SwingRow tight = swingRow(SwingSetup::sideways);
    tight.range = test::swingRange(95, 105);
    // The two ranges differ only in this width. Without it the card says "Wide range", so an
    // unknown width is not taken for a tight one. Both stand 5 / 95 = 5.3% above the floor.
    tight.range->widthAtr = 3;
    SwingRow wide = swingRow(SwingSetup::sideways);
    wide.range = test::swingRange(95, 105);
    SwingEvent bigCandle = swingMove(SwingSetup::bos, true, 98, march5, 0);
    // Sits just under the heavy mark, so the candle's size is the fact shown.
    bigCandle.volumeRatio = 1.4;
    bigCandle.displacementAtr = 1.2;
    // Keeps the big candle's displacement and changes the volume alone: at 1.5 the volume fact
    // takes the place of the candle fact.
    SwingEvent heavy = bigCandle;
    heavy.volumeRatio = 1.5;

    struct Case {
        const char *name;
        SwingCardSpec spec;
        QString title;
        QStringList facts;
    };
    // The empty braces pass default values for the side and the break type. For lines, an invalid
    // one reads "Broken" even when it is validated and has 2 touches; a valid one is "New line"
    // with 0 touches and "Retested" with 2. Rows without their evidence get a general title and
    // two facts rather than three.
    const QList<Case> cases {
        {"three tops in one day", SwingCardSpec::of(threeTops, {}, {}), QStringLiteral("Past 3 tops"),
            {"Light", "4.8% below", "Unknown"}},
        {"one top",
            SwingCardSpec::of(
                moveRow(SwingSetup::breakoutBullish, swingMove(SwingSetup::breakoutBullish, true, 100, march5, 0)), {},
                {}),
            QStringLiteral("Past a top"), {"Light", "On it", "Unknown"}},
        {"a range break whatever its direction", SwingCardSpec::of(rangeBreak, {}, {}), QStringLiteral("Out of range"),
            {"Light", "11.1% above", "Unknown"}},
        {"a failed break up at a range edge", SwingCardSpec::of(triedRange, {}, {}), QStringLiteral("Tried up"),
            {"At range edge", "1.0% below", "Unknown"}},
        {"a strong zone at the default threshold",
            SwingCardSpec::of(zoneRow(SwingSetup::atDemand, 97, strongZone), {}, {}), QStringLiteral("Untouched"),
            {"Inside it", "Strong zone", "Unknown"}},
        {"the same zone under a higher threshold",
            SwingCardSpec::of(zoneRow(SwingSetup::atDemand, 97, strongZone), {}, {}, 15), QStringLiteral("Untouched"),
            {"Inside it", "Normal zone", "Unknown"}},
        {"a used selling zone", SwingCardSpec::of(zoneRow(SwingSetup::atSupply, 100.02, supply), {}, {}),
            QStringLiteral("Used 2 times"), {"Inside it", "Normal zone", "Unknown"}},
        {"a broken selling zone just above",
            SwingCardSpec::of(zoneRow(SwingSetup::brokeSupply, 100.02, supply), {}, {}), QStringLiteral("Broke above"),
            {"On it", "Tested twice", "Unknown"}},
        {"a range 3 ATR wide", SwingCardSpec::of(tight, {}, {}), QStringLiteral("Tight range"),
            {"5.3% above floor", "--"}},
        {"a range of unknown width", SwingCardSpec::of(wide, {}, {}), QStringLiteral("Wide range"),
            {"5.3% above floor", "--"}},
        {"a new line", SwingCardSpec::of(lineRow(0.5, 99.5, true, false, 0), {}, {}), QStringLiteral("New line"),
            {"0.5% above", "Unknown", "--"}},
        {"a retested line", SwingCardSpec::of(lineRow(0.5, 99.5, true, false, 2), {}, {}), QStringLiteral("Retested"),
            {"0.5% above", "Unknown", "--"}},
        {"a broken line", SwingCardSpec::of(lineRow(0.5, 99.5, false, true, 2), {}, {}), QStringLiteral("Broken"),
            {"0.5% above", "Unknown", "--"}},
        {"a big candle", SwingCardSpec::of(moveRow(SwingSetup::bos, bigCandle), {}, {}), QStringLiteral("Upward"),
            {"Big candle", "2.0% above", "Unknown"}},
        {"heavy volume", SwingCardSpec::of(moveRow(SwingSetup::bos, heavy), {}, {}), QStringLiteral("Upward"),
            {"Heavy volume", "2.0% above", "Unknown"}},
        {"a zone row without zones", SwingCardSpec::of(swingRow(SwingSetup::atDemand), {}, {}),
            QStringLiteral("Near buying zone"), {"Unknown", "--"}},
        {"a failed row without moves", SwingCardSpec::of(swingRow(SwingSetup::falseBreakout), {}, {}),
            QStringLiteral("Failed"), {"Unknown", "--"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.spec.title, c.title) << c.name;
        EXPECT_EQ(factTexts(c.spec), c.facts) << c.name;
    }

    const SwingCardSpec tried = SwingCardSpec::of(triedRange, {}, {});
    // The move itself is bullish, but a failed push up counts against the price, hence the loss
    // tone.
    EXPECT_EQ(tried.tone, SwingTone::loss);
    ASSERT_EQ(tried.levels.size(), 1);
    EXPECT_TRUE(tried.levels[0].dashed && tried.levels[0].isKey);
    EXPECT_EQ(tried.levels[0].label, QStringLiteral("Tried"));
    EXPECT_EQ(SwingCardSpec::of(zoneRow(SwingSetup::atSupply, 100.02, supply), {}, {}).facts[0].tone, SwingTone::brand);
    EXPECT_EQ(SwingCardSpec::of(swingRow(SwingSetup::atDemand), {}, {}).tone, SwingTone::gain);
    // With no move there is no direction to judge, so the tone is neither gain nor loss.
    EXPECT_EQ(SwingCardSpec::of(swingRow(SwingSetup::falseBreakout), {}, {}).tone, SwingTone::brand);

    SwingRow sameTurns = swingRow(SwingSetup::transition);
    sameTurns.recentSwings = {swingTurn(100, false), swingTurn(100, true)};
    const SwingCardSpec one = SwingCardSpec::of(sameTurns, {}, {});
    ASSERT_EQ(one.levels.size(), 1) << "a top and a dip at one price draw once";
    // The dip comes first in the list, yet the top's label is the one that stays.
    EXPECT_EQ(one.levels[0].label, QStringLiteral("Last top"));
}

TEST(SwingDesk, Columns_DropByPriorityToFitTheWidth)
{
    // Returns the column keys left at a width, in display order.
    const auto keys = [](double width) {
        QStringList out;
        for (const SwingDeskColumn &column : swingDeskColumns(SwingSetup::atDemand, width))
            out.append(column.key);
        return out;
    };
    // The widths come in pairs on both sides of a limit: 1016 holds nine columns and 1015 eight,
    // 912 holds eight and 911 seven, 408 holds three and 407 two. Moving a column width shifts
    // these limits.
    EXPECT_EQ(keys(1016).size(), 9);
    EXPECT_FALSE(keys(1015).contains(QStringLiteral("trend")));
    EXPECT_EQ(keys(1015).size(), 8);
    EXPECT_EQ(keys(912).size(), 8);
    EXPECT_EQ(keys(911), (QStringList {"stock", "signal", "ltp", "change", "level", "away", "when"}));
    EXPECT_EQ(keys(408), (QStringList {"stock", "signal", "ltp"}));
    EXPECT_EQ(keys(407), (QStringList {"stock", "signal"}));
    // Stock and signal remain even when the view is much narrower than the last limit.
    EXPECT_EQ(keys(323), (QStringList {"stock", "signal"}));
    // The headings change with the setup. The lookup goes by position, so the width of 2000 is
    // chosen large enough to leave room for the columns.
    EXPECT_EQ(swingDeskColumns(SwingSetup::falseBreakout, 2000).at(4).header, QStringLiteral("Tried at"));
    EXPECT_EQ(swingDeskColumns(SwingSetup::ascendingLine, 2000).at(6).header, QStringLiteral("Daily move"));
}

TEST(SwingDesk, RowCellsAndInspector_ReadTheCardAndTheAnalysis)
{
    SwingRow row = zoneRow(SwingSetup::atDemand, 100.03, swingZone(true, 95, 100));
    row.sector = QStringLiteral("Banks");
    const SwingListRow listRow = SwingListRow::of(row, SwingSide::both, SwingBreakType::all, 10);
    // The price is 0.03 over the zone top of 100, which is 0.03% and rounds to 0.0, but the sign
    // is kept.
    EXPECT_EQ(listRow.awayText, QStringLiteral("+0.0%"));
    EXPECT_EQ(listRow.factText, QStringLiteral("Normal zone"));
    EXPECT_EQ(listRow.factTone, QString()) << "a secondary fact keeps the kit's look";

    // A null analysis is allowed: the inspector then shows what the row alone can tell.
    const SwingWhy without = SwingWhy::of(listRow, nullptr);
    // An assertion that stops the test, because the next check reads the second fact by index.
    ASSERT_GE(without.facts.size(), 2);
    EXPECT_EQ(without.facts[1].value, QStringLiteral("On it"));
    EXPECT_EQ(without.title, QStringLiteral("Near a buying zone"));
    for (const SwingWhyFact &fact : without.facts)
        EXPECT_NE(fact.label, QStringLiteral("Next ceiling")) << "no analysis yet";

    SwingAnalysis analysis;
    analysis.ltp = 100;
    // One top above and one dip below the price of 100, so the next ceiling is 10% up and the next
    // floor 10% down.
    analysis.swings = {swingTurn(110, true), swingTurn(90, false)};
    const SwingWhy with = SwingWhy::of(listRow, &analysis);
    QStringList labels;
    QStringList values;
    QStringList tones;
    for (const SwingWhyFact &fact : with.facts) {
        labels.append(fact.label);
        values.append(fact.value);
        tones.append(fact.tone);
    }
    // Fixes the order too, which the checks by index below rely on: 3 is the ceiling and 4 the
    // floor.
    EXPECT_EQ(labels, (QStringList {"Zone edge", "Away", "Buying zone", "Next ceiling", "Next floor"}));
    // Compares the end of the text alone, leaving the price in front of it open.
    EXPECT_TRUE(values[3].endsWith(QStringLiteral("  +10.0%"))) << values[3].toStdString();
    EXPECT_TRUE(values[4].endsWith(QStringLiteral("  -10.0%"))) << values[4].toStdString();
    EXPECT_EQ(tones[3], QStringLiteral("loss")) << "the ceiling in the resistance colour";
    EXPECT_EQ(tones[4], QStringLiteral("gain")) << "the floor in the support colour";

    SwingRow fewFacts = swingRow(SwingSetup::ascendingLine);
    EXPECT_EQ(SwingListRow::of(fewFacts, {}, {}, 10).factText, QStringLiteral("-"))
        << "the fallback card has two facts, the line column reads the third";
}

} // namespace
