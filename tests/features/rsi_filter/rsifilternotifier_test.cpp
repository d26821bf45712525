/*
 * Drives the RSI filter notifier with a fake clock and a repository whose calls stay open until a
 * test answers or fails them by index, so replies can come late, out of order or after the
 * notifier is gone. Advancing the clock by 0 ms sends the discovery request; its answer starts the
 * first scan, and that scan's answer leads to the live summary request. Many filter changes then
 * wait for scanPause, so a test has to advance the clock before it looks for the new scan. Indices
 * count a repository's calls from 0, so after started() the next scan and the next summary have
 * index 1.
 */
#include "core/errors/appexception.h"
#include "fakeclock.h"
#include "features/chart/rsiscan.h"
#include "features/rsi_filter/rsifilternotifier.h"
#include "heldcalls.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The repository with every call held until the test answers it.
class HeldRsiCalls : public RsiFilterRepository {
public:
    QCoro::Task<RsiScanResponse> scan(RsiScanQuery query) override
    {
        // Recorded before the call is held, so queries[i] is the question that scans.answer(i,
        // ...) replies to.
        queries.append(query);
        return scans.call();
    }
    QCoro::Task<RsiDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<std::optional<RsiLiveSummary>> fetchLiveSummary(int period, QString timeframe) override
    {
        // One text such as "9:daily" lets a test compare period and timeframe together.
        summaryAsks.append(QString::number(period) + u':' + timeframe);
        return summaries.call();
    }
    QCoro::Task<RsiSeriesResponse> fetchSeries(
        QString symbol, int period, QString timeframe, std::optional<QDateTime> from) override
    {
        // The symbol is stored as it arrives: NABIL recorded for an asked " nabil " shows that the
        // notifier trimmed and upper-cased it before the call.
        seriesAsks.append(symbol + u':' + QString::number(period) + u':' + timeframe);
        seriesFrom.append(from);
        return series.call();
    }

    test::HeldCalls<RsiScanResponse> scans;
    test::HeldCalls<RsiDiscovery> discoveries;
    test::HeldCalls<std::optional<RsiLiveSummary>> summaries;
    test::HeldCalls<RsiSeriesResponse> series;
    QList<RsiScanQuery> queries;
    QStringList summaryAsks;
    QStringList seriesAsks;
    QList<std::optional<QDateTime>> seriesFrom;
};

RsiZone zone(const char *key)
{
    // With a key alone the zone gets its built-in bounds, for example 30 to 49.999 for
    // bearish_zone. The whyZone checks in the wording test depend on them.
    return RsiZone::fromJson({{QStringLiteral("key"), QLatin1String(key)}});
}

// Offers period 14 and daily, which the first query already uses, so a plain start leaves the
// query as it is. bearish_zone stands third, so a test that gets it as the fallback also shows
// that the fallback is not simply the first zone.
RsiDiscovery discovery()
{
    RsiDiscovery d;
    d.periods = {9, 14, 21};
    d.timeframes = {QStringLiteral("daily"), QStringLiteral("weekly")};
    d.zones = {zone("overbought"), zone("bullish_zone"), zone("bearish_zone"), zone("oversold")};
    d.crossings = {{QStringLiteral("into_oversold"), QString()}, {QStringLiteral("out_of_oversold"), QString()}};
    d.sectors = {{QStringLiteral("hydro"), QStringLiteral("Hydro Power")}};
    return d;
}

// The rows differ in their symbol alone, so a test tells by the symbols which reply is on show.
RsiScanResponse reply(QStringList symbols)
{
    RsiScanResponse r;
    r.live = true;
    for (const QString &symbol : symbols) {
        RsiStockResult row;
        row.symbol = symbol;
        row.rsi = 25;
        r.results.append(row);
    }
    return r;
}

// Reads the row model and not the stored response, so a test checks what a view would draw, order
// included.
QStringList shown(RsiFilterNotifier &notifier)
{
    QStringList symbols;
    for (const RsiStockResult &row : notifier.rows()->rows())
        symbols.append(row.symbol);
    return symbols;
}

// A notifier whose discovery and first scan have been answered.
class RsiFilterNotifierTest : public ::testing::Test {
protected:
    // The advance has to come first: the discovery is asked for from the clock, and until then
    // there is no call 0 to answer.
    void startWith(RsiDiscovery d = discovery())
    {
        clock.advance(0ms);
        repository.discoveries.answer(0, std::move(d));
    }
    // Leaves no call waiting: discovery 0, scan 0 and summary 0 are answered and NABIL is the one
    // row on show.
    void started()
    {
        startWith();
        repository.scans.answer(0, reply({QStringLiteral("NABIL")}));
        repository.summaries.answer(0, RsiLiveSummary {});
    }

    test::FakeClock clock;
    HeldRsiCalls repository;
    // Declared last because it is built from the clock and the repository; members are destroyed
    // in reverse order, so both outlive it.
    RsiFilterNotifier notifier {repository, clock};
};

TEST_F(RsiFilterNotifierTest, Start_LoadsTheDiscovery_FitsTheQuery_ThenScansVisiblyAndLoadsTheSummary)
{
    EXPECT_TRUE(notifier.state().isLoadingDiscovery);
    EXPECT_EQ(repository.discoveries.count(), 0) << "loaded right after creation, not inside it";
    RsiDiscovery d = discovery();
    // The first query's 14 is missing here and the timeframes below are empty, so both fitting
    // rules run in one start.
    d.periods = {9, 21};
    d.timeframes.clear();
    startWith(d);
    ASSERT_EQ(repository.queries.size(), 1);
    EXPECT_EQ(repository.queries[0].period, 9) << "a period the server does not offer becomes its first";
    EXPECT_EQ(repository.queries[0].timeframe, QStringLiteral("daily")) << "no timeframes keep daily";
    EXPECT_TRUE(notifier.state().isScanning);
    EXPECT_TRUE(notifier.loading());
    repository.scans.answer(0, reply({QStringLiteral("NABIL"), QStringLiteral("HBL")}));
    EXPECT_FALSE(notifier.state().isScanning);
    EXPECT_EQ(shown(notifier), (QStringList {QStringLiteral("NABIL"), QStringLiteral("HBL")}));
    // The fake clock has not moved since the reply, so the times can be compared exactly.
    EXPECT_EQ(notifier.state().lastUpdated, clock.now());
    EXPECT_EQ(repository.summaryAsks, QStringList {QStringLiteral("9:daily")});
}

TEST_F(RsiFilterNotifierTest, StaleAnswers_NeverReplaceANewerQuestionsAnswer)
{
    started();
    // A changed zone: the answer to the old zone comes too late.
    auto refreshing = notifier.scanVisibly();
    notifier.setZone(QStringLiteral("overbought"));
    clock.advance(RsiFilterNotifier::scanPause);
    // Scan 0 is the start, scan 1 the refresh for the old zone and scan 2 the one for overbought.
    // Scan 2 is answered first, so OLD arrives after UNL and has to lose.
    ASSERT_EQ(repository.scans.count(), 3);
    repository.scans.answer(2, reply({QStringLiteral("UNL")}));
    repository.scans.answer(1, reply({QStringLiteral("OLD")}));
    EXPECT_EQ(shown(notifier), QStringList {QStringLiteral("UNL")});
    EXPECT_FALSE(notifier.state().isScanning);

    // Away and back again: the question is equal, but its older answer still loses.
    notifier.setZone(QStringLiteral("oversold"));
    clock.advance(RsiFilterNotifier::scanPause);
    auto again = notifier.scanVisibly();
    // The pause sent scan 3 and the explicit call scan 4, both for oversold. Comparing the queries
    // could not tell their answers apart, so the order of asking has to decide.
    ASSERT_EQ(repository.scans.count(), 5);
    repository.scans.answer(4, reply({QStringLiteral("NEWER")}));
    repository.scans.answer(3, reply({QStringLiteral("OLDER")}));
    EXPECT_EQ(shown(notifier), QStringList {QStringLiteral("NEWER")});
}

TEST_F(RsiFilterNotifierTest, ReplyToAChangedQuery_IsDropped_EvenWithNoNewerScanYet)
{
    started();
    auto scanning = notifier.scanVisibly();
    notifier.setSector(QStringLiteral("hydro")); // the scan waits for the pause
    // Scan 1 was asked before the sector was set. Its rows cover all sectors and no longer fit the
    // query, although no later scan exists that could outrank it.
    repository.scans.answer(1, reply({QStringLiteral("ALLSECTORS")}));
    EXPECT_EQ(shown(notifier), QStringList {QStringLiteral("NABIL")});
    // A dropped reply still ends its scan; otherwise the spinner would stay on with nothing
    // running.
    EXPECT_FALSE(notifier.state().isScanning);
}

// Another zone's answer lays the rows out afresh, so a view starts at its
// first match; a live scan of the same query is diffed.
TEST_F(RsiFilterNotifierTest, ANewFilterResetsTheRows_ALiveScanDoesNot)
{
    started();
    // Connected after the start, so the resets of the first fill are not counted.
    QSignalSpy resets(notifier.rows(), &QAbstractItemModel::modelReset);
    notifier.setZone(QStringLiteral("overbought"));
    clock.advance(RsiFilterNotifier::scanPause);
    ASSERT_EQ(repository.scans.count(), 2);
    // NABIL is in the old and the new list. It could have been kept by a diff, yet the changed
    // zone calls for one full reset.
    repository.scans.answer(1, reply({QStringLiteral("HBL"), QStringLiteral("NABIL")}));
    EXPECT_EQ(resets.count(), 1);
    auto quiet = notifier.scanQuietly();
    // The query is the same as before, so HBL has to leave by a row change that the reset signal
    // does not report.
    repository.scans.answer(2, reply({QStringLiteral("NABIL")}));
    EXPECT_EQ(shown(notifier), QStringList {QStringLiteral("NABIL")});
    EXPECT_EQ(resets.count(), 1) << "a live scan is no new list";
}

TEST_F(RsiFilterNotifierTest, ABurstOfChanges_ScansOnceForTheLast_AfterThePause)
{
    started();
    notifier.setZone(QStringLiteral("overbought"));
    clock.advance(100ms);
    notifier.setZone(QStringLiteral("bullish_zone"));
    clock.advance(100ms);
    notifier.setSort(RsiSort::rsiDesc);
    // The changes came at 0, 100 and 200 ms, and the clock now stands 1 ms short of a full pause
    // after the last one. A pause counted from the first change would have ended by now, so this
    // shows that each change starts it anew.
    clock.advance(RsiFilterNotifier::scanPause - 1ms);
    EXPECT_EQ(repository.scans.count(), 1);
    clock.advance(1ms);
    ASSERT_EQ(repository.scans.count(), 2);
    // The query is read when the pause ends, so one request carries the last zone and the later
    // sort together.
    EXPECT_EQ(repository.queries[1].zoneKey, QStringLiteral("bullish_zone"));
    EXPECT_EQ(repository.queries[1].sort, RsiSort::rsiDesc);
}

TEST_F(RsiFilterNotifierTest, SilentScans_ShowNoSpinnerNoError_AndKeepTheRowsOnFailure)
{
    started();
    auto quiet = notifier.scanQuietly();
    EXPECT_FALSE(notifier.state().isScanning);
    EXPECT_FALSE(notifier.loading());
    // The quiet and the visible scan below get the same failure, so the different outcome comes
    // from the way of asking alone.
    repository.scans.fail(1, RsiFilterException(AppExceptionKind::server, QStringLiteral("Down.")));
    EXPECT_EQ(shown(notifier), QStringList {QStringLiteral("NABIL")});
    EXPECT_FALSE(notifier.state().scanError);

    auto visible = notifier.scanVisibly();
    repository.scans.fail(2, RsiFilterException(AppExceptionKind::server, QStringLiteral("Down.")));
    EXPECT_TRUE(shown(notifier).isEmpty()) << "a visible failure clears the reply";
    EXPECT_EQ(notifier.state().scanError, QStringLiteral("Down."));
    EXPECT_EQ(notifier.error(), QStringLiteral("Down."));
}

TEST_F(RsiFilterNotifierTest, StagedSetters_ChangeTheQueryWithoutScanning)
{
    started();
    // The cases run in order on one notifier and keep what earlier ones staged. "range off"
    // switches off the range that the first case turned on, and "period" stands last so that the
    // summary check after the loop finds 21. A new case has to fit into this chain.
    const struct {
        const char *name;
        std::function<void()> change;
        std::function<bool(const RsiScanQuery &)> holds;
    } cases[] = {
        {"range", [&] { notifier.setRange(25, 80); },
            [](const RsiScanQuery &q) { return q.useCustomRange && q.min == 25 && q.max == 80; }},
        {"divergence", [&] { notifier.setDivergence(QStringLiteral("bullish_divergence")); },
            [](const RsiScanQuery &q) { return q.divergenceKey == QStringLiteral("bullish_divergence"); }},
        {"volume 0 clears", [&] { notifier.setMinVolume(0); }, [](const RsiScanQuery &q) { return !q.minVolume; }},
        {"volume", [&] { notifier.setMinVolume(10000); }, [](const RsiScanQuery &q) { return q.minVolume == 10000.0; }},
        {"stale", [&] { notifier.setIncludeStale(true); }, [](const RsiScanQuery &q) { return q.includeStale; }},
        {"range off", [&] { notifier.setCustomRangeEnabled(false); },
            [](const RsiScanQuery &q) { return !q.useCustomRange && q.zoneKey; }},
        {"period", [&] { notifier.setPeriod(21); }, [](const RsiScanQuery &q) { return q.period == 21; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Gives a paused scan time to go out, so a setter that wrongly started one would show in
        // the count.
        clock.advance(1s);
        EXPECT_TRUE(c.holds(notifier.state().query));
        EXPECT_EQ(repository.scans.count(), 1) << "staged only";
    }
    EXPECT_EQ(repository.summaryAsks.last(), QStringLiteral("21:daily")) << "a new period reloads the live counts";
    const int asked = repository.summaryAsks.size();
    // The size is compared and not the last entry, because a repeated request would also end in
    // "21:daily".
    notifier.setPeriod(21);
    EXPECT_EQ(repository.summaryAsks.size(), asked) << "the same period changes nothing";
}

TEST_F(RsiFilterNotifierTest, Crossings_ClearTheZone_AndClearingThemBringsTheFallbackZone)
{
    started();
    // Zone and crossing exclude each other in the query, so setting one has to clear the other.
    notifier.setCrossing(QStringLiteral("into_oversold"));
    EXPECT_EQ(notifier.state().query.crossingKey, QStringLiteral("into_oversold"));
    EXPECT_FALSE(notifier.state().query.zoneKey);
    notifier.setCrossing(QString());
    EXPECT_FALSE(notifier.state().query.crossingKey);
    // The fallback comes back, not the oversold zone that the query held before the crossing was
    // set.
    EXPECT_EQ(notifier.state().query.zoneKey, QStringLiteral("bearish_zone"));

    notifier.setCrossing(QStringLiteral("into_oversold"));
    // Turning the range on and off again does not bring the crossing back: the query ends on the
    // fallback zone, just as after clearing the crossing.
    notifier.setCustomRangeEnabled(true);
    notifier.setCustomRangeEnabled(false);
    EXPECT_FALSE(notifier.state().query.crossingKey);
    EXPECT_EQ(notifier.state().query.zoneKey, QStringLiteral("bearish_zone"));
}

TEST_F(RsiFilterNotifierTest, LiveAndSettled_ScanAtOnce)
{
    started();
    auto daily = notifier.setTimeframeExplicit(QStringLiteral("daily"));
    // The timeframe was daily before, so the change from live to settled is what asks for this
    // scan.
    ASSERT_EQ(repository.scans.count(), 2) << "live to daily scans even on the same key";
    EXPECT_FALSE(repository.queries[1].isLive);
    repository.scans.answer(1, reply({QStringLiteral("HBL")}));
    auto again = notifier.setTimeframeExplicit(QStringLiteral("daily"));
    EXPECT_EQ(repository.scans.count(), 2) << "already settled on daily";
    auto live = notifier.setLive();
    ASSERT_EQ(repository.scans.count(), 3);
    EXPECT_TRUE(repository.queries[2].isLive);
    repository.scans.answer(2, reply({QStringLiteral("NABIL")}));
    // Summary 0 was answered in started(), so the one waiting belongs to the live scan, and the
    // settled scan in between asked for none.
    EXPECT_EQ(repository.summaries.waiting(), 1) << "live mode loads the counts";
}

TEST_F(RsiFilterNotifierTest, Relax_DropsTheNarrowestFilterFirst)
{
    started();
    notifier.setSector(QStringLiteral("hydro"));
    notifier.setCrossing(QStringLiteral("into_oversold"));
    notifier.setDivergence(QStringLiteral("bullish_divergence"));
    clock.advance(1s);
    // Takes the scans of the setup out of the sum, so the numbers below count the relax steps
    // alone.
    const int before = repository.scans.count();
    // With all three filters set, the crossing goes first, then the divergence, then the sector,
    // one for each call.
    notifier.relaxNarrowestFilter();
    EXPECT_FALSE(notifier.state().query.crossingKey);
    EXPECT_TRUE(notifier.state().query.divergenceKey);
    clock.advance(RsiFilterNotifier::scanPause);
    EXPECT_EQ(repository.scans.count(), before + 1) << "the crossing's own pause scans";
    // Changing the divergence is staged and starts no pause, so this step has to send its scan
    // itself.
    notifier.relaxNarrowestFilter();
    EXPECT_FALSE(notifier.state().query.divergenceKey);
    EXPECT_EQ(repository.scans.count(), before + 2) << "then at once";
    // Dropping the sector scans at once and also starts the sector's pause, so this one step makes
    // two requests: before + 3 now and before + 4 when the pause ends.
    notifier.relaxNarrowestFilter();
    EXPECT_FALSE(notifier.state().query.sectorSlug);
    EXPECT_EQ(repository.scans.count(), before + 3);
    clock.advance(RsiFilterNotifier::scanPause);
    EXPECT_EQ(repository.scans.count(), before + 4) << "and the sector's pause once more";
}

TEST_F(RsiFilterNotifierTest, Reset_KeepsLiveAndTheDiscovery_AndEmptiesTheResults)
{
    started();
    notifier.setRange(10, 20);
    notifier.setPeriod(21);
    // Period 21 goes back to 14 and the range 10 to 20 gives way to the oversold zone, while the
    // live mode stays on.
    notifier.resetFilters();
    const RsiScanQuery &q = notifier.state().query;
    EXPECT_TRUE(q.isLive);
    EXPECT_EQ(q.period, 14);
    EXPECT_EQ(q.zoneKey, QStringLiteral("oversold"));
    EXPECT_FALSE(q.useCustomRange);
    // The old rows answered the old query, so the response, the applied mark and the row model
    // have to empty together.
    EXPECT_FALSE(notifier.state().response);
    EXPECT_FALSE(notifier.state().hasApplied);
    EXPECT_TRUE(notifier.state().discovery);
    EXPECT_TRUE(shown(notifier).isEmpty());
}

TEST_F(RsiFilterNotifierTest, Series_LoadsOncePerKey_AndAFailureIsTriedAgain)
{
    started();
    // Spaces alone trim to an empty symbol, for which no request is made.
    notifier.loadSeries(QStringLiteral("  "));
    EXPECT_EQ(repository.series.count(), 0);
    notifier.loadSeries(QStringLiteral(" nabil "));
    // Both spellings give the key NABIL:14:daily. The first load is still open, so the second call
    // joins it and asks nothing.
    notifier.loadSeries(QStringLiteral("NABIL"));
    EXPECT_EQ(repository.seriesAsks, QStringList {QStringLiteral("NABIL:14:daily")});
    ASSERT_TRUE(repository.seriesFrom.at(0));
    // The history starts 120 days before the clock's now.
    EXPECT_EQ(*repository.seriesFrom.at(0), clock.now().addDays(-120));
    EXPECT_TRUE(notifier.isSeriesLoading(QStringLiteral("nabil")));
    // Asked while NABIL is still open, which makes it series call 1; the two loads then end one
    // after the other, one well and one badly.
    notifier.loadSeries(QStringLiteral("HBL"));
    repository.series.answer(0, RsiSeriesResponse {QStringLiteral("NABIL"), {}});
    repository.series.fail(1, RsiFilterException(AppExceptionKind::notFound, QStringLiteral("No history.")));
    EXPECT_TRUE(notifier.state().seriesBySymbol.contains(QStringLiteral("NABIL:14:daily")))
        << "side by side loads each keep their answer";
    EXPECT_EQ(notifier.state().seriesError, QStringLiteral("No history."));
    notifier.loadSeries(QStringLiteral("HBL"));
    EXPECT_EQ(repository.series.count(), 3) << "a failure is asked again";
    // Asking again clears the old error at once, before the new answer is there.
    EXPECT_FALSE(notifier.state().seriesError);
    notifier.setPeriod(21);
    // The period is part of the key, so the series loaded for 14 does not serve 21 and a new
    // request goes out.
    notifier.loadSeries(QStringLiteral("NABIL"));
    EXPECT_EQ(repository.seriesAsks.last(), QStringLiteral("NABIL:21:daily"));
}

TEST_F(RsiFilterNotifierTest, DiscoveryFailure_KeepsTheQuery_AndAReplyAfterTheNotifierIsGoneIsDropped)
{
    clock.advance(0ms);
    repository.discoveries.fail(0, RsiFilterException(AppExceptionKind::server, QStringLiteral("Not yet.")));
    EXPECT_EQ(notifier.state().discoveryError, QStringLiteral("Not yet."));
    EXPECT_FALSE(notifier.state().isLoadingDiscovery);
    EXPECT_EQ(notifier.error(), QStringLiteral("Not yet."));
    // Without a discovery the query cannot be fitted, so no first scan follows.
    EXPECT_EQ(repository.scans.count(), 0);

    // A repository of its own keeps the counts apart from those of the fixture's notifier.
    HeldRsiCalls other;
    auto gone = std::make_unique<RsiFilterNotifier>(other, clock);
    clock.advance(0ms);
    // The discovery is still open here. Its answer below resumes the waiting work after the
    // notifier is destroyed, and the scan count of 0 shows that the work stops there.
    gone.reset();
    other.discoveries.answer(0, discovery());
    EXPECT_EQ(other.scans.count(), 0);
}

// Leaving the page while its first scan runs: the scan's end touches
// nothing of the notifier (it used to go on to the live counts from freed
// memory and crash).
TEST_F(RsiFilterNotifierTest, ANotifierGoneWhileItsFirstScanRuns_AsksNothingMoreWhenTheScanEnds)
{
    HeldRsiCalls other;
    auto gone = std::make_unique<RsiFilterNotifier>(other, clock);
    clock.advance(0ms);
    other.discoveries.answer(0, discovery());
    ASSERT_EQ(other.scans.count(), 1);
    gone.reset();
    other.scans.answer(0, reply({QStringLiteral("NABIL")}));
    // In started() the same answer leads on to a summary request; here none may follow.
    EXPECT_TRUE(other.summaryAsks.isEmpty());
}

TEST_F(RsiFilterNotifierTest, Wording_ForTheResultsAndTheEmptyCard)
{
    started();
    EXPECT_EQ(notifier.resultTitle(1), QStringLiteral("1 oversold stock"));
    notifier.setCrossing(QStringLiteral("out_of_oversold"));
    EXPECT_EQ(notifier.resultTitle(12), QStringLiteral("12 stocks crossed back above 30"));
    EXPECT_EQ(notifier.emptyCopy().value("title"), QStringLiteral("Nothing has crossed yet"));
    EXPECT_EQ(notifier.deskRelaxLabel(), QStringLiteral("All stocks"));
    notifier.setCrossing(QVariant());
    // The discovery has no sector with this slug, so the texts speak of "this sector" where they
    // have no name to use.
    notifier.setSector(QStringLiteral("unknown"));
    EXPECT_EQ(notifier.emptyCopy().value("title"), QStringLiteral("Nothing in this sector"));
    EXPECT_EQ(notifier.emptyCopy().value("body"), QStringLiteral("No stock in this sector matches right now."));
    notifier.setRange(20, 40);
    EXPECT_EQ(notifier.advancedLine(), QStringLiteral("RSI 14 · daily · range 20–40"));
    // The gauge stands at the middle of the range: (20 + 40) / 2 = 30.
    EXPECT_EQ(notifier.gauge().value("value"), 30.0);
    EXPECT_EQ(notifier.gauge().value("label"), QStringLiteral("RSI 20-40"));
    // Between the built-in bearish zone's end and the bullish zone's start.
    EXPECT_EQ(notifier.whyZone(49.9995).value("title"), QStringLiteral("Weak"));
    // 49.9995 is above the bearish end of 49.999 and below 50, so it falls between the two zones
    // and gets the general word; 50.0 is inside the bullish zone.
    EXPECT_EQ(notifier.whyZone(50.0).value("title"), QStringLiteral("Bullish zone"));
    // The new lower bound 80 is above the upper bound 40 set before, so the upper one is raised to
    // 80 and the range does not turn around.
    notifier.setRangeFrom(80);
    EXPECT_EQ(notifier.state().query.max, 80);
    // An empty upper bound means the end of the scale.
    notifier.setRangeTo(QVariant());
    EXPECT_EQ(notifier.state().query.max, 100);
}

} // namespace
