/*
 * Pins how a stock page combines a fetched record with the live quote list, first through the free
 * functions mergeLiveStock and liveStockIn, then through StockPageState. The page tests feed a
 * fake repository and a summary stream into a ProviderContainer, subscribe to the detail and list
 * providers, and hand the results to the state with setDetail and setList. The state then derives
 * two views: view() weighs record and list together, recordView() follows the fetch alone. The
 * last test counts analytics events per page object.
 */
#include "../../market/notifiers/stocknotifiertesting.h"
#include "core/di/providerwatch.h"
#include "core/services/analyticsbackend.h"
#include "core/services/serviceproviders.h"
#include "core/storage/storageproviders.h"
#include "features/stock_detail/stockpage.h"
#include "market/notifiers/stockproviders.h"

#include "asynctesting.h"
#include "logcapture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The fetched record that the merge cases start from. Its figures agree with one another, 495 + 5
// = 500, and differ from the quotes used below, so an assertion shows which side a field came
// from.
StockModel documentStock()
{
    StockModel s = test::stockNamed("NABIL");
    s.securityName = "Nabil Bank Limited";
    s.sectorName = "Commercial Banks";
    s.ltp = 500;
    s.change = 5;
    s.changePercent = 1;
    s.previousClose = 495;
    s.openPrice = 496;
    s.highPrice = 505;
    s.lowPrice = 490;
    s.totalTradeValue = 1e6;
    s.totalTradeQuantity = 2000;
    s.totalBuyQty = 7;
    s.totalTrades = 40;
    s.fiftyTwoWeekHigh = 600;
    s.businessDate = "2026-12-17";
    return s;
}

} // namespace

TEST(MergeLiveStock, TakesTheLiveQuoteByTheFieldRules)
{
    const StockModel doc = documentStock();
    // Each field set here differs from the document's. Sector and buy total are set too, so that a
    // merge which wrongly copied them would fail the comparison.
    StockModel quote = test::stockNamed("NABIL");
    quote.ltp = 510;
    quote.change = 15;
    quote.changePercent = 3.03;
    quote.previousClose = 495.5;
    quote.highPrice = 512;
    quote.totalTradeQuantity = 3000;
    quote.totalTrades = 55;
    quote.closePrice = 509;
    quote.sectorName = "Other";
    quote.totalBuyQty = 99;

    // Only the price changes, so the quote still carries a change of 15 and a volume of 3000; the
    // expected result is the untouched document, which shows that the price alone decides whether
    // a quote counts.
    StockModel zeroPrice = quote;
    zeroPrice.ltp = 0;
    StockModel noVolume = quote;
    noVolume.totalTradeQuantity = 0;

    // Starts from the document and overwrites just what the quote may supply, so every field not
    // listed here is expected to stay the document's.
    StockModel full = doc;
    full.ltp = 510;
    full.change = 15;
    full.changePercent = 3.03;
    full.previousClose = 495.5;
    full.highPrice = 512;
    full.totalTradeQuantity = 3000;
    full.totalTrades = 55;
    full.closePrice = 509;
    // A volume of 0 is skipped by itself: the price still moves to 510 while the quantity stays at
    // the document's 2000.
    StockModel keptVolume = full;
    keptVolume.totalTradeQuantity = 2000;

    const struct {
        const char *name;
        std::optional<StockModel> document, live, expected;
    } cases[] = {
        {"neither", std::nullopt, std::nullopt, std::nullopt},
        {"live only", std::nullopt, quote, quote},
        {"document only", doc, std::nullopt, doc},
        // Zero or below is no quote: the change fields stay the document's too.
        {"live price 0", doc, zeroPrice, doc},
        // Open, low and turnover of 0, an absent 52-week high and business date
        // keep the document's; names, sector and book totals are never the quote's.
        {"live quote", doc, quote, full},
        {"live volume 0", doc, noVolume, keptVolume},
    };
    // The whole models are compared, so a field that changes without being expected to also fails
    // the case.
    for (const auto &c : cases)
        EXPECT_EQ(mergeLiveStock(c.document, c.live), c.expected) << c.name;
}

TEST(LiveStockIn, MatchesTheSymbolWithoutRegardToCase)
{
    const QList<StockModel> stocks = test::stocksNamed({"NABIL", "NICA"});
    EXPECT_EQ(liveStockIn(stocks, "nica")->symbol, "NICA");
    // NIC is a prefix of NICA and must not match: the comparison takes the whole symbol, whatever
    // its case.
    EXPECT_FALSE(liveStockIn(stocks, "NIC").has_value());
}

namespace {

// Wires the fakes into a container through the same providers the page uses. The fixture keeps its
// own pointers to them, so a test can prepare answers or publish quotes after the providers have
// been subscribed.
class StockPageStateTest : public ::testing::Test {
protected:
    StockPageStateTest()
        : store(std::make_shared<test::MemoryBoxStore>()),
          repository(std::make_shared<test::FakeStockRepository>()),
          summaries(std::make_shared<MarketSummaryStream>())
    {
        container.overrideWithValue<StockRepository>(stockRepositoryProvider, repository);
        container.overrideWithValue(marketSummaryStreamProvider, summaries);
        container.overrideWithValue<BoxStore>(boxStoreProvider, store);
    }

    // Delivers an open-market summary before the stocks and lets pending work run in between. A
    // test that needs the live list to count as loaded goes through both steps in this order;
    // without them the list stays unloaded.
    void publishLive(const QList<StockModel> &stocks)
    {
        summaries->deliver(test::summaryWith("open", QStringLiteral("Mon, Jan 6")));
        test::settle(20ms);
        repository->stocks.publish(stocks);
    }

    // Members are destroyed in reverse order, so the container goes first, while the fakes it was
    // given and the log are still there. Keep the container last when adding members.
    test::LogCapture log;
    std::shared_ptr<test::MemoryBoxStore> store;
    std::shared_ptr<test::FakeStockRepository> repository;
    std::shared_ptr<MarketSummaryStream> summaries;
    ProviderContainer container;
};

} // namespace

TEST_F(StockPageStateTest, AFailedOrEmptyFetchGivesWayToTheLiveQuote_ElseTheListDecides_ThePhoneGoesByTheFetchAlone)
{
    StockModel live = test::stockNamed("LIVE");
    // A price found nowhere else in the table, so 321 in a result proves that the quote was shown.
    live.ltp = 321;
    repository->known.insert("KNOWN", documentStock());
    // The failure is registered for the upper-case spelling. The lower-case case below is
    // therefore a fetch that finds nothing rather than one that fails, while the live list still
    // matches it.
    repository->failing.insert("LIVE");

    const struct {
        const char *symbol;
        bool listLoaded;
        const char *view;
        double ltp; // of the shown stock, 0 without one
        const char *error;
        // The phone's body: the fetch's own state, whatever the list holds.
        const char *recordView;
        bool recordFailed;
    } cases[] = {
        {"KNOWN", false, "content", 500, "", "content", false},
        // The record fails, the quote stands in: no error, no spinner.
        {"LIVE", true, "content", 321, "", "error", true},
        // Its fetch finds nothing: the quote stands in, the phone builds its tabs.
        {"live", true, "content", 321, "", "content", false},
        // An unknown symbol waits for the whole list, then is not found; the
        // phone builds its tabs at once.
        {"NOPE", false, "loading", 0, "", "content", false},
        {"NOPE", true, "notFound", 0, "", "content", false},
        {"FAIL", true, "error", 0, "The request timed out. Please try again.", "error", true},
    };
    for (const auto &c : cases) {
        // Every case gets its own container, summary stream and store, so no fetch result or
        // loaded list carries over from the case before. The repository is shared because its
        // known and failing symbols are the same for all cases.
        ProviderContainer fresh;
        fresh.overrideWithValue<StockRepository>(stockRepositoryProvider, repository);
        auto freshSummaries = std::make_shared<MarketSummaryStream>();
        fresh.overrideWithValue(marketSummaryStreamProvider, freshSummaries);
        fresh.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<test::MemoryBoxStore>());
        auto detail = fresh.subscribe(stockDetailProvider(QString::fromLatin1(c.symbol)));
        auto list = fresh.subscribe(stockProvider);
        // Without this block the list never loads, which is what keeps the first NOPE case at
        // loading rather than notFound.
        if (c.listLoaded) {
            freshSummaries->deliver(test::summaryWith("open", QStringLiteral("Mon, Jan 6")));
            test::settle(20ms);
            repository->stocks.publish({live});
        }
        // Runs for both kinds of case: the fetch has to finish even where the list does not, or
        // KNOWN could not show its content yet.
        test::settle(20ms);

        // Declared after the subscriptions and the container, so it is destroyed before them;
        // detail and list keep ownership of what the state is handed as plain pointers.
        StockPageState state;
        state.setSymbol(QString::fromLatin1(c.symbol));
        state.setDetail(detail.get());
        state.setList(list.get());
        EXPECT_EQ(state.view(), QLatin1String(c.view)) << c.symbol << " list " << c.listLoaded;
        // The table writes 0 for no stock, and stockOrEmpty() must then give a model whose price
        // is 0 as well.
        EXPECT_EQ(state.hasStock(), c.ltp > 0) << c.symbol;
        EXPECT_DOUBLE_EQ(state.stockOrEmpty().ltp, c.ltp) << c.symbol;
        EXPECT_EQ(state.error(), QLatin1String(c.error)) << c.symbol;
        EXPECT_EQ(state.recordView(), QLatin1String(c.recordView)) << c.symbol << " list " << c.listLoaded;
        // Only the presence of a record error is checked. For LIVE it is set although error() is
        // empty, because the quote covers the failure in the combined view alone.
        EXPECT_EQ(!state.recordError().isEmpty(), c.recordFailed) << c.symbol;
    }
}

TEST_F(StockPageStateTest, FollowsTheLiveQuoteAndTheNewestFetch)
{
    // Parks each fetch until the test answers it, so the order of the answers can differ from the
    // order of the requests.
    repository->holdDetails = true;
    auto detail = container.subscribe(stockDetailProvider(QStringLiteral("NABIL")));
    auto list = container.subscribe(stockProvider);
    StockPageState state;
    state.setSymbol("NABIL");
    state.setDetail(detail.get());
    state.setList(list.get());
    EXPECT_EQ(state.view(), "loading");

    // Retry while the first fetch is held: the older answer lands last and loses.
    state.retry();
    ASSERT_EQ(repository->heldDetails.waiting(), 2);
    StockModel newer = documentStock();
    StockModel older = documentStock();
    older.securityName = "Old name";
    // Index 1 is the retry and index 0 the first fetch. The retry is answered first, so the older
    // answer arrives afterwards and must not replace the newer name.
    repository->heldDetails.answer(1, std::optional<StockModel>(newer));
    repository->heldDetails.answer(0, std::optional<StockModel>(older));
    EXPECT_EQ(state.stockOrEmpty().securityName, "Nabil Bank Limited");

    // Created once both answers are in, so it counts just the changes that the live quotes cause.
    QSignalSpy moved(&state, &StockPageState::stockChanged);
    StockModel quote = test::stockNamed("NABIL");
    // Consistent with the document's previous close: 495 + 17.5 = 512.5.
    quote.ltp = 512.5;
    quote.change = 17.5;
    publishLive({quote});
    // Nothing settles after the publish, so the new price has to reach the state before publish
    // returns.
    EXPECT_DOUBLE_EQ(state.stockOrEmpty().ltp, 512.5);
    EXPECT_DOUBLE_EQ(state.stockOrEmpty().change, 17.5);
    EXPECT_EQ(state.stockOrEmpty().securityName, "Nabil Bank Limited");
    // Price and change move together and still give one signal, not one per field.
    EXPECT_EQ(moved.count(), 1);

    // The same quote again moves nothing.
    repository->stocks.publish({quote});
    EXPECT_EQ(moved.count(), 1);
}

// Covers two derived values. The title needs nothing but the symbol, while the range needs a
// fetched record that has both ends of its 52 weeks.
TEST_F(StockPageStateTest, TheNotFoundTitleUpperCasesTheSymbol_AndTheRangeNeedsAHighAboveTheLow)
{
    StockPageState state;
    state.setSymbol("nabil");
    EXPECT_EQ(state.notFoundTitle(), "NABIL not found");

    const struct {
        std::optional<double> low, high;
        // The high must be strictly above the low: 400 to 600 is a range, 500 to 500 has no width,
        // and a missing low leaves nothing to measure from.
        bool range;
    } cases[] = {{400, 600, true}, {500, 500, false}, {std::nullopt, 600, false}};
    for (const auto &c : cases) {
        StockModel s = documentStock();
        s.fiftyTwoWeekLow = c.low;
        s.fiftyTwoWeekHigh = c.high;
        // Replaces the record of the previous round under the same key; the new container below
        // then fetches it afresh.
        repository->known.insert("R", s);
        ProviderContainer fresh;
        fresh.overrideWithValue<StockRepository>(stockRepositoryProvider, repository);
        auto detail = fresh.subscribe(stockDetailProvider(QStringLiteral("R")));
        test::settle(20ms);
        StockPageState ranged;
        ranged.setSymbol("R");
        // No list is set, so the range comes from the record alone.
        ranged.setDetail(detail.get());
        // The -1 only marks an absent end in the failure message.
        EXPECT_EQ(ranged.hasRange(), c.range) << c.low.value_or(-1) << " " << c.high.value_or(-1);
    }
}

namespace {

// Keeps the name and parameters of each logged event in order and lets the other calls succeed
// without effect, so the test counts events alone.
class RecordingAnalytics final : public AnalyticsBackend {
public:
    QList<QPair<QString, QVariantMap>> events;
    QCoro::Task<> logEvent(QString name, QVariantMap parameters) override
    {
        events.append({name, parameters});
        co_return;
    }
    QCoro::Task<> logLogin(QString) override { co_return; }
    QCoro::Task<> logSignUp(QString) override { co_return; }
    QCoro::Task<> logScreenView(QString) override { co_return; }
    QCoro::Task<> setUserId(std::optional<QString>) override { co_return; }
    QCoro::Task<> setUserProperty(QString, std::optional<QString>) override { co_return; }
};

} // namespace

// The guard against repeats belongs to the page object, not to the symbol: opening the same stock
// twice counts twice.
TEST(StockPageVisit, RecordedOncePerPageWithTheSymbolAsItCame)
{
    ProviderContainer container;
    auto analytics = std::make_shared<RecordingAnalytics>();
    container.overrideWithValue<AnalyticsBackend>(analyticsBackendProvider, analytics);
    QQmlEngine engine;
    // The engine is given the container's address, so the container is declared first and outlives
    // it.
    ProviderWatchBase::setContainer(engine, &container);

    for (int page = 0; page < 2; ++page) {
        StockPageState state;
        // An object made in C++ has no QML context of its own. This ties it to the engine that
        // carries the container.
        QQmlEngine::setContextForObject(&state, engine.rootContext());
        state.setSymbol("nabil");
        state.recordVisit();
        state.recordVisit(); // a rebuild or a tab change records nothing more
    }
    test::settle(20ms);
    // Two pages with two calls each give 2 events, not 4.
    ASSERT_EQ(analytics->events.size(), 2);
    EXPECT_EQ(analytics->events[0].first, "stock_detail_viewed");
    // The event keeps the lower-case spelling, unlike the not-found title, which upper-cases it.
    EXPECT_EQ(analytics->events[0].second.value("symbol").toString(), "nabil");
}
