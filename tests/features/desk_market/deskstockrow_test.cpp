/*
 * Feeds a table of stocks through DeskStockRow::of and checks which figures of the resulting row
 * are valid variants. Every case fills a fresh StockModel, so nothing carries over from one row to
 * the next.
 */
#include "features/desk_market/deskstockrow.h"

#include "market/models/stockmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tessaron;

TEST(DeskStockRowTest, FiguresAStockLacksOrCannotHoldAreNone)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *name;
        double ltp;
        double previousClose;
        std::optional<double> low;
        std::optional<double> high;
        std::optional<qint64> trades;
        bool hasRange;
        int circuit;
    };
    // The plain stock trades at 120 against a close of 100 and expects circuit 1. The others
    // expect 0: a price or close is NaN, the price equals the close, or the close is 0.
    const Case cases[] {
        {"a plain stock", 120, 100, 80, 140, 12, true, 1},
        {"a price that is not a number", nan, 100, 80, 140, 12, false, 0},
        {"a close that is not a number", 100, nan, 80, 140, 12, true, 0},
        {"an infinite bound", 100, 100, 80, inf, std::nullopt, false, 0},
        {"no range at all", 100, 0, std::nullopt, std::nullopt, std::nullopt, false, 0},
        {"low equal to high", 100, 100, 100, 100, 0, false, 0},
    };
    for (const Case &c : cases) {
        StockModel stock;
        stock.symbol = QStringLiteral("AB");
        stock.ltp = c.ltp;
        stock.previousClose = c.previousClose;
        stock.fiftyTwoWeekLow = c.low;
        stock.fiftyTwoWeekHigh = c.high;
        stock.totalTrades = c.trades;
        const DeskStockRow row = DeskStockRow::of(stock);
        EXPECT_EQ(row.rangePosition.isValid(), c.hasRange) << c.name;
        // An invalid variant converts to 0, which would pass the range check unnoticed, so only a
        // present position is measured.
        if (row.rangePosition.isValid()) {
            const double position = row.rangePosition.toDouble();
            // NaN fails both comparisons, so this rejects a NaN position too.
            EXPECT_TRUE(position >= 0 && position <= 1) << c.name;
        }
        EXPECT_EQ(row.rangeHigh.isValid(), c.high && std::isfinite(*c.high)) << c.name;
        // Zero trades, as in the last case, is still a figure; only an empty optional makes the
        // variant invalid.
        EXPECT_EQ(row.trades.isValid(), c.trades.has_value()) << c.name;
        EXPECT_EQ(row.circuit, c.circuit) << c.name;
    }
}
