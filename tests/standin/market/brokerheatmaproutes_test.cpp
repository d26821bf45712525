/*
 * Checks the broker analysis reads that two pages rely on. For the heatmap, the first 100 rows of
 * each side are joined by symbol to the stock list, and each must land on a sub-index. For the
 * focus page, one broker's holdings are read in both sort orders, and bad brokers or sorts must be
 * refused with the right status and message.
 */
#include "backendfixture.h"

#include "standin/market/marketservice.h"

#include <QJsonArray>
#include <QSet>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// The reads of the broker heatmap (both sides' first pages joined to the
// stock list's sub-indices) and of the broker focus page (one broker's
// holdings on each side).
class BrokerHeatmapRoutes : public BackendFixture {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        // The clock is fixed before the service is built, so the periods cover the same days on
        // each run.
        clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC));
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock);
    }
    void TearDown() override
    {
        market.reset();
        BackendFixture::TearDown();
    }
    // Puts the start of the reply body in the failure text, as a wrong status alone says little
    // about the cause.
    QJsonArray content(const QString &path)
    {
        const HttpReply reply = send("GET", path);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << " " << reply.body.left(300).toStdString();
        return reply.json().value(QStringLiteral("content")).toArray();
    }
    static qint64 net(const QJsonValue &row)
    {
        return row[u"buyQuantity"].toInteger() - row[u"sellQuantity"].toInteger();
    }

    std::unique_ptr<MarketService> market;
};

} // namespace

TEST_F(BrokerHeatmapRoutes, EachPeriodsFirstPagesJoinToSubIndicesOfTheStockList)
{
    QHash<QString, qint64> subIndexOf;
    // toInteger gives 0 for a missing or non-numeric member, so a stock without a sub-index shows
    // up as 0, which the check after both sides looks for.
    for (const QJsonValue &stock : send("GET", QStringLiteral("/api/stocks")).json()[u"stocks"].toArray())
        subIndexOf.insert(stock[u"symbol"].toString(), stock[u"subIndexId"].toInteger());
    ASSERT_FALSE(subIndexOf.isEmpty());

    for (const char *duration : {"1D", "1W", "1M"}) {
        // Gathered over both sides of one duration, so a single missing sub-index on either list
        // fails that duration.
        QSet<qint64> sectors;
        for (const char *side : {"accumulation", "distribution"}) {
            const QJsonArray rows
                = content(QStringLiteral("/api/broker-analysis/%1?page=1&size=100&duration=%2").arg(side, duration));
            ASSERT_FALSE(rows.isEmpty()) << side << " " << duration;
            EXPECT_LE(rows.size(), 100);
            for (const QJsonValue &row : rows) {
                const QString symbol = row[u"symbol"].toString();
                // Must come before the lookup: value() on an absent key returns 0 too, which would
                // hide an unknown symbol behind the missing sub-index check.
                ASSERT_TRUE(subIndexOf.contains(symbol)) << symbol.toStdString();
                sectors.insert(subIndexOf.value(symbol));
                // The side also fixes the sign, so with no stock named in the query a broker with
                // a net of zero belongs on neither list.
                if (QLatin1String(side) == QLatin1String("accumulation")) {
                    EXPECT_GT(net(row), 0);
                } else {
                    EXPECT_LT(net(row), 0);
                }
            }
        }
        // The largest nets are of cheap units: a day's first pages may all be one sector's.
        EXPECT_FALSE(sectors.contains(0)) << duration << ": every row's stock has a sub-index";
    }
}

TEST_F(BrokerHeatmapRoutes, OneBrokersHoldingsHoldOnlyThatBroker)
{
    const QJsonArray leaders = content(QStringLiteral("/api/broker-analysis/accumulation?duration=1W"));
    ASSERT_FALSE(leaders.isEmpty());
    // The week's first accumulation row names a broker that certainly has holdings in that week,
    // so no broker id is written into the test.
    const QString broker = leaders.at(0)[u"brokerId"].toString();
    // Only the "acc" list must have rows. The leader may have been a net buyer in each of its
    // stocks, which would leave nothing for "dist".
    for (const char *sort : {"acc", "dist"}) {
        const QJsonArray rows = content(
            QStringLiteral("/api/broker-analysis/brokers/%1/holdings?duration=1W&sort=%2&size=10").arg(broker, sort));
        EXPECT_LE(rows.size(), 10);
        for (const QJsonValue &row : rows)
            EXPECT_EQ(row[u"brokerId"].toString(), broker) << sort;
        if (QLatin1String(sort) == QLatin1String("acc")) {
            ASSERT_FALSE(rows.isEmpty()) << "the week's leader bought something";
        }
    }
}

TEST_F(BrokerHeatmapRoutes, HoldingsRefuseAnUnknownBrokerOrSort)
{
    struct Case {
        const char *path;
        int status;
        const char *error;
    };
    // A broker id that is not a number gets the same 404 as a number nobody has. The last row
    // names a broker and a duration along with the bad sort, so the 400 is about the sort.
    const Case cases[] {
        {"/api/broker-analysis/brokers/9999/holdings?duration=1D", 404, "not_found"},
        {"/api/broker-analysis/brokers/abc/holdings?duration=1D", 404, "not_found"},
        {"/api/broker-analysis/brokers/1/holdings?duration=1D&sort=up", 400, "\"sort\" must be acc or dist"},
    };
    for (const Case &c : cases) {
        const HttpReply reply = send("GET", QString::fromLatin1(c.path));
        EXPECT_EQ(reply.status, c.status) << c.path;
        // The message is compared in full, including the quotes around "sort".
        EXPECT_EQ(reply.json()[u"error"][u"message"].toString(), QString::fromLatin1(c.error)) << c.path;
    }
}
