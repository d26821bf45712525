#include "backendfixture.h"
#include "market/paper/workingdayutils.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/portfolio/demoportfolios.h"

#include <QJsonArray>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <map>

namespace tessaron::standin {
namespace {

using harness::BackendFixture;

const QTimeZone kNepal(20700);

std::string text(const Decimal &value)
{
    return value.toString().toStdString();
}

struct Moment {
    const char *name;
    QDateTime at; // the seeding moment
    bool session; // whether a session runs at it
};

// Every trade the demo ledger seeds is at the price the market's own routes
// serve for its symbol at the moment it was made: a finished day's close from
// the price history, a running session's minute from the day's chart, and the
// order placed last at the price the stock list shows when the seed ran.
class DemoOrderPrices : public BackendFixture, public ::testing::WithParamInterface<Moment> {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        clock.setNow(GetParam().at.toUTC());
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock);
    }
    void TearDown() override
    {
        market.reset();
        BackendFixture::TearDown();
    }

    QJsonObject getJson(const QString &path)
    {
        const harness::HttpReply reply = send("GET", path);
        EXPECT_EQ(reply.status, 200) << path.toStdString();
        return reply.json();
    }
    static Decimal money(const QJsonValue &value) { return Decimal::fromDouble(value.toDouble()).value().rounded(2); }

    // The price history's close of `symbol` on `day`, as the route serves it.
    Decimal historyClose(const QString &symbol, QDate day)
    {
        auto found = m_closes.find(symbol);
        if (found == m_closes.end()) {
            std::map<QDate, Decimal> closes;
            const QJsonArray rows
                = getJson(QStringLiteral("/api/price-history/by-symbol/%1?size=2000").arg(symbol))[u"content"]
                      .toArray();
            for (const QJsonValue &row : rows)
                closes[QDate::fromString(row[u"date"].toString(), Qt::ISODate)] = money(row[u"close"]);
            found = m_closes.emplace(symbol, std::move(closes)).first;
        }
        const auto close = found->second.find(day);
        return close != found->second.end() ? close->second : Decimal::fromInt(-1);
    }

    // The day's chart point of `symbol` at the minute of `at`.
    Decimal chartPrice(const QString &symbol, const QDateTime &at)
    {
        const qint64 minute = at.toMSecsSinceEpoch() / 60000 * 60000;
        const QJsonArray points
            = getJson(QStringLiteral("/api/stocks/%1/chart?range=1D").arg(symbol))[u"points"].toArray();
        for (const QJsonValue &point : points) {
            if (qint64(point[u"ts"].toDouble()) == minute)
                return money(point[u"close"]);
        }
        return Decimal::fromInt(-1);
    }

    Decimal listedPrice(const QString &symbol)
    {
        for (const QJsonValue &row : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray()) {
            if (row[u"symbol"].toString() == symbol)
                return money(row[u"lastTradedPrice"]);
        }
        return Decimal::fromInt(-1);
    }

    std::unique_ptr<MarketService> market;

private:
    std::map<QString, std::map<QDate, Decimal>> m_closes;
};

TEST_P(DemoOrderPrices, EveryTradeIsAtTheMarketsPriceOfItsSymbolAtItsMoment)
{
    const QDateTime seededAt = GetParam().at.toUTC();
    const DemoLedger ledger = demoLedger(MarketOptions().seed, seededAt);
    const QDate marketDay = market->marketDay();
    ASSERT_EQ(market->isOpen(), GetParam().session);
    ASSERT_EQ(ledger.paperSettlements.size(), 6);

    // The order placed last is on the market day; with the market closed, at
    // the stock list's price when the seed ran.
    const PendingSettlement &latest = ledger.paperSettlements.last();
    EXPECT_EQ(WorkingDayUtils::nepalDay(latest.tradeDate), marketDay);
    if (!GetParam().session) {
        const Decimal listed = listedPrice(latest.symbol);
        EXPECT_EQ(latest.price, listed) << latest.symbol.toStdString() << ": " << text(latest.price) << " against "
                                        << text(listed);
    }

    // Later, the seeding minute is a finished point of a running session's chart.
    clock.advance(std::chrono::minutes(5));
    for (const PendingSettlement &order : ledger.paperSettlements) {
        SCOPED_TRACE((order.id + u' ' + order.symbol).toStdString());
        const QDateTime placed = order.tradeDate.toTimeZone(kNepal);
        EXPECT_TRUE(MarketData::isTradingDay(placed.date())) << "orders are placed on trading days";
        EXPECT_GE(placed.time(), QTime(11, 0));
        EXPECT_LE(placed.time(), QTime(15, 0));
        EXPECT_LE(order.tradeDate, seededAt);
        const Decimal served = placed.time() == QTime(15, 0) ? historyClose(order.symbol, placed.date())
                                                             : chartPrice(order.symbol, order.tradeDate);
        EXPECT_EQ(order.price, served) << text(order.price) << " against " << text(served);
        const auto transaction = std::find_if(ledger.transactions.begin(), ledger.transactions.end(),
            [&](const StockTransaction &t) { return t.id == order.id; });
        ASSERT_NE(transaction, ledger.transactions.end());
        EXPECT_EQ(transaction->price, order.price);
    }
    // The real portfolios' trades at their day's close.
    for (const StockTransaction &t : ledger.transactions) {
        if (t.portfolioId == QLatin1String("demo-paper") || t.source == TransactionSource::Ipo
            || (t.type != TransactionType::Buy && t.type != TransactionType::Sell))
            continue;
        SCOPED_TRACE(t.id.toStdString());
        const Decimal served = historyClose(t.symbol, t.date.toTimeZone(kNepal).date());
        EXPECT_EQ(t.price, served) << text(t.price) << " against " << text(served);
    }
}

INSTANTIATE_TEST_SUITE_P(SeedingMoments, DemoOrderPrices,
    ::testing::Values(Moment {"HolidayNight", QDateTime(QDate(2027, 1, 1), QTime(3, 1), kNepal), false},
        Moment {"Session", QDateTime(QDate(2026, 2, 22), QTime(12, 30), kNepal), true},
        Moment {"MondayBeforeTheOpen", QDateTime(QDate(2026, 2, 23), QTime(9, 0), kNepal), false},
        Moment {"SaturdayAfternoon", QDateTime(QDate(2026, 2, 28), QTime(14, 0), kNepal), false},
        Moment {"AfterTheClose", QDateTime(QDate(2026, 2, 26), QTime(16, 0), kNepal), false}),
    [](const ::testing::TestParamInfo<Moment> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tessaron::standin
