/*
 * Checks the providers that build on the stock list, from the filtered and sorted table to
 * single-stock details and the ranked leader lists. The container gets a fake repository, a
 * summary stream and a disk in memory; an "open" summary attaches the stock notifier to the fake's
 * stream, and each published list then runs through to the derived values. Details take another
 * path and read one symbol from the repository. Lists published before the summary has been
 * handled would not be followed yet, which is why the tests pause in between.
 */
#include "market/notifiers/stocklistproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/notifiers/topturnovervolumeproviders.h"
#include "market/repositories/fetchstatuserror.h"
#include "stocknotifiertesting.h"

#include "asynctesting.h"
#include "destroyedinplace.h"
#include "logcapture.h"

#include <QAbstractItemModelTester>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using test::stocksNamed;
using test::symbolsOf;

namespace {

class StockProvidersTest : public ::testing::Test {
protected:
    StockProvidersTest()
        : store(std::make_shared<test::MemoryBoxStore>()),
          repository(std::make_shared<test::FakeStockRepository>()),
          summaries(std::make_shared<MarketSummaryStream>())
    {
        // The overrides have to be in place before the first subscription, which builds the
        // notifiers on them. The base type is named because the provider is declared for it and
        // not for the fake.
        container.overrideWithValue<StockRepository>(stockRepositoryProvider, repository);
        container.overrideWithValue(marketSummaryStreamProvider, summaries);
        container.overrideWithValue<BoxStore>(boxStoreProvider, store);
    }

    test::LogCapture log;
    std::shared_ptr<test::MemoryBoxStore> store;
    std::shared_ptr<test::FakeStockRepository> repository;
    std::shared_ptr<MarketSummaryStream> summaries;
    // Declared last and so destroyed first, while the fakes and the log its notifiers use are
    // still there.
    ProviderContainer container;
};

} // namespace

TEST_F(StockProvidersTest, DerivedLists_FollowTheStockListTheFilterAndTheSort)
{
    // Subscribed before any list exists, so the checks below also show that the values follow
    // later changes. With no stocks, the sector list still offers "All".
    auto table = container.subscribe(liveNepseStocksProvider);
    auto gainers = container.subscribe(topGainersProvider);
    auto sectors = container.subscribe(availableSectorsProvider);
    auto loading = container.subscribe(stocksLoadingProvider);
    EXPECT_TRUE(loading->value());
    EXPECT_EQ(sectors->value(), QStringList {"All"});

    summaries->deliver(test::summaryWith("open", QStringLiteral("Mon, Jan 6")));
    test::settle(20ms);
    // Published out of order on purpose. B has +1 in Hydro, A has +3 and C only a sector, Finance,
    // so the gainers are A, B without C, and the sectors come out sorted after "All".
    QList<StockModel> live = stocksNamed({"B", "A", "C"});
    live[0].changePercent = 1;
    live[0].sectorName = "Hydro";
    live[1].changePercent = 3;
    live[2].sectorName = "Finance";
    repository->stocks.publish(live);

    EXPECT_FALSE(loading->value());
    EXPECT_EQ(symbolsOf(gainers->value()), (QStringList {"A", "B"}));
    EXPECT_EQ(symbolsOf(table->value()), (QStringList {"A", "B", "C"})); // change % descending
    EXPECT_EQ(sectors->value(), (QStringList {"All", "Finance", "Hydro"}));

    container.read(sectorFilterProvider)->setSector("Hydro");
    EXPECT_EQ(symbolsOf(table->value()), QStringList {"B"});
    // The filter is lifted before sorting, or the order of a single row would show nothing.
    container.read(sectorFilterProvider)->setSector("All");
    // The first tap on a new column sorts upwards, the second on the same column turns it round:
    // A, B, C, then C, B, A.
    container.read(liveNepseSortProvider)->tapColumn(SortColumn::symbol);
    EXPECT_EQ(symbolsOf(table->value()), (QStringList {"A", "B", "C"}));
    container.read(liveNepseSortProvider)->tapColumn(SortColumn::symbol);
    EXPECT_EQ(symbolsOf(table->value()), (QStringList {"C", "B", "A"}));
}

// Three outcomes side by side: a record, no record and a failure. No record is a success with
// hasStock() false, so a page can tell an unknown symbol from a read that failed.
TEST_F(StockProvidersTest, StockDetail_OnePerSymbolAndNoRecordIsSuccess)
{
    repository->known.insert("NABIL", test::stockNamed("NABIL"));
    auto known = container.subscribe(stockDetailProvider(QStringLiteral("NABIL")));
    auto unknown = container.subscribe(stockDetailProvider(QStringLiteral("NOPE")));
    auto failing = container.subscribe(stockDetailProvider(QStringLiteral("FAIL")));
    test::settle(20ms);

    EXPECT_TRUE(known->hasStock());
    EXPECT_EQ(known->stockOrEmpty().symbol, "NABIL");
    EXPECT_TRUE(unknown->state().isSuccess());
    EXPECT_FALSE(unknown->hasStock());
    EXPECT_EQ(failing->error(), "The request timed out. Please try again.");
    EXPECT_TRUE(test::isError(failing->state()));
    // Asking again for the same symbol gives the very same notifier, so two users of one stock
    // share one fetch and one state.
    EXPECT_EQ(container.read(stockDetailProvider(QStringLiteral("NABIL"))).get(), known.get());

    // Refresh shows loading and fetches the security again.
    repository->failing.clear();
    repository->known.insert("FAIL", test::stockNamed("FAIL"));
    // The fake answers without waiting, so the result is there when refresh() returns. Both
    // changes above are needed, as the fake looks at failing before known.
    failing->refresh();
    EXPECT_TRUE(failing->hasStock());
    EXPECT_TRUE(failing->error().isEmpty());
    EXPECT_FALSE(failing->loading());
}

// The page shows the failure's own text form: a network sentence as it is, a
// raised message after "Exception: ", any other error's own text.
TEST_F(StockProvidersTest, StockDetail_AFailureKeepsItsOwnText)
{
    // The prefix depends on the type of the error: FetchStatusError gets "Exception: " before its
    // message, while the runtime_error keeps its bare text.
    const struct {
        const char *symbol;
        std::exception_ptr error;
        const char *text;
    } cases[] = {
        {"TIMEOUT", std::make_exception_ptr(AppException::ofKind(AppExceptionKind::timeout)),
            "The request timed out. Please try again."},
        {"REFUSED", std::make_exception_ptr(FetchStatusError(QStringLiteral("permission-denied"))),
            "Exception: permission-denied"},
        {"PLAIN", std::make_exception_ptr(std::runtime_error("store unavailable")), "store unavailable"},
    };
    for (const auto &c : cases) {
        // Set before subscribing, because the first read starts when the notifier is built.
        repository->raising.insert(QString::fromLatin1(c.symbol), c.error);
        auto detail = container.subscribe(stockDetailProvider(QString::fromLatin1(c.symbol)));
        test::settle(20ms);
        EXPECT_EQ(detail->error(), QLatin1String(c.text)) << c.symbol;
        // The text is reachable in two ways, through error() and through the state's error value,
        // and both have to agree.
        const std::optional<QString> message
            = detail->state().whenOrNull<QString>({.error = [](const ApiError &error) { return error.message; }});
        EXPECT_EQ(message, QString::fromLatin1(c.text)) << c.symbol;
    }
}

TEST_F(StockProvidersTest, StockDetail_NewestFetchWins_AndAGoneNotifierTakesNoReply)
{
    repository->holdDetails = true;
    // Built directly and not through the container, so the test decides when it is destroyed and
    // can look at its memory afterwards.
    test::DestroyedInPlace<StockDetailNotifier> notifier(QStringLiteral("NABIL"), *repository);
    EXPECT_TRUE(notifier->loading());
    notifier->refresh();
    // One read from the construction, number 0, and one from the refresh, number 1.
    ASSERT_EQ(repository->heldDetails.waiting(), 2);

    StockModel newer = test::stockNamed("NABIL");
    newer.ltp = 2;
    // The newer read is answered first. The failure of read 0 then arrives late and must neither
    // replace the record nor set an error.
    repository->heldDetails.answer(1, std::optional<StockModel>(newer));
    repository->heldDetails.fail(0, AppException::ofKind(AppExceptionKind::timeout));
    EXPECT_DOUBLE_EQ(notifier->stockOrEmpty().ltp, 2);
    EXPECT_TRUE(notifier->error().isEmpty()) << "the older failure came too late";
    EXPECT_FALSE(notifier->loading());

    notifier->refresh();
    EXPECT_TRUE(notifier->state().isLoading()) << "refresh shows loading first";
    // Read 2 is still open here; its answer arrives after the notifier's end and must not touch
    // it.
    notifier.destroy();
    repository->heldDetails.answer(2, std::optional<StockModel>(newer));
    EXPECT_TRUE(notifier.untouched()) << "the late record wrote to the gone notifier";
}

// A list model first asked for after lists arrived holds the current list at
// once and follows every later one.
TEST_F(StockProvidersTest, TopTurnoverVolume_AModelAskedForLateHoldsTheCurrentList)
{
    auto leaders = container.subscribe(topTurnoverVolumeProvider);
    summaries->deliver(test::summaryWith("open", QStringLiteral("Mon, Jan 6")));
    test::settle(20ms);
    QList<StockModel> live = stocksNamed({"A", "B", "C"});
    live[0].totalTradeQuantity = 1;
    live[1].totalTradeQuantity = 5;
    live[2].totalTradeQuantity = 3;
    repository->stocks.publish(live);
    // The model is asked for after this second list. Quantities are now A 1, B 5, C 7, so it must
    // start as C, B, A; the first list would have given B, C, A.
    live[2].totalTradeQuantity = 7;
    repository->stocks.publish(live);

    GadgetListModel *volume = leaders->topVolume();
    QAbstractItemModelTester tester(volume, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int symbol = volume->roleNames().key("symbol");
    const auto order = [&] {
        QStringList symbols;
        for (int row = 0; row < volume->rowCount(); ++row)
            symbols << volume->index(row).data(symbol).toString();
        return symbols;
    };
    EXPECT_EQ(order(), QStringList({"C", "B", "A"}));
    // With A at 9 the order becomes A, C, B, which shows that the late model follows new lists as
    // well.
    live[0].totalTradeQuantity = 9;
    repository->stocks.publish(live);
    EXPECT_EQ(order(), QStringList({"A", "C", "B"}));
    // First asked for here, yet it holds all three stocks at once, though no trade counts were
    // set.
    EXPECT_EQ(leaders->topTraded()->rowCount(), 3);
}

TEST_F(StockProvidersTest, TopTurnoverVolume_FollowsTheStockListAndKeysItsListsBySymbol)
{
    auto leaders = container.subscribe(topTurnoverVolumeProvider);
    // The model is asked for before any list, the opposite order to the test above, so it is
    // filled by the published lists alone.
    QAbstractItemModelTester tester(leaders->topTurnover(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(leaders->loading());
    EXPECT_TRUE(leaders->isEmpty());

    summaries->deliver(test::summaryWith("open", QStringLiteral("Mon, Jan 6")));
    test::settle(20ms);
    QList<StockModel> live = stocksNamed({"A", "B"});
    live[0].totalTradeValue = 1;
    live[1].totalTradeValue = 5;
    repository->stocks.publish(live);

    EXPECT_FALSE(leaders->loading());
    EXPECT_TRUE(leaders->error().isEmpty());
    ASSERT_EQ(leaders->topTurnover()->rowCount(), 2);
    const int symbol = leaders->topTurnover()->roleNames().key("symbol");
    EXPECT_EQ(leaders->topTurnover()->index(0).data(symbol).toString(), "B");
    // A goes from 1 to 9 and passes B at 5, so the two rows change places under the tester's eye.
    live[0].totalTradeValue = 9;
    repository->stocks.publish(live);
    EXPECT_EQ(leaders->topTurnover()->index(0).data(symbol).toString(), "A");
}

// The lists are ranked when read and kept for later readers: each read, in
// any order across new stock lists, holds the ranking of the stocks shown
// then, a followed model keeps up while the other lists wait, and a stock
// list equal to the shown one tells nobody.
TEST_F(StockProvidersTest, TopTurnoverVolume_ListsReadInAnyOrderRankTheStocksShownThen)
{
    auto leaders = container.subscribe(topTurnoverVolumeProvider);
    // Counts the change signals, to show that a new list is announced and an equal one is not.
    int told = 0;
    QObject::connect(leaders.get(), &StateNotifier::stateChanged, [&] { ++told; });
    // A read before the first list gives an empty ranking, which must not be kept once stocks
    // arrive.
    EXPECT_TRUE(leaders->leaders(LeaderFigure::turnover).isEmpty());
    summaries->deliver(test::summaryWith("open", QStringLiteral("Mon, Jan 6")));
    test::settle(20ms);

    QList<StockModel> live = stocksNamed({"A", "B", "C"});
    // Changes the test's own copy; the notifier learns of it at the next publish.
    const auto set = [&](int at, double value, qint64 quantity, int trades) {
        live[at].totalTradeValue = value;
        live[at].totalTradeQuantity = quantity;
        live[at].totalTrades = trades;
    };
    // Stays null until the third step asks for the model, and from then on its rows are checked
    // after every step.
    GadgetListModel *volume = nullptr;
    // The steps build on one another, as all of them change the same list. In the fourth, B's
    // volume rises from 10 to 90 and the order by volume goes from A, C, B to B, A, C. In the
    // fifth A leaves, so B, C remain.
    const struct {
        const char *step;
        std::function<void()> change;
        QList<LeaderFigure> reads;
    } steps[] = {
        {"first list, turnover read", [&] { set(0, 1, 30, 2), set(1, 5, 10, 3), set(2, 3, 20, 1); },
            {LeaderFigure::turnover}},
        {"new figures, trades and turnover read", [&] { set(0, 9, 30, 7); },
            {LeaderFigure::trades, LeaderFigure::turnover}},
        {"volume followed, nothing else read", [&] { volume = leaders->topVolume(), set(2, 3, 25, 1); }, {}},
        {"the followed list moves, turnover read twice", [&] { set(1, 5, 90, 3); },
            {LeaderFigure::turnover, LeaderFigure::turnover}},
        {"a stock leaves, every list read", [&] { live.removeAt(0); },
            {LeaderFigure::volume, LeaderFigure::trades, LeaderFigure::turnover}},
    };
    for (const auto &step : steps) {
        step.change();
        // Taken after the change, so signals from asking for a model do not count as news of the
        // list.
        const int toldBefore = told;
        repository->stocks.publish(live);
        EXPECT_GT(told, toldBefore) << step.step;
        // Compared with a ranking made afresh from the published stocks, so a list kept from an
        // earlier step would show up as a difference.
        for (const LeaderFigure figure : step.reads)
            EXPECT_EQ(symbolsOf(leaders->leaders(figure)), symbolsOf(leadersBy(live, figure))) << step.step;
        if (volume) {
            QStringList shown;
            for (int row = 0; row < volume->rowCount(); ++row)
                shown << volume->index(row).data(volume->roleNames().key("symbol")).toString();
            EXPECT_EQ(shown, symbolsOf(leadersBy(live, LeaderFigure::volume))) << step.step;
        }
        // Whole stocks, not only their order, are the ones just published.
        EXPECT_EQ(leaders->leaders(LeaderFigure::turnover), leadersBy(live, LeaderFigure::turnover)) << step.step;
    }
    // Nothing has changed since the last step, so this publish must pass without a signal; a
    // repeated list would otherwise cause needless redraws.
    const int toldBefore = told;
    repository->stocks.publish(live);
    EXPECT_EQ(told, toldBefore) << "the same stocks again";
    EXPECT_FALSE(leaders->isLoading());
    EXPECT_FALSE(leaders->failure());
}
