/*
 * Checks the stock table's column logic: sort keys, column widths, which columns fit, the place
 * within the 52-week range and the circuit flag. Sorting is tested end to end, with keys from
 * deskStockSortKey passed to deskMarketOrder, while the other functions are called directly with
 * tables of cases. Many rows sit on either side of a limit, so changing a width or threshold means
 * working out their sums again.
 */
#include "features/desk_market/deskmarketsort.h"
#include "features/desk_market/deskstockcolumns.h"

#include "market/models/stockmodel.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;
using F = DeskMarketColumn;

namespace {

StockModel stock(
    const char *symbol, double ltp, std::optional<qint64> trades, std::optional<double> low, std::optional<double> high)
{
    StockModel s;
    s.symbol = QString::fromLatin1(symbol);
    s.ltp = ltp;
    s.totalTrades = trades;
    s.fiftyTwoWeekLow = low;
    s.fiftyTwoWeekHigh = high;
    return s;
}

// Keys and symbols are filled in the same loop because deskMarketOrder pairs them by index and
// returns indices into both.
std::string sortedBy(const QList<StockModel> &stocks, DeskMarketColumn field, bool ascending)
{
    QList<QVariant> keys;
    QStringList symbols;
    for (const StockModel &s : stocks) {
        keys.append(deskStockSortKey(s, field));
        symbols.append(s.symbol);
    }
    QStringList shown;
    for (int row : deskMarketOrder(keys, symbols, ascending))
        shown.append(symbols.at(row));
    return shown.join(u' ').toStdString();
}

} // namespace

// Stocks without trades or without a valid 52-week range go last both ways.
TEST(DeskStockColumnsTest, TradesAndRangeWithoutValuesSortLast)
{
    const QList<StockModel> stocks {
        stock("NONE", 100, std::nullopt, std::nullopt, 200), // no low
        stock("HIGH", 190, 50, 100, 200), // 0.9 of the range
        stock("FLAT", 150, 50, 150, 150), // low equal to high
        stock("LOW", 110, 900, 100, 200), // 0.1
        stock("ZERO", 0, 10, 100, 200), // no price
        stock("AMID", 150, 50, 100, 200), // 0.5
    };
    struct Case {
        DeskMarketColumn field;
        bool ascending;
        const char *shown;
    };
    // ZERO has no range key because its price is 0, yet its 10 trades still sort normally. The
    // three stocks with 50 trades stay in symbol order both ways, as do FLAT, NONE and ZERO, which
    // lack a range key.
    const QList<Case> cases {
        {F::trades, true, "ZERO AMID FLAT HIGH LOW NONE"},
        {F::trades, false, "LOW AMID FLAT HIGH ZERO NONE"},
        {F::range, true, "LOW AMID HIGH FLAT NONE ZERO"},
        {F::range, false, "HIGH AMID LOW FLAT NONE ZERO"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sortedBy(stocks, c.field, c.ascending), c.shown) << int(c.field) << ' ' << c.ascending;
}

TEST(DeskStockColumnsTest, NumberColumnsShareTheSpareWidthUpToTheirLimit)
{
    const QList<F> fields {F::symbol, F::ltp, F::ch, F::chPct}; // fixed 234
    struct Case {
        const char *name;
        double width;
        double scale;
        bool wide;
    };
    // The scale is (room - 380) / 234, held between 1 and 1.8. Width 759 gives (731 - 380) / 234 =
    // 1.5. Width 400 leaves 372 - 234 = 138 for Stock, under the 170 it needs to count as wide. A
    // width that is not a number falls back to scale 1 and not wide.
    const QList<Case> cases {
        // room = width - 28; room - fixed = 380 keeps the base widths.
        {"at the threshold: base widths", 642, 1, true},
        {"narrow: base, Stock squeezed", 400, 1, false},
        {"some spare: grows", 28 + 380 + 234 * 1.5, 1.5, true},
        {"very wide: stops at 1.8", 4000, 1.8, true},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 1, false},
    };
    for (const Case &c : cases) {
        const DeskStockColumnLayout layout = deskStockColumns(fields, c.width);
        EXPECT_DOUBLE_EQ(layout.scale, c.scale) << c.name;
        EXPECT_EQ(layout.wide, c.wide) << c.name;
        // Stops the test here on a wrong size, since the at() calls below need those entries.
        ASSERT_EQ(layout.widths.size(), 4) << c.name;
        // The symbol column gets no width of its own in the layout; the number columns alone are
        // scaled.
        EXPECT_DOUBLE_EQ(layout.widths.at(0), 0) << c.name;
        EXPECT_DOUBLE_EQ(layout.widths.at(1), 84 * c.scale) << c.name;
    }
    // The page's own fixed columns come off the room: 34 less leaves the Stock
    // column under 170.
    EXPECT_TRUE(deskStockColumns(fields, 28 + 234 + 170).wide);
    EXPECT_FALSE(deskStockColumns(fields, 28 + 234 + 170, 34).wide);
}

TEST(DeskStockColumnsTest, FittingDropsEveryGroupAfterTheFirstThatDoesNotFit)
{
    const QList<std::pair<F, int>> pairs {
        {F::symbol, 0}, {F::ltp, 0}, {F::chPct, 0}, {F::volume, 1}, {F::turnover, 1}, {F::trades, 3}, {F::range, 2}};
    // Priority 0 uses 162; priority 1 needs 160 more; 2 needs 96; 3 needs 72.
    struct Case {
        double width;
        std::vector<F> fields;
    };
    // A group is added whole, and only if 150 is still left over beside it: 471 is one short for
    // priority 1 and 472 is enough. Priority 0 stays even at width 100, less than its own 162. The
    // result keeps the order of the pairs, so trades comes before range although its priority is
    // later.
    const QList<Case> cases {
        {100, {F::symbol, F::ltp, F::chPct}},
        {162 + 160 + 149, {F::symbol, F::ltp, F::chPct}},
        {162 + 160 + 150, {F::symbol, F::ltp, F::chPct, F::volume, F::turnover}},
        {162 + 160 + 96 + 150, {F::symbol, F::ltp, F::chPct, F::volume, F::turnover, F::range}},
        {2000, {F::symbol, F::ltp, F::chPct, F::volume, F::turnover, F::trades, F::range}},
    };
    for (const Case &c : cases) {
        const QList<F> fitted = deskFitMarketColumns(c.width, pairs);
        EXPECT_EQ(std::vector<F>(fitted.cbegin(), fitted.cend()), c.fields) << c.width;
    }
    // A wide group at priority 1 stops the narrower one at priority 2.
    const QList<std::pair<F, int>> blocked {{F::symbol, 0}, {F::range, 1}, {F::ch, 2}};
    // Range needs 96 + 150 = 246 and misses by one. The ch column, at 72, would have fitted alone
    // but is still left out.
    EXPECT_EQ(deskFitMarketColumns(96 + 149, blocked), QList<F> {F::symbol});
}

TEST(DeskStockColumnsTest, RangePosition)
{
    struct Case {
        const char *name;
        std::optional<double> low, high;
        double value;
        std::optional<double> position;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The position is (value - low) / (high - low), held to 0 to 1: a price of 50 gives -0.5 and
    // becomes 0, and 250 gives 1.5 and becomes 1. A price of 0 counts as no price and has no
    // position, rather than the left end.
    const QList<Case> cases {
        {"middle", 100, 200, 150, 0.5},
        {"below the low: left end", 100, 200, 50, 0.0},
        {"above the high: right end", 100, 200, 250, 1.0},
        {"low equal to high", 100, 100, 100, std::nullopt},
        {"no low", std::nullopt, 200, 150, std::nullopt},
        {"price 0", 100, 200, 0, std::nullopt},
        {"bound not a number", nan, 200, 150, std::nullopt},
        {"price not a number", 100, 200, nan, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskRangePosition(c.low, c.high, c.value), c.position) << c.name;
}

TEST(DeskStockColumnsTest, CircuitsAtFourteenSeventyFivePercent)
{
    struct Case {
        double ltp, previousClose;
        int circuit;
    };
    // The limit itself counts in both directions: 114.75 over 100 gives 1 and 85.25 gives -1,
    // while one hundredth less of a move gives 0. A previous close of 0 or an infinite price also
    // gives 0.
    const QList<Case> cases {
        {114.75, 100, 1}, {114.74, 100, 0}, {85.25, 100, -1}, {85.26, 100, 0}, {500, 0, 0},
        {std::numeric_limits<double>::infinity(), 100, 0}, {459, 400, 1}, // 14.75 % exactly
        {458.96, 400, 0}, // 14.74 %
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskCircuit(c.ltp, c.previousClose), c.circuit) << c.ltp << " over " << c.previousClose;
}
