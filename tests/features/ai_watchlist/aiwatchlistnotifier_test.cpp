/*
 * Drives the watchlist's state holder through loading, filtering, scanning and failing, with a
 * fake clock and a repository whose calls stay open until a test answers them. Loading the
 * discovery document supplies the default filters and starts a scan; later filter changes wait 280
 * ms and merge into one. Tests steer by call index: answering discovery 0 causes scan 0, and each
 * later scan takes the next number. Because answers can be given in any order, overtaken replies
 * and failures can be staged exactly.
 */
#include "features/ai_watchlist/aiwatchlistnotifier.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Hands out tasks that stay pending until the test answers or fails them by index. Each scan
// appends its query before the call is made, so queries[i] is what scans.answer(i, ...) replies
// to.
class HeldScreener : public AiWatchlistRepository {
public:
    QCoro::Task<WatchlistDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<WatchlistResponse> scan(WatchlistQuery query) override
    {
        queries.append(query);
        return scans.call();
    }

    test::HeldCalls<WatchlistDiscovery> discoveries;
    test::HeldCalls<WatchlistResponse> scans;
    QList<WatchlistQuery> queries;
};

// The default minimums, 30 and 800,000, differ on purpose from the built-in 20 and 500,000, so a
// test can tell which source a query took them from.
WatchlistDiscovery discovery(double minPrice = 30, double minTurnover = 800000)
{
    WatchlistDiscovery d;
    d.defaults
        = QJsonObject {{"preset", "swing"}, {"guard", true}, {"minPrice", minPrice}, {"minTurnover", minTurnover}};
    d.sectors = {{QStringLiteral("banking"), QStringLiteral("Commercial Banks")}};
    return d;
}

WatchlistResponse reply(const char *symbol)
{
    WatchlistResponse r;
    AiWatchlistRow row;
    row.symbol = QLatin1String(symbol);
    r.results = {row};
    r.meta.returned = 1;
    return r;
}

// The notifier is given the repository and the clock, so it is declared after them: members are
// built in order and destroyed in reverse, which keeps both alive for as long as it exists.
struct Started {
    HeldScreener repository;
    test::FakeClock clock;
    AiWatchlistNotifier notifier {repository, clock};

    // The discovery answered and the first scan answered with a row.
    void loaded()
    {
        // Events run first so that the load begun at construction can reach the repository.
        // Answering it starts scan 0 at once, without the clock moving, so that scan can be
        // answered on the next line.
        QCoreApplication::processEvents();
        repository.discoveries.answer(0, discovery());
        repository.scans.answer(0, reply("FIRST"));
    }
    int scansAsked() const { return int(repository.queries.size()); }
};

TEST(AiWatchlistNotifier, FirstLoad_ScansAtOnceWithTheDiscoveryDefaults)
{
    Started s;
    EXPECT_TRUE(s.notifier.isLoadingDiscovery());
    s.notifier.setPreset(WatchlistPreset::momentum); // while the document loads
    EXPECT_EQ(s.notifier.query().preset, WatchlistPreset::momentum) << "the control shows it at once";
    // One second is well past the 280 ms wait, so a scan scheduled by the preset change would have
    // shown up here.
    s.clock.advance(1s);
    EXPECT_EQ(s.scansAsked(), 0) << "no scan before the first load";
    QCoreApplication::processEvents();
    s.repository.discoveries.answer(0, discovery());
    ASSERT_EQ(s.scansAsked(), 1) << "no 280 ms wait for the first scan";
    EXPECT_EQ(s.repository.queries[0].preset, WatchlistPreset::swing) << "the defaults replace the whole query";
    EXPECT_EQ(s.repository.queries[0].minPrice, 30);
    EXPECT_TRUE(s.notifier.isScanning());
    s.repository.scans.answer(0, reply("FIRST"));
    EXPECT_FALSE(s.notifier.isScanning());
    EXPECT_TRUE(s.notifier.hasApplied());
    EXPECT_EQ(s.notifier.response()->results[0].symbol, u"FIRST");
}

TEST(AiWatchlistNotifier, Changes_ScanOnce280msAfterTheLast)
{
    Started s;
    s.loaded();
    s.notifier.setPreset(WatchlistPreset::swing);
    s.clock.advance(1s);
    EXPECT_EQ(s.scansAsked(), 1) << "the selected preset again starts nothing";

    // Ten changes 279 ms apart cover almost three seconds, yet no wait runs out. The one scan that
    // follows carries the last value, 10 * 10 = 100.
    for (int i = 1; i <= 10; ++i) {
        s.notifier.setLiquidity(10.0 * i, std::nullopt);
        s.clock.advance(279ms);
    }
    EXPECT_EQ(s.scansAsked(), 1) << "a drag keeps restarting the wait";
    s.clock.advance(1ms);
    ASSERT_EQ(s.scansAsked(), 2);
    EXPECT_EQ(s.repository.queries[1].minPrice, 100);

    // Unlike the preset, a repeated sector is not filtered out. Both calls fall into the same wait
    // and so cost one scan.
    s.notifier.setSector(QStringLiteral("banking"));
    s.notifier.setSector(QStringLiteral("banking"));
    s.clock.advance(280ms);
    ASSERT_EQ(s.scansAsked(), 3) << "the same sector again still scans, once";
    EXPECT_EQ(s.repository.queries[2].sector, QStringLiteral("banking"));
}

TEST(AiWatchlistNotifier, ASupersededScan_IsDropped_AndTheLatestDecidesTheFlags)
{
    Started s;
    s.loaded();
    // Scan 0 was the first load, so momentum is scan 1 and invest is scan 2. The first change must
    // pass its full wait, or the two would merge and nothing would be superseded.
    s.notifier.setPreset(WatchlistPreset::momentum);
    s.clock.advance(280ms);
    s.notifier.setPreset(WatchlistPreset::invest);
    s.clock.advance(280ms);
    ASSERT_EQ(s.scansAsked(), 3);
    s.repository.scans.answer(2, reply("LATEST"));
    // Scan 1 is still open at this point, but the flag follows the newest scan alone.
    EXPECT_FALSE(s.notifier.isScanning());
    s.repository.scans.answer(1, reply("OLDER"));
    EXPECT_EQ(s.notifier.response()->results[0].symbol, u"LATEST") << "the older answer is dropped";
    EXPECT_FALSE(s.notifier.isScanning());
}

TEST(AiWatchlistNotifier, AFailedScan_ClearsTheList_AndShowsItsSentence)
{
    Started s;
    s.loaded();
    s.notifier.setGuard(false);
    s.clock.advance(280ms);
    EXPECT_TRUE(s.notifier.response().has_value()) << "the old reply stays while the scan runs";
    s.repository.scans.fail(1, WatchlistException(QStringLiteral("not_found")));
    EXPECT_FALSE(s.notifier.response().has_value());
    EXPECT_EQ(s.notifier.scanError(), QStringLiteral("not_found"));
    // Calling scan() directly skips the wait. The task is kept and awaited below so that it has
    // finished before the notifier goes away.
    QCoro::Task<> retry = s.notifier.scan();
    EXPECT_EQ(s.notifier.scanError(), std::nullopt) << "a new scan clears the error";
    ASSERT_EQ(s.scansAsked(), 3);
    EXPECT_EQ(s.repository.queries[2], s.repository.queries[1]) << "the retry scans the same query";
    s.repository.scans.answer(2, reply("RETRIED"));
    test::waitFor(std::move(retry));
    EXPECT_EQ(s.notifier.response()->results[0].symbol, u"RETRIED");
}

TEST(AiWatchlistNotifier, ResetLiquidity_TurnsTheGuardOn_WithTheDefaults)
{
    // The two rounds cover both sources of defaults: the document's 35 and 900,000, and the
    // built-in 20 and 500,000 when the document could not be loaded.
    for (const bool withDiscovery : {true, false}) {
        SCOPED_TRACE(withDiscovery);
        Started s;
        QCoreApplication::processEvents();
        if (withDiscovery) {
            s.repository.discoveries.answer(0, discovery(35, 900000));
            s.repository.scans.answer(0, reply("FIRST"));
        } else {
            s.repository.discoveries.fail(0, WatchlistException(QStringLiteral("AI Watchlist is not available yet.")));
            EXPECT_EQ(s.notifier.discoveryError(), QStringLiteral("AI Watchlist is not available yet."));
        }
        s.notifier.setGuard(false);
        s.notifier.setLiquidity(100.0, 5000000.0);
        // Without a document there are no defaults to compare with, so the filters do not count as
        // changed even though the guard is off and the minimum price is 100.
        EXPECT_EQ(s.notifier.filtersChanged(), withDiscovery);
        s.notifier.resetLiquidity();
        EXPECT_TRUE(s.notifier.query().guard);
        EXPECT_EQ(s.notifier.query().minPrice, withDiscovery ? 35 : 20);
        EXPECT_EQ(s.notifier.query().minTurnover, withDiscovery ? 900000 : 500000);
        EXPECT_FALSE(s.notifier.filtersChanged());
        // With a document, the guard change, the new minimums and the reset share one wait, giving
        // the first scan plus one. Without it no scan has run yet, so the changes start none.
        s.clock.advance(280ms);
        EXPECT_EQ(s.scansAsked(), withDiscovery ? 2 : 0) << "one scan, and only once one has run";
    }
}

TEST(AiWatchlistNotifier, Refresh_KeepsPresetSectorAndGuard_TakesTheNewMinimums)
{
    Started s;
    s.loaded();
    s.notifier.setPreset(WatchlistPreset::momentum);
    s.notifier.setSector(QStringLiteral("banking"));
    s.notifier.setGuard(false);
    s.notifier.setLiquidity(100.0, std::nullopt);
    s.clock.advance(280ms);
    s.repository.scans.answer(1, reply("MOMENTUM"));

    // A reload scans as soon as its document arrives, so scan 2 exists without the clock being
    // advanced. The 25 and 600,000 of the new document replace the 100 set by hand.
    QCoro::Task<> refresh = s.notifier.loadDiscovery();
    s.repository.discoveries.answer(1, discovery(25, 600000));
    ASSERT_EQ(s.scansAsked(), 3);
    // This refers into the list of queries, so it has to be read before another scan appends to
    // it.
    const WatchlistQuery &q = s.repository.queries[2];
    EXPECT_EQ(q.preset, WatchlistPreset::momentum);
    EXPECT_EQ(q.sector, QStringLiteral("banking"));
    EXPECT_FALSE(q.guard);
    EXPECT_EQ(q.minPrice, 25);
    EXPECT_EQ(q.minTurnover, 600000);
    s.repository.scans.answer(2, reply("AGAIN"));
    test::waitFor(std::move(refresh));

    // A failed reload records its error and starts no scan, leaving the earlier document and rows
    // in place.
    QCoro::Task<> failing = s.notifier.loadDiscovery();
    s.repository.discoveries.fail(2, WatchlistException(QStringLiteral("offline")));
    test::waitFor(std::move(failing));
    EXPECT_EQ(s.notifier.discoveryError(), QStringLiteral("offline"));
    EXPECT_TRUE(s.notifier.hasDiscovery()) << "the old document stays";
    EXPECT_EQ(s.notifier.response()->results[0].symbol, u"AGAIN") << "and so does the list";
}

TEST(AiWatchlistNotifier, ADestroyedNotifier_DropsLateAnswers_AndItsPendingTimer)
{
    HeldScreener repository;
    test::FakeClock clock;
    {
        // The inner scope ends the notifier while the repository and clock live on, so what it
        // leaves behind can be checked afterwards.
        AiWatchlistNotifier notifier(repository, clock);
        QCoreApplication::processEvents();
        repository.discoveries.answer(0, discovery());
        repository.scans.answer(0, reply("FIRST"));
        notifier.setGuard(false);
        EXPECT_EQ(clock.pendingTimers(), 1);
    }
    EXPECT_EQ(clock.pendingTimers(), 0);
    clock.advance(1s);
    // The first load's scan is still the only one, although the clock has passed the time the
    // guard change was waiting for.
    EXPECT_EQ(repository.queries.size(), 1);
}

} // namespace
