/*
 * Checks two notifiers that show a broker analysis as buy and sell lists: one for a chosen broker,
 * one for a single stock. Both read through the same repository from a scripted server, and each
 * load sends two requests, one per list, so request counts rise in steps of two. The tests use
 * those counts to tell a reload from a call that was ignored.
 */
#include "features/notifiers/brokerfavouritesnotifier.h"
#include "features/notifiers/stockbrokeranalysisnotifier.h"

#include "../repositories/marketrecordsfixture.h"
#include "asynctesting.h"
#include "fakeclock.h"

#include <qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// Builds a reply with one row for broker 58. Amounts are the quantity times 100, so the average
// price is 100 on both sides, and 100 bought against 20 sold leaves a net of 80.
QByteArray holdings(const QString &symbol, qint64 buyQty, qint64 sellQty)
{
    const QJsonObject row {{"brokerId", 58}, {"symbol", symbol}, {"buyQuantity", buyQty}, {"buyAmount", buyQty * 100},
        {"sellQuantity", sellQty}, {"sellAmount", sellQty * 100}};
    return QJsonDocument(QJsonObject {{"content", QJsonArray {row}}, {"dateRange", "2025-01-05"}})
        .toJson(QJsonDocument::Compact);
}

// Leaves every broker unnamed, which makes the code under test fall back to a label built from the
// number.
QCoro::Task<QHash<qint64, BrokerHouse>> noHouses()
{
    co_return QHash<qint64, BrokerHouse> {};
}

class BrokerAnalysisNotifiersTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    std::shared_ptr<BrokerAnalysisRepository> repository
        = std::make_shared<BrokerAnalysisRepository>(client(), &noHouses, std::make_shared<FakeClock>());
};

} // namespace

TEST_F(BrokerAnalysisNotifiersTest, Favourites_LoadsOnlyWhenABrokerIsSet)
{
    server.setFallback(ScriptedResponse::json(200, holdings(QStringLiteral("NABIL"), 100, 20)));
    BrokerFavouritesNotifier notifier(repository);
    // Without a broker there is no path to ask for, so the refresh must end without a request and
    // without leaving the loading flag set.
    test::waitFor(notifier.refresh()); // no broker yet
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(notifier.state().isLoading);

    test::waitFor(notifier.setBroker(QStringLiteral("58"), QStringLiteral("Alpha")));
    EXPECT_EQ(server.requests().size(), 2); // both sides
    EXPECT_TRUE(notifier.state().hasData());
    EXPECT_EQ(notifier.state().brokerName, QStringLiteral("Alpha"));
    // The day agrees with the dateRange in the canned reply.
    EXPECT_EQ(notifier.state().lastUpdated->date(), QDate(2025, 1, 5));

    // Setting the broker already shown is a no-op once its lists are there; the count stays at 2.
    test::waitFor(notifier.setBroker(QStringLiteral("58"), QStringLiteral("Alpha"))); // same broker, lists shown
    EXPECT_EQ(server.requests().size(), 2);
    test::waitFor(notifier.setTimeframe(AccDistTimeframe::oneDay)); // unchanged
    EXPECT_EQ(server.requests().size(), 2);
    test::waitFor(notifier.setTimeframe(AccDistTimeframe::oneMonth));
    EXPECT_EQ(server.requests().size(), 4);
    // Requests 0 and 1 belong to the first load and 2 and 3 to the month load, so index 3 is the
    // last of the new pair.
    EXPECT_EQ(queryItems(server.requests()[3])[0], (QPair<QString, QString> {"duration", "1M"}));
}

TEST_F(BrokerAnalysisNotifiersTest, Favourites_FailureKeepsListsBesideTheError)
{
    // The first two replies fill the two lists of the broker load; the 500 is then met by the
    // refresh.
    server.enqueue("/api/broker-analysis/brokers/58/holdings",
        ScriptedResponse::json(200, holdings(QStringLiteral("NABIL"), 100, 20)));
    server.enqueue("/api/broker-analysis/brokers/58/holdings",
        ScriptedResponse::json(200, holdings(QStringLiteral("NABIL"), 100, 20)));
    server.enqueue("/api/broker-analysis/brokers/58/holdings", ScriptedResponse::json(500, R"({})"));
    BrokerFavouritesNotifier notifier(repository);
    test::waitFor(notifier.setBroker(QStringLiteral("58"), QStringLiteral("Alpha")));
    ASSERT_TRUE(notifier.state().hasData());
    test::waitFor(notifier.refresh());
    EXPECT_FALSE(notifier.state().isLoading);
    // The old lists stay usable while the error text is shown with them.
    EXPECT_TRUE(notifier.state().hasData());
    EXPECT_EQ(notifier.state().error,
        QStringLiteral("Network error: ") + AppException::ofKind(AppExceptionKind::server).message());
}

// A timeframe change while a load runs: the older lists must not land last.
TEST_F(BrokerAnalysisNotifiersTest, Favourites_TimeframeChangeDuringLoad_NewestWins)
{
    const QByteArray path = "/api/broker-analysis/brokers/58/holdings";
    server.enqueue(path, ScriptedResponse::json(200, holdings(QStringLiteral("OLD"), 10, 1)));
    server.enqueue(path, ScriptedResponse::json(200, holdings(QStringLiteral("OLD"), 10, 1)));
    server.enqueue(path, ScriptedResponse::json(200, holdings(QStringLiteral("NEW"), 10, 1)));
    // The broker's load asks for both of its lists at once.
    const QList<HeldReply> older {server.hold(path), server.hold(path)};
    // Both holds are in place before the notifier sends anything, so neither of the older requests
    // can slip through.
    BrokerFavouritesNotifier notifier(repository);
    QCoro::Task<> first = notifier.setBroker(QStringLiteral("58"), QStringLiteral("Alpha"));
    // Waiting for both requests fixes the queue order: the OLD replies are taken before the
    // timeframe change asks for NEW.
    waitOrFail([&] { return older[0].isWaiting() && older[1].isWaiting(); });
    test::waitFor(notifier.setTimeframe(AccDistTimeframe::oneYear));
    ASSERT_FALSE(notifier.state().topBuyStocks.isEmpty());
    EXPECT_EQ(notifier.state().topBuyStocks.first().symbol, QStringLiteral("NEW"));

    // The list is const, so each handle is copied; releasing the copy releases the reply it stands
    // for.
    for (HeldReply held : older)
        held.release();
    // Runs the superseded load to its end. Only after that do the checks prove that its lists, its
    // timeframe and its loading flag were all discarded.
    test::waitFor(std::move(first));
    ASSERT_FALSE(notifier.state().topBuyStocks.isEmpty());
    EXPECT_EQ(notifier.state().topBuyStocks.first().symbol, QStringLiteral("NEW"));
    EXPECT_EQ(notifier.state().timeframe, AccDistTimeframe::oneYear);
    EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(BrokerAnalysisNotifiersTest, Stock_FirstLoadRunsQuietlyAfterCreation)
{
    server.setFallback(ScriptedResponse::json(200, holdings(QStringLiteral("NABIL"), 100, 20)));
    StockBrokerAnalysisNotifier notifier(repository, QStringLiteral("nabil"));
    // The state is shared with the broker view, so here the broker id field carries the stock
    // symbol, in the case it was given.
    EXPECT_EQ(notifier.state().brokerId, QStringLiteral("nabil"));
    EXPECT_FALSE(notifier.state().isLoading);
    // Construction only schedules the load. The request goes out once the event loop runs, which
    // waitUntil does, and the loading flag stays off so that no spinner is announced.
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return notifier.state().hasData(); }));
    EXPECT_FALSE(notifier.state().isLoading);
    // For a stock the rows are brokers, so the symbol field holds a broker label; with no houses
    // known it is "Broker 58".
    EXPECT_EQ(notifier.state().topBuyStocks.first().symbol, QStringLiteral("Broker 58"));
    EXPECT_EQ(server.requests().size(), 2);
}
