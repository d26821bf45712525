/*
 * Recomputes what the broker intel routes should send from the market's raw flows and compares it
 * row by row. window() resolves a period with the same helper the test uses for the expected date
 * range, then sums volumes and indexes flows by stock and broker. The tests cover share leaders
 * with their tiers, net buying against a threshold and the float, matched pairs within a
 * tolerance, refused parameters and the fault hook. Rounding matters in several of them: a limit
 * is applied to the number as shown, not to the exact one.
 */
#include "closedmarketroutes.h"

#include "standin/market/marketservice.h"
#include "standin/market/marketuniverse.h"
#include "standin/market/routeparams.h"
#include "standin/market/signalextras.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <map>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class BrokerIntelRoutes : public ClosedMarketRoutes {
protected:
    // Each stock's volume and each (stock, broker)'s flow over the period, from the flows.
    struct Window {
        // Buys alone are summed: each unit traded has one buyer and one seller, so adding the
        // sells would count it twice.
        std::map<int, qint64> volume;
        // The key is the stock first and the broker second, so key.first below is the stock.
        std::map<std::pair<int, int>, BrokerFlow> flow;
    };
    Window window(const QString &period)
    {
        const auto [first, last] = routeparams::window(data(), period);
        Window w;
        for (const BrokerFlow &f : market->flows(first, last)) {
            w.volume[f.security] += f.buyQuantity;
            // An assignment, not a sum: it relies on flows() giving one entry for a stock and
            // broker over the whole span.
            w.flow[{f.security, f.broker}] = f;
        }
        return w;
    }
    QJsonArray content(const QString &path) { return getJson(path)[u"content"].toArray(); }
};

// The same checks run for both sides; the case says which quantity, which floor in percent and
// which set of tiers applies.
TEST_F(BrokerIntelRoutes, ShareLeaders_AreABrokersShareOfTheStocksVolume_WithTheirTier)
{
    struct Case {
        const char *path;
        const char *qtyKey;
        double floor;
        bool buyers;
    };
    for (const Case c :
        {Case {"/api/broker-intel/aggressive-accumulators?duration=1W&size=2000", "brokerBuyQty", 5, true},
            Case {"/api/broker-intel/distribution-leaders?duration=1W&size=2000", "brokerSellQty", 2, false}}) {
        const Window w = window(QStringLiteral("1W"));
        const QJsonObject reply = getJson(QString::fromLatin1(c.path));
        const QJsonArray rows = reply[u"content"].toArray();
        ASSERT_FALSE(rows.isEmpty()) << c.path;
        int expected = 0;
        for (const auto &[key, flow] : w.flow) {
            const qint64 units = c.buyers ? flow.buyQuantity : flow.sellQuantity;
            // The floor holds on the share as sent, to two decimals.
            const double shown = std::round(10000.0 * double(units) / double(w.volume.at(key.first))) / 100;
            // Example for the floor of 5: 49,960 of 1,000,000 units is 4.996 percent, which is
            // shown as 5.00 and so counts. Testing the exact share would leave the row out and the
            // totals would differ.
            expected += units > 0 && shown >= c.floor ? 1 : 0;
        }
        // The total counts every matching row and not just the page, so it is compared with a
        // count made from the flows.
        EXPECT_EQ(reply[u"pagination"][u"totalItems"].toInt(), expected)
            << c.path << ": every broker at or above the floor";
        // Starts above any possible percentage so that the first row passes the order check.
        double previous = 1000;
        for (const QJsonValue row : rows) {
            const int security = securityOf(row);
            const int broker = row[u"brokerId"].toString().toInt();
            // at() throws for a stock and broker with no flow in the window, so an invented row
            // fails the test.
            const BrokerFlow &flow = w.flow.at({security, broker});
            const qint64 units = c.buyers ? flow.buyQuantity : flow.sellQuantity;
            EXPECT_EQ(qint64(row[QLatin1String(c.qtyKey)].toDouble()), units);
            EXPECT_EQ(qint64(row[u"totalVolume"].toDouble()), w.volume.at(security));
            const double share = row[u"pctShare"].toDouble();
            EXPECT_DOUBLE_EQ(share, std::round(10000.0 * double(units) / double(w.volume.at(security))) / 100);
            EXPECT_GE(share, c.floor);
            EXPECT_LE(share, previous) << "largest share first";
            previous = share;
            const QString tier = row[u"tier"].toString();
            // The lower bounds are inclusive. A buyer's 12.5 percent is "dominant" and 25 is
            // "apex"; a seller's 7 percent is "high_supply" and 10 is "distribution_peak".
            if (c.buyers)
                EXPECT_EQ(tier.toStdString(), share >= 25 ? "apex" : share >= 10 ? "dominant" : "aggressive") << share;
            else
                EXPECT_EQ(tier.toStdString(),
                    share >= 10      ? "distribution_peak"
                        : share >= 5 ? "high_supply"
                                     : "pressure")
                    << share;
        }
        // The window is a pair of positions in days(), and both ends are named in the range.
        const auto [first, last] = routeparams::window(data(), QStringLiteral("1W"));
        EXPECT_EQ(reply[u"dateRange"].toString(),
            data().days()[std::size_t(first)].toString(Qt::ISODate) + " to "
                + data().days()[std::size_t(last)].toString(Qt::ISODate));
    }
}

TEST_F(BrokerIntelRoutes, ShareLeaders_SectorAndPaging)
{
    // Takes the sector of the day's top accumulated stock, which guarantees that the filtered list
    // below has at least one row.
    const MarketSector &sector = data().universe().sectors()[std::size_t(
        data()
            .universe()
            .securities()[std::size_t(
                securityOf(content(QStringLiteral("/api/broker-intel/aggressive-accumulators?duration=1D"))[0]))]
            .sector)];
    const QJsonArray inSector
        = content(QStringLiteral("/api/broker-intel/aggressive-accumulators?duration=1D&sector=") + sector.slug);
    ASSERT_FALSE(inSector.isEmpty());
    for (const QJsonValue row : inSector)
        EXPECT_EQ(
            data().universe().sectorOf(data().universe().securities()[std::size_t(securityOf(row))]).slug, sector.slug);

    const QJsonObject page2
        = getJson(QStringLiteral("/api/broker-intel/distribution-leaders?duration=1D&page=2&size=3"));
    const QJsonArray all = content(QStringLiteral("/api/broker-intel/distribution-leaders?duration=1D&size=2000"));
    ASSERT_GE(all.size(), 6);
    // With three rows a page, page 2 starts at position 3 of the full list. At least six rows are
    // required above so that page 2 is a full one.
    EXPECT_EQ(page2[u"content"].toArray()[0], all[3]);
    EXPECT_EQ(page2[u"pagination"][u"currentPage"].toInt(), 2);
}

TEST_F(BrokerIntelRoutes, AggressiveHolding_IsTheYearsNetBuying_AtOrAboveTheThreshold)
{
    const Window year = window(QStringLiteral("1Y"));
    std::map<int, qint64> accumulated;
    // Only net buyers add up; net sellers count as zero. Nets of 300, -200 and 50 give 350, where
    // a plain sum over the brokers would cancel out.
    for (const auto &[key, flow] : year.flow)
        accumulated[key.first] += std::max<qint64>(0, flow.net());
    const QJsonArray rows = content(
        QStringLiteral("/api/broker-intel/aggressive-holding?duration=1Y&threshold=0&sort=acc_units&size=500"));
    ASSERT_FALSE(rows.isEmpty());
    qint64 previous = std::numeric_limits<qint64>::max();
    for (const QJsonValue row : rows) {
        const qint64 units = qint64(row[u"accUnits"].toDouble());
        EXPECT_EQ(units, accumulated.at(securityOf(row))) << row[u"symbol"].toString().toStdString();
        EXPECT_LE(units, previous);
        previous = units;
        EXPECT_TRUE(row[u"ltp"].isDouble());
        EXPECT_TRUE(row[u"marketCap"].isDouble());
    }
    // The middle row's units make a threshold that really cuts the list. Rows equal to it must
    // stay, so the check is "at least".
    const qint64 cut = qint64(rows[rows.size() / 2][u"accUnits"].toDouble());
    for (const QJsonValue row : content(
             QStringLiteral("/api/broker-intel/aggressive-holding?duration=1Y&sort=acc_units&threshold=%1").arg(cut)))
        EXPECT_GE(qint64(row[u"accUnits"].toDouble()), cut);

    double pbv = 0;
    for (const QJsonValue row :
        content(QStringLiteral("/api/broker-intel/aggressive-holding?threshold=0&sort=pbv_low"))) {
        // A stock without a PBV sends null, which would read as 0 and break the rising order.
        if (row[u"pbv"].isNull())
            continue;
        EXPECT_GE(row[u"pbv"].toDouble(), pbv) << "lowest PBV first";
        pbv = row[u"pbv"].toDouble();
    }
}

// What the net buyers of a stock kept over a window came from its net
// sellers, so it fits in the shares that trade freely.
TEST_F(BrokerIntelRoutes, NetBuyersKeepNoMoreThanTheFloat)
{
    const MarketUniverse &universe = data().universe();
    // Falls back to the listed shares when no positive float is known. The seed is passed so that
    // the float is worked out for this very market.
    const auto floatOf = [&](int security) {
        const Security &s = universe.securities()[std::size_t(security)];
        const qint64 floated = floatedShares(s, universe.sectorOf(s), data().seed());
        return floated > 0 ? floated : s.listedShares;
    };
    for (const char *period : {"3D", "1W", "1M", "3M", "6M", "1Y"}) {
        std::map<int, qint64> kept;
        // Summed per stock over its net buyers, in the same way as the accumulated units of the
        // holding list.
        for (const auto &[key, flow] : window(QString::fromLatin1(period)).flow)
            kept[key.first] += std::max<qint64>(0, flow.net());
        for (const auto &[security, units] : kept)
            EXPECT_LE(units, floatOf(security))
                << period << ' ' << universe.securities()[std::size_t(security)].symbol.toStdString();
    }
    const QJsonArray rows = content(QStringLiteral("/api/broker-intel/aggressive-holding?threshold=0&size=500"));
    ASSERT_FALSE(rows.isEmpty());
    for (const QJsonValue row : rows) {
        // The member is not always a number, and a missing float would read as 0, so only rows
        // that state one are compared.
        if (row[u"floatedShares"].isDouble()) {
            EXPECT_LE(row[u"accUnits"].toDouble(), row[u"floatedShares"].toDouble())
                << row[u"symbol"].toString().toStdString() << " as sent";
        }
    }
}

TEST_F(BrokerIntelRoutes, MatchingPairs_AreTheLargestBuyerAndSellerWithinTheTolerance)
{
    const Window day = window(QStringLiteral("1D"));
    // Finds each stock's largest single purchase and sale by any broker. A new key starts at 0, so
    // the first flow seen sets the value.
    std::map<int, qint64> topBuy, topSell;
    for (const auto &[key, flow] : day.flow) {
        topBuy[key.first] = std::max(topBuy[key.first], flow.buyQuantity);
        topSell[key.first] = std::max(topSell[key.first], flow.sellQuantity);
    }
    // The tolerance is a fraction in the query but a percentage in the rows: 0.5 allows gaps up to
    // 50.0, and 0.05 up to 5.0.
    const QJsonArray rows
        = content(QStringLiteral("/api/broker-intel/matching-pairs?duration=1D&threshold=0&tolerance=0.5&size=200"));
    ASSERT_FALSE(rows.isEmpty());
    for (const QJsonValue row : rows) {
        const int security = securityOf(row);
        const int buyer = row[u"buyBrokerId"].toString().toInt();
        const int seller = row[u"sellBrokerId"].toString().toInt();
        // A broker that was both the largest buyer and the largest seller of a stock makes no pair
        // with itself.
        EXPECT_NE(buyer, seller);
        EXPECT_EQ(day.flow.at({security, buyer}).buyQuantity, topBuy.at(security));
        EXPECT_EQ(day.flow.at({security, seller}).sellQuantity, topSell.at(security));
        const qint64 matched = qint64(row[u"matchedUnits"].toDouble());
        // The matched units are the smaller of the two sides, as no more than that can have passed
        // between them.
        EXPECT_EQ(matched, std::min(topBuy.at(security), topSell.at(security)));
        EXPECT_LE(row[u"tolerancePct"].toDouble(), 50.0);
        // The slack is one hundredth for each matched unit, since a small rounding in the average
        // price is multiplied by the number of units.
        EXPECT_NEAR(row[u"valueRs"].toDouble(), matched * row[u"avgPrice"].toDouble(), matched * 0.01);
    }
    const QJsonArray tight = content(QStringLiteral("/api/broker-intel/matching-pairs?threshold=0&tolerance=0.05"));
    EXPECT_LE(tight.size(), rows.size());
    for (const QJsonValue row : tight)
        EXPECT_LE(row[u"tolerancePct"].toDouble(), 5.0);
    // A tolerance equal to a row's shown gap keeps it, also when its unrounded gap is a little wider.
    int atTheirGap = 0;
    for (const QJsonValue row : rows) {
        const int security = securityOf(row);
        const double larger = double(std::max(topBuy.at(security), topSell.at(security)));
        // The gap is measured against the larger side. With 3,000 and 2,900 units it is 3.3333
        // percent, shown as 3.33.
        const double exactPct = (larger - row[u"matchedUnits"].toDouble()) / larger * 100;
        const double shown = row[u"tolerancePct"].toDouble();
        EXPECT_DOUBLE_EQ(shown, std::round(exactPct * 100) / 100);
        // Only gaps that were rounded down are of interest, since there the exact gap is wider
        // than the shown one. Three of them are enough, as each costs another request.
        if (exactPct <= shown || atTheirGap >= 3)
            continue;
        ++atTheirGap;
        // Four decimals of the fraction carry the two shown decimals of the percentage: 3.33
        // becomes 0.0333. A route that compared the exact 3.3333 with this would drop the row.
        const QString tolerance = QString::number(shown / 100, 'f', 4);
        SCOPED_TRACE(row[u"symbol"].toString().toStdString() + " at " + tolerance.toStdString());
        bool kept = false;
        for (const QJsonValue hit :
            content(QStringLiteral("/api/broker-intel/matching-pairs?threshold=0&size=200&tolerance=") + tolerance))
            kept = kept || hit[u"symbol"] == row[u"symbol"];
        EXPECT_TRUE(kept);
    }
    // Without this the loop could skip every row and the test would pass having checked nothing.
    EXPECT_GT(atTheirGap, 0) << "a gap that rounds down exists on the pinned day";
}

TEST_F(BrokerIntelRoutes, BadParameters_Answer400WithTheirError)
{
    // Each route has its own set of durations: 1W is fine for the share leaders but refused for
    // matching pairs, and the holding list refuses 1M. A tolerance of 2 is out of range, and a
    // threshold may be neither negative nor a word.
    for (const char *path : {"/api/broker-intel/aggressive-accumulators?duration=2D",
             "/api/broker-intel/distribution-leaders?sector=nowhere", "/api/broker-intel/aggressive-holding?sort=best",
             "/api/broker-intel/aggressive-holding?duration=1M", "/api/broker-intel/aggressive-holding?threshold=-5",
             "/api/broker-intel/matching-pairs?tolerance=2", "/api/broker-intel/matching-pairs?duration=1W",
             "/api/broker-intel/matching-pairs?threshold=lots"}) {
        const QJsonObject body = getJson(QString::fromLatin1(path), 400);
        // The error may be an object with a message or a bare text; either will do as long as it
        // says something.
        const QJsonValue error = body[u"error"];
        EXPECT_FALSE((error.isObject() ? error[u"message"].toString() : error.toString()).isEmpty()) << path;
    }
}

TEST_F(BrokerIntelRoutes, FaultHook_AnswersTheStatusOnce)
{
    // The hook is set for one failure on any path under the prefix, so the first request gets the
    // 429 and uses it up, and the same request then succeeds.
    const HttpReply hook = postJson(
        QStringLiteral("/__standin/fail"), {{"path-prefix", "/api/broker-intel/"}, {"status", 429}, {"count", 1}});
    ASSERT_EQ(hook.status, 200) << hook.body.toStdString();
    EXPECT_EQ(send("GET", QStringLiteral("/api/broker-intel/aggressive-accumulators")).status, 429);
    EXPECT_EQ(send("GET", QStringLiteral("/api/broker-intel/aggressive-accumulators")).status, 200);
}

} // namespace
