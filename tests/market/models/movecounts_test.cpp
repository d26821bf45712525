/*
 * Checks that a change is classed as up, down or unchanged by the two-decimal text shown for it,
 * and that the counts follow the same rule.
 */
#include "core/base/fixeddecimals.h"
#include "market/models/movecounts.h"

#include <QList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

namespace {

// What the two-decimal text a page draws says of the change.
ShownMove moveOfText(double change)
{
    // NaN needs its own exit: both comparisons below are false for it, so it could pass as
    // unchanged.
    if (std::isnan(change))
        return ShownMove::none;
    const double shown = fixedDecimals(change, 2).toDouble();
    return shown > 0 ? ShownMove::up : shown < 0 ? ShownMove::down : ShownMove::unchanged;
}

} // namespace

TEST(ShownMove, AgreesWithTheTwoDecimalTextAroundEveryEdge)
{
    const double inf = std::numeric_limits<double>::infinity();
    QList<double> changes {0.0, -0.0, 1e-300, -1e-300, 0.004, -0.004, 0.0049999, 0.005, -0.005, 0.00500001, 0.01, -0.01,
        0.015, 2.345, -99.999, 1e12, inf, -inf};
    // Each side of the edges where the text turns 0.00 into 0.01.
    for (double edge : {0.005, -0.005, 0.0, 0.015}) {
        double below = edge;
        double above = edge;
        // Four neighbouring doubles on each side of an edge catch a threshold that is off by the
        // smallest possible step.
        for (int step = 0; step < 4; ++step) {
            below = std::nextafter(below, -inf);
            above = std::nextafter(above, inf);
            changes << below << above;
        }
    }
    for (double change : std::as_const(changes))
        EXPECT_EQ(shownMove(change), moveOfText(change)) << qPrintable(QString::number(change, 'g', 17));
    EXPECT_EQ(shownMove(std::nan("")), ShownMove::none);
}

TEST(MoveCounts, CountsAsTheFiguresRead)
{
    MoveCounts counts;
    for (double change : {1.5, 0.004, -0.004, -0.005, 0.005, std::nan(""), -2.0})
        counts.add(change);
    // 1.5 and 0.005 are up, -0.005 and -2.0 down, and 0.004 and -0.004 unchanged because they read
    // 0.00. NaN is counted nowhere.
    EXPECT_EQ(counts, (MoveCounts {2, 2, 2}));
}
