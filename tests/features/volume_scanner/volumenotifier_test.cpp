/*
 * Drives VolumeScannerNotifier with a repository whose calls stay open until a test answers or
 * fails them, and with a clock set by hand. VolumeFixture brings the notifier past its discovery;
 * a test then changes a filter or mode, settles calls by their index in the order it wants, and
 * reads state(). The live list, the settled scan, the trend and the per-symbol caches are held
 * apart, and much of the checking is about which of them an event clears. A call has to be started
 * before it can be answered, so the order of steps within a test matters.
 */
#include "features/volume_scanner/volumenotifier.h"

#include "core/base/detached.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

// Stands in for the server. Its methods are plain functions that return a task, not coroutines, so
// the arguments are recorded at the moment of the call. Where a query is recorded, its list grows
// in step with the held calls: scanQueries at index 1 belongs to scans call 1.
class HeldVolume : public VolumeScannerRepository {
public:
    QCoro::Task<VolumeDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<VolumeTodayResponse> fetchToday(
        double threshold, int period, QString direction, std::optional<QString> sector) override
    {
        // Puts the loose arguments back into a query so that it can be compared like the others.
        // The timeframe keeps its default, as the live list is not asked for by timeframe.
        VolumeScanQuery asked;
        asked.threshold = threshold;
        asked.period = period;
        asked.direction = direction;
        asked.sector = sector;
        todayQueries.append(asked);
        return todays.call();
    }
    QCoro::Task<VolumeScanResponse> scan(VolumeScanQuery query) override
    {
        scanQueries.append(query);
        return scans.call();
    }
    QCoro::Task<VolumeTrendResponse> fetchTrend(VolumeScanQuery query, std::optional<QDate> date) override
    {
        trendQueries.append(query);
        trendDates.append(date);
        return trends.call();
    }
    // Records the symbol and the first day; the unnamed arguments are dropped, so a test about
    // them would have to store them first.
    QCoro::Task<VolumeSeriesResponse> fetchSeries(QString symbol, QString, int, QDate from) override
    {
        seriesAsked.append(symbol);
        seriesFrom.append(from);
        return seriesCalls.call();
    }
    QCoro::Task<VolumeSymbolSnapshot> fetchSymbol(QString symbol, QString, int, double) override
    {
        snapshotsAsked.append(symbol);
        return snapshots.call();
    }

    // Calls are numbered from 0 in the order they were made, and last() is the newest index. That
    // lets a test answer a newer call before an older one.
    test::HeldCalls<VolumeDiscovery> discoveries;
    test::HeldCalls<VolumeTodayResponse> todays;
    test::HeldCalls<VolumeScanResponse> scans;
    test::HeldCalls<VolumeTrendResponse> trends;
    test::HeldCalls<VolumeSeriesResponse> seriesCalls;
    test::HeldCalls<VolumeSymbolSnapshot> snapshots;
    QList<VolumeScanQuery> todayQueries;
    QList<VolumeScanQuery> scanQueries;
    QList<VolumeScanQuery> trendQueries;
    QList<std::optional<QDate>> trendDates;
    QStringList seriesAsked;
    QList<QDate> seriesFrom;
    QStringList snapshotsAsked;
};

VolumeScanResponse volumeList(std::initializer_list<const char *> symbols, QDate day = QDate(2025, 1, 5))
{
    VolumeScanResponse response;
    // 20700 seconds is 5 h 45 min, the exchange's offset from UTC, so the list is dated at
    // midnight there.
    response.date = QDateTime(day, QTime(0, 0), QTimeZone(20700));
    for (const char *symbol : symbols) {
        VolumeStockResult row;
        row.symbol = QString::fromLatin1(symbol);
        response.results.append(row);
    }
    return response;
}

// The trend has one row but no days and no cells. That is enough for tests of the state, while the
// table stays empty until days are added.
VolumeTrendResponse volumeTrend(const char *symbol)
{
    VolumeTrendResponse trend;
    trend.results.append({QString::fromLatin1(symbol), {}, {}, 2, 4.0, {}});
    return trend;
}

// The timeframe and threshold are what the server is said to have echoed. The notifier compares
// these with its query to decide whether a held reading still fits.
VolumeSymbolSnapshot volumeSnapshot(const char *timeframe, double threshold)
{
    VolumeSymbolSnapshot snapshot;
    snapshot.symbol = QStringLiteral("NABIL");
    snapshot.timeframe = QString::fromLatin1(timeframe);
    snapshot.threshold = threshold;
    return snapshot;
}

// Gives an empty list both for no response and for a response without rows, so a test that cares
// about the difference has to look at the optional itself.
QStringList volumeSymbols(const std::optional<VolumeScanResponse> &response)
{
    QStringList out;
    if (response) {
        for (const auto &row : response->results)
            out << row.symbol;
    }
    return out;
}

// A controller past its discovery (answered with `discovery`, or failed).
struct VolumeFixture {
    explicit VolumeFixture(std::optional<VolumeDiscovery> discovery = VolumeDiscovery::fallback())
    {
        // A zero step leaves the time where the tests expect it. It comes before the answer
        // because discovery call 0 has to be open by then.
        clock.advance(std::chrono::milliseconds(0));
        if (discovery)
            repository.discoveries.answer(0, *discovery);
        else
            repository.discoveries.fail(0, VolumeScannerException(QStringLiteral("Discovery down.")));
    }
    // A settled scan held and a live list held, both answered.
    void holdBoth()
    {
        // The switch to 1D starts a scan, and answering it also sets the day of the last scan. The
        // switch back to live starts a live load because none is held yet. Afterwards the mode is
        // live, with NABIL settled and HBL live.
        notifier.setViewMode(VolumeViewMode::timeframe1D);
        repository.scans.answer(repository.scans.last(), volumeList({"NABIL"}));
        notifier.setViewMode(VolumeViewMode::live);
        repository.todays.answer(repository.todays.last(), volumeList({"HBL"}));
    }

    // 04:00 UTC on 5 January is 09:45 at the exchange.
    test::FakeClock clock;
    // Has to stay between the clock and the notifier: members are built in this order and
    // destroyed in reverse, and the notifier is built from both.
    HeldVolume repository;
    VolumeScannerNotifier notifier {repository, clock};
};

// The default timeframe 1D is not on offer, so the query moves to 1W, the first one listed. The
// direction "all" stays although the server lists just "bullish". A failed discovery leaves the
// complete fallback in place next to its error, so the filters still have choices.
TEST(VolumeScannerNotifier, Discovery_FitsTheQuery_OrFallsBackWhole)
{
    VolumeDiscovery weekly;
    weekly.timeframes = {QStringLiteral("1W"), QStringLiteral("1M")};
    weekly.directions = {{QStringLiteral("bullish"), QStringLiteral("Up")}};
    VolumeFixture fitted(weekly);
    EXPECT_EQ(fitted.notifier.state().query.timeframe, QStringLiteral("1W"));
    EXPECT_EQ(fitted.notifier.state().query.direction, QStringLiteral("all"));
    EXPECT_EQ(fitted.notifier.state().mode, VolumeViewMode::live);
    EXPECT_EQ(fitted.notifier.state().discovery->sectors.size(), 13) << "an empty list takes the fallback's";
    EXPECT_EQ(fitted.repository.scans.count() + fitted.repository.todays.count(), 0) << "nothing is reloaded";

    VolumeFixture failed(std::nullopt);
    EXPECT_EQ(failed.notifier.state().discovery, VolumeDiscovery::fallback());
    EXPECT_EQ(failed.notifier.state().discoveryError, QStringLiteral("Discovery down."));
    EXPECT_FALSE(failed.notifier.state().isLoadingDiscovery);
}

// Filter changes in live mode drop the live list and the trend and load the live list once, but
// keep the settled scan. Going weekly keeps both lists, drops the trend and starts a scan. A reset
// drops all three, and choosing the mode already in force does nothing.
TEST(VolumeScannerNotifier, Events_ClearOrKeepEachHolder)
{
    enum Keep { kept, cleared };
    struct Case {
        const char *event;
        std::function<void(VolumeScannerNotifier &)> act;
        Keep today;
        Keep response;
        Keep trend;
        int todayLoads;
        int scanLoads;
    };
    const QList<Case> cases {
        {"live again", [](auto &n) { n.setViewMode(VolumeViewMode::live); }, kept, kept, kept, 0, 0},
        {"weekly", [](auto &n) { n.setViewMode(VolumeViewMode::timeframe1W); }, kept, kept, cleared, 0, 1},
        {"quick scan", [](auto &n) { n.applyQuickScan(VolumeQuickScan::big); }, cleared, kept, cleared, 1, 0},
        {"sector", [](auto &n) { n.setSectorFilter(QStringLiteral("Finance")); }, cleared, kept, cleared, 1, 0},
        {"direction", [](auto &n) { n.setDirection(QStringLiteral("bullish")); }, cleared, kept, cleared, 1, 0},
        {"period", [](auto &n) { n.setPeriod(10); }, cleared, kept, cleared, 1, 0},
        {"threshold", [](auto &n) { n.setThreshold(2.5); }, cleared, kept, cleared, 1, 0},
        {"reset", [](auto &n) { n.resetFilters(); }, cleared, cleared, cleared, 1, 0},
    };
    for (const Case &c : cases) {
        VolumeFixture f;
        f.holdBoth();
        // The trend and the series are loaded after holdBoth, so its scan answer cannot empty the
        // series cache before the event under test.
        startDetached(f.notifier.ensureTrendLoaded());
        f.repository.trends.answer(0, volumeTrend("NICA"));
        startDetached(f.notifier.loadSeries(QStringLiteral("NABIL")));
        f.repository.seriesCalls.answer(
            0, VolumeSeriesResponse {QStringLiteral("NABIL"), QStringLiteral("1D"), 20, {}});
        // Counted after the setup, so the differences below belong to the event alone.
        const int todays = f.repository.todays.count();
        const int scans = f.repository.scans.count();

        c.act(f.notifier);
        // No call is answered after the event, so what is missing here was cleared at once and not
        // by a reply.
        const auto &state = f.notifier.state();
        EXPECT_EQ(state.today.has_value(), c.today == kept) << c.event;
        EXPECT_EQ(state.response.has_value(), c.response == kept) << c.event;
        EXPECT_EQ(state.trend.has_value(), c.trend == kept) << c.event;
        EXPECT_EQ(state.trendQueryKey.has_value(), c.trend == kept) << c.event;
        EXPECT_EQ(state.seriesBySymbol.size(), 1) << c.event << ": only a settled scan's answer empties the caches";
        EXPECT_EQ(f.repository.todays.count() - todays, c.todayLoads) << c.event;
        EXPECT_EQ(f.repository.scans.count() - scans, c.scanLoads) << c.event;
    }
}

// The series and snapshot caches belong to a settled scan: they last while a new one is under way
// and go when it succeeds. A failure takes away the settled list but leaves hasApplied set.
TEST(VolumeScannerNotifier, SettledScan_EmptiesTheCachesOnSuccess_ClearsItsListOnFailure)
{
    VolumeFixture f;
    f.holdBoth();
    // The symbol is trimmed and upper-cased before the request, so " nabil " and "NABIL" share one
    // cached reading.
    startDetached(f.notifier.loadSnapshot(QStringLiteral(" nabil ")));
    EXPECT_EQ(f.repository.snapshotsAsked, QStringList {QStringLiteral("NABIL")});
    f.repository.snapshots.answer(0, volumeSnapshot("1D", 2.0));
    startDetached(f.notifier.loadSnapshot(QStringLiteral("NABIL")));
    EXPECT_EQ(f.repository.snapshots.count(), 1) << "a fitting reading is reused";

    f.notifier.setViewMode(VolumeViewMode::timeframe1M);
    EXPECT_EQ(f.notifier.state().snapshotBySymbol.size(), 1) << "kept until the scan answers";
    // Call 0 was answered in holdBoth; last() picks the scan that the change to 1M has just
    // started.
    f.repository.scans.answer(f.repository.scans.last(), volumeList({"NICA"}));
    EXPECT_TRUE(f.notifier.state().snapshotBySymbol.isEmpty());
    EXPECT_EQ(f.notifier.state().lastScanDay, f.clock.now());

    f.notifier.setViewMode(VolumeViewMode::timeframe1W);
    f.repository.scans.fail(f.repository.scans.last(), VolumeScannerException(QStringLiteral("Scan down.")));
    EXPECT_FALSE(f.notifier.state().response);
    EXPECT_EQ(f.notifier.state().scanError, QStringLiteral("Scan down."));
    EXPECT_TRUE(f.notifier.state().hasApplied);
    EXPECT_TRUE(f.notifier.state().today) << "the live list has its own holder";
}

// Another mode's or filter's answer lays the rows out afresh, so a view starts
// at its first match; a reload of the same query is diffed.
TEST(VolumeScannerNotifier, ANewChoiceResetsTheRows_AReloadDoesNot)
{
    VolumeFixture f;
    f.holdBoth();
    // Attached after the setup, so resets caused by holdBoth are not counted.
    QSignalSpy resets(f.notifier.rows(), &QAbstractItemModel::modelReset);
    // The settled list from holdBoth is shown at once, which is the one reset, and a new scan for
    // the same query starts behind it. Its answer adds NICA without a second reset.
    f.notifier.setViewMode(VolumeViewMode::timeframe1D);
    EXPECT_EQ(resets.count(), 1) << "the settled answer in place of the live one";
    f.repository.scans.answer(f.repository.scans.last(), volumeList({"NABIL", "NICA"}));
    EXPECT_EQ(resets.count(), 1) << "a reload of the same query is no new list";
    f.notifier.setSectorFilter(QStringLiteral("Finance"));
    f.repository.scans.answer(f.repository.scans.last(), volumeList({"NICA"}));
    EXPECT_EQ(resets.count(), 2);
    // The returned value is kept in a local so that it is still alive when the scan is answered.
    auto reload = f.notifier.reloadScan();
    f.repository.scans.answer(f.repository.scans.last(), volumeList({"NICA", "NABIL"}));
    // The size is checked along with the reset count: the second row has to arrive by insertion,
    // since no change at all would also leave the count at 2.
    EXPECT_EQ(f.notifier.rows()->size(), 2);
    EXPECT_EQ(resets.count(), 2) << "a reload of the same query is no new list";
}

// The active preset is worked out from the current threshold and direction, not remembered from
// the last button. Thresholds are compared with a small tolerance: 3.00005 still counts as 3.0,
// but 2.5 matches no preset.
TEST(VolumeScannerNotifier, QuickScan_FollowsTheThresholdAndDirection)
{
    struct Case {
        std::function<void(VolumeScannerNotifier &)> act;
        std::optional<VolumeQuickScan> expected;
    };
    const QList<Case> cases {
        {[](auto &n) { n.setThreshold(3.0); }, VolumeQuickScan::big},
        {[](auto &n) { n.setThreshold(3.00005); }, VolumeQuickScan::big},
        {[](auto &n) { n.setThreshold(2.5); }, std::nullopt},
        {[](auto &n) { n.setDirection(QStringLiteral("bearish")); }, VolumeQuickScan::bearish},
        {[](auto &n) {
             // 3.0 alone would match big, but no preset combines it with a direction.
             n.setThreshold(3.0);
             n.setDirection(QStringLiteral("bullish"));
         },
            std::nullopt},
        {[](auto &n) {
             // Period and sector play no part in the match, so a preset stays active when they
             // change.
             n.applyQuickScan(VolumeQuickScan::bullish);
             n.setPeriod(7);
             n.setSectorFilter(QStringLiteral("Finance"));
         },
            VolumeQuickScan::bullish},
    };
    for (const Case &c : cases) {
        VolumeFixture f;
        c.act(f.notifier);
        // The scans and live loads are left unanswered; the preset must be right as soon as the
        // setter returns.
        EXPECT_EQ(f.notifier.state().activeQuickScan, c.expected);
    }
}

// The newest request wins, whatever order the answers come in. A late answer to an older one must
// change neither the list nor the loading flag.
TEST(VolumeScannerNotifier, OlderAnswers_NeverReplaceNewerOnes)
{
    VolumeFixture f;
    f.notifier.setViewMode(VolumeViewMode::timeframe1D);
    f.notifier.setThreshold(3.0);
    // Call 0 was asked with the default threshold and call 1 with 3.0. The answers below rely on
    // these indexes, so the test stops if a setter did not start its scan.
    ASSERT_EQ(f.repository.scans.count(), 2);
    f.repository.scans.answer(1, volumeList({"NEW"}));
    f.repository.scans.answer(0, volumeList({"OLD"}));
    EXPECT_EQ(volumeSymbols(f.notifier.state().response), QStringList {QStringLiteral("NEW")});
    EXPECT_FALSE(f.notifier.state().isScanning);

    // A poll and a filter change overlap on the live list.
    f.notifier.setViewMode(VolumeViewMode::live);
    f.notifier.setSectorFilter(QStringLiteral("Finance"));
    // The mode change and the sector change each started a live load, so the one before the last
    // is the unfiltered list.
    const int older = f.repository.todays.last() - 1;
    f.repository.todays.answer(f.repository.todays.last(), volumeList({"FIN"}));
    f.repository.todays.answer(older, volumeList({"ALL"}));
    EXPECT_EQ(volumeSymbols(f.notifier.state().today), QStringList {QStringLiteral("FIN")});

    // A trend asked for the old query is asked again for the new one; the old answer is dropped.
    startDetached(f.notifier.ensureTrendLoaded());
    // Changing the period while the trend is open makes the notifier ask again by itself; the test
    // does not call ensureTrendLoaded a second time.
    f.notifier.setPeriod(10);
    ASSERT_EQ(f.repository.trends.count(), 2);
    EXPECT_EQ(f.repository.trendQueries.last().period, 10);
    f.repository.trends.answer(0, volumeTrend("OLD"));
    EXPECT_FALSE(f.notifier.state().trend);
    // The dropped answer must not end the loading state, because call 1 is still open.
    EXPECT_TRUE(f.notifier.state().isLoadingTrend);
    f.repository.trends.answer(1, volumeTrend("NEW"));
    EXPECT_EQ(f.notifier.state().trend->results.at(0).symbol, QStringLiteral("NEW"));
    // The trend is stored with the key of the query it answers, which tells whether it still fits
    // the current filters.
    EXPECT_EQ(f.notifier.state().trendQueryKey, f.notifier.state().query.cacheKey());

    // A live list still being fetched when a weekly filter change lands answers the old filters.
    f.notifier.setViewMode(VolumeViewMode::timeframe1W);
    startDetached(f.notifier.refreshToday());
    // In weekly mode this starts a scan and no live load, so no newer live answer is on its way.
    // The outdated one has to be dropped and the loading flag lowered all the same.
    f.notifier.setDirection(QStringLiteral("bearish"));
    f.repository.todays.answer(f.repository.todays.last(), volumeList({"STALE"}));
    EXPECT_FALSE(f.notifier.state().today);
    EXPECT_FALSE(f.notifier.state().isLoadingToday);
}

// Days are compared at +05:45, not in UTC or the device's zone. The first two cases separate the
// readings: one crosses midnight at the exchange within a single UTC day, the other crosses UTC
// midnight within a single exchange day.
TEST(VolumeScannerNotifier, NewDay_IsTheExchangesCalendarDay)
{
    struct Case {
        const char *when;
        QDateTime scannedAt; // UTC
        QDateTime now; // UTC
        bool clears;
    };
    const auto utc
        = [](int day, int hour, int minute) { return QDateTime(QDate(2025, 1, day), QTime(hour, minute), Qt::UTC); };
    const QList<Case> cases {
        // 23:59 and 00:01 at the exchange, both on 5 January in UTC.
        {"across Nepal midnight", utc(5, 18, 14), utc(5, 18, 16), true},
        // 05:44 and 05:46 on 6 January at the exchange, across UTC midnight.
        {"across UTC midnight only", utc(5, 23, 59), utc(6, 0, 1), false},
        {"same trading day", utc(5, 4, 0), utc(5, 9, 0), false},
        {"days later", utc(2, 9, 0), utc(5, 4, 0), true},
    };
    for (const Case &c : cases) {
        VolumeFixture f;
        // Set before holdBoth, because the answer to its scan stamps lastScanDay with the clock's
        // time.
        f.clock.setNow(c.scannedAt);
        f.holdBoth();
        startDetached(f.notifier.loadSnapshot(QStringLiteral("NABIL")));
        f.repository.snapshots.answer(0, volumeSnapshot("1D", 2.0));
        startDetached(f.notifier.ensureTrendLoaded());
        f.repository.trends.answer(0, volumeTrend("NICA"));

        f.clock.setNow(c.now);
        f.notifier.maybeRefreshForNewDay();
        // A new day clears both lists, the trend, the snapshots and the two loaded flags together;
        // otherwise nothing is touched. The check only clears, and loading again is left to a
        // later request.
        const auto &state = f.notifier.state();
        EXPECT_EQ(!state.response, c.clears) << c.when;
        EXPECT_EQ(!state.today, c.clears) << c.when;
        EXPECT_EQ(!state.trend, c.clears) << c.when;
        EXPECT_EQ(state.snapshotBySymbol.isEmpty(), c.clears) << c.when;
        EXPECT_EQ(state.hasApplied, !c.clears) << c.when;
        EXPECT_EQ(state.hasLoadedToday, !c.clears) << c.when;
        EXPECT_EQ(state.lastScanDay, c.scannedAt) << c.when << ": only a settled scan moves it";
        EXPECT_EQ(f.repository.scans.count(), 1) << c.when << ": nothing is reloaded";
        if (c.clears) {
            // lastScanDay still names the earlier day, so a second check finds a new day again and
            // must end in the same cleared state.
            f.notifier.maybeRefreshForNewDay();
            EXPECT_FALSE(state.hasApplied) << "the earlier day still counts until a new scan";
        }
    }

    // A live answer does not set lastScanDay. With no scan to compare against, the check has to
    // leave the live list alone even though the clock has moved two days.
    VolumeFixture never;
    never.clock.advance(std::chrono::hours(48));
    never.notifier.setViewMode(VolumeViewMode::live);
    startDetached(never.notifier.ensureTodayLoaded());
    never.repository.todays.answer(0, volumeList({"HBL"}));
    never.notifier.maybeRefreshForNewDay();
    EXPECT_TRUE(never.notifier.state().today) << "without a settled scan there is no day to compare";
}

TEST(VolumeScannerNotifier, SeriesStart_Is120DaysBackOnTheExchangesCalendar)
{
    VolumeFixture f;
    // 19:00 UTC on 5 January is already 6 January at the exchange.
    f.clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(19, 0), Qt::UTC));
    startDetached(f.notifier.loadSeries(QStringLiteral("nabil")));
    ASSERT_EQ(f.repository.seriesFrom.size(), 1);
    // Going back 120 days from 6 January 2025 gives 8 September 2024. Starting from the UTC date
    // would ask from 7 September, one day too early.
    EXPECT_EQ(f.repository.seriesFrom.at(0), QDate(2025, 1, 6).addDays(-120));
}

// A held reading is reused when its echoed timeframe and threshold match the query, so a reply
// that echoes nothing useful is asked for again on the next load.
TEST(VolumeScannerNotifier, Snapshot_FitsByWhatTheServerEchoed)
{
    VolumeFixture f;
    startDetached(f.notifier.loadSnapshot(QStringLiteral("NABIL")));
    f.repository.snapshots.answer(0, volumeSnapshot("", 2.0));
    startDetached(f.notifier.loadSnapshot(QStringLiteral("NABIL")));
    EXPECT_EQ(f.repository.snapshots.count(), 2) << "an empty echoed timeframe never fits";
    f.repository.snapshots.answer(1, volumeSnapshot("1D", 2.0));

    startDetached(f.notifier.loadSeries(QStringLiteral("NABIL")));
    f.repository.seriesCalls.answer(0, VolumeSeriesResponse {QStringLiteral("NABIL"), QStringLiteral("1D"), 20, {}});
    // The reading held echoes 2.0, so with 2.5 it no longer fits and snapshot call 2 goes out. The
    // series has no threshold to compare and is served from the cache.
    f.notifier.setThreshold(2.5); // live: the caches stay
    startDetached(f.notifier.loadSeries(QStringLiteral("NABIL")));
    startDetached(f.notifier.loadSnapshot(QStringLiteral("NABIL")));
    EXPECT_EQ(f.repository.seriesCalls.count(), 1) << "the threshold plays no part in a history";
    EXPECT_EQ(f.repository.snapshots.count(), 3);
    // A blank symbol starts no request, so the count stays at 3.
    startDetached(f.notifier.loadSnapshot(QStringLiteral("  ")));
    EXPECT_EQ(f.repository.snapshots.count(), 3);

    // The failed call also has to release the loading symbol, or the view would go on showing a
    // load that has ended. The older 2.0 reading stays in the cache.
    f.repository.snapshots.fail(2, VolumeScannerException(QStringLiteral("No reading.")));
    EXPECT_EQ(f.notifier.state().snapshotError, QStringLiteral("No reading."));
    EXPECT_FALSE(f.notifier.state().snapshotLoadingSymbol);
    EXPECT_EQ(f.notifier.state().snapshotBySymbol.size(), 1) << "a failure leaves the cache alone";
}

// hasLoadedToday says that an attempt has finished, not that a list is there. Code that needs rows
// has to check today as well.
TEST(VolumeScannerNotifier, LiveFailure_CountsAsLoaded)
{
    VolumeFixture f;
    startDetached(f.notifier.ensureTodayLoaded());
    f.repository.todays.fail(0, VolumeScannerException(QStringLiteral("Live list down.")));
    EXPECT_TRUE(f.notifier.state().hasLoadedToday);
    EXPECT_FALSE(f.notifier.state().today);
    EXPECT_EQ(f.notifier.state().todayError, QStringLiteral("Live list down."));
}

// The mode and the query's timeframe part ways here: the mode stays weekly while the query returns
// to its defaults, and the scan goes out with 1D. The scan is left open to show the state in
// between, with the old list gone and the default preset, active, in force.
TEST(VolumeScannerNotifier, Reset_KeepsTheModeAndScansTheResetTimeframe)
{
    VolumeFixture f;
    f.notifier.setViewMode(VolumeViewMode::timeframe1W);
    f.notifier.setThreshold(5);
    f.notifier.resetFilters();
    EXPECT_EQ(f.notifier.state().mode, VolumeViewMode::timeframe1W);
    EXPECT_EQ(f.repository.scanQueries.last(), VolumeScanQuery());
    EXPECT_EQ(f.notifier.state().activeQuickScan, VolumeQuickScan::active);
    EXPECT_TRUE(f.notifier.state().isScanning);
    EXPECT_FALSE(f.notifier.state().response);
}

} // namespace

// One holder is chosen first and then searched. If a settled scan is held, the live list is not
// consulted, and a symbol missing from the chosen list is looked up in the trend.
TEST(VolumeScannerNotifier, TrendStock_TakesTheHeldSpikeRow_SettledBeforeLive_ElseTheTrendRow)
{
    VolumeFixture f;
    // The closes 1210, 1100 and 1150 differ so that each tells which list and which row an answer
    // came from.
    VolumeScanResponse live = volumeList({"NABIL", "HBL"});
    live.results[0].close = 1210;
    VolumeScanResponse settled = volumeList({"NABIL", "NABIL"});
    settled.results[0].close = 1100;
    settled.results[1].close = 1150;
    startDetached(f.notifier.ensureTodayLoaded());
    f.repository.todays.answer(f.repository.todays.last(), live);
    // The lookup ignores case: "nabil" finds the row stored as NABIL.
    EXPECT_EQ(f.notifier.trendStock(QStringLiteral("nabil")).close, 1210) << "only the live list is held";
    EXPECT_EQ(f.notifier.trendStock(QStringLiteral("HBL")).symbol, QStringLiteral("HBL"));

    f.notifier.setViewMode(VolumeViewMode::timeframe1D);
    f.repository.scans.answer(f.repository.scans.last(), settled);
    EXPECT_EQ(f.notifier.trendStock(QStringLiteral("NABIL")).close, 1150) << "the settled answer, its later row";
    f.notifier.setViewMode(VolumeViewMode::live);
    EXPECT_EQ(f.notifier.trendStock(QStringLiteral("NABIL")).close, 1150) << "what is held decides, not the mode";
    // HBL is in the live list, but the settled scan is searched instead and lacks it. No trend is
    // held yet either, so the result has a ratio of 0.
    EXPECT_EQ(f.notifier.trendStock(QStringLiteral("HBL")).ratio, 0) << "the live list is not looked at then";

    startDetached(f.notifier.ensureTrendLoaded());
    VolumeTrendResponse trend;
    // The first cell has a direction but no ratio, so the stock has to take 4.2 and "bearish" from
    // the second.
    trend.results.append({QStringLiteral("SHIVM"), QStringLiteral("Shivam Cements"), {}, 1, 4.2,
        {{std::nullopt, std::nullopt, QStringLiteral("bullish")}, {std::nullopt, 4.2, QStringLiteral("bearish")}}});
    f.repository.trends.answer(f.repository.trends.last(), trend);

    const VolumeStockResult shivam = f.notifier.trendStock(QStringLiteral("SHIVM"));
    EXPECT_EQ(shivam.companyName, QStringLiteral("Shivam Cements"));
    EXPECT_EQ(shivam.ratio, 4.2);
    EXPECT_EQ(shivam.direction, QStringLiteral("bearish"));
    // A stock made from a trend row has no closing prices. Its change must come out as 0.0 and not
    // as a division by a previous close of 0.
    EXPECT_EQ(f.notifier.trendStockFor(QStringLiteral("SHIVM")).value(QStringLiteral("changePercent")), 0.0);
}

// The table depends on the trend's days as well as its rows: the same NICA row appears with one
// day and is held back without any.
TEST(VolumeScannerNotifier, TrendTable_HoldsTheRowsOnlyWhileTheTrendHasDays)
{
    for (const bool withDays : {true, false}) {
        VolumeFixture f;
        startDetached(f.notifier.ensureTrendLoaded());
        VolumeTrendResponse trend = volumeTrend("NICA");
        trend.results[0].cells = {{std::nullopt, 3.5, QStringLiteral("bullish")}};
        if (withDays)
            trend.days = {QDateTime(QDate(2025, 1, 3), QTime(0, 0), QTimeZone(20700))};
        f.repository.trends.answer(f.repository.trends.last(), trend);
        // Must stop the test on a wrong size, because first() below needs a row.
        ASSERT_EQ(f.notifier.trendTable()->size(), withDays ? 1 : 0) << withDays;
        if (withDays) {
            const VolumeTrendTableRow row = f.notifier.trendTable()->rows().first();
            EXPECT_EQ(row.symbol, QStringLiteral("NICA"));
            EXPECT_EQ(row.daysSeen, 2);
            // Cells reach the table as variant maps, so the ratio is read by its name and not
            // through a struct field.
            EXPECT_EQ(row.cells.first().toMap().value(QStringLiteral("ratio")), 3.5);
        }
        // The threshold is part of the query, so changing it empties the table at once, before a
        // new trend is loaded.
        f.notifier.setThreshold(3);
        EXPECT_EQ(f.notifier.trendTable()->size(), 0) << "a new query drops the trend";
    }
}
