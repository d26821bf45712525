/*
 * Drives the chart notifier through market summaries, index lists, selections and failures, and
 * checks when it fetches, what it shows and when it asks for a reconcile. Time comes from a fake
 * clock, and a fetch stays open until the test answers it by its number, so overlapping requests
 * can be finished in any order. Answers are also written to an in-memory store shared by the whole
 * fixture, which lets a later notifier or selection find a copy. The usual sequence is start,
 * deliver a summary, then answer fetch 0.
 */
#include "core/errors/appexception.h"
#include "features/home/chartdatanotifier.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

#include "fakeclock.h"
#include "heldcalls.h"
#include "hometesting.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The arguments of one request, kept so that tests can check what was asked for as well as how
// often.
struct Fetch {
    QString key;
    QString code;
    QString freshness;
};

// Holds every fetch; the copies are the real ones, in memory.
class HeldChartService : public ChartDataService {
public:
    explicit HeldChartService(std::shared_ptr<BoxStore> boxes) : ChartDataService(std::move(boxes)) { }

    QCoro::Task<ChartDataResponse> fetchChartData(QString key, QString code, QString freshness) override
    {
        // The request is recorded before the held call is made, so index n in fetches and answer
        // number n in calls mean the same request.
        fetches.append({key, code, freshness});
        return answered(key, code, freshness, calls.call());
    }
    // Stores what a fetch answered, as the real sources do.
    QCoro::Task<ChartDataResponse> answered(
        QString key, QString code, QString freshness, QCoro::Task<ChartDataResponse> held)
    {
        // Suspends here until the test answers. A failure is thrown from this line, so nothing is
        // stored for a failed fetch. The parameters are taken by value because the coroutine goes
        // on after its caller has returned.
        ChartDataResponse response = co_await std::move(held);
        // The copy is written before the response is handed on, so whoever receives the answer can
        // already rely on the stored copy.
        co_await writeCache(key, code, response, freshness);
        co_return response;
    }

    test::HeldCalls<ChartDataResponse> calls;
    QList<Fetch> fetches;
};

// Two points and two times, with the value as a fingerprint: series(2500) and series(2510) cannot
// be mistaken for each other in a comparison.
ChartDataResponse series(double value)
{
    return {{QPointF(0, value), QPointF(1, value + 1)}, {1000, 2000}};
}

MarketSummary summary(const QString &status, const QDateTime &updatedAt)
{
    MarketSummary s;
    s.marketStatus = status;
    s.updatedAt = updatedAt;
    return s;
}

// One entry is enough, since these tests use the list as a sign of live data and need it merely to
// be non-empty.
QList<MarketIndexModel> someIndices()
{
    MarketIndexModel nepse;
    nepse.key = QStringLiteral("NEPSE");
    nepse.index = QStringLiteral("NEPSE Index");
    return {nepse};
}

// The streams, the store and the clock belong to the fixture and outlive a single notifier, so a
// test can drop one notifier and start another on the same state. The reconcile callback just
// counts its calls.
class ChartNotifier : public ::testing::Test {
protected:
    std::shared_ptr<test::MetadataBoxes> boxes = std::make_shared<test::MetadataBoxes>();
    std::shared_ptr<HeldChartService> service = std::make_shared<HeldChartService>(boxes);
    std::shared_ptr<MarketSummaryStream> summaries = std::make_shared<MarketSummaryStream>();
    std::shared_ptr<MarketIndexListStream> indices = std::make_shared<MarketIndexListStream>();
    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>(); // Sunday, 09:45 Nepal time
    int reconciles = 0;

    std::unique_ptr<ChartDataNotifier> start()
    {
        return std::make_unique<ChartDataNotifier>(service, summaries, indices, clock, [this] { ++reconciles; });
    }
    // Puts a copy into the shared store through a second service, so the request leaves no trace
    // in the fixture's own fetches and does not shift their numbers. The tag is the freshness
    // under which the copy is stored.
    void storeCopy(const QString &key, const QString &code, const ChartDataResponse &response, const QString &tag)
    {
        HeldChartService writer(boxes);
        auto task = writer.fetchChartData(key, code, tag);
        writer.calls.answer(0, response);
    }
    QString closedKey() const { return clock->now().addSecs(-600).toString(Qt::ISODateWithMs); }
};

} // namespace

TEST_F(ChartNotifier, ClosedMarket_FetchesOnce_ThenServesTheCopyWhileTheKeyHolds)
{
    auto notifier = start();
    EXPECT_TRUE(notifier->loading()) << "no copy yet: loading without points";
    EXPECT_TRUE(notifier->isEmpty());

    const MarketSummary closed = summary(QStringLiteral("closed"), clock->now().addSecs(-600));
    summaries->deliver(closed);
    ASSERT_EQ(service->fetches.size(), 1);
    // The summary's own key travels with the request and ends up on the stored copy. That is what
    // lets a later start recognise the copy as current.
    EXPECT_EQ(service->fetches[0].freshness, *closed.freshnessKey());
    service->calls.answer(0, series(2500));
    EXPECT_FALSE(notifier->loading());
    EXPECT_EQ(notifier->series(), series(2500));

    // A second start under the same closed-market key: the copy at once, no fetch.
    notifier.reset();
    // No summary is delivered again: the stream still holds the closed one, so the new notifier
    // knows the key from the beginning.
    auto second = start();
    EXPECT_FALSE(second->loading());
    EXPECT_EQ(second->series(), series(2500));
    EXPECT_EQ(service->fetches.size(), 1) << "a known closed summary serves the fresh copy";

    // A new snapshot after the close: a new key, so a fetch.
    summaries->deliver(summary(QStringLiteral("closed"), clock->now().addSecs(-60)));
    // The update time moved from 600 to 60 seconds before now, which changes the key and makes the
    // stored copy outdated.
    ASSERT_EQ(service->fetches.size(), 2);
    service->calls.answer(1, series(2510));
    EXPECT_EQ(second->series(), series(2510));
}

// The first open summary starts a fetch; from then on the index lists set the pace. The 3 seconds
// are counted from the start of the last fetch, and a running fetch blocks the next one however
// long it takes.
TEST_F(ChartNotifier, OpenMarket_FetchesAtOnce_ThenAtMostEvery3sAndNeverTwiceAtOnce)
{
    auto notifier = start();
    summaries->deliver(summary(QStringLiteral("open"), clock->now()));
    ASSERT_EQ(service->fetches.size(), 1) << "the first open summary fetches";
    EXPECT_TRUE(notifier->isLive());
    service->calls.answer(0, series(2500));

    clock->advance(1s);
    summaries->deliver(summary(QStringLiteral("open"), clock->now()));
    EXPECT_EQ(service->fetches.size(), 1) << "later open summaries do nothing";

    // Index lists a second apart: a fetch once 3 s have passed since the last start.
    for (int second = 2; second <= 4; ++second) {
        // The first fetch started at second 0. The lists come at seconds 2, 3 and 4: the one at 3
        // starts a fetch, and the one at 4 is just 1 second after that.
        clock->advance(1s);
        indices->publish(someIndices());
    }
    ASSERT_EQ(service->fetches.size(), 2) << "only after 3 s";
    // Now 4 seconds have passed since the second fetch began, so the interval alone would allow
    // another; the unanswered request is what holds it back.
    clock->advance(3s);
    indices->publish(someIndices());
    EXPECT_EQ(service->fetches.size(), 2) << "never while one runs";
    service->calls.answer(1, series(2501));
    // The same moment as before, with no clock advance: once the running fetch has ended, the next
    // list may start one at once.
    indices->publish(someIndices());
    EXPECT_EQ(service->fetches.size(), 3) << "the next list after it ended";
    service->calls.answer(2, series(2502));
    indices->publish({});
    clock->advance(10s);
    indices->publish({});
    EXPECT_EQ(service->fetches.size(), 3) << "an empty list is ignored";
    EXPECT_EQ(notifier->series(), series(2502));
}

// The age check runs when an index list arrives, not on a timer, so moving the clock alone
// triggers nothing. No fetch is answered in this test, which shows that reconciling does not wait
// for the chart.
TEST_F(ChartNotifier, Reconcile_AnOpenSummaryOnce120sOld_AClosedOrMissingOneOnEveryList)
{
    auto notifier = start();
    indices->publish(someIndices());
    EXPECT_EQ(reconciles, 1) << "no summary yet";

    summaries->deliver(summary(QStringLiteral("open"), clock->now().addSecs(-119)));
    indices->publish(someIndices());
    EXPECT_EQ(reconciles, 1) << "119 s old";
    // The limit is inclusive: 119 seconds is still recent, 120 is not.
    clock->advance(1s);
    indices->publish(someIndices());
    EXPECT_EQ(reconciles, 2) << "120 s old";

    MarketSummary undated = summary(QStringLiteral("open"), clock->now());
    // Without an update time no age can be worked out, so even an hour later the open summary is
    // not taken for an old one.
    undated.updatedAt.reset();
    undated.asOf = QStringLiteral("2025-01-05");
    summaries->deliver(undated);
    clock->advance(1h);
    indices->publish(someIndices());
    EXPECT_EQ(reconciles, 2) << "an open summary without a time never reconciles";

    summaries->deliver(summary(QStringLiteral("closed"), clock->now()));
    indices->publish(someIndices());
    indices->publish(someIndices());
    EXPECT_EQ(reconciles, 4) << "a closed summary on every non-empty list";
}

// Three requests are in play: 0 for the NEPSE day, 1 for the NEPSE week and 2 for the Banking
// week. Choosing the index while the week is loading makes request 1 outdated, and its answer must
// neither show up nor end the loading state of request 2.
TEST_F(ChartNotifier, AnswerForASelectionNoLongerCurrent_IsDropped)
{
    auto notifier = start();
    summaries->deliver(summary(QStringLiteral("closed"), clock->now()));
    service->calls.answer(0, series(2500));

    auto week = notifier->selectTimeframe(ChartTimeframe::oneWeek);
    EXPECT_TRUE(notifier->loading());
    EXPECT_EQ(notifier->series(), series(2500)) << "the previous series stays while loading";
    auto index = notifier->selectIndex(QStringLiteral("Banking SubIndex"));
    ASSERT_EQ(service->fetches.size(), 3);
    EXPECT_EQ(service->fetches[1].code, QStringLiteral("1W"));
    EXPECT_EQ(service->fetches[2].key, QStringLiteral("Banking SubIndex"));

    // The service still stores this answer under its own key and code; it is just not shown.
    service->calls.answer(1, series(9999));
    EXPECT_TRUE(notifier->loading()) << "the NEPSE week answers too late";
    EXPECT_EQ(notifier->series(), series(2500));
    service->calls.answer(2, series(400));
    EXPECT_FALSE(notifier->loading());
    EXPECT_EQ(notifier->series(), series(400));
    EXPECT_EQ(notifier->selectedIndexKey(), QStringLiteral("Banking SubIndex"));
    EXPECT_EQ(notifier->selectedTimeframeCode(), QStringLiteral("1W"));
}

// Walks through three failures: with nothing loaded yet, with a good series of the same selection,
// and after a change of selection. The old series survives the second and not the third.
TEST_F(ChartNotifier, FailedLoad_EndsLoading_KeepsOnlyTheCurrentSelectionsSeries)
{
    auto notifier = start();
    summaries->deliver(summary(QStringLiteral("open"), clock->now()));
    service->calls.fail(0, AppException(AppExceptionKind::server, QStringLiteral("Server error.")));
    EXPECT_FALSE(notifier->loading());
    EXPECT_TRUE(notifier->isEmpty());
    EXPECT_EQ(notifier->error(), QStringLiteral("Server error."))
        << "an error with nothing to show, never a silent empty chart";

    auto retry = notifier->refreshData();
    // The old error goes away as soon as the retry starts, before its answer is known.
    EXPECT_TRUE(notifier->error().isEmpty());
    service->calls.answer(1, series(2500));
    // Five seconds clear the 3 second interval, so the next list starts request 2, which then
    // fails.
    clock->advance(5s);
    indices->publish(someIndices());
    service->calls.fail(2, AppException(AppExceptionKind::timeout, QStringLiteral("Timed out.")));
    EXPECT_FALSE(notifier->loading());
    EXPECT_EQ(notifier->series(), series(2500)) << "the good series of this selection stays";

    // While this loads, the day's series may remain on screen; the failure is what removes it,
    // since no answer for the week will come to replace it.
    auto week = notifier->selectTimeframe(ChartTimeframe::oneWeek);
    service->calls.fail(3, AppException(AppExceptionKind::timeout, QStringLiteral("Timed out.")));
    EXPECT_FALSE(notifier->loading()) << "loading ends on failure";
    EXPECT_TRUE(notifier->isEmpty()) << "the day's series is not shown under the week's label";
    EXPECT_EQ(notifier->error(), QStringLiteral("Timed out."));
}

TEST_F(ChartNotifier, Selections_SameIndexOrTimeframeDoNothing_KeysKeepTheirSpelling)
{
    // Stored before the notifier starts, under the upper-case key and the tag "k" that the closed
    // summary below is made to match.
    storeCopy(QStringLiteral("NEPSE INDEX"), QStringLiteral("1D"), series(7), QStringLiteral("k"));
    auto notifier = start();
    MarketSummary closed = summary(QStringLiteral("closed"), clock->now());
    // With the update time gone, the key comes from asOf, so the test can fix it as "k" and have
    // the stored copy count as fresh.
    closed.updatedAt.reset();
    closed.asOf = QStringLiteral("k");
    summaries->deliver(closed);
    service->calls.answer(0, series(1));
    const int fetches = int(service->fetches.size());

    // The current index is "NEPSE", and "nepse" is taken as the same one because letter case does
    // not matter in this check. Selecting it again must not start a load.
    auto same = notifier->selectIndex(QStringLiteral("nepse"));
    auto sameRange = notifier->selectTimeframe(ChartTimeframe::oneDay);
    EXPECT_EQ(service->fetches.size(), fetches);
    EXPECT_FALSE(notifier->loading());

    // This is a different index from "NEPSE". Its spelling is kept unchanged because it is part of
    // the name the copy is stored under; another letter case would miss the copy and cause a
    // fetch.
    auto other = notifier->selectIndex(QStringLiteral("NEPSE INDEX"));
    EXPECT_EQ(notifier->selectedIndexKey(), QStringLiteral("NEPSE INDEX"));
    EXPECT_EQ(service->fetches.size(), fetches) << "a fresh copy under \"chart_cache_NEPSE INDEX_1D\"";
    EXPECT_EQ(notifier->series(), series(7));
}

TEST_F(ChartNotifier, QuietRefresh_PublishesNoLoadingState)
{
    auto notifier = start();
    summaries->deliver(summary(QStringLiteral("closed"), clock->now()));
    service->calls.answer(0, series(1));
    int loadingStates = 0;
    // Adds 1 for a published state that is loading and 0 for any other, so the total stays 0 even
    // though states are published.
    QObject::connect(notifier.get(), &StateNotifier::stateChanged, [&] { loadingStates += notifier->loading(); });
    // Passing false keeps the loading state quiet, but the fetch itself still runs and is answered
    // below as number 1.
    auto quiet = notifier->refreshData(false);
    EXPECT_EQ(loadingStates, 0);
    service->calls.answer(1, series(2));
    EXPECT_EQ(notifier->series(), series(2));
}

// The notifier normally waits for a summary before it decides between copy and fetch. If the
// stream ends first, that decision would never come, so the end itself has to trigger one fetch.
TEST_F(ChartNotifier, SummaryStreamEndingWithoutASummary_FetchesOnceInsteadOfLoadingForGood)
{
    auto notifier = start();
    EXPECT_TRUE(notifier->loading());
    summaries->end();
    ASSERT_EQ(service->fetches.size(), 1);
    // No summary means no freshness key, so the request goes out with an empty one.
    EXPECT_EQ(service->fetches[0].freshness, QString());
    service->calls.answer(0, series(2500));
    EXPECT_FALSE(notifier->loading());
    EXPECT_EQ(notifier->series(), series(2500));
}
