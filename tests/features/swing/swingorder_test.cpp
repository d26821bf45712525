/*
 * Checks the two steps that decide what a swing list shows and in what order: collapseSwingMoves
 * folds related moves of one day into one, and sortSwingRows orders the rows. Moves and rows are
 * built by hand, and the results are reduced to plain lists of levels or symbols, so a failure
 * prints the whole order. Input is mostly given in another order than the expected one, so that
 * leaving it untouched would fail.
 */
#include "features/swing/swingorder.h"

#include "swingtesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using test::swingMove;

namespace {

// Two days in a row, used where one move has to be newer than another.
const QDate monday(2024, 3, 4);
const QDate tuesday(2024, 3, 5);

TEST(CollapseSwingMoves, MergesOneDaysMovesOfOneDirectionAndOutcome_IntoTheStrongest)
{
    struct Case {
        const char *name;
        QList<SwingEvent> moves;
        QList<double> levels; // of the merged moves, in order
        // How many other distinct levels were folded into each move; 0 means that it stands for
        // itself alone.
        QList<int> extraLevels;
    };
    // Moves merge only when day, direction and outcome all match. The survivor is picked by kind
    // first and by level second: the range break at 102 wins over 110 and 104, while among equals
    // the level furthest in the direction of the break wins. Its own level is not an extra, so
    // 100, 105 and 100 again give 105 with one extra. Without a date two moves cannot be known to
    // share a day, so they stay apart.
    const QList<Case> cases {
        {"breaks up through 100 and 105 keep the higher level",
            {swingMove(SwingSetup::breakoutBullish, true, 100, monday, 0),
                swingMove(SwingSetup::breakoutBullish, true, 105, monday, 0)},
            {105}, {1}},
        {"breaks down keep the lower level",
            {swingMove(SwingSetup::breakoutBearish, false, 105, monday, 0),
                swingMove(SwingSetup::breakoutBearish, false, 100, monday, 0)},
            {100}, {1}},
        {"a repeated level counts once",
            {swingMove(SwingSetup::breakoutBullish, true, 100, monday, 0),
                swingMove(SwingSetup::breakoutBullish, true, 105, monday, 0),
                swingMove(SwingSetup::breakoutBullish, true, 100, monday, 0)},
            {105}, {1}},
        {"an mss speaks for a bos of its day, whose level counts",
            {swingMove(SwingSetup::bos, true, 98, monday, 0), swingMove(SwingSetup::mss, true, 101, monday, 0)}, {101},
            {1}},
        {"a failed and a held break stay apart",
            {swingMove(SwingSetup::falseBreakout, true, 100, monday, 0),
                swingMove(SwingSetup::breakoutBullish, true, 100, monday, 0)},
            {100, 100}, {0, 0}},
        {"an upward and a downward move stay apart",
            {swingMove(SwingSetup::breakoutBullish, true, 100, monday, 0),
                swingMove(SwingSetup::breakoutBearish, false, 90, monday, 0)},
            {100, 90}, {0, 0}},
        {"undated moves are never merged, and order by bars then priority",
            {swingMove(SwingSetup::breakoutBullish, true, 1, std::nullopt, 2),
                swingMove(SwingSetup::bos, true, 2, std::nullopt, 2),
                swingMove(SwingSetup::breakoutBullish, true, 3, std::nullopt, 1)},
            {3, 2, 1}, {0, 0, 0}},
        {"newest first whatever the kind; no age comes last",
            {swingMove(SwingSetup::mss, true, 1, monday, 3),
                swingMove(SwingSetup::breakoutBullish, true, 2, tuesday, 0),
                swingMove(SwingSetup::choch, false, 3, std::nullopt, std::nullopt)},
            {2, 1, 3}, {0, 0, 0}},
        {"a range break outranks a line break and a level break of its day",
            {swingMove(SwingSetup::breakoutBullish, true, 110, monday, 0, QStringLiteral("swing")),
                swingMove(SwingSetup::breakoutBullish, true, 104, monday, 0, QStringLiteral("trendline")),
                swingMove(SwingSetup::breakoutBullish, true, 102, monday, 0, QStringLiteral("range"))},
            {102}, {2}},
    };
    for (const Case &c : cases) {
        const QList<SwingEvent> merged = collapseSwingMoves(c.moves);
        QList<double> levels;
        QList<int> extras;
        for (const SwingEvent &move : merged) {
            levels.append(move.level);
            extras.append(move.extraLevels);
        }
        // The lists are compared in order, so these checks cover the sorting of the merged moves
        // as well as the merging.
        EXPECT_EQ(levels, c.levels) << c.name;
        EXPECT_EQ(extras, c.extraLevels) << c.name;
    }
}

TEST(CollapseSwingMoves, TheRepresentativeBorrowsAStrengthOnlyWhenItHasNone)
{
    // The move at 100 loses to the one at 105 but has a strength, which the winner lacks, so the
    // text passes to the winner.
    SwingEvent weak = swingMove(SwingSetup::breakoutBullish, true, 100, monday, 0);
    weak.strength = QStringLiteral("strong");
    const SwingEvent best = swingMove(SwingSetup::breakoutBullish, true, 105, monday, 0);
    const QList<SwingEvent> borrowed = collapseSwingMoves({weak, best});
    ASSERT_EQ(borrowed.size(), 1);
    EXPECT_EQ(borrowed[0].level, 105);
    EXPECT_EQ(borrowed[0].strength, QStringLiteral("strong"));

    SwingEvent blank = best;
    // This sets the optional to an empty text, which is not the same as having no value. A check
    // for emptiness instead of presence would wrongly borrow "strong" here.
    blank.strength = QString();
    const QList<SwingEvent> kept = collapseSwingMoves({weak, blank});
    EXPECT_EQ(kept[0].strength, QString()) << "an empty strength is still a strength";
}

// Builds a row whose distance, day and change are known in advance. Passing a day switches it from
// a line row to a break row, so undated rows have no move at all.
SwingRow rowAt(
    const QString &symbol, std::optional<double> distance, std::optional<QDate> day = std::nullopt, double change = 0)
{
    // A line row: its distance is the line's, its recency none; a break row
    // otherwise, dated by its move.
    SwingRow row = test::swingRow(day ? SwingSetup::breakoutBullish : SwingSetup::ascendingLine, symbol);
    row.changePct = change;
    if (day) {
        // Turns the distance round: a price of 100 stands the given percentage above this level.
        // For 25 the level is 80, and (100 - 80) / 80 is 25%.
        const double level = distance ? 100 / (1 + *distance / 100) : 0;
        row.moves = {swingMove(SwingSetup::breakoutBullish, true, level, day, 0)};
    } else {
        SwingTrendline line;
        line.distancePct = distance;
        row.lines = {line};
    }
    return row;
}

QStringList symbolsOf(const QList<SwingRow> &rows)
{
    QStringList out;
    for (const SwingRow &row : rows)
        out.append(row.symbol);
    return out;
}

TEST(SortSwingRows, EachOrder_EndsWithNearness)
{
    // Nearness ignores the sign, so -0.4 comes before 0.6, and a row without a distance goes last
    // instead of counting as 0.
    QList<SwingRow> nearest {rowAt(QStringLiteral("C"), std::nullopt), rowAt(QStringLiteral("B"), 0.6),
        rowAt(QStringLiteral("A"), -0.4), rowAt(QStringLiteral("D"), 0.6)};
    sortSwingRows(nearest, SwingSort::nearest, SwingSide::both, SwingBreakType::all);
    EXPECT_EQ(symbolsOf(nearest), (QStringList {"A", "B", "D", "C"}));

    // The day decides first. T1 and T2 share Tuesday and are split by distance, 1 before 3, and
    // the undated rows follow Monday's in the same manner.
    QList<SwingRow> newest {rowAt(QStringLiteral("U1"), 2.0), rowAt(QStringLiteral("M"), 1.0, monday),
        rowAt(QStringLiteral("T2"), 3.0, tuesday), rowAt(QStringLiteral("T1"), 1.0, tuesday),
        rowAt(QStringLiteral("U0"), 0.5)};
    sortSwingRows(newest, SwingSort::newest, SwingSide::both, SwingBreakType::all);
    EXPECT_EQ(symbolsOf(newest), (QStringList {"T1", "T2", "M", "U0", "U1"}));

    // Size counts and not direction, so a fall of 6 comes before a rise of 5.
    QList<SwingRow> biggest {
        rowAt(QStringLiteral("UP"), 1, std::nullopt, 5), rowAt(QStringLiteral("DOWN"), 1, std::nullopt, -6)};
    sortSwingRows(biggest, SwingSort::biggestMove, SwingSide::both, SwingBreakType::all);
    EXPECT_EQ(symbolsOf(biggest), (QStringList {"DOWN", "UP"}));

    // HEAVY and HEAVIER differ only in volume ratio. LIGHT has none set and comes after both
    // although it is much nearer, and NONE, a line row without moves, is last even at distance 0.
    SwingRow heavy = rowAt(QStringLiteral("HEAVY"), 3, monday);
    heavy.moves[0].volumeRatio = 2.0;
    SwingRow heavier = rowAt(QStringLiteral("HEAVIER"), 3, monday);
    heavier.moves[0].volumeRatio = 3.0;
    SwingRow light = rowAt(QStringLiteral("LIGHT"), 0.1, monday);
    SwingRow none = rowAt(QStringLiteral("NONE"), 0.0);
    QList<SwingRow> strongest {none, light, heavy, heavier};
    sortSwingRows(strongest, SwingSort::strongest, SwingSide::both, SwingBreakType::all);
    EXPECT_EQ(symbolsOf(strongest), (QStringList {"HEAVIER", "HEAVY", "LIGHT", "NONE"}));

    // The lowercase b has the smallest distance and still ends last, so the name outranks
    // nearness. Capital letters have lower character codes than small ones, 66 for B against 98
    // for b.
    QList<SwingRow> named {rowAt(QStringLiteral("b"), 0), rowAt(QStringLiteral("B"), 9), rowAt(QStringLiteral("A"), 5)};
    sortSwingRows(named, SwingSort::name, SwingSide::both, SwingBreakType::all);
    EXPECT_EQ(symbolsOf(named), (QStringList {"A", "B", "b"})) << "by character code";
}

} // namespace
