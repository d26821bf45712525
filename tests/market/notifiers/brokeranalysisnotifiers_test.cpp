/*
 * Checks two notifiers over one broker analysis repository, one for the stocks of a chosen broker
 * and one for the brokers of a chosen stock. The first group runs the real repository against a
 * scripted server and counts requests to see when a load starts. The second group holds the
 * replies back, so that an older load can finish after a newer one or after the notifier is gone.
 * A load asks the server twice, once per side, so the request counts grow by two.
 */
#include "market/notifiers/brokerfavouritesnotifier.h"
#include "market/notifiers/stockbrokeranalysisnotifier.h"

#include "../repositories/cannedbrokerhouses.h"
#include "../repositories/marketrecordsfixture.h"
#include "asynctesting.h"
#include "fakeclock.h"
#include "heldrepositories.h"

#include <QAbstractItemModelTester>

#include <qcorotask.h>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// Amounts are the quantities times 100, so both sides have an average price of 100. With 100
// bought and 20 sold, the row is a net buyer of 80.
QByteArray holdings(const QString &symbol, qint64 buyQty, qint64 sellQty)
{
    const QJsonObject row {{"brokerId", 58}, {"symbol", symbol}, {"buyQuantity", buyQty}, {"buyAmount", buyQty * 100},
        {"sellQuantity", sellQty}, {"sellAmount", sellQty * 100}};
    return QJsonDocument(QJsonObject {{"content", QJsonArray {row}}, {"dateRange", "2025-01-05"}})
        .toJson(QJsonDocument::Compact);
}

class BrokerAnalysisNotifiersTest : public ::testing::Test, protected MarketRecordsServer {
protected:
    ProviderContainer container;
    FakeClock fakeClock;
    // Built from the container and the clock, so both must stay declared above it.
    std::shared_ptr<BrokerAnalysisRepository> repository = std::make_shared<BrokerAnalysisRepository>(
        client(), cannedHousesById(container, QList<BrokerHouse> {}), fakeClock);

    // The commands are QML's: C++ waits for the load they start.
    static void settled(const StateNotifier &notifier)
    {
        // Relies on a command raising the loading flag before it returns; if it were raised later,
        // this wait would end before the load had begun.
        waitOrFail([&] { return !notifier.loading(); });
    }
};

} // namespace

TEST_F(BrokerAnalysisNotifiersTest, Favourites_LoadsOnlyWhenABrokerIsSet)
{
    server.setFallback(ScriptedResponse::json(200, holdings(QStringLiteral("NABIL"), 100, 20)));
    BrokerFavouritesNotifier notifier(repository);
    // Without a broker there is nothing to ask for, so refresh has to leave the loading flag down
    // as well.
    notifier.refresh(); // no broker yet
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(notifier.state().isLoading);
    EXPECT_FALSE(notifier.loading());

    notifier.setBroker(QStringLiteral("58"), QStringLiteral("Alpha"));
    settled(notifier);
    EXPECT_EQ(server.requests().size(), 2); // both sides
    EXPECT_TRUE(notifier.state().hasData());
    EXPECT_EQ(notifier.state().brokerName, QStringLiteral("Alpha"));
    EXPECT_EQ(notifier.state().lastUpdated->date(), QDate(2025, 1, 5));

    // Setting the same broker again, or the period already in use, must not load anew: the count
    // stays at 2 until the period really changes and then goes to 4.
    notifier.setBroker(QStringLiteral("58"), QStringLiteral("Alpha")); // same broker, lists shown
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(server.requests().size(), 2);
    notifier.setTimeframe(int(AccDistTimeframe::oneDay)); // unchanged
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(server.requests().size(), 2);
    notifier.setTimeframe(int(AccDistTimeframe::oneMonth));
    settled(notifier);
    EXPECT_EQ(server.requests().size(), 4);
    // Index 3 is the second request of the second load, so the new period reached that side too.
    EXPECT_EQ(queryItems(server.requests()[3])[0], (QPair<QString, QString> {"duration", "1M"}));
}

TEST_F(BrokerAnalysisNotifiersTest, Favourites_FailureKeepsListsBesideTheError)
{
    // The first two replies serve both sides of the first load. The third, a 500, makes the
    // refresh fail.
    server.enqueue("/api/broker-analysis/brokers/58/holdings",
        ScriptedResponse::json(200, holdings(QStringLiteral("NABIL"), 100, 20)));
    server.enqueue("/api/broker-analysis/brokers/58/holdings",
        ScriptedResponse::json(200, holdings(QStringLiteral("NABIL"), 100, 20)));
    server.enqueue("/api/broker-analysis/brokers/58/holdings", ScriptedResponse::json(500, R"({})"));
    BrokerFavouritesNotifier notifier(repository);
    notifier.setBroker(QStringLiteral("58"), QStringLiteral("Alpha"));
    settled(notifier);
    ASSERT_TRUE(notifier.state().hasData());
    notifier.refresh();
    // The flag is up as soon as refresh() returns, before any reply has been read.
    EXPECT_TRUE(notifier.loading());
    settled(notifier);
    EXPECT_FALSE(notifier.state().isLoading);
    // A failed refresh sets the error and leaves the earlier lists in place, so data and error are
    // present together. Code that reads this state cannot take an error to mean that the lists are
    // empty.
    EXPECT_TRUE(notifier.state().hasData());
    EXPECT_EQ(notifier.state().error,
        QStringLiteral("Network error: ") + AppException::ofKind(AppExceptionKind::server).message());
    EXPECT_EQ(notifier.error(), notifier.state().error);
    EXPECT_EQ(notifier.topBuyStocks()->rowCount(), 1) << "the lists stay beside the error";
}

namespace {

// The same symbol fills the buying and the holding list, so a test can tell which reply was
// published from the first row.
BrokerAnalysisResponse listsOf(const QString &symbol)
{
    BrokerAnalysisResponse response;
    response.success = true;
    BrokerStockEntry entry;
    entry.symbol = symbol;
    response.topBuyStocks = {entry};
    response.topHoldingStocks = {entry};
    return response;
}

// Replies are released by number, counted from 0 in the order of the requests. No server is
// involved.
class BrokerAnalysisHeldTest : public ::testing::Test {
protected:
    ProviderContainer container;
    FakeClock fakeClock;
    std::shared_ptr<HeldBrokerAnalysis> repository
        = std::make_shared<HeldBrokerAnalysis>(cannedHousesById(container, QList<BrokerHouse> {}), fakeClock);
};

} // namespace

// A timeframe change while a load runs: the older lists must not land last.
TEST_F(BrokerAnalysisHeldTest, Favourites_TimeframeChangeDuringLoad_NewestWins)
{
    // Request 0 comes from setBroker() with the default one-day period and request 1 from the
    // change to one year. Answering 1 before 0 makes the older load finish last.
    BrokerFavouritesNotifier notifier(repository);
    QAbstractItemModelTester tester(notifier.topBuyStocks(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    notifier.setBroker(QStringLiteral("58"), QStringLiteral("Alpha"));
    notifier.setTimeframe(int(AccDistTimeframe::oneYear));
    repository->calls.answer(1, listsOf(QStringLiteral("NEW")));
    ASSERT_EQ(notifier.topBuyStocks()->rowCount(), 1);
    EXPECT_EQ(notifier.state().topBuyStocks.first().symbol, QStringLiteral("NEW"));

    // The late reply is a success with rows of its own, so it would replace NEW if the notifier
    // did not check that its load is still the current one. The state and the list model are both
    // checked, since views read the model.
    repository->calls.answer(0, listsOf(QStringLiteral("OLD")));
    EXPECT_EQ(notifier.state().topBuyStocks.first().symbol, QStringLiteral("NEW"));
    EXPECT_EQ(notifier.topBuyStocks()->get(0).value<BrokerStockEntry>().symbol, QStringLiteral("NEW"));
    EXPECT_EQ(notifier.state().timeframe, AccDistTimeframe::oneYear);
    EXPECT_EQ(notifier.timeframe(), int(AccDistTimeframe::oneYear));
    EXPECT_FALSE(notifier.state().isLoading);
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(repository->timeframes, (QList {AccDistTimeframe::oneDay, AccDistTimeframe::oneYear}));
}

TEST_F(BrokerAnalysisHeldTest, SetTimeframe_ThatNamesNoPeriod_IsRefused)
{
    // The period arrives as a plain int, so it has to be checked before it is used as an enum
    // value. A refused number starts no load and leaves the one-day default.
    StockBrokerAnalysisNotifier notifier(QStringLiteral("NABIL"), repository);
    for (int timeframe : {-1, 7})
        notifier.setTimeframe(timeframe);
    EXPECT_TRUE(repository->timeframes.isEmpty());
    EXPECT_EQ(notifier.state().timeframe, AccDistTimeframe::oneDay);
}

TEST_F(BrokerAnalysisHeldTest, Stock_ReplyAfterDisposal_TouchesNothing)
{
    auto notifier = std::make_unique<StockBrokerAnalysisNotifier>(QStringLiteral("NABIL"), repository);
    // An explicit refresh starts a load at once, without waiting for the one that follows
    // creation.
    notifier->refresh();
    ASSERT_EQ(repository->calls.waiting(), 1);
    notifier.reset();
    repository->calls.answer(0, listsOf(QStringLiteral("LATE")));
    // The suspended load keeps its own share of the repository, so a count of 1 shows that it ran
    // to its end without the notifier.
    EXPECT_EQ(repository.use_count(), 1) << "the load ended on the reply";
}

TEST_F(BrokerAnalysisNotifiersTest, Stock_FirstLoadRunsQuietlyAfterCreation)
{
    server.setFallback(ScriptedResponse::json(200, holdings(QStringLiteral("NABIL"), 100, 20)));
    // The constructor only schedules the first load. Until the event loop runs, no request has
    // been sent and isLoading is false, unlike the floor sheet notifier, which reports loading
    // from the start.
    StockBrokerAnalysisNotifier notifier(QStringLiteral("nabil"), repository);
    // For this notifier the brokerId field holds the stock symbol, in the case it was given.
    EXPECT_EQ(notifier.state().brokerId, QStringLiteral("nabil"));
    EXPECT_FALSE(notifier.state().isLoading);
    EXPECT_TRUE(server.requests().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return notifier.state().hasData(); }));
    EXPECT_FALSE(notifier.state().isLoading);
    // The roles are swapped here: a row stands for a broker, and its label goes into the symbol
    // field. The list of houses is empty, so the label is made from the number 58.
    EXPECT_EQ(notifier.state().topBuyStocks.first().symbol, QStringLiteral("Broker 58"));
    EXPECT_EQ(server.requests().size(), 2);
}
