/*
 * Drives the notifier with a repository whose answers are held back until the test releases them,
 * so overlapping requests can be answered in any order. The notifier asks for the discovery once
 * the event loop turns, and the defaults in its answer start the first list. Later queries,
 * refreshes and windows each start another list, and the tests check which answer is published,
 * what stays visible meanwhile and when no request is made at all.
 */
#include "features/trending_stocks/trendingnotifier.h"

#include "asynctesting.h"
#include "heldcalls.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Held calls are numbered from 0 in the order they were made. Each list call also appends its
// query, so queries[n] belongs to the answer given with lists.answer(n).
class HeldTrending : public TrendingRepository {
public:
    QCoro::Task<TrendingResponse> fetchTrending(TrendingQuery query) override
    {
        queries.append(query);
        return lists.call();
    }
    QCoro::Task<TrendingDiscovery> fetchDiscovery() override { return discoveries.call(); }

    test::HeldCalls<TrendingResponse> lists;
    test::HeldCalls<TrendingDiscovery> discoveries;
    QList<TrendingQuery> queries;
};

TrendingStock stock(const char *symbol, int rank, double change, double turnover = 0)
{
    TrendingStock s;
    s.symbol = QLatin1String(symbol);
    s.rank = rank;
    s.changePct = change;
    s.turnover = turnover;
    return s;
}

TrendingResponse reply(QList<TrendingStock> stocks)
{
    TrendingResponse r;
    // The size must be read before the list is moved away in the next line.
    r.matched = int(stocks.size());
    r.stocks = std::move(stocks);
    return r;
}

void turnLoop()
{
    QCoreApplication::processEvents();
}

// The repository is declared first because the notifier refers to it: it is built before the
// notifier and destroyed after it.
struct Started {
    HeldTrending repository;
    TrendingNotifier notifier {repository};

    // The discovery answered with these defaults; the first list is asked.
    void discover(TrendingDiscovery discovery = TrendingDiscovery::builtIn())
    {
        // The discovery is requested only when the loop turns; before that there is no call 0 to
        // answer.
        turnLoop();
        repository.discoveries.answer(0, discovery);
    }
};

TEST(TrendingNotifier, StartsLoading_ThenTheServersDefaultsReplaceAnEarlierQuery)
{
    Started s;
    EXPECT_TRUE(s.notifier.isLoading());
    EXPECT_FALSE(s.notifier.isReloading());
    EXPECT_EQ(s.repository.discoveries.count(), 0) << "the discovery waits for the event loop";
    turnLoop();
    TrendingQuery early;
    early.windowDays = 5;
    // This is list call 0, made while the discovery is still open. The defaults then start call 1,
    // hence the two queries below.
    auto applying = s.notifier.applyQuery(early);
    TrendingDiscovery served = TrendingDiscovery::builtIn();
    served.defaults.windowDays = 20;
    served.defaults.limit = 50;
    s.repository.discoveries.answer(0, served);
    ASSERT_EQ(s.repository.queries.size(), 2);
    EXPECT_EQ(s.repository.queries[1].windowDays, 20);
    EXPECT_EQ(s.repository.queries[1].limit, 50);

    // The older answer arrives although its query has been replaced; it must not become the first
    // list shown.
    s.repository.lists.answer(0, reply({stock("OLD", 1, 0)}));
    EXPECT_FALSE(s.notifier.hasResponse()) << "the query the defaults replaced does not publish";
    s.repository.lists.answer(1, reply({stock("NABIL", 1, 2)}));
    ASSERT_TRUE(s.notifier.hasResponse());
    EXPECT_EQ(s.notifier.response()->stocks[0].symbol, u"NABIL");
    EXPECT_FALSE(s.notifier.isLoading());
}

TEST(TrendingNotifier, OnlyTheLatestOfOverlappingLoadsPublishes)
{
    Started s;
    s.discover();
    s.repository.lists.answer(0, reply({stock("A", 1, 0)}));
    TrendingQuery week;
    week.windowDays = 5;
    TrendingQuery month;
    month.windowDays = 20;
    // Call 0 was the first list, so the week is call 1 and the month call 2. Answering 2 before 1
    // makes the outdated reply the last to arrive.
    auto first = s.notifier.applyQuery(week);
    auto second = s.notifier.applyQuery(month);
    EXPECT_TRUE(s.notifier.isReloading());
    s.repository.lists.answer(2, reply({stock("MONTH", 1, 0)}));
    s.repository.lists.answer(1, reply({stock("WEEK", 1, 0)}));
    EXPECT_EQ(s.notifier.response()->stocks[0].symbol, u"MONTH") << "the superseded reply is dropped";
    EXPECT_FALSE(s.notifier.isReloading());

    auto third = s.notifier.applyQuery(week);
    auto fourth = s.notifier.applyQuery(month);
    // Call 3 is the replaced week. Its failure must neither show an error nor end the reloading,
    // because call 4 is still open.
    s.repository.lists.fail(3, TrendingException(QStringLiteral("stale failure")));
    EXPECT_TRUE(s.notifier.error().isEmpty()) << "a superseded failure is dropped too";
    EXPECT_TRUE(s.notifier.isReloading());
}

TEST(TrendingNotifier, AFailedReloadKeepsTheList_AndTheNextLoadClearsItsError)
{
    Started s;
    s.discover();
    s.repository.lists.answer(0, reply({stock("A", 1, 0)}));
    auto refreshing = s.notifier.refresh();
    EXPECT_TRUE(s.notifier.isReloading());
    // Loading means that there is no list yet; with one on show the same wait counts as reloading.
    EXPECT_FALSE(s.notifier.isLoading());
    s.repository.lists.fail(1, TrendingException(QStringLiteral("Choose between 1 and 100 stocks to show.")));
    EXPECT_EQ(s.notifier.error(), u"Choose between 1 and 100 stocks to show.");
    EXPECT_EQ(s.notifier.response()->stocks.size(), 1);
    auto again = s.notifier.refresh();
    // The old error goes when the new load starts, not only when it is answered.
    EXPECT_TRUE(s.notifier.error().isEmpty());
    EXPECT_TRUE(s.notifier.isReloading());
}

TEST(TrendingNotifier, UnchangedWindowOrSort_DoNothing_AndSortingIsLocal)
{
    Started s;
    s.discover();
    s.repository.lists.answer(0, reply({stock("A", 1, -1, 50), stock("B", 2, 3, 10), stock("C", 3, 1, 90)}));
    auto same = s.notifier.setWindow(10);
    EXPECT_EQ(s.repository.queries.size(), 1) << "the current window asks nothing";

    // Connected after the first list has arrived, so the counter sees only what the sorts publish.
    // The score is already the current sort and publishes nothing.
    int published = 0;
    QObject::connect(&s.notifier, &TrendingNotifier::stateChanged, [&] { ++published; });
    s.notifier.setSort(TrendingSort::score);
    EXPECT_EQ(published, 0);
    s.notifier.setSort(TrendingSort::change);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(s.repository.queries.size(), 1) << "a sort makes no request";
    // The changes are -1, 3 and 1, so B leads. By turnover, with 50, 10 and 90, it would be C, as
    // the static overload shows below.
    EXPECT_EQ(s.notifier.sortedStocks()[0].symbol, u"B");
    EXPECT_EQ(s.notifier.stocks()->rows()[0].symbol, u"B") << "the shown rows follow the sort";
    EXPECT_EQ(s.notifier.response()->stocks[0].symbol, u"A") << "the reply's own order stays";
    EXPECT_EQ(TrendingNotifier::sortedStocks(s.notifier.response()->stocks, TrendingSort::turnover)[0].symbol, u"C");
}

TEST(TrendingNotifier, ResetBeforeTheDiscoveryUsesTheBuiltInDefaults_AndKeepsTheWindow)
{
    Started s;
    TrendingQuery custom;
    custom.windowDays = 60;
    custom.minTurnover = 5;
    custom.minTxns = 1;
    custom.limit = 100;
    custom.filters = {{QStringLiteral("peMax"), 12}};
    // The loop has not turned, so no discovery has been asked and the reset can only rely on the
    // built-in defaults.
    auto applying = s.notifier.applyQuery(custom);
    EXPECT_TRUE(s.notifier.isCustomised());
    auto resetting = s.notifier.resetFilters();
    // The reference points into the list of queries and holds only as long as no further query is
    // appended.
    const TrendingQuery &reset = s.repository.queries.last();
    EXPECT_EQ(reset.windowDays, 60);
    EXPECT_EQ(reset.minTurnover, 1000000);
    EXPECT_EQ(reset.minTxns, 50);
    EXPECT_EQ(reset.limit, 30);
    EXPECT_TRUE(reset.filters.isEmpty());
    EXPECT_FALSE(s.notifier.isCustomised());
}

// The preset is recognised by comparing the whole filter set, so epsMin alone is "profitable"
// while epsMin with pbMax matches no preset. Raising the turnover gate customises the query but
// leaves the preset as it is.
TEST(TrendingNotifier, CustomisedByGatesLimitOrAnUnknownFilterSet_NeverByTheWindow)
{
    Started s;
    auto profitable = s.notifier.setFilters({{QStringLiteral("epsMin"), 0.01}});
    EXPECT_FALSE(s.notifier.isCustomised()) << "a preset's filters";
    EXPECT_EQ(s.notifier.presetKey(), u"profitable");
    auto window = s.notifier.setWindow(60);
    EXPECT_FALSE(s.notifier.isCustomised());
    TrendingQuery gated = s.notifier.query();
    gated.minTurnover = 10000000;
    auto applying = s.notifier.applyQuery(gated);
    EXPECT_TRUE(s.notifier.isCustomised());
    EXPECT_EQ(s.notifier.presetKey(), u"profitable") << "the chip stays selected";
    auto other = s.notifier.setFilters({{QStringLiteral("epsMin"), 0.01}, {QStringLiteral("pbMax"), 3}});
    EXPECT_EQ(s.notifier.presetKey(), QString());
}

// The turn of the loop leaves a discovery open, and the repository outlives the notifier so that
// it can still answer. Resuming the load must not touch the destroyed notifier, and the count of 0
// shows that no list request followed.
TEST(TrendingNotifier, AReplyAfterTheNotifierIsGone_IsDropped)
{
    HeldTrending repository;
    auto notifier = std::make_unique<TrendingNotifier>(repository);
    turnLoop();
    notifier.reset();
    repository.discoveries.answer(0, TrendingDiscovery::builtIn());
    EXPECT_EQ(repository.lists.count(), 0);
}

} // namespace
