/*
 * Recomputes the claims of the seeded research picks from the market's daily bars, on four
 * different market days. The fixture sets the clock from the test parameter and builds a closed
 * market, and researchItems then gives pairs of a path and an item, where the path tells the kind
 * of list. For an item, dayOf finds the stock and the trading day, seriesUpTo cuts the bars after
 * that day, and the level, box or high worked out from the rest is held against the item's
 * figures. A second test checks that a consolidating stock is named once.
 */
#include "backendfixture.h"

#include "standin/market/consolidationbox.h"
#include "standin/market/levelscans.h"
#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"
#include "standin/research/researchseed.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <map>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

// Each research list's picks sit where the list says on the day they are
// dated, read from the bars up to that day, on any market day.
namespace {

// Rounds to two decimals, so 1234.567 becomes 1234.57. The figures are compared with exact
// equality, so a computed value has to be rounded before it can match the one in an item.
double cents(double value)
{
    return std::round(value * 100) / 100;
}

// The parameter is the moment to test as an ISO string, so each test of this fixture runs once per
// date listed at the end.
class ResearchPicks : public BackendFixture, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        // The clock is set before the service is built, so the service does not see the base
        // fixture's time.
        clock.setNow(QDateTime::fromString(QString::fromLatin1(GetParam()), Qt::ISODate));
        MarketOptions options;
        options.mode = MarketMode::Closed;
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock, options);
    }
    void TearDown() override
    {
        market.reset();
        BackendFixture::TearDown();
    }

    // An item's security and the index of the trading day it is dated (its close, 15:00 Nepal time).
    std::pair<int, int> dayOf(const QJsonObject &item, const char *dateKey = "date")
    {
        MarketData &data = market->data();
        // The date is taken after the shift to Nepal time. A UTC stamp of 18:15 or later already
        // belongs to the next day there.
        const QDate day
            = QDateTime::fromString(item[QLatin1String(dateKey)].toString(), Qt::ISODate).toOffsetFromUtc(20700).date();
        // Lists differ in the key that names the stock, so both are tried.
        const QString symbol
            = item.contains(u"stockSymbol") ? item[u"stockSymbol"].toString() : item[u"symbol"].toString();
        return {data.universe().indexOfSymbol(symbol), data.dayIndex(day)};
    }
    // The day's own bar is the last one kept, hence the + 1; day 0 gives a single bar. Bars and
    // dates are cut at the same index so they stay paired, and a level found here cannot depend on
    // what happened later.
    SignalSeries seriesUpTo(int security, int day)
    {
        const std::vector<DailyBar> &all = market->data().bars(security);
        const std::vector<DailyBar> bars(all.begin(), all.begin() + day + 1);
        return SignalSeries(
            bars, std::vector<QDate>(market->data().days().begin(), market->data().days().begin() + day + 1));
    }
    // The support and resistance levels of the bars up to the day, in cents.
    std::vector<double> levelsUpTo(int security, int day)
    {
        std::vector<double> levels;
        for (const SrLevel &level : srLevels(seriesUpTo(security, day), SrSettings {}))
            levels.push_back(cents(level.level));
        return levels;
    }
    // Covers the bars from "from" up to but not including "to". A start before the first bar is
    // moved to 0, and an empty range gives 0.
    static double highestHigh(const std::vector<DailyBar> &bars, int from, int to)
    {
        std::int32_t high = 0;
        for (int i = std::max(0, from); i < to; ++i)
            high = std::max(high, bars[std::size_t(i)].high);
        return rupees(high);
    }

    std::unique_ptr<MarketService> market;
};

// Looks for an exact match, which works because levelsUpTo has already rounded its levels.
bool holds(const std::vector<double> &levels, double level)
{
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

} // namespace

TEST_P(ResearchPicks, EveryPick_SitsWhereItsListSaysOnItsDate)
{
    // Counts the items by kind. The checks below run per item, so a list with no items would pass
    // unnoticed without the counts at the end.
    std::map<QString, int> kinds;
    for (const auto &[path, item] : researchItems(*market)) {
        // Takes the second part between slashes: "a/b/c" gives "b".
        const QString kind = path.section(u'/', 1, 1);
        SCOPED_TRACE((path + QLatin1Char(' ') + item[u"stockSymbol"].toString()).toStdString());
        ++kinds[kind];
        if (kind == u"stocks_near_support") {
            const auto [security, day] = dayOf(item);
            ASSERT_GE(day, 0);
            const double close = rupees(market->data().bars(security)[std::size_t(day)].close);
            const double support = item[u"immediateSupport"].toDouble();
            EXPECT_TRUE(holds(levelsUpTo(security, day), support)) << support;
            // The support must be strictly below the close. With a close of 500, a support of 490
            // is 2 % away and passes, and 480 is 4 % away and fails.
            EXPECT_LT(support, close);
            EXPECT_LE((close - support) / close * 100, 3) << "near: within 3 % below the close";
        } else if (kind == u"breakable_resistance") {
            const auto [security, day] = dayOf(item);
            const double close = rupees(market->data().bars(security)[std::size_t(day)].close);
            const double level = item[u"breakableResistanceLevel"].toDouble();
            EXPECT_TRUE(holds(levelsUpTo(security, day), level)) << level;
            EXPECT_GT(level, close);
            // Measured against the close, as with support: a level of 520 over a close of 500 is 4
            // %.
            EXPECT_LE((level - close) / close * 100, 5);
        } else if (kind == u"strong_consolidation") {
            const auto [security, day] = dayOf(item);
            const ConsolidationBox box = consolidationBox(seriesUpTo(security, day), 20);
            EXPECT_TRUE(box.consolidating()) << box.widthPct;
            EXPECT_EQ(item[u"consolidationRangeUpper"].toDouble(), cents(box.high));
            EXPECT_EQ(item[u"consolidationRangeLower"].toDouble(), cents(box.low));
            // The card reads the price now against the box: the stock still trades inside it.
            const int today = market->data().dayIndex(market->marketDay());
            const double now = rupees(market->data().bars(security)[std::size_t(today)].close);
            // The price is held against the unrounded box, while the item's two bounds above are
            // compared in cents.
            EXPECT_GE(now, box.low);
            EXPECT_LE(now, box.high);
        } else if (kind == u"breakout_stock") {
            const auto [security, day] = dayOf(item);
            const std::vector<DailyBar> &bars = market->data().bars(security);
            // The day itself is left out, or its own high would be part of the level it has to
            // beat. For day 100 the range is bars 80 to 99.
            const double level = highestHigh(bars, day - 20, day);
            EXPECT_GT(rupees(bars[std::size_t(day)].close), level) << "closed above the 20 days' high";
            // The same test moved back a day: for day 100, the close of bar 99 against the highs
            // of bars 79 to 98. It makes the pick the first close above, not a later day of the
            // same rise.
            EXPECT_LE(rupees(bars[std::size_t(day - 1)].close), highestHigh(bars, day - 21, day - 1))
                << "and had not the day before";
            // An item without the level reads as 0 and is not compared.
            if (item[u"breakoutLevel"].toDouble() != 0) {
                EXPECT_EQ(item[u"breakoutLevel"].toDouble(), level);
            }
            EXPECT_TRUE(item[u"candleClosingConfirmation"].toBool());
        } else if (kind == u"weekly_trade_setup") {
            const auto [security, day] = dayOf(item);
            const double close = rupees(market->data().bars(security)[std::size_t(day)].close);
            const std::vector<double> levels = levelsUpTo(security, day);
            EXPECT_TRUE(holds(levels, item[u"minorSupport"].toDouble()));
            EXPECT_TRUE(holds(levels, item[u"minorResistance"].toDouble()));
            EXPECT_LT(item[u"minorSupport"].toDouble(), close);
            EXPECT_GT(item[u"minorResistance"].toDouble(), close);
        } else if (kind == u"breakout_alerts") {
            const auto [security, day] = dayOf(item, "publishedAt");
            const std::vector<DailyBar> &bars = market->data().bars(security);
            // The alert is published before its price is reached.
            EXPECT_GT(item[u"buyLevel"].toDouble(), rupees(bars[std::size_t(day)].close));
            const QString status = item[u"status"].toString();
            const double stop = item[u"stopLoss"].toDouble();
            // The target is 8 % above the buy level, so 250 gives 270.
            const double target = cents(item[u"buyLevel"].toDouble() * 1.08);
            // The days after the alert up to its expiry, or the market day.
            bool stopped = false, hit = false;
            const QDate expiry = market->data().days()[std::size_t(day)].addDays(30);
            // Replays the days after the alert and ends at the first that settles it. The expiry
            // day still counts, and later bars are ignored even if they reach a price.
            for (int i = day + 1;
                 i < int(bars.size()) && market->data().days()[std::size_t(i)] <= expiry && !stopped && !hit; ++i) {
                // The stop is looked at first, so a day that touches both the stop and the target
                // counts as stopped out.
                stopped = rupees(bars[std::size_t(i)].low) <= stop;
                hit = !stopped && rupees(bars[std::size_t(i)].high) >= target;
            }
            // The market must be past the expiry day; on that day itself an unsettled alert is
            // still active.
            const bool expired = market->data().days().back() > expiry;
            EXPECT_EQ(status, stopped ? u"stoppedOut" : hit ? u"targetHit" : expired ? u"expired" : u"active");
        } else if (kind == u"weekly_watchlist") {
            // The item holds several stocks, so the day is all that is used from dayOf, and the
            // securities are looked up one by one below.
            const auto [unused, end] = dayOf(item, "weekEndDate");
            for (const QJsonValue &stock : item[u"stocks"].toArray()) {
                const int security = market->data().universe().indexOfSymbol(stock[u"symbol"].toString());
                EXPECT_TRUE(holds(levelsUpTo(security, end), stock[u"supportLevel"].toDouble()));
                EXPECT_LT(stock[u"supportLevel"].toDouble(), stock[u"currentPrice"].toDouble());
            }
        }
    }
    // A kind that never came up reads as 0 from the map and fails here. The weekly watchlist is
    // not among the kinds counted.
    for (const char *kind : {"stocks_near_support", "breakable_resistance", "strong_consolidation", "breakout_stock",
             "weekly_trade_setup", "breakout_alerts"})
        EXPECT_EQ(kinds[QString::fromLatin1(kind)], 26) << kind << ": a pick for every day";
}

// A consolidating pick is one card per stock: a stock that holds its box for
// weeks fits the list on many days but is named once.
TEST_P(ResearchPicks, ConsolidatingPicks_NameEachStockOnce)
{
    // Gathers the ids, the last part of the path, under their stock, so a failure can show which
    // picks repeat it.
    std::map<QString, QStringList> named;
    for (const auto &[path, item] : researchItems(*market)) {
        if (path.section(u'/', 1, 1) == u"strong_consolidation")
            named[item[u"stockSymbol"].toString()].append(path.section(u'/', -1));
    }
    // Checked together with the sizes below: 26 stocks with one id apiece, so the list cannot
    // reach its length by repeating a stock.
    EXPECT_EQ(named.size(), 26u);
    for (const auto &[symbol, ids] : named)
        EXPECT_EQ(ids.size(), 1) << symbol.toStdString() << ": " << ids.join(u' ').toStdString();
}

// Market days of different weekdays and seasons (UTC moments after the day's close).
INSTANTIATE_TEST_SUITE_P(MarketDays, ResearchPicks,
    ::testing::Values("2025-01-05T12:00:00Z", "2026-07-15T12:00:00Z", "2027-03-18T12:00:00Z", "2028-02-29T12:00:00Z"));
