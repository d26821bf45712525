/*
 * Pins the generated market to two stored SHA-256 digests that leave out the security BBC, then
 * checks that BBC itself is served and traded. The digest walk reads listings, bars and trades
 * straight from MarketData and tradebook, without a server. The route test puts a MarketService on
 * the fixture's backend at a set clock time and reads its pages as a client would. The last test
 * returns to the generated trades and holds bulk deals to the securities before the late listing.
 */
#include "backendfixture.h"
#include "markettesting.h"

#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/tradebook.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// Digests of every seeded security's listing, the last month's bars and the
// last day's floor sheet and bulk deals, leaving out "BBC": one of everything
// but the trades' brokers, and one of the brokers alone, so that a change of
// how brokers are drawn cannot move a quantity, time, rate or bar unseen.
struct SeededDigests {
    QByteArray market;
    QByteArray brokers;
};

SeededDigests seededDigests(MarketData &data)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QCryptographicHash brokers(QCryptographicHash::Sha256);
    // The comma keeps neighbouring numbers apart: without it 1 then 23 would hash the same as 12
    // then 3.
    const auto add = [&](qint64 value) { hash.addData(QByteArray::number(value) + ','); };
    const auto &securities = data.universe().securities();
    for (std::size_t s = 0; s < securities.size(); ++s) {
        const Security &security = securities[s];
        if (security.symbol == QLatin1String("BBC"))
            continue;
        hash.addData((security.symbol + security.companyName).toUtf8());
        add(security.id);
        add(security.sector);
        const auto &bars = data.bars(int(s));
        // Needs at least 20 bars: the subtraction is unsigned, so a shorter history would wrap
        // round to a huge index instead of going below zero.
        for (std::size_t d = bars.size() - 20; d < bars.size(); ++d) {
            add(bars[d].close);
            add(bars[d].volume);
            add(bars[d].trades);
        }
    }
    for (const auto &trades :
        {tradebook::floorSheet(data, data.lastDayIndex()), tradebook::bulkTrades(data, data.lastDayIndex())}) {
        for (const Trade &trade : trades) {
            if (securities[std::size_t(trade.security)].symbol == QLatin1String("BBC"))
                continue;
            hash.addData(securities[std::size_t(trade.security)].symbol.toUtf8());
            for (const qint64 value :
                {trade.contractId, qint64(trade.second), qint64(trade.quantity), qint64(trade.rate)})
                add(value);
            brokers.addData(QByteArray::number(trade.buyer) + '>' + QByteArray::number(trade.seller) + ',');
        }
    }
    return {hash.result().toHex(), brokers.result().toHex()};
}

} // namespace

TEST(LateListing, TheSeededSecuritiesAndTheirTradesAreAsBefore)
{
    MarketData data(20190101, kLastDay);
    const SeededDigests digests = seededDigests(data);
    EXPECT_EQ(digests.market.toStdString(), "5aa095caaa8628a889c761122ff7d556d0c97f0c88becc37e5cbc013082490ce");
    EXPECT_EQ(digests.brokers.toStdString(), "ed7e86ce012bf44a026d74e65d55e0ac7ddd8224305e719e85fed96b0665edec");
}

namespace {

class LateListingRoutes : public BackendFixture {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC));
        // The service is given the backend's server and market, so the base set-up has to run
        // first; tear-down goes the other way round and releases the service before the backend.
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock);
    }
    void TearDown() override
    {
        market.reset();
        BackendFixture::TearDown();
    }
    QJsonObject body(const QString &path)
    {
        const HttpReply reply = send("GET", path);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << " " << reply.body.left(300).toStdString();
        return reply.json();
    }

    std::unique_ptr<MarketService> market;
};

} // namespace

TEST_F(LateListingRoutes, TheBrokerPagesDefaultStockIsListedAndTraded)
{
    const QJsonObject stock = body(QStringLiteral("/api/stocks/BBC"));
    EXPECT_FALSE(stock.isEmpty());
    const struct {
        const char *path;
    } reads[] = {
        {"/api/broker-analysis/accumulation?duration=1D&symbol=BBC&size=20"},
        {"/api/broker-analysis/distribution?duration=1W&symbol=bbc&size=20"},
        {"/api/broker-analysis/accumulation?duration=1M&sector=trading&size=100"},
    };
    for (const auto &read : reads) {
        // A reply without a "content" array reads as an empty one, so a wrong shape fails below as
        // a missing BBC. The second query asks in lower case, and the third names only a sector.
        const QJsonArray rows = body(QLatin1String(read.path)).value(QStringLiteral("content")).toArray();
        bool named = false;
        for (const QJsonValue &row : rows)
            named = named || row[u"symbol"].toString() == QLatin1String("BBC");
        EXPECT_TRUE(named) << read.path;
    }
}

TEST(LateListing, BulkDealsNeverNameTheLateListing)
{
    MarketData data(20190101, kLastDay);
    const int late = data.universe().firstLateListing();
    // Ties the index to BBC first; the bound in the loop would otherwise be about some other
    // security.
    ASSERT_EQ(data.universe().securities()[std::size_t(late)].symbol, QStringLiteral("BBC"));
    for (int day = data.lastDayIndex() - 120; day <= data.lastDayIndex(); ++day) {
        // Comparing with "less than" refuses the late listing and whatever index follows it. The
        // days run over both ends, 121 in number.
        for (const Trade &trade : tradebook::bulkTrades(data, day))
            EXPECT_LT(trade.security, late) << day;
    }
}
