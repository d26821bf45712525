/*
 * Checks how buy and sell orders are paired into rows with bars, and how the ratio of the two
 * sides is written. deskorderbook::rows joins the nth bid and the nth ask, and sizes both bars
 * against the largest quantity among the levels it keeps.
 */
#include "features/stock_detail/deskorderbook.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

DepthOrder level(double price, qint64 quantity, qint64 orders = 1)
{
    DepthOrder order;
    order.orderBookOrderPrice = price;
    order.quantity = quantity;
    order.orderCount = orders;
    return order;
}

std::vector<double> bars(const QList<DeskBookRow> &rows, bool bids)
{
    std::vector<double> result;
    for (const DeskBookRow &row : rows) {
        const auto &side = bids ? row.bid : row.ask;
        // A missing side becomes -1, a length no bar has, so it cannot be confused with a level of
        // quantity 0.
        result.push_back(side ? side->bar : -1);
    }
    return result;
}

} // namespace

TEST(DeskOrderBook, BarsScaleToTheLargestLevelOfBothSides)
{
    // The largest level is 1,000, so the bars are 500/1000, 1000/1000 and, for the ask, 250/1000.
    // Scaled to its own side, the ask would fill its half.
    const auto rows = deskorderbook::rows({level(500, 500), level(499, 1000)}, {level(501, 250)}, std::nullopt);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(bars(rows, true), (std::vector<double> {0.5, 1.0}));
    EXPECT_EQ(bars(rows, false), (std::vector<double> {0.25, -1})) << "the shorter side leaves its half empty";
    EXPECT_EQ(rows[1].bid->price, QStringLiteral("499.00"));
    EXPECT_EQ(rows[1].bid->quantity, QStringLiteral("1,000"));
}

TEST(DeskOrderBook, EmptyLevelsAndBooksDrawNoBars)
{
    // With nothing on offer the largest quantity is 0; the bars must come out as 0, not as the
    // result of 0/0.
    const auto zeros = deskorderbook::rows({level(10, 0)}, {level(11, 0)}, std::nullopt);
    EXPECT_EQ(bars(zeros, true), (std::vector<double> {0}));
    EXPECT_EQ(bars(zeros, false), (std::vector<double> {0}));
    const auto one = deskorderbook::rows({level(10, 0), level(9, 40)}, {}, std::nullopt);
    EXPECT_EQ(bars(one, true), (std::vector<double> {0, 1}));
    EXPECT_TRUE(deskorderbook::rows({}, {}, std::nullopt).isEmpty());
}

TEST(DeskOrderBook, ALimitKeepsTheFirstLevelsAndScalesToThem)
{
    QList<DepthOrder> bids;
    // Quantities run from 100 to 800. The limit must apply before the scale is found: with five
    // levels the largest is 500, not 800.
    for (int i = 0; i < 8; ++i)
        bids.append(level(100 - i, 100 * (i + 1)));
    const auto rows = deskorderbook::rows(bids, {level(101, 50)}, 5);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.last().bid->bar, 1.0) << "the fifth level is the largest shown";
    EXPECT_EQ(rows.first().ask->bar, 50.0 / 500);
}

TEST(DeskOrderBook, RatioOfBoughtToSold)
{
    // 1/8 is exactly 0.125 and must round up to 0.13. A sold quantity of 0 has no ratio, while a
    // bought quantity of 0 is a true 0.00.
    const std::tuple<qint64, qint64, QString> cases[]
        = {{1500, 1000, QStringLiteral("1.50")}, {1, 3, QStringLiteral("0.33")}, {2, 3, QStringLiteral("0.67")},
            {1, 8, QStringLiteral("0.13")}, {5, 0, QStringLiteral("-")}, {0, 0, QStringLiteral("-")},
            {0, 7, QStringLiteral("0.00")}, {1234567, 1, QStringLiteral("1234567.00")}};
    for (const auto &[buy, sell, ratio] : cases)
        EXPECT_EQ(deskorderbook::ratio(buy, sell), ratio) << buy << " / " << sell;
}
