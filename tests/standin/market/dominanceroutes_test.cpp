/*
 * Asks the broker dominance route for its lists and checks them against their own rows, against
 * each other and, for the flows beneath them, against the daily bars. The ratio helpers recompute
 * a row's figure from its two sums, so the tests do not depend on a ratio the reply might state.
 * The fixture pins the clock to one closed market day; the one-day view test moves that clock
 * itself, date by date. The window volume test leaves HTTP aside and reads the trade book
 * directly.
 */
#include "closedmarketroutes.h"

#include "standin/market/marketservice.h"
#include "standin/market/marketuniverse.h"
#include "standin/market/tradebook.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class DominanceRoutes : public ClosedMarketRoutes {
protected:
    // The bigger top-list sum over the smaller, whichever side leads: 900 bought against 300 sold
    // is 3, and so is 300 against 900. A side with nothing traded gives infinity, which passes a
    // minimum and sorts ahead of finite ratios.
    static double exactRatioOf(const QJsonValue &row)
    {
        const qint64 bought = qint64(row[u"topBuyersBuyQty"].toDouble());
        const qint64 sold = qint64(row[u"topSellersSellQty"].toDouble());
        const qint64 other = std::min(bought, sold);
        return other <= 0 ? std::numeric_limits<double>::infinity() : double(std::max(bought, sold)) / double(other);
    }
    // As the lists show it, to two decimals.
    static double ratioOf(const QJsonValue &row)
    {
        // An exact 2.996 is shown as 3, so a shown ratio can be higher than the one it stands for.
        // The last test in the file is built on that gap.
        const double exact = exactRatioOf(row);
        return std::isinf(exact) ? exact : std::round(exact * 100) / 100;
    }
    // Adds one quantity over a broker list. An entry without the key adds 0, so a misspelt key
    // shows up as a wrong sum and not as an error.
    static qint64 sumOf(const QJsonArray &list, const char16_t *key)
    {
        qint64 sum = 0;
        for (const QJsonValue c : list)
            sum += qint64(c[QStringView(key)].toDouble());
        return sum;
    }
};

TEST_F(DominanceRoutes, EveryRowReachesTheRatio_WithItsSumsFromItsTopLists_WidestGapFirst)
{
    for (const char *path : {"/api/broker-dominance?duration=1W&group=5&minRatio=2.0",
             "/api/broker-dominance?duration=1M&group=10&minRatio=1.5"}) {
        // Both limits below follow from this flag: the ten-broker request carries a minimum of
        // 1.5, the five-broker one a minimum of 2.
        const bool ten = QByteArray(path).contains("group=10");
        const QJsonObject reply = getJson(QString::fromLatin1(path));
        const QJsonArray rows = reply[u"content"].toArray();
        ASSERT_FALSE(rows.isEmpty()) << path;
        EXPECT_TRUE(reply[u"dateRange"].toString().contains(" to ")) << path;
        // Starts at infinity so that the first row passes, even one whose own ratio is infinite.
        // Equal neighbours are allowed.
        double previous = std::numeric_limits<double>::infinity();
        for (const QJsonValue row : rows) {
            const double ratio = exactRatioOf(row);
            EXPECT_GE(ratio, ten ? 1.5 : 2.0) << path;
            EXPECT_LE(ratio, previous) << path << ": the widest gap first";
            previous = ratio;
            const QJsonArray buyers = row[u"topBuyers"].toArray();
            const QJsonArray sellers = row[u"topSellers"].toArray();
            EXPECT_LE(buyers.size(), ten ? 10 : 5);
            EXPECT_LE(sellers.size(), ten ? 10 : 5);
            EXPECT_EQ(sumOf(buyers, u"buyQty"), qint64(row[u"topBuyersBuyQty"].toDouble()));
            EXPECT_EQ(sumOf(sellers, u"sellQty"), qint64(row[u"topSellersSellQty"].toDouble()));
            // The total has to cover both sides added together: top buyers of 700 and top sellers
            // of 300 need at least 1,000.
            EXPECT_GE(qint64(row[u"totalVol"].toDouble()),
                qint64(row[u"topBuyersBuyQty"].toDouble()) + qint64(row[u"topSellersSellQty"].toDouble()));
            EXPECT_GE(securityOf(row), 0);
            EXPECT_FALSE(row[u"sector"].toString().isEmpty());
            double last = std::numeric_limits<double>::infinity();
            for (const QJsonValue b : buyers) {
                EXPECT_GT(b[u"buyQty"].toDouble(), 0);
                EXPECT_LE(b[u"buyQty"].toDouble(), last) << "biggest buyer first";
                last = b[u"buyQty"].toDouble();
            }
        }
    }
}

TEST_F(DominanceRoutes, TheSideAndSectorFilters_KeepOnlyTheirRows)
{
    // The unfiltered list is the yardstick for the filtered ones, so the requests must agree in
    // duration, group and minimum.
    const QJsonArray all
        = getJson(QStringLiteral("/api/broker-dominance?duration=1W&group=5&minRatio=1.5"))[u"content"].toArray();
    const QJsonArray buyers
        = getJson(QStringLiteral("/api/broker-dominance?duration=1W&group=5&minRatio=1.5&side=buyers"))[u"content"]
              .toArray();
    const QJsonArray sellers
        = getJson(QStringLiteral("/api/broker-dominance?duration=1W&group=5&minRatio=1.5&side=sellers"))[u"content"]
              .toArray();
    // Together with the two loops below this makes the sides a clean split: a tie would belong to
    // the buyers, and no row may be missing or listed twice.
    EXPECT_EQ(buyers.size() + sellers.size(), all.size()) << "each row has one leading side";
    for (const QJsonValue row : buyers)
        EXPECT_GE(row[u"topBuyersBuyQty"].toDouble(), row[u"topSellersSellQty"].toDouble());
    for (const QJsonValue row : sellers)
        EXPECT_LT(row[u"topBuyersBuyQty"].toDouble(), row[u"topSellersSellQty"].toDouble());

    // The query takes the sector's slug while the rows carry its name, so both are read from the
    // same universe entry.
    const MarketSector &sector = data().universe().sectors().at(1);
    ASSERT_FALSE(sector.slug.isEmpty());
    const QJsonArray inSector = getJson(
        QStringLiteral("/api/broker-dominance?duration=1W&group=5&minRatio=1.5&sector=") + sector.slug)[u"content"]
                                    .toArray();
    // Counted from the unfiltered rows, so a filter that drops too much fails here, which the name
    // check below could not notice.
    int expected = 0;
    for (const QJsonValue row : all)
        expected += row[u"sector"].toString() == sector.name ? 1 : 0;
    EXPECT_EQ(inSector.size(), expected);
    for (const QJsonValue row : inSector)
        EXPECT_EQ(row[u"sector"].toString(), sector.name);
}

// The page's default view reads one day: on most days a few stocks have one
// side bought or sold by a handful of brokers, some by buyers, some by sellers.
TEST_F(DominanceRoutes, TheDefaultOneDayView_ListsAFewStocksOnMostDays_LedByEitherSide)
{
    QSet<QString> days;
    int listedDays = 0, buyerLed = 0, sellerLed = 0;
    // Noon UTC is 17:45 in Nepal. The loop walks 33 calendar dates, including those without
    // trading.
    for (QDate date(2024, 12, 8); date <= QDate(2025, 1, 9); date = date.addDays(1)) {
        clock.setNow(QDateTime(date, QTime(12, 0), Qt::UTC));
        const QJsonObject reply = getJson(QStringLiteral("/api/broker-dominance?duration=1D&group=5&minRatio=2"));
        const QString range = reply[u"dateRange"].toString();
        // Dates that answer the same range are one market day. Counting it again would weight the
        // share of listed days by weekends and holidays.
        if (days.contains(range))
            continue;
        days.insert(range);
        const QJsonArray rows = reply[u"content"].toArray();
        // The conditional picks the counter itself and the increment applies to it; equal sums
        // count as led by buyers, as in the side filter.
        for (const QJsonValue row : rows)
            ++(row[u"topBuyersBuyQty"].toDouble() >= row[u"topSellersSellQty"].toDouble() ? buyerLed : sellerLed);
        EXPECT_LE(rows.size(), 60) << range.toStdString() << ": concentration is the exception";
        listedDays += rows.size() >= 5 ? 1 : 0;
    }
    ASSERT_GE(days.size(), 15);
    // Whole-number arithmetic rounds the bar down: with 15 days it is 45 / 4, so 11 of them must
    // list five stocks or more.
    EXPECT_GE(listedDays, days.size() * 3 / 4) << "days listing at least five stocks";
    EXPECT_GT(buyerLed, 0);
    EXPECT_GT(sellerLed, 0);
}

// Longer windows have lead brokers of their own: the default group and ratio
// list a few stocks for each window too.
TEST_F(DominanceRoutes, EachLongerWindow_ListsAFewStocks)
{
    for (const char *duration : {"3D", "1W", "1M", "3M"}) {
        const QJsonArray rows = getJson(QStringLiteral("/api/broker-dominance?duration=%1&group=5&minRatio=2")
                                            .arg(QLatin1String(duration)))[u"content"]
                                    .toArray();
        // Bounds at both ends: too few rows would leave the page bare, too many would mean that
        // concentration is no longer the exception.
        EXPECT_GE(rows.size(), 5) << duration;
        EXPECT_LE(rows.size(), 60) << duration;
    }
}

// However a window's leads take their side, each side still adds up to the
// window's volume (each broker's quantity rounded on its own).
TEST_F(DominanceRoutes, AWindowsSidesEachAddUpToItsVolume)
{
    MarketData &market = data();
    const int last = market.lastDayIndex();
    const std::size_t brokers = market.universe().brokers().size();
    for (const int days : {3, 5, 21, 63}) {
        // Both ends count: three days ending at index 100 begin at 98. The volume loop below must
        // use the same bounds as the flows.
        const int first = last - days + 1;
        // Security to bought and sold totals. A new entry starts at zero for both, so the flows
        // can be added without a check.
        std::map<int, std::pair<qint64, qint64>> sides;
        for (const BrokerFlow &flow : tradebook::syntheticFlows(market, first, last)) {
            sides[flow.security].first += flow.buyQuantity;
            sides[flow.security].second += flow.sellQuantity;
        }
        ASSERT_FALSE(sides.empty());
        for (const auto &[security, side] : sides) {
            qint64 volume = 0;
            for (int d = first; d <= last; ++d)
                volume += market.bars(security)[std::size_t(d)].volume;
            // Rounding a quantity shifts it by one share at most, so a side may miss the volume by
            // up to one share per broker: 50 brokers allow 50 shares.
            EXPECT_LE(std::abs(side.first - volume), qint64(brokers)) << days << " days, security " << security;
            EXPECT_LE(std::abs(side.second - volume), qint64(brokers)) << days << " days, security " << security;
        }
    }
}

TEST_F(DominanceRoutes, BadParameters_Answer400_WithTheReasonAsText)
{
    // Each query spoils a single parameter and keeps the others valid, so the refusal can only
    // come from that one.
    for (const char *query : {"duration=2D&group=5&minRatio=2.0", "duration=1D&group=7&minRatio=2.0",
             "duration=1D&group=5&minRatio=abc", "duration=1D&group=5&minRatio=0.5",
             "duration=1D&group=5&minRatio=2.0&side=both", "duration=1D&group=5&minRatio=2.0&sector=no-such-sector"}) {
        const QJsonObject body = getJson(QStringLiteral("/api/broker-dominance?") + QString::fromLatin1(query), 400);
        EXPECT_TRUE(body[u"error"].isString()) << query;
        EXPECT_FALSE(body[u"error"].toString().isEmpty()) << query;
    }
}

} // namespace

// The minimum is held against the exact ratio: a row whose ratio shows as the
// minimum but is a little under it is left out.
TEST_F(DominanceRoutes, AMinimumAtARowsShownRatio_DropsThatRowWhenItsExactRatioIsUnder)
{
    // A ratio of larger over smaller is never under 1, so this minimum lets rows in whatever their
    // ratio and gives the widest choice to pick from.
    const QJsonArray rows
        = getJson(QStringLiteral("/api/broker-dominance?duration=1M&group=10&minRatio=1"))[u"content"].toArray();
    int tried = 0;
    for (const QJsonValue row : rows) {
        const double exact = exactRatioOf(row), shown = ratioOf(row);
        // Only a ratio that was rounded up is of use: 2.996 shown as 3.00 must vanish at a minimum
        // of 3.00, while 3.004 would rightly stay. Three such rows are enough, as each costs a
        // request.
        if (std::isinf(exact) || exact >= shown || tried >= 3)
            continue;
        ++tried;
        const QString minimum = QString::number(shown, 'f', 2);
        SCOPED_TRACE(row[u"symbol"].toString().toStdString() + " at " + minimum.toStdString());
        bool kept = false;
        for (const QJsonValue hit :
            getJson(QStringLiteral("/api/broker-dominance?duration=1M&group=10&minRatio=") + minimum)[u"content"]
                .toArray())
            kept = kept || hit[u"symbol"] == row[u"symbol"];
        EXPECT_FALSE(kept);
    }
    // Without a row to try, the loop would pass having checked nothing.
    EXPECT_GT(tried, 0) << "a ratio that rounds up exists on the pinned day";
}
