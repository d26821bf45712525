/*
 * Runs the broker analysis repository against a scripted HTTP server, a clock that stands still
 * and broker houses held in memory. The tests script the replies by path, wait for a fetch with
 * waitCatching, then check the response and the requests the server recorded. A broker analysis
 * asks one holdings path for its two sides, while a stock analysis asks an accumulation and a
 * distribution path and joins broker names to the rows.
 */
#include "cannedbrokerhouses.h"
#include "market/repositories/brokeranalysisrepository.h"
#include "marketrecordsfixture.h"
#include "waitcatching.h"

#include "core/errors/appexception.h"
#include "fakeclock.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace tessaron;
using namespace tessaron::test;

namespace {

using Pairs = QList<QPair<QString, QString>>;

// For a stock analysis the symbol field carries the broker's display name, so the same helper
// lists brokers there.
QStringList symbols(const QList<BrokerStockEntry> &entries)
{
    QStringList list;
    for (const BrokerStockEntry &entry : entries)
        list << entry.symbol;
    return list;
}

class BrokerAnalysisRepositoryTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    std::shared_ptr<FakeClock> fakeClock
        = std::make_shared<FakeClock>(QDateTime(QDate(2025, 1, 6), QTime(6, 0), Qt::UTC));
    // Both containers are declared ahead of the repository and so outlive it; its name lookup
    // reads from houses when first used.
    ProviderContainer houses;
    ProviderContainer noHouses;
    BrokerAnalysisRepository repository {
        client(), cannedHousesById(houses, QList {brokerHouse(58, QStringLiteral("Alpha Securities"))}), *fakeClock};
};

} // namespace

TEST_F(BrokerAnalysisRepositoryTest, Broker_ListsAndDataDate)
{
    // Both sides ("sort" acc and dist) go out together and get the same rows here.
    server.enqueue("/api/broker-analysis/brokers/58/holdings",
        ScriptedResponse::json(200, marketFixture("broker_holdings_acc.json")));
    const auto accOnly
        = waitCatching(repository.fetchBrokerAnalysis(QStringLiteral("58"), QString(), AccDistTimeframe::oneWeek));
    ASSERT_TRUE(accOnly.value);
    const BrokerAnalysisResponse &r = *accOnly.value;
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.brokerName, QStringLiteral("Alpha Securities"));
    EXPECT_EQ(r.timeframe, QStringLiteral("1_week"));
    ASSERT_EQ(server.requests().size(), 2);
    for (const auto &request : server.requests()) {
        const Pairs query = queryItems(request);
        ASSERT_EQ(query.size(), 3);
        EXPECT_EQ(query[0].second, QStringLiteral("1W"));
        EXPECT_TRUE(query[1] == (QPair<QString, QString> {"sort", "acc"})
            || query[1] == (QPair<QString, QString> {"sort", "dist"}));
        EXPECT_EQ(query[2], (QPair<QString, QString> {"size", "10"}));
    }
    // Both sides got the "acc" rows: buys by amount, holdings in reply order.
    EXPECT_EQ(symbols(r.topBuyStocks), (QStringList {"BBB", "DDD", "AAA", "CCC"}));
    EXPECT_EQ(symbols(r.topHoldingStocks), (QStringList {"AAA", "DDD"}));
    EXPECT_EQ(symbols(r.topSellStocks), (QStringList {"BBB", "AAA", "CCC", "DDD"}));
    // The data date is the last day of the range, at Nepal midnight.
    ASSERT_TRUE(r.updatedAt.has_value());
    // Nepal is 5 hours 45 minutes ahead of UTC, so midnight on 5 January there is 18:15 on 4
    // January in UTC.
    EXPECT_EQ(r.updatedAt->toUTC(), QDateTime(QDate(2025, 1, 4), QTime(18, 15), Qt::UTC));
    // The JSON form holds Nepal's wall clock time with no offset, so a reader must not take it for
    // UTC.
    EXPECT_EQ(r.toJson().value(QLatin1String("updatedAt")).toString(), QStringLiteral("2025-01-05T00:00:00.000"));
    // Percent and rate are quotients, and a zero quantity or amount must not reach the page as NaN
    // or infinity.
    for (const BrokerStockEntry &entry : r.topBuyStocks + r.topHoldingStocks + r.topSellStocks) {
        EXPECT_TRUE(std::isfinite(entry.totalPercent)) << qPrintable(entry.toString());
        EXPECT_TRUE(std::isfinite(entry.avgRate)) << qPrintable(entry.toString());
    }
}

TEST_F(BrokerAnalysisRepositoryTest, Broker_NoRowsIsSuccessWithRequestTime)
{
    server.setFallback(ScriptedResponse::json(200, R"({"content": []})"));
    const auto outcome
        = waitCatching(repository.fetchBrokerAnalysis(QStringLiteral("X-1"), QString(), AccDistTimeframe::oneDay));
    ASSERT_TRUE(outcome.value);
    EXPECT_TRUE(outcome.value->success);
    EXPECT_TRUE(outcome.value->topBuyStocks.isEmpty());
    EXPECT_EQ(outcome.value->brokerName, QStringLiteral("X-1")); // not a member number
    // The reply has no date range to take a day from, so the time comes from the clock.
    EXPECT_EQ(outcome.value->updatedAt->toUTC(), fakeClock->now());
    EXPECT_EQ(server.requests().first().path(), "/api/broker-analysis/brokers/X-1/holdings");
}

TEST_F(BrokerAnalysisRepositoryTest, BrokerName_Resolution)
{
    server.setFallback(ScriptedResponse::json(200, R"({"content": []})"));
    // Its houses fetch throws, and the name must then fall back to the id without failing the
    // analysis. It needs a container of its own because the houses are overridden per container.
    BrokerAnalysisRepository withoutHouses(client(), cannedHousesById(noHouses, std::nullopt), *fakeClock);
    // The order of preference is the given name, then the house with that number, then the id as
    // it stands: 77 has no house and stays 77.
    const struct {
        BrokerAnalysisRepository *repository;
        const char *id;
        const char *given;
        const char *expected;
    } cases[] = {
        {&repository, "58", "Given", "Given"},
        {&repository, "58", "", "Alpha Securities"},
        {&repository, "77", "", "77"},
        {&withoutHouses, "58", "", "58"},
    };
    for (const auto &c : cases) {
        const auto outcome = waitCatching(c.repository->fetchBrokerAnalysis(
            QString::fromLatin1(c.id), QString::fromLatin1(c.given), AccDistTimeframe::oneDay));
        ASSERT_TRUE(outcome.value);
        EXPECT_EQ(outcome.value->brokerName, QString::fromLatin1(c.expected)) << c.id << " " << c.given;
    }
}

TEST_F(BrokerAnalysisRepositoryTest, Stock_ListsJoinNamesAndBoundPercent)
{
    // On this side broker 99 bought 300 and kept 300, and broker 58 bought 100 and kept 100 - 20 =
    // 80. Broker 12 bought nothing and is 5 shares down, so it belongs in neither the buy nor the
    // holding list.
    server.enqueue("/api/broker-analysis/accumulation", ScriptedResponse::json(200, R"({"content":[
        {"brokerId": 58, "symbol": "NABIL", "buyQuantity": 100, "buyAmount": 50000, "sellQuantity": 20, "sellAmount": 10000},
        {"brokerId": 99, "symbol": "NABIL", "buyQuantity": 300, "buyAmount": 150000, "sellQuantity": 0, "sellAmount": 0},
        {"brokerId": 12, "symbol": "NABIL", "buyQuantity": 0, "buyAmount": 0, "sellQuantity": 5, "sellAmount": 2500}
        ], "dateRange": "2025-01-03"})"));
    // The sell list comes from this reply alone, which is why broker 12's sale above is absent
    // from it. Amounts rank it: 20,000 for x comes before 5,100 for 58.
    server.enqueue("/api/broker-analysis/distribution", ScriptedResponse::json(200, R"({"content":[
        {"brokerId": 58, "symbol": "NABIL", "buyQuantity": 900, "buyAmount": 450000, "sellQuantity": 10, "sellAmount": 5100},
        {"brokerId": "x", "symbol": "NABIL", "buyQuantity": 0, "buyAmount": 0, "sellQuantity": 40, "sellAmount": 20000}
        ]})"));
    const auto outcome
        = waitCatching(repository.fetchStockBrokerAnalysis(QStringLiteral("nabil"), AccDistTimeframe::oneDay));
    ASSERT_TRUE(outcome.value);
    const BrokerAnalysisResponse &r = *outcome.value;
    EXPECT_EQ(r.brokerId, QStringLiteral("NABIL"));
    EXPECT_EQ(queryItems(server.requests().first())[1], (QPair<QString, QString> {"symbol", "NABIL"}));
    EXPECT_EQ(symbols(r.topBuyStocks), (QStringList {"Broker 99", "Alpha Securities"}));
    EXPECT_EQ(symbols(r.topHoldingStocks), (QStringList {"Broker 99", "Alpha Securities"}));
    // In a stock analysis the sector field holds the broker's number as text.
    EXPECT_EQ(r.topHoldingStocks[0].sector, QStringLiteral("99"));
    EXPECT_EQ(symbols(r.topSellStocks), (QStringList {"Broker x", "Alpha Securities"}));
    // Broker 58 sold 10 shares and bought 900 on the distribution side, far more than it sold, yet
    // the percent stops at -100.
    EXPECT_EQ(r.topSellStocks[1].totalPercent, -100.0);
    EXPECT_EQ(r.updatedAt->date(), QDate(2025, 1, 3));
}

// Brokers level on the figure a list ranks by stand by the amount beside it,
// largest first, whatever order the reply gave them in: 22 shares for
// Rs 58,320 never ranks above 22 shares for Rs 59,523.20.
TEST_F(BrokerAnalysisRepositoryTest, Stock_TiesOnTheRankedFigureStandByAmount)
{
    // Brokers 43, 57 and 50 tie on 22 shares bought and come in rising order of amount, the
    // reverse of the order wanted. Broker 7 leads on 30 bought, but keeps 30 - 8 = 22 and so joins
    // the tie among holdings, where 50,000 - 20,000 = 30,000 puts it last.
    server.enqueue("/api/broker-analysis/accumulation", ScriptedResponse::json(200, R"({"content":[
        {"brokerId": 43, "symbol": "BBC", "buyQuantity": 22, "buyAmount": 58320, "sellQuantity": 0, "sellAmount": 0},
        {"brokerId": 57, "symbol": "BBC", "buyQuantity": 22, "buyAmount": 59274.6, "sellQuantity": 0, "sellAmount": 0},
        {"brokerId": 50, "symbol": "BBC", "buyQuantity": 22, "buyAmount": 59523.2, "sellQuantity": 0, "sellAmount": 0},
        {"brokerId": 7, "symbol": "BBC", "buyQuantity": 30, "buyAmount": 50000, "sellQuantity": 8, "sellAmount": 20000}
        ]})"));
    // Here the amounts tie at 27,000 and the shares decide, 12 before 10.
    server.enqueue("/api/broker-analysis/distribution", ScriptedResponse::json(200, R"({"content":[
        {"brokerId": 43, "symbol": "BBC", "buyQuantity": 0, "buyAmount": 0, "sellQuantity": 10, "sellAmount": 27000},
        {"brokerId": 57, "symbol": "BBC", "buyQuantity": 0, "buyAmount": 0, "sellQuantity": 12, "sellAmount": 27000}
        ]})"));
    const auto outcome
        = waitCatching(repository.fetchStockBrokerAnalysis(QStringLiteral("BBC"), AccDistTimeframe::oneDay));
    ASSERT_TRUE(outcome.value);
    const BrokerAnalysisResponse &r = *outcome.value;
    EXPECT_EQ(symbols(r.topBuyStocks), (QStringList {"Broker 7", "Broker 50", "Broker 57", "Broker 43"}))
        << "by shares bought, then by amount";
    EXPECT_EQ(symbols(r.topHoldingStocks), (QStringList {"Broker 50", "Broker 57", "Broker 43", "Broker 7"}))
        << "by shares kept, then by worth kept";
    EXPECT_EQ(symbols(r.topSellStocks), (QStringList {"Broker 57", "Broker 43"})) << "by amount, then by shares";
}

TEST_F(BrokerAnalysisRepositoryTest, Failures_AreFailureResponses)
{
    server.setFallback(ScriptedResponse::json(500, R"({})"));
    LogCapture log;
    const auto broker = waitCatching(
        repository.fetchBrokerAnalysis(QStringLiteral("58"), QStringLiteral(""), AccDistTimeframe::oneDay));
    ASSERT_TRUE(broker.value);
    EXPECT_FALSE(broker.value->success);
    EXPECT_EQ(broker.value->error,
        QStringLiteral("Network error: ") + AppException::ofKind(AppExceptionKind::server).message());
    // A failure carries the name as the caller gave it, even though 58 has a house.
    EXPECT_EQ(broker.value->brokerName, QString());
    EXPECT_EQ(log.count(QStringLiteral("BrokerAnalysisRepository.fetchBrokerAnalysis"), AppLogger::Level::Error), 1);

    const auto stock
        = waitCatching(repository.fetchStockBrokerAnalysis(QStringLiteral("nabil"), AccDistTimeframe::oneYear));
    EXPECT_FALSE(stock.value->success);
    // The id also stays as given here, in small letters, while a successful answer has it in
    // capitals.
    EXPECT_EQ(stock.value->brokerId, QStringLiteral("nabil"));
    EXPECT_EQ(stock.value->timeframe, QStringLiteral("1_year"));
    EXPECT_EQ(
        log.count(QStringLiteral("BrokerAnalysisRepository.fetchStockBrokerAnalysis"), AppLogger::Level::Error), 1);
}

TEST(BrokerAnalysisDates, ParseDateRangeEnd)
{
    EXPECT_EQ(BrokerAnalysisRepository::parseDateRangeEnd(QStringLiteral("2025-01-01 to 2025-01-05"))->date(),
        QDate(2025, 1, 5));
    EXPECT_FALSE(BrokerAnalysisRepository::parseDateRangeEnd(QStringLiteral("last week")).has_value());
    // This has the shape of a date but no such month or day, so it gives nothing rather than a
    // date rolled over into the next year.
    EXPECT_FALSE(BrokerAnalysisRepository::parseDateRangeEnd(QStringLiteral("2025-13-45")).has_value());
}
