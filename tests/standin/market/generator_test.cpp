/*
 * Builds markets from a seed and a last trading day and checks that the generated figures are
 * repeatable and agree with one another. The first tests compare whole markets: equal seeds
 * against a different one, then one seed run to two end days. The others take a single market and
 * hold its layers together, from the universe of securities to the daily bars, from a bar to its
 * minute path, and from the floor sheet's trades back to the bar and on to the broker flows. Each
 * test makes its own markets, so they share no state.
 */
#include "markettesting.h"

#include "standin/market/marketdata.h"
#include "standin/market/tradebook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace tessaron::standin;
using harness::kLastDay;

TEST(MarketGenerator, SameSeed_GivesIdenticalUniverseHistoryAndTrades)
{
    // Two markets share seed 7 and the third has seed 8, so the test shows both that a seed
    // repeats its market and that the seed matters.
    MarketData first(7, kLastDay), second(7, kLastDay), other(8, kLastDay);
    ASSERT_EQ(first.universe().securities().size(), second.universe().securities().size());
    for (std::size_t i = 0; i < first.universe().securities().size(); ++i) {
        EXPECT_EQ(first.universe().securities()[i].symbol, second.universe().securities()[i].symbol);
        EXPECT_EQ(first.universe().securities()[i].companyName, second.universe().securities()[i].companyName);
    }
    for (const int security : {0, 57, 200}) {
        const auto &a = first.bars(security), &b = second.bars(security), &c = other.bars(security);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t d = 0; d < a.size(); ++d) {
            EXPECT_EQ(a[d].close, b[d].close);
            EXPECT_EQ(a[d].volume, b[d].volume);
        }
        EXPECT_NE(a.back().close, c.back().close);
    }
    const std::vector<Trade> tradesA = tradebook::floorSheet(first, first.lastDayIndex());
    const std::vector<Trade> tradesB = tradebook::floorSheet(second, second.lastDayIndex());
    ASSERT_EQ(tradesA.size(), tradesB.size());
    // Only every 97th trade is compared. The sizes were asserted equal first, so one index is
    // valid in both sheets.
    for (std::size_t i = 0; i < tradesA.size(); i += 97) {
        EXPECT_EQ(tradesA[i].contractId, tradesB[i].contractId);
        EXPECT_EQ(tradesA[i].rate, tradesB[i].rate);
        EXPECT_EQ(tradesA[i].buyer, tradesB[i].buyer);
    }
}

TEST(MarketGenerator, LaterMarketDay_KeepsTheSharedHistory)
{
    MarketData shorter(7, kLastDay), longer(7, kLastDay.addDays(30));
    const auto &a = shorter.bars(12), &b = longer.bars(12);
    // The bars are compared by position, so both histories must begin on the same day whatever the
    // last day is. This assertion also keeps the loop from reading past the end of the longer
    // history.
    ASSERT_GT(b.size(), a.size());
    for (std::size_t d = 0; d < a.size(); ++d)
        ASSERT_EQ(a[d].close, b[d].close) << d;
}

TEST(MarketGenerator, Universe_LooksLikeTheExchange)
{
    MarketData data(20190101, kLastDay);
    const MarketUniverse &universe = data.universe();
    EXPECT_GE(universe.securities().size(), 280u);
    EXPECT_LE(universe.securities().size(), 340u);
    std::set<QString> symbols;
    std::map<QString, int> perSector;
    int promoters = 0;
    for (const Security &security : universe.securities()) {
        // insert reports false in second for a symbol already in the set, which makes this the
        // check for duplicates.
        EXPECT_TRUE(symbols.insert(security.symbol).second) << security.symbol.toStdString();
        EXPECT_FALSE(security.companyName.isEmpty());
        ++perSector[universe.sectorOf(security).name];
        promoters += security.promoter ? 1 : 0;
    }
    for (const char *sector : {"Commercial Banks", "Development Banks", "Finance", "Microfinance", "Life Insurance",
             "Non Life Insurance", "Hydro Power", "Manufacturing And Processing", "Hotels And Tourism", "Trading",
             "Investment", "Others", "Mutual Fund", "Corporate Debenture"})
        EXPECT_GT(perSector[QString::fromLatin1(sector)], 0) << sector;
    EXPECT_GT(promoters, 0);
    EXPECT_GE(universe.brokers().size(), 85u);
    // Five years and more of Sunday-to-Thursday sessions.
    EXPECT_GE(data.days().size(), 5u * 250u);
    // Qt numbers the weekdays from Monday as 1, so 5 is Friday.
    for (const QDate &day : data.days())
        ASSERT_NE(day.dayOfWeek(), 5) << day.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(data.days().back(), kLastDay);
}

TEST(MarketGenerator, Bars_StayWithinTheirRangeAndDailyBand)
{
    MarketData data(20190101, kLastDay);
    for (int security = 0; security < int(data.universe().securities().size()); security += 13) {
        const auto &bars = data.bars(security);
        for (std::size_t d = 1; d < bars.size(); ++d) {
            const DailyBar &bar = bars[d];
            ASSERT_LE(bar.low, std::min(bar.open, bar.close));
            ASSERT_GE(bar.high, std::max(bar.open, bar.close));
            ASSERT_GT(bar.volume, 0);
            // Prices are whole numbers, so the tenth is cut down and one unit is added for
            // rounding: after a close of 1005 the limit is 100 + 1 = 101.
            ASSERT_LE(std::abs(bar.close - bars[d - 1].close), bars[d - 1].close / 10 + 1);
        }
    }
}

// A day's minute path moves only in the minutes its trades are done, runs
// from its open to its close and reaches its high and low: a stock with two
// trades draws a line of at most one move.
TEST(MarketGenerator, MinutePath_MovesOnlyWithTheDaysTrades)
{
    MarketData data(20190101, kLastDay);
    const int count = int(data.universe().securities().size());
    int fewTrades = 0;
    for (int security = 0; security < count; ++security) {
        const bool debenture
            = data.universe().sectorOf(data.universe().securities()[std::size_t(security)]).instrumentType
            == QLatin1String("Corporate Debenture");
        if (!debenture && security % 9 != 0)
            continue; // every debenture (the fewest trades), a spread of the rest
        // Eleven days are looked at, from 30 before the last day up to the last day itself in
        // steps of three.
        for (int day = data.lastDayIndex() - 30; day <= data.lastDayIndex(); day += 3) {
            SCOPED_TRACE(data.universe().securities()[std::size_t(security)].symbol.toStdString() + " day "
                + std::to_string(day));
            const DailyBar &bar = data.bars(security)[std::size_t(day)];
            const std::vector<std::int32_t> path = data.minutePath(security, day);
            std::set<int> traded;
            for (const Trade &trade : tradebook::securityTrades(data, security, day))
                traded.insert(trade.second / 60);
            int moves = 0;
            // Minute 0 holds the open and cannot count as a move. A change between minutes 4 and 5
            // needs a trade with a second from 300 to 359, since 300 / 60 = 5.
            for (std::size_t m = 1; m < path.size(); ++m) {
                if (path[m] != path[m - 1]) {
                    ++moves;
                    EXPECT_TRUE(traded.count(int(m))) << "moved at minute " << m << " without a trade";
                }
            }
            // The first trade sets the open, so three trades leave room for two moves at most.
            EXPECT_LT(moves, bar.trades);
            fewTrades += bar.trades <= 3;
            EXPECT_EQ(path.front(), bar.open);
            EXPECT_EQ(path.back(), bar.close);
            EXPECT_EQ(*std::max_element(path.begin(), path.end()), bar.high);
            EXPECT_EQ(*std::min_element(path.begin(), path.end()), bar.low);
            if (::testing::Test::HasFailure())
                return; // one day's report says enough
        }
    }
    EXPECT_GT(fewTrades, 0) << "the table holds days of very few trades";
}

TEST(MarketGenerator, FloorSheet_AddsUpToEachSecuritysDay)
{
    MarketData data(20190101, kLastDay);
    const int day = data.lastDayIndex();
    const std::vector<Trade> trades = tradebook::floorSheet(data, day);
    EXPECT_GT(trades.size(), 20000u);
    std::map<int, qint64> volume, count;
    for (std::size_t i = 0; i < trades.size(); ++i) {
        volume[trades[i].security] += trades[i].quantity;
        ++count[trades[i].security];
        const DailyBar &bar = data.bars(trades[i].security)[std::size_t(day)];
        ASSERT_GE(trades[i].rate, bar.low);
        ASSERT_LE(trades[i].rate, bar.high);
        ASSERT_GE(trades[i].quantity, 1);
        if (i > 0) {
            ASSERT_LE(trades[i - 1].second, trades[i].second);
        }
    }
    // Both maps were filled in the same loop and hold the same securities, so count[security]
    // never adds a zero entry here.
    for (const auto &[security, total] : volume) {
        EXPECT_EQ(total, data.bars(security)[std::size_t(day)].volume);
        EXPECT_EQ(count[security], data.bars(security)[std::size_t(day)].trades);
    }
    // One day's broker figures are the floor sheet's.
    qint64 bought = 0, sold = 0;
    // Every trade has one buyer and one seller, so the quantities summed over the brokers must
    // come to the day's total on each side.
    for (const BrokerFlow &flow : tradebook::flowsOf(trades)) {
        bought += flow.buyQuantity;
        sold += flow.sellQuantity;
    }
    qint64 all = 0;
    for (const auto &entry : volume)
        all += entry.second;
    EXPECT_EQ(bought, all);
    EXPECT_EQ(sold, all);
}
