/*
 * Drives the notifier through whole loading cycles with a fake clock and a repository whose
 * replies wait until the test answers or fails them. Construction asks for the discovery, its
 * answer starts the first scan, and an accepted live reply asks for the summary. Setters stage the
 * query and scanTask sends it, so the tests can change the query between a call and its reply and
 * see which late replies count. Calls of each kind are numbered from 0 in the order made, and an
 * answer takes effect before the next expectation runs.
 */
#include "features/bollinger_scanner/bollingernotifier.h"

#include "fakeclock.h"
#include "heldcalls.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The repository with every reply held: the test answers each call.
class HeldBollinger : public BollingerScannerRepository {
public:
    // The query is noted before the call is held, so a test can inspect what was asked while the
    // reply is still outstanding.
    QCoro::Task<BollingerScanResponse> scan(BollingerScanQuery query) override
    {
        scanned.append(query);
        return scans.call();
    }
    QCoro::Task<BollingerDiscovery> fetchDiscovery() override { return discoveries.call(); }
    // The arguments are not recorded; for the summary the tests look at how many calls were made
    // or are waiting.
    QCoro::Task<std::optional<BollingerLiveSummary>> fetchLiveSummary(QString, int, double) override
    {
        return summaries.call();
    }
    QCoro::Task<BollingerSymbolSnapshot> fetchSymbol(QString symbol, QString, int, double, double) override
    {
        snapshotSymbols.append(symbol);
        return snapshots.call();
    }
    QCoro::Task<BollingerSeriesResponse> fetchSeries(QString symbol, QString, int, double, QDateTime from) override
    {
        seriesSymbols.append(symbol);
        seriesFrom = from;
        return series.call();
    }

    // Each kind of call has its own queue and numbering, so a scan's index does not shift when a
    // snapshot is requested.
    test::HeldCalls<BollingerScanResponse> scans;
    test::HeldCalls<BollingerDiscovery> discoveries;
    test::HeldCalls<std::optional<BollingerLiveSummary>> summaries;
    test::HeldCalls<BollingerSymbolSnapshot> snapshots;
    test::HeldCalls<BollingerSeriesResponse> series;
    QList<BollingerScanQuery> scanned;
    QStringList snapshotSymbols;
    QStringList seriesSymbols;
    QDateTime seriesFrom;
};

BollingerStockResult bollRow(const char *symbol, double percentB, double width = 0.1)
{
    BollingerStockResult row;
    row.symbol = QString::fromLatin1(symbol);
    row.percentB = percentB;
    row.width = width;
    return row;
}

// The echoed signal stays breakout unless a test passes another, even when the notifier scanned
// for something else.
BollingerScanResponse bollReply(QList<BollingerStockResult> rows, const char *signal = "breakout")
{
    BollingerScanResponse response;
    response.signal = QString::fromLatin1(signal);
    response.results = std::move(rows);
    return response;
}

// Reads the accepted response without a check, so call it when there is one.
QStringList bollSymbols(const BollingerScannerNotifier &notifier)
{
    QStringList symbols;
    for (const BollingerStockResult &row : notifier.response()->results)
        symbols.append(row.symbol);
    return symbols;
}

const BollingerScannerException bollDown(QStringLiteral("Bollinger scanner could not load right now (500)."));

// A notifier whose discovery (the built-in one) and first scan have answered.
struct OpenedScanner {
    // 05:00 UTC is 10:45 in Nepal, well away from midnight there, so tests that leave the clock
    // alone stay on one Nepal day.
    test::FakeClock clock {QDateTime(QDate(2025, 1, 5), QTime(5, 0), Qt::UTC)};
    HeldBollinger held;
    // Declared after the repository and the clock it uses, so it is built last and destroyed
    // first.
    BollingerScannerNotifier notifier {held, clock};

    // The order of the answers matters: scan 0 exists once the discovery is answered, and summary
    // 0 once that scan is accepted. Afterwards no call is waiting, the shown row is NABIL, and the
    // next scan has index 1.
    OpenedScanner()
    {
        held.discoveries.answer(0, BollingerDiscovery());
        held.scans.answer(0, bollReply({bollRow("NABIL", 1.2)}));
        held.summaries.answer(0, std::nullopt);
    }
};

TEST(BollingerScannerNotifier, FirstOpening_FitsTheQueryToTheDiscovery_ThenScansVisibly)
{
    test::FakeClock clock;
    HeldBollinger held;
    BollingerScannerNotifier notifier(held, clock);
    EXPECT_TRUE(notifier.isLoadingDiscovery());
    EXPECT_FALSE(notifier.hasApplied());
    EXPECT_EQ(held.scans.count(), 0) << "no scan before the discovery";

    // The offer leaves out the default query's timeframe 1D, proximity 1.0 and signal breakout, so
    // all three have to be moved to something offered: the first timeframe, the offer's own
    // default proximity and the one signal.
    BollingerDiscovery offered;
    offered.timeframes = {QStringLiteral("1W"), QStringLiteral("1M")};
    offered.proximity.allowed = {0.5, 2.0};
    offered.proximity.defaultValue = 2.0;
    offered.signalOptions = {{QStringLiteral("squeeze"), {}, {}}};
    held.discoveries.answer(0, offered);
    EXPECT_FALSE(notifier.isLoadingDiscovery());
    ASSERT_EQ(held.scanned.size(), 1);
    EXPECT_EQ(held.scanned[0].timeframe, QStringLiteral("1W"));
    EXPECT_EQ(held.scanned[0].proximity, 2.0);
    EXPECT_EQ(held.scanned[0].signalKey, QStringLiteral("squeeze"));
    EXPECT_TRUE(held.scanned[0].isLive);
    EXPECT_TRUE(notifier.isScanning()) << "the first scan is one the user waits for";
    EXPECT_EQ(notifier.discoveryDocument()->sectors.size(), 13) << "the merge fills the empty sectors";
}

TEST(BollingerScannerNotifier, FailedDiscovery_LeavesTheBuiltInOne_AndStillScans)
{
    test::FakeClock clock;
    HeldBollinger held;
    BollingerScannerNotifier notifier(held, clock);
    // The error stays readable while the scan goes ahead: the built-in discovery offers everything
    // the default query uses, so that query is sent unchanged.
    held.discoveries.fail(0, BollingerScannerException(QStringLiteral("Bollinger scanner list is not available yet.")));
    EXPECT_EQ(notifier.discoveryError(), QStringLiteral("Bollinger scanner list is not available yet."));
    EXPECT_EQ(notifier.discoveryDocument(), BollingerDiscovery::fallback());
    ASSERT_EQ(held.scanned.size(), 1);
    EXPECT_EQ(held.scanned[0], BollingerScanQuery());
}

TEST(BollingerScannerNotifier, AcceptedReply_IsSortedBySignal_AndLoadsTheLiveSummary)
{
    struct Case {
        const char *signal;
        QStringList order;
    };
    // The rows used below have %B of -0.2, 1.3 and 0.4 for A, B and C, and widths of 0.05, 0.09
    // and 0.01. Breakout and bullish put the highest %B first, oversold and bearish the lowest,
    // squeeze the narrowest band, and cross keeps the reply's order.
    const Case cases[] = {
        {"breakout", {"B", "C", "A"}},
        {"bullish", {"B", "C", "A"}},
        {"oversold", {"A", "C", "B"}},
        {"bearish", {"A", "C", "B"}},
        {"squeeze", {"C", "A", "B"}},
        {"cross", {"A", "B", "C"}},
    };
    for (const Case &c : cases) {
        OpenedScanner opened;
        opened.notifier.setSignal(QString::fromLatin1(c.signal));
        auto scanning = opened.notifier.scanTask(false);
        // The reply echoes breakout in every case, yet the orders differ, so the sort follows the
        // signal that was asked for and not the echo.
        opened.held.scans.answer(opened.held.scans.last(),
            bollReply({bollRow("A", -0.2, 0.05), bollRow("B", 1.3, 0.09), bollRow("C", 0.4, 0.01)}));
        EXPECT_EQ(bollSymbols(opened.notifier), c.order) << c.signal;
        EXPECT_EQ(opened.notifier.rows()->rows().size(), 3);
        // The opening's own summary was answered already, so the one waiting belongs to this scan.
        EXPECT_EQ(opened.held.summaries.waiting(), 1) << "a live scan asks for the live counts";
    }
}

TEST(BollingerScannerNotifier, StaleReplies_AnOlderScanNeverReplacesANewerOne)
{
    OpenedScanner opened;
    auto &held = opened.held;
    // Both scans ask the same query, so comparing queries cannot tell them apart; the order in
    // which they were started has to decide. The first is visible and the second silent.
    auto first = opened.notifier.scanTask(false);
    auto second = opened.notifier.scanTask(true);
    const int older = held.scans.last() - 1;
    held.scans.answer(held.scans.last(), bollReply({bollRow("NEWER", 1.5)}));
    held.scans.answer(older, bollReply({bollRow("OLDER", 1.4)}));
    EXPECT_EQ(bollSymbols(opened.notifier), QStringList {QStringLiteral("NEWER")})
        << "the older scan's late answer is dropped";
    // The busy state the visible scan raised must end too, although its own reply was dropped.
    EXPECT_FALSE(opened.notifier.isScanning());
}

TEST(BollingerScannerNotifier, StaleReplies_DroppedWhenTheQueryChanged_ButNotForTheHoldAlone)
{
    OpenedScanner opened;
    auto &held = opened.held;
    auto changed = opened.notifier.scanTask(false);
    // The signal changes while the breakout scan is under way, so its reply no longer fits what is
    // chosen. The earlier row stays, and the scan still counts as finished.
    opened.notifier.setSignal(QStringLiteral("squeeze"));
    held.scans.answer(held.scans.last(), bollReply({bollRow("LATE", 1.5)}));
    EXPECT_EQ(bollSymbols(opened.notifier), QStringList {QStringLiteral("NABIL")});
    EXPECT_FALSE(opened.notifier.isScanning());

    // A hold applies to a settled scan of a signal that counts streaks, so both are set up before
    // the scan is sent. The hold of 3 then changes while it is under way, and since equality
    // leaves the hold out, the reply is accepted.
    opened.notifier.setTimeframeSettled(QStringLiteral("1D"));
    opened.notifier.setSignal(QStringLiteral("breakout"));
    auto holding = opened.notifier.scanTask(false);
    opened.notifier.setMinHoldDays(3);
    held.scans.answer(held.scans.last(), bollReply({bollRow("HELD", 1.5)}));
    EXPECT_EQ(bollSymbols(opened.notifier), QStringList {QStringLiteral("HELD")});
}

// Another query's answer lays the rows out afresh, so a view starts at its
// first row, even when it shares stocks with the last; a new scan of the same
// query (the quiet live one) is diffed.
TEST(BollingerScannerNotifier, ANewQueryResetsTheRows_ARescanOfTheSameQueryDoesNot)
{
    OpenedScanner opened;
    auto &held = opened.held;
    // Attached after the opening, so the reset that laid out the first reply is not counted.
    QSignalSpy resets(opened.notifier.rows(), &QAbstractItemModel::modelReset);
    opened.notifier.setSector(QStringLiteral("Hydro Power"));
    auto scanned = opened.notifier.scanTask(false);
    // NABIL is in the old list and the new one, so a reset here cannot be put down to the lists
    // having nothing in common.
    held.scans.answer(held.scans.last(), bollReply({bollRow("UPPER", 1.5), bollRow("NABIL", 1.2)}));
    EXPECT_EQ(resets.count(), 1);
    auto quiet = opened.notifier.scanTask(true);
    // The same stocks with a new %B for one of them: a diff keeps the rows in place, and with them
    // a view's scroll position.
    held.scans.answer(held.scans.last(), bollReply({bollRow("UPPER", 1.6), bollRow("NABIL", 1.2)}));
    EXPECT_EQ(opened.notifier.rows()->size(), 2);
    EXPECT_EQ(resets.count(), 1) << "a rescan is no new list";
}

TEST(BollingerScannerNotifier, SilentScanFailure_KeepsTheReply_AVisibleOneClearsIt)
{
    OpenedScanner opened;
    auto &held = opened.held;
    // A silent scan does not show as busy, and its failure is swallowed: the rows on screen stay
    // and no error appears.
    auto quiet = opened.notifier.scanTask(true);
    EXPECT_FALSE(opened.notifier.isScanning());
    held.scans.fail(held.scans.last(), bollDown);
    EXPECT_TRUE(opened.notifier.hasResponse());
    EXPECT_EQ(opened.notifier.scanError(), QString());

    // The user is waiting for this one, so its failure replaces the rows with the repository's
    // message.
    auto visible = opened.notifier.scanTask(false);
    EXPECT_TRUE(opened.notifier.isScanning());
    held.scans.fail(held.scans.last(), bollDown);
    EXPECT_FALSE(opened.notifier.hasResponse());
    EXPECT_EQ(opened.notifier.rows()->rows().size(), 0);
    EXPECT_EQ(opened.notifier.scanError(), bollDown.message());
    EXPECT_FALSE(opened.notifier.isScanning());
}

TEST(BollingerScannerNotifier, Setters_StageTheQueryWithoutScanning)
{
    OpenedScanner opened;
    auto &notifier = opened.notifier;
    // Taken after the opening scan, so the comparison further down proves that staging the changes
    // sent nothing.
    const int scans = opened.held.scans.count();

    // Choosing a settled timeframe also leaves live mode and sets the sort to newest. The empty
    // crossing is stored as none, not as an empty text.
    notifier.setTimeframeSettled(QStringLiteral("1W"));
    notifier.setMinHoldDays(3);
    notifier.setCrossing(QString());
    notifier.setSector(QStringLiteral("Finance"));
    EXPECT_FALSE(notifier.query().isLive);
    EXPECT_EQ(notifier.query().timeframe, QStringLiteral("1W"));
    EXPECT_EQ(notifier.query().sort, QStringLiteral("newest"));
    EXPECT_EQ(notifier.query().crossingKey, std::nullopt);
    EXPECT_EQ(notifier.liveSummary(), std::nullopt);

    // The hold follows the signal: it survives a move from breakout to oversold and is cleared by
    // bullish, which has no streaks.
    notifier.setSignal(QStringLiteral("oversold"));
    EXPECT_EQ(notifier.query().minHoldDays, 3) << "oversold counts its hold";
    notifier.setSignal(QStringLiteral("bullish"));
    EXPECT_EQ(notifier.query().minHoldDays, std::nullopt);

    // Going live clears the hold and the sort that belong to settled scans, but keeps the weekly
    // timeframe.
    notifier.setMinHoldDays(2);
    notifier.setLive();
    EXPECT_TRUE(notifier.query().isLive);
    EXPECT_EQ(notifier.query().sort, std::nullopt);
    EXPECT_EQ(notifier.query().minHoldDays, std::nullopt);
    EXPECT_EQ(notifier.query().timeframe, QStringLiteral("1W"));
    EXPECT_EQ(opened.held.summaries.waiting(), 1) << "going live asks for the counts";

    notifier.setCustomBand(14, 2.5);
    notifier.setProximity(2);
    EXPECT_FALSE(notifier.isStandardBand());
    notifier.setStandardBand();
    EXPECT_TRUE(notifier.isStandardBand());
    EXPECT_EQ(opened.held.scans.count(), scans) << "no setter scans";

    // Stages changes that were not scanned, then resets. The query returns to its defaults, and
    // the first scan's reply and its applied state go as well, which leaves the screen as if
    // nothing had been scanned.
    notifier.setTimeframeSettled(QStringLiteral("1W"));
    notifier.setSector(QStringLiteral("Hydro Power"));
    notifier.resetFilters();
    EXPECT_EQ(notifier.query(), BollingerScanQuery());
    EXPECT_FALSE(notifier.hasApplied());
    EXPECT_FALSE(notifier.hasResponse());
}

TEST(BollingerScannerNotifier, Readings_AreFetchedOncePerSymbolAndBand_UntilTheNextScan)
{
    OpenedScanner opened;
    auto &held = opened.held;
    auto &notifier = opened.notifier;
    BollingerSymbolSnapshot snapshot;
    snapshot.symbol = QStringLiteral("NABIL");
    snapshot.timeframe = QStringLiteral("1D");

    // The symbol is trimmed and put in capitals before it is used, so " nabil " and "NABIL" share
    // one cached reading.
    auto first = notifier.loadSnapshotTask(QStringLiteral(" nabil "));
    EXPECT_EQ(notifier.snapshotLoadingSymbol(), QStringLiteral("NABIL"));
    held.snapshots.answer(0, snapshot);
    EXPECT_EQ(notifier.snapshotLoadingSymbol(), QString());
    auto again = notifier.loadSnapshotTask(QStringLiteral("NABIL"));
    EXPECT_EQ(held.snapshots.count(), 1) << "the cached reading fits";
    // The cached reading was made for a proximity of 1, so at 2 it no longer fits and a second
    // call goes out.
    notifier.setProximity(2);
    auto nearer = notifier.loadSnapshotTask(QStringLiteral("NABIL"));
    EXPECT_EQ(held.snapshots.count(), 2) << "a reading depends on the proximity";

    BollingerSeriesResponse history;
    history.timeframe = QStringLiteral("1D");
    auto series = notifier.loadSeriesTask(QStringLiteral("NABIL"));
    // The history reaches 180 days back from the injected clock, which is why it can be compared
    // exactly.
    EXPECT_EQ(held.seriesFrom, opened.clock.now().addDays(-180));
    held.series.answer(0, history);
    notifier.setProximity(3);
    auto seriesAgain = notifier.loadSeriesTask(QStringLiteral("NABIL"));
    EXPECT_EQ(held.series.count(), 1) << "a history does not depend on the proximity";

    // Even a silent scan empties both caches once its reply is accepted. The next load therefore
    // calls the repository again instead of finding the history it had.
    auto scan = notifier.scanTask(true);
    held.scans.answer(held.scans.last(), bollReply({bollRow("NABIL", 1.2)}));
    EXPECT_TRUE(notifier.snapshotBySymbol().isEmpty());
    EXPECT_TRUE(notifier.seriesBySymbol().isEmpty());

    auto failing = notifier.loadSeriesTask(QStringLiteral("NABIL"));
    held.series.fail(held.series.last(),
        BollingerScannerException(QStringLiteral("Bollinger history is not available for this stock.")));
    EXPECT_EQ(notifier.seriesError(), QStringLiteral("Bollinger history is not available for this stock."));
    // A failed load has to clear the loading symbol as well, or the stock would look busy from
    // then on.
    EXPECT_EQ(notifier.seriesLoadingSymbol(), QString());
}

TEST(BollingerScannerNotifier, Readings_AnOlderAnswerForASymbolNeverReplacesANewerOne)
{
    OpenedScanner opened;
    auto &held = opened.held;
    BollingerSymbolSnapshot older;
    // The two readings differ in proximity, like the two requests below, and in close, which is
    // the value that reveals which of them was kept.
    older.timeframe = QStringLiteral("1D");
    older.proximity = 1.0;
    older.close = 1;
    BollingerSymbolSnapshot newer = older;
    newer.proximity = 2.0;
    newer.close = 2;

    auto first = opened.notifier.loadSnapshotTask(QStringLiteral("NABIL"));
    opened.notifier.setProximity(2);
    auto second = opened.notifier.loadSnapshotTask(QStringLiteral("NABIL"));
    // Answered in reverse: index 1 is the request made at proximity 2 and index 0 the earlier one.
    // The late answer must not overwrite the reading for the same symbol.
    held.snapshots.answer(1, newer);
    held.snapshots.answer(0, older);
    EXPECT_EQ(opened.notifier.snapshotBySymbol().value(QStringLiteral("NABIL")).close, 2.0);
}

TEST(BollingerScannerNotifier, NewDay_IsTheNepalDay)
{
    struct Case {
        const char *name;
        QDateTime scanned;
        QDateTime now;
        bool refreshes;
    };
    const auto utc
        = [](int day, int hour, int minute) { return QDateTime(QDate(2025, 1, day), QTime(hour, minute), Qt::UTC); };
    // Nepal is 5 hours 45 minutes ahead of UTC, so its midnight falls at 18:15 UTC. In the second
    // case 18:00 and 18:20 are 23:45 and 00:05 there, a new day. In the third, 18:30 and 00:10 UTC
    // are 00:15 and 05:55 of the same Nepal day, so a check on the UTC date would refresh wrongly.
    const Case cases[] = {
        {"the same day", utc(5, 4, 0), utc(5, 9, 0), false},
        {"past Nepal midnight, the same UTC day", utc(5, 18, 0), utc(5, 18, 20), true},
        {"past UTC midnight, the same Nepal day", utc(5, 18, 30), utc(6, 0, 10), false},
        {"a later day", utc(5, 4, 0), utc(6, 4, 0), true},
    };
    for (const Case &c : cases) {
        // The clock stands at the scan time while the first reply is accepted and is moved
        // afterwards, so the notifier compares two different moments.
        test::FakeClock clock(c.scanned);
        HeldBollinger held;
        BollingerScannerNotifier notifier(held, clock);
        held.discoveries.answer(0, BollingerDiscovery());
        held.scans.answer(0, bollReply({bollRow("NABIL", 1.2)}));
        clock.setNow(c.now);
        notifier.maybeRefreshForNewDay();
        // On a new day yesterday's reply is dropped at once and a visible scan starts. That second
        // scan is left unanswered, so there is no response and the notifier is busy.
        EXPECT_EQ(held.scans.count(), c.refreshes ? 2 : 1) << c.name;
        EXPECT_EQ(notifier.hasResponse(), !c.refreshes) << c.name;
        EXPECT_EQ(notifier.isScanning(), c.refreshes) << c.name;
    }
}

TEST(BollingerScannerNotifier, LiveFlag_IsToldOnlyWhenItSwitches)
{
    OpenedScanner opened;
    // Both spies start after the opening, so its own signals do not count.
    QSignalSpy live(&opened.notifier, &BollingerScannerNotifier::liveChanged);
    QSignalSpy discovery(&opened.notifier, &BollingerScannerNotifier::discoveryChanged);
    auto scanning = opened.notifier.scanTask(true);
    opened.held.scans.answer(opened.held.scans.last(), bollReply({bollRow("NABIL", 1.3)}));
    opened.notifier.setSignal(QStringLiteral("squeeze"));
    EXPECT_EQ(live.count(), 0) << "a scan or a signal leaves the live refresh alone";
    // The first call leaves live mode and is reported; the second moves between two settled
    // timeframes and is not. The reset returns to live, which makes two.
    opened.notifier.setTimeframeSettled(QStringLiteral("1W"));
    opened.notifier.setTimeframeSettled(QStringLiteral("1M"));
    EXPECT_EQ(live.count(), 1);
    opened.notifier.resetFilters();
    EXPECT_EQ(live.count(), 2);
    EXPECT_EQ(discovery.count(), 0) << "the discovery stays the same document";
}

TEST(BollingerScannerNotifier, ReplyAfterTheNotifierIsGone_IsDropped)
{
    test::FakeClock clock;
    HeldBollinger held;
    // Held by pointer so that it can be destroyed before the repository, with its first scan still
    // waiting for a reply.
    auto notifier = std::make_unique<BollingerScannerNotifier>(held, clock);
    held.discoveries.answer(0, BollingerDiscovery());
    notifier.reset();
    // The reply arrives with its notifier gone, and the waiting code must not go on to use it. An
    // accepted live scan would have asked for the summary, so zero calls shows that it stopped.
    held.scans.answer(0, bollReply({bollRow("NABIL", 1.2)}));
    EXPECT_EQ(held.summaries.count(), 0);
}

} // namespace

TEST(BollingerScannerNotifier, PullAfterAnAppliedScan_AsksForOneScanInSight_AndWaitsForIt)
{
    OpenedScanner opened;
    auto &held = opened.held;
    auto &notifier = opened.notifier;
    ASSERT_TRUE(notifier.hasApplied());
    ASSERT_EQ(held.scans.count(), 1);

    // The pull fetches the discovery again, which is call 1 since the opening used call 0. The
    // scan follows from that answer, and the pull must not add another of its own.
    notifier.refresh();
    held.discoveries.answer(1, BollingerDiscovery());
    EXPECT_EQ(held.scans.count(), 2) << "the discovery's own scan";
    EXPECT_TRUE(notifier.isScanning()) << "the pulled scan shows";
    EXPECT_TRUE(notifier.loading()) << "the pull waits for it";
    // Scan 1 is the pulled one, scan 0 being the opening's. Loading ends with its answer and not
    // with the discovery's, so the pull indicator stays until new rows are in.
    held.scans.answer(1, bollReply({bollRow("NICA", 1.1)}));
    EXPECT_EQ(held.scans.count(), 2) << "no second scan of the same query";
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(bollSymbols(notifier), QStringList {QStringLiteral("NICA")});
}
