/*
 * Reads the accumulation and distribution lists of the broker analysis routes over HTTP and
 * compares their net quantities. A period asked for on its own gives net buyers on one list and
 * net sellers on the other. A single stock or a single day gives both kinds on both lists, and
 * only the order tells them apart.
 */
#include "backendfixture.h"

#include "standin/market/marketservice.h"

#include <QJsonArray>
#include <QSet>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class BrokerFlowRoutes : public BackendFixture {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        // Set before the service is built, so that the service sees this fixed instant from its
        // start and the days behind 1D and 1W do not depend on when the test runs.
        clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC));
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock);
    }
    void TearDown() override
    {
        market.reset();
        BackendFixture::TearDown();
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
    // request the list is normally empty, so callers check for that themselves.
    QJsonArray rows(const QString &path)
    {
        const HttpReply reply = send("GET", path);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << " " << reply.body.left(300).toStdString();
        return reply.json().value(QStringLiteral("content")).toArray();
    }
    // Positive for a net buyer, negative for a net seller: 300 bought and 500 sold is -200.
    static qint64 net(const QJsonValue &row)
    {
        return row[u"buyQuantity"].toInteger() - row[u"sellQuantity"].toInteger();
    }
    // A set, so two lists in opposite orders can be compared by who is on them.
    static QSet<QString> brokers(const QJsonArray &list)
    {
        QSet<QString> set;
        for (const QJsonValue &row : list)
            set.insert(row[u"brokerId"].toString());
        return set;
    }

    std::unique_ptr<MarketService> market;
};

} // namespace

TEST_F(BrokerFlowRoutes, APeriodsListsHoldOneSideOnly)
{
    const QJsonArray accumulation = rows(QStringLiteral("/api/broker-analysis/accumulation?duration=1W&size=500"));
    const QJsonArray distribution = rows(QStringLiteral("/api/broker-analysis/distribution?duration=1W&size=500"));
    ASSERT_FALSE(accumulation.isEmpty());
    ASSERT_FALSE(distribution.isEmpty());
    for (const QJsonValue &row : accumulation)
        EXPECT_GT(net(row), 0);
    for (const QJsonValue &row : distribution)
        EXPECT_LT(net(row), 0);
}

TEST_F(BrokerFlowRoutes, AStocksOrADaysListsHoldEveryBrokerOnBothSides)
{
    // Takes the stock from the first row of the day's list, so it surely traded on the day asked
    // about below.
    const QString symbol
        = rows(QStringLiteral("/api/broker-analysis/accumulation?duration=1D")).at(0)[u"symbol"].toString();
    ASSERT_FALSE(symbol.isEmpty());
    // The first ten characters of the range are its first date, as in "2025-01-05".
    const QString day = send("GET", QStringLiteral("/api/broker-analysis/accumulation?duration=1D"))
                            .json()
                            .value(QStringLiteral("dateRange"))
                            .toString()
                            .left(10);
    // The same day asked for in three ways: one stock by duration, one stock by dates, and the
    // whole market by dates.
    const QStringList asked {
        QStringLiteral("symbol=%1&duration=1D").arg(symbol),
        QStringLiteral("symbol=%1&start=%2&end=%2").arg(symbol, day),
        QStringLiteral("start=%1&end=%1").arg(day),
    };
    for (const QString &query : asked) {
        const QJsonArray accumulation = rows(QStringLiteral("/api/broker-analysis/accumulation?size=500&") + query);
        const QJsonArray distribution = rows(QStringLiteral("/api/broker-analysis/distribution?size=500&") + query);
        int buyers = 0;
        int sellers = 0;
        for (const QJsonValue &row : accumulation) {
            if (query.startsWith(QLatin1String("symbol"))) {
                EXPECT_EQ(row[u"symbol"].toString(), symbol) << query.toStdString();
            }
            // A broker that bought as much as it sold has a net of zero and counts on neither
            // side.
            buyers += net(row) > 0 ? 1 : 0;
            sellers += net(row) < 0 ? 1 : 0;
            // A row needs some trade on at least one side; brokers that did nothing are left out.
            EXPECT_TRUE(row[u"buyQuantity"].toInteger() > 0 || row[u"sellQuantity"].toInteger() > 0);
        }
        EXPECT_GT(buyers, 0) << query.toStdString();
        if (query.startsWith(QLatin1String("symbol"))) {
            EXPECT_GT(sellers, 0) << query.toStdString() << ": the distributing brokers come too";
        } else {
            // A whole day runs past one page: the sellers lead the other list.
            EXPECT_LT(net(distribution.first()), 0) << query.toStdString();
        }
        // The whole day is cut at 500 rows on each list, so its two lists match in length but can
        // hold different brokers. Only a single stock's lists are compared by broker.
        EXPECT_EQ(accumulation.size(), distribution.size()) << query.toStdString();
        if (query.startsWith(QLatin1String("symbol"))) {
            EXPECT_EQ(brokers(accumulation), brokers(distribution)) << query.toStdString();
        }
        // Largest net first on the accumulation list, smallest on the other.
        EXPECT_GE(net(accumulation.first()), net(accumulation.last()));
        EXPECT_LE(net(distribution.first()), net(distribution.last()));
    }
}
