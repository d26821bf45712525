/*
 * Drives the dashboard's state object through a provider container whose store, clock and lot
 * writer are replaced by test doubles. Reads and writes stay pending until the test answers or
 * fails them, so loading, data and error states can be checked one after the other. Set-up
 * delivers one portfolio before a test body runs. The lot test follows a write from the typed text
 * to the message QML receives; the other two answer holdings and transactions and read back the
 * rows, the performance and the summary.
 */
#include "../../market/portfolio_state/classicstatetesting.h"
#include "asynctesting.h"
#include "fakeclock.h"
#include "features/smart_portfolio/smartportfolio.h"
#include "market/repositories/portfolioexception.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// Stands in for the writer: it keeps a copy of each transaction and leaves the write pending until
// the test answers or fails it by its index, counted from 0 in call order.
class KeptLots final : public SmartLotWriter {
public:
    QCoro::Task<> add(StockTransaction transaction) override
    {
        // Recorded before the pending call is returned, so a test can look at the lot while its
        // write is still open.
        written << transaction;
        return calls.call();
    }
    QList<StockTransaction> written;
    test::HeldCalls<void> calls;
};

class SmartState : public ::testing::Test, public test::ClassicStateFixture {
protected:
    void SetUp() override
    {
        // The overrides come before the first subscription, so that the state is built on the fake
        // clock and the recording writer.
        container.overrideWithValue<Clock>(clockProvider, clock);
        container.overrideWithValue<SmartLotWriter>(smartLotWriterProvider, lots);
        portfolios = container.subscribe(portfoliosProvider);
        smart = container.subscribe(smartPortfolioProvider);
        store->portfolios.answer(store->portfolios.last(), QList<Portfolio> {test::portfolio("p1")});
        // Delivers what the answer has queued, so that each test starts with portfolio p1 in
        // place.
        QCoreApplication::processEvents();
    }
    // What a QML task hands its then() callback.
    QVariantMap settle(QCoro::QmlTask task)
    {
        // Static, so the engine outlives this call and a callback that fires after the timeout
        // still has an engine to run in.
        static QJSEngine engine;
        QJSValue holder = engine.newObject();
        // The outer function binds holder, and the inner one is the callback proper. It stores the
        // result before it sets done, so once done reads true the result is there.
        const QJSValue keep
            = engine.evaluate(QStringLiteral("(function(h) { return function(r) { h.result = r; h.done = true; }; })"))
                  .call({holder});
        task.then(keep);
        // A timeout returns a map without "ok" or "message", which then read as false and as an
        // empty text.
        if (!test::waitUntil(
                [&] { return holder.property(QStringLiteral("done")).toBool(); }, std::chrono::seconds(10)))
            return {{QStringLiteral("timedOut"), true}};
        return holder.property(QStringLiteral("result")).toVariant().toMap();
    }

    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    std::shared_ptr<KeptLots> lots = std::make_shared<KeptLots>();
    ProviderSubscription<PortfoliosNotifier> portfolios;
    ProviderSubscription<SmartPortfolio> smart;
};

} // namespace

// A lot is the plain market buy of the sheet's figures; a refused write keeps
// the sheet's message.
TEST_F(SmartState, AddLotWritesTheBuyAndWordsTheOutcome)
{
    // The transaction reaches the writer before addLot returns, so it can be checked below without
    // running the event loop. The task itself stays open until call 0 is answered.
    auto task
        = smart->addLot(QStringLiteral("p1"), QStringLiteral("NABIL"), QStringLiteral("10"), QStringLiteral("500"));
    ASSERT_EQ(lots->written.size(), 1);
    // A reference into the list: the next addLot appends and may move the elements, so it is read
    // only before that.
    const StockTransaction &t = lots->written.first();
    EXPECT_EQ(t.portfolioId, QStringLiteral("p1"));
    EXPECT_EQ(t.commission, test::dec("43.75"));
    EXPECT_EQ(t.date, clock->now());
    lots->calls.answer(0);
    const QVariantMap ok = settle(std::move(task));
    EXPECT_TRUE(ok.value("ok").toBool());
    EXPECT_EQ(ok.value("message").toString(), QStringLiteral("Added 10 units of NABIL"));

    auto failing
        = smart->addLot(QStringLiteral("p1"), QStringLiteral("NABIL"), QStringLiteral("2.5"), QStringLiteral("500"));
    lots->calls.fail(1, PortfolioException(QStringLiteral("Failed to add transaction: offline")));
    const QVariantMap refused = settle(std::move(failing));
    EXPECT_FALSE(refused.value("ok").toBool());
    EXPECT_EQ(
        refused.value("message").toString(), QStringLiteral("Failed to add lot: Failed to add transaction: offline"));

    // A quantity of 0 is turned down before the writer is called, so there is no pending call to
    // answer and the task finishes by itself. The count of 2 includes the refused write.
    const QVariantMap invalid = settle(
        smart->addLot(QStringLiteral("p1"), QStringLiteral("NABIL"), QStringLiteral("0"), QStringLiteral("500")));
    EXPECT_FALSE(invalid.value("ok").toBool());
    EXPECT_EQ(lots->written.size(), 2) << "an invalid quantity writes nothing";
}

// Holdings sort by the tapped column, the transactions filter by type with
// their card estimates, and the performance follows the transactions.
TEST_F(SmartState, TabsFollowTheClassicState)
{
    // Both holdings cost 1000. At the prices below BIG is worth 10 x 150 = 1500 and SMALL 5 x 180
    // = 900, so one gains and the other loses.
    PortfolioItem big = test::holding(QStringLiteral("BIG"), "10", "100", "1000");
    PortfolioItem small = test::holding(QStringLiteral("SMALL"), "5", "200", "1000");
    prices->list = QList<StockModel> {test::stock(QStringLiteral("BIG"), 150, 1, 1, QStringLiteral("Hydro Power")),
        test::stock(QStringLiteral("SMALL"), 180, -1, -1, QStringLiteral("Finance"))};
    store->items.answer(store->items.last(), QList<PortfolioItem> {small, big});
    EXPECT_EQ(smart->holdingsState(), QStringLiteral("data"));
    auto firstSymbol = [this] { return smart->holdingRows().first().toMap().value("symbol").toString(); };
    EXPECT_EQ(firstSymbol(), QStringLiteral("SMALL")) << "unsorted: the store's order";
    // SMALL at 180 leads BIG at 150, just as it did unsorted; the second tap turns the order round
    // and brings BIG first.
    smart->sortBy(2); // LTP, largest first
    EXPECT_EQ(firstSymbol(), QStringLiteral("SMALL"));
    smart->sortBy(2);
    EXPECT_EQ(firstSymbol(), QStringLiteral("BIG"));
    smart->setHoldingsFilter(2);
    EXPECT_EQ(smart->holdingRows().size(), 1) << "only SMALL is at a loss";

    // The holdings have arrived but the transactions have not, and the performance waits for them.
    EXPECT_EQ(smart->performance().value("state").toString(), QStringLiteral("loading"));
    StockTransaction sell;
    sell.id = QStringLiteral("s1");
    sell.symbol = QStringLiteral("BIG");
    sell.type = TransactionType::Sell;
    sell.units = test::dec("10");
    sell.price = test::dec("1000");
    // Three days back lies within the week that is chosen further down.
    sell.date = clock->now().addDays(-3);
    StockTransaction dividend = sell;
    dividend.id = QStringLiteral("d1");
    dividend.type = TransactionType::Dividend;
    store->allTransactions.answer(store->allTransactions.last(), QList<StockTransaction> {sell, dividend});
    // Filter 2 keeps the sale and drops the dividend. The card shows 10 x 1000 = 10000 less 40 and
    // 1.5, so 9958.50.
    smart->setTransactionFilter(2);
    ASSERT_EQ(smart->transactionRows().size(), 1);
    const QVariantMap card = smart->transactionRows().first().toMap();
    EXPECT_EQ(card.value("totalText").toString(), QStringLiteral("Rs 10,000.00"));
    EXPECT_EQ(card.value("brokerText").toString(), QStringLiteral("40.00"));
    EXPECT_EQ(card.value("netText").toString(), QStringLiteral("9,958.50"));
    smart->setTransactionFilter(4);
    EXPECT_TRUE(smart->transactionRows().isEmpty());

    EXPECT_EQ(smart->performance().value("state").toString(), QStringLiteral("data"));
    smart->setPeriod(QStringLiteral("1W"));
    // Two transactions and the closing "Now" point.
    EXPECT_EQ(smart->performance().value("points").toList().size(), 3);
    // The transactions are now 11 days old. Going to 1M and back makes each call a real change of
    // period, so the week is measured again from the moved clock and finds none.
    clock->advance(std::chrono::hours(24 * 8));
    smart->setPeriod(QStringLiteral("1M"));
    smart->setPeriod(QStringLiteral("1W"));
    EXPECT_EQ(smart->performance().value("state").toString(), QStringLiteral("empty"));
}

// The period summary counts the period's transactions only once they came: a
// failed read leaves the count out rather than reading 0.
TEST_F(SmartState, PeriodSummaryCountsOnlyTransactionsThatCame)
{
    store->items.answer(
        store->items.last(), QList<PortfolioItem> {test::holding(QStringLiteral("BIG"), "10", "100", "1000")});
    // Looks the row up by its label and returns an invalid value when it is absent, which keeps a
    // missing count apart from a count of 0.
    const auto countRow = [this]() -> QVariant {
        for (const QVariant &row : smart->periodSummary().value(QStringLiteral("rows")).toList())
            if (row.toMap().value(QStringLiteral("label")) == QStringLiteral("Transactions in Period"))
                return row.toMap().value(QStringLiteral("value"));
        return {};
    };
    // The summary already exists from the holdings alone, before the transactions are answered.
    ASSERT_FALSE(smart->periodSummary().isEmpty());
    store->allTransactions.fail(
        store->allTransactions.last(), PortfolioException(QStringLiteral("Failed to load transactions: offline")));
    ASSERT_EQ(smart->transactionsState(), QStringLiteral("error"));
    EXPECT_FALSE(countRow().isValid()) << countRow().toString().toStdString();
}

} // namespace tessaron
