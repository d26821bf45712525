/*
 * Drives a MarketScannerNotifier against a repository whose replies are held back and a clock
 * moved by hand, so a load can be stopped and looked at halfway. The notifier first asks for the
 * discovery document; its answer starts the first scan, and filter changes, explicit scans and
 * detail loads follow. Held calls are answered by index, counted from zero for each sort of call,
 * so the order in which a test starts calls decides which number it must answer. Covered are the
 * pause before a rescan, late and failed answers, signals, resets, destruction and the derived
 * texts.
 */
#include "features/market_scanner/marketscannernotifier.h"

#include "fakeclock.h"
#include "heldcalls.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>

#include "marketscannertesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The repository with every reply held: the test answers each one.
class HeldScanner : public MarketScannerRepository {
public:
    // Each override notes its argument before it hands out the held call, so entry n of the list
    // belongs to call n of the matching HeldCalls.
    QCoro::Task<MarketScannerDiscovery> fetchDiscovery(MarketScannerKind kind) override
    {
        discoveryKinds.append(kind);
        return discoveries.call();
    }
    QCoro::Task<MarketScannerResponse> scan(MarketScannerKind, MarketScannerQuery query) override
    {
        queries.append(query);
        return scans.call();
    }
    QCoro::Task<MarketSymbolDetail> fetchSymbol(MarketScannerKind, QString symbol, MarketScannerQuery) override
    {
        symbols.append(symbol);
        return details.call();
    }

    // Calls may be answered or failed out of order, which is how a test lets an older scan finish
    // after a newer one.
    test::HeldCalls<MarketScannerDiscovery> discoveries;
    test::HeldCalls<MarketScannerResponse> scans;
    test::HeldCalls<MarketSymbolDetail> details;
    QList<MarketScannerKind> discoveryKinds;
    QList<MarketScannerQuery> queries;
    QStringList symbols;
};

// The reply carries no meta block, so a text that quotes a total has only the two rows to count.
const MarketScannerResponse twoRows
    = test::scanResponse(R"({"results":[{"symbol":"NABIL","ltp":500},{"symbol":"HBL","ltp":200}]})");
const MarketScannerResponse oneRow = test::scanResponse(R"({"results":[{"symbol":"NICA","ltp":300}]})");

// A notifier of one kind whose first discovery load has gone out.
class NotifierOverHeldCalls : public ::testing::Test {
protected:
    // Runs the event loop once after construction, because the first discovery call is expected to
    // be out by the time this returns.
    void open(MarketScannerKind kind)
    {
        notifier = std::make_unique<MarketScannerNotifier>(kind, repository, clock);
        QCoreApplication::processEvents();
    }
    // Opened, with its discovery document and first scan answered.
    void openScanned(MarketScannerKind kind, const char *discovery = "{}")
    {
        // The order matters: the scan that is answered last here does not exist until the
        // discovery document has been answered. It takes scan index 0, so the first scan a test
        // starts afterwards has index 1.
        open(kind);
        repository.discoveries.answer(0, test::scanDiscovery(discovery));
        repository.scans.answer(0, twoRows);
    }
    // Reads the symbols in row order, so a comparison checks the order of the rows as well as
    // their content.
    QStringList shownSymbols() const
    {
        QStringList symbols;
        for (const MarketScanItem &item : notifier->rows()->rows())
            symbols << item.symbol;
        return symbols;
    }

    // Members are destroyed in reverse order, so the notifier goes before the repository and the
    // clock it was built with. Keep it declared last.
    HeldScanner repository;
    test::FakeClock clock;
    std::unique_ptr<MarketScannerNotifier> notifier;
};

TEST_F(NotifierOverHeldCalls, FirstOpening_LoadsTheDocument_ThenScansWithItsDefaults)
{
    open(MarketScannerKind::pivot);
    EXPECT_TRUE(notifier->state().isLoadingDiscovery);
    EXPECT_EQ(repository.discoveryKinds, QList<MarketScannerKind> {MarketScannerKind::pivot});
    EXPECT_EQ(repository.scans.count(), 0);

    // The document offers 1W first, yet the query must come out with 1M: the first timeframe in
    // the list is not simply taken.
    repository.discoveries.answer(0, test::scanDiscovery(R"({"timeframes":["1W","1M"]})"));
    EXPECT_FALSE(notifier->state().isLoadingDiscovery);
    ASSERT_EQ(repository.scans.count(), 1) << "the first scan follows the document by itself";
    EXPECT_EQ(repository.queries.at(0).timeframe, "1M");
    EXPECT_TRUE(notifier->hasApplied());
    EXPECT_TRUE(notifier->scanning());

    repository.scans.answer(0, twoRows);
    EXPECT_FALSE(notifier->scanning());
    EXPECT_EQ(shownSymbols(), (QStringList {"NABIL", "HBL"}));
}

TEST_F(NotifierOverHeldCalls, ABurstOfFilterChanges_ScansOnce_ThePauseAfterTheLast)
{
    openScanned(MarketScannerKind::capitalization);
    // The changes fall at 0, 200 and 400 ms. A pause counted from the first one would end at 320
    // ms, before the third change; counted from the last it ends at 720 ms, which is the 319 ms
    // and the final 1 ms below.
    notifier->setSort(QStringLiteral("listedShares"));
    clock.advance(200ms);
    notifier->setSort(QStringLiteral("marketCap"));
    clock.advance(200ms);
    notifier->setDirection(QStringLiteral("asc"));
    clock.advance(319ms);
    EXPECT_EQ(repository.scans.count(), 1) << "still within the pause after the last change";
    clock.advance(1ms);
    ASSERT_EQ(repository.scans.count(), 2);
    EXPECT_EQ(repository.queries.last().sort, "marketCap");
    EXPECT_EQ(repository.queries.last().direction, "asc");
    // A long wait shows that the two earlier changes left no pause of their own running.
    clock.advance(5s);
    EXPECT_EQ(repository.scans.count(), 2);
}

TEST_F(NotifierOverHeldCalls, FilterChanges_BeforeAnyScanOrAfterAReset_ScanNothing)
{
    open(MarketScannerKind::fibonacci);
    // The document is still held here, so no scan has been applied and the change must not start a
    // pause.
    notifier->setSwingSize(QStringLiteral("min20"));
    clock.advance(1s);
    EXPECT_EQ(repository.scans.count(), 0) << "nothing applied yet";

    repository.discoveries.answer(0, test::scanDiscovery("{}"));
    repository.scans.answer(0, twoRows);
    // Dropping the applied state is what silences the later changes: the count stays at the one
    // scan that followed the document.
    notifier->resetFilters();
    EXPECT_FALSE(notifier->hasApplied());
    EXPECT_FALSE(notifier->hasResponse());
    notifier->setSort(QStringLiteral("name"));
    notifier->toggleLevel(0.618);
    clock.advance(1s);
    EXPECT_EQ(repository.scans.count(), 1);
}

// One command, the query it must leave behind, and whether it leads to a scan without being asked.
// A setting marked false waits for an explicit scan.
struct CommandCase {
    const char *name;
    MarketScannerKind kind;
    std::function<void(MarketScannerNotifier &)> command;
    std::function<bool(const MarketScannerQuery &)> changed;
    bool scans;
};

// Settings such as the method or the strength alter the query but wait, while filters rescan after
// the pause. A command that changes nothing must not rescan either: switching off the only tier,
// "high", leaves the list as it was and no scan goes out.
TEST_F(NotifierOverHeldCalls, Commands_ChangeTheirField_AndOnlyTheFiltersRescan)
{
    const CommandCase cases[] = {
        {"setProximity", MarketScannerKind::pivot, [](auto &n) { n.setProximity(0.02); },
            [](const auto &q) { return q.proximity == 0.02; }, false},
        {"setMethod", MarketScannerKind::pivot, [](auto &n) { n.setMethod(QStringLiteral("FIB")); },
            [](const auto &q) { return q.method == "FIB"; }, false},
        {"setTimeframe", MarketScannerKind::pivot, [](auto &n) { n.setTimeframe(QStringLiteral("1D")); },
            [](const auto &q) { return q.timeframe == "1D"; }, false},
        {"setStrength", MarketScannerKind::supportResistance, [](auto &n) { n.setStrength(5); },
            [](const auto &q) { return q.strength == 5; }, false},
        {"setMinTouches", MarketScannerKind::supportResistance, [](auto &n) { n.setMinTouches(4); },
            [](const auto &q) { return q.minTouches == 4; }, false},
        {"setSignal", MarketScannerKind::pivot, [](auto &n) { n.setSignal(QStringLiteral("breakout")); },
            [](const auto &q) { return q.signal == "breakout"; }, true},
        {"setPivotLevel", MarketScannerKind::pivot, [](auto &n) { n.setPivotLevel(QStringLiteral("r1")); },
            [](const auto &q) { return q.pivotLevel == "r1"; }, true},
        {"setSector none", MarketScannerKind::capitalization,
            [](auto &n) { n.setSector(QVariant::fromValue(nullptr)); }, [](const auto &q) { return !q.sector; }, true},
        {"setType", MarketScannerKind::supportResistance, [](auto &n) { n.setType(QStringLiteral("support")); },
            [](const auto &q) { return q.type == "support"; }, true},
        {"setNearBand", MarketScannerKind::supportResistance, [](auto &n) { n.setNearBand(0, 8); },
            [](const auto &q) { return q.nearMinPct == 0 && q.nearMaxPct == 8; }, true},
        {"setDate", MarketScannerKind::fibonacci, [](auto &n) { n.setDate(QStringLiteral("2025-01-09")); },
            [](const auto &q) { return q.date == QDate(2025, 1, 9); }, true},
        {"setMode empties the levels", MarketScannerKind::fibonacci,
            [](auto &n) {
                // A level is switched on first, so that the empty list afterwards can only come
                // from the change of mode.
                n.toggleLevel(0.618);
                n.setMode(QStringLiteral("extension"));
            },
            [](const auto &q) { return q.mode == "extension" && q.levels.isEmpty(); }, true},
        {"toggleTier adds at the end", MarketScannerKind::capitalization,
            [](auto &n) {
                // The query starts with "high" alone. Adding "low" and then "mid" gives high, low,
                // mid, which is the order of the toggles and not an order by size.
                n.toggleTier(QStringLiteral("low"));
                n.toggleTier(QStringLiteral("mid"));
            },
            [](const auto &q) {
                return q.tiers == QStringList {"high", "low", "mid"};
            },
            true},
        {"toggleTier keeps the last tier", MarketScannerKind::capitalization,
            [](auto &n) { n.toggleTier(QStringLiteral("high")); },
            [](const auto &q) { return q.tiers == QStringList {"high"}; }, false},
    };
    for (const CommandCase &c : cases) {
        // Each case gets its own repository, clock and notifier, so neither the query nor the call
        // count carries over from the case before.
        HeldScanner held;
        test::FakeClock caseClock;
        MarketScannerNotifier scanner(c.kind, held, caseClock);
        QCoreApplication::processEvents();
        held.discoveries.answer(0, test::scanDiscovery("{}"));
        // The first scan is answered before the command runs, because filters rescan only once
        // something has been applied.
        held.scans.answer(0, twoRows);
        c.command(scanner);
        // Checked before the clock moves: the query changes at once and only the scan waits for
        // the pause.
        EXPECT_TRUE(c.changed(scanner.state().query)) << c.name;
        // One second is well past the 320 ms pause, so a scan that is due has gone out; the count
        // includes the opening scan.
        caseClock.advance(1s);
        EXPECT_EQ(held.scans.count(), c.scans ? 2 : 1) << c.name;
    }
}

TEST_F(NotifierOverHeldCalls, SetLive_ScansAtOnceOnlyWhenItChanges)
{
    open(MarketScannerKind::pivot);
    // Live is off from the start, so this is no change and sends nothing.
    notifier->setLive(false);
    EXPECT_EQ(repository.scans.count(), 0);
    // The clock is not moved, so this scan skips the pause, and it also goes out while the
    // discovery document is still held.
    notifier->setLive(true);
    ASSERT_EQ(repository.scans.count(), 1) << "even before anything was applied";
    EXPECT_TRUE(repository.queries.at(0).isLive);
    notifier->setLive(true);
    EXPECT_EQ(repository.scans.count(), 1);
}

TEST_F(NotifierOverHeldCalls, ASupersededScansLateAnswer_IsDropped)
{
    openScanned(MarketScannerKind::pivot);
    auto first = notifier->scan();
    auto second = notifier->scan();
    // The opening scan has index 0, so the two started here are 1 and 2.
    ASSERT_EQ(repository.scans.count(), 3);
    // The newest scan is answered first. That alone ends the scanning state, although call 1 is
    // still open.
    repository.scans.answer(2, oneRow);
    EXPECT_FALSE(notifier->scanning());
    repository.scans.answer(1, twoRows);
    EXPECT_EQ(shownSymbols(), QStringList {"NICA"}) << "the older scan's answer must not replace the newer one";

    auto third = notifier->scan();
    auto fourth = notifier->scan();
    // Call 3 was superseded by call 4, so its failure must neither show a sentence nor end the
    // scanning state.
    repository.scans.fail(3, MarketScannerException(QStringLiteral("Pivot Points could not load right now (502).")));
    EXPECT_TRUE(notifier->scanning()) << "the newest scan still runs";
    EXPECT_EQ(notifier->scanError(), "");
    repository.scans.answer(4, twoRows);
    EXPECT_EQ(shownSymbols(), (QStringList {"NABIL", "HBL"}));
}

TEST_F(NotifierOverHeldCalls, ANewOrderGoesInWhole_WhileTheSameRowsUpdateInPlace)
{
    openScanned(MarketScannerKind::pivot);
    // The spies are attached after the first rows are in, so filling the list for the first time
    // is not counted.
    QSignalSpy moved(notifier->rows(), &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(notifier->rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(notifier->rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(notifier->rows(), &QAbstractItemModel::modelReset);

    auto reordered = notifier->scan();
    repository.scans.answer(
        1, test::scanResponse(R"({"results":[{"symbol":"HBL","ltp":201},{"symbol":"NABIL","ltp":501}]})"));
    EXPECT_EQ(shownSymbols(), (QStringList {"HBL", "NABIL"}));
    EXPECT_EQ(moved.count(), 0) << "a table redraws on every move: a new order is one change, not a move per row";
    EXPECT_EQ(removed.count(), 0) << "nor an emptied list refilled";
    EXPECT_EQ(reset.count(), 1);

    // The reset spy is not cleared, so the count of 1 checked below is still the one from the
    // reorder.
    removed.clear();
    changed.clear();
    auto updated = notifier->scan();
    repository.scans.answer(
        2, test::scanResponse(R"({"results":[{"symbol":"HBL","ltp":202},{"symbol":"NABIL","ltp":502}]})"));
    EXPECT_EQ(removed.count(), 0) << "the same rows in the same order keep their places";
    // Both rows have a new price, yet one signal covers the two.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_DOUBLE_EQ(notifier->rows()->rows().at(0).ltp, 202);
}

TEST_F(NotifierOverHeldCalls, EachChangeIsAnnouncedByItsOwnSignal)
{
    openScanned(MarketScannerKind::pivot);
    // Attached after the opening, so the document and the first scan are not counted.
    QSignalSpy discovery(notifier.get(), &MarketScannerNotifier::discoveryChanged);
    QSignalSpy query(notifier.get(), &MarketScannerNotifier::queryChanged);
    QSignalSpy response(notifier.get(), &MarketScannerNotifier::responseChanged);
    QSignalSpy state(notifier.get(), &StateNotifier::stateChanged);

    notifier->loadDetail(QStringLiteral("NABIL"));
    repository.details.answer(0, MarketSymbolDetail());
    EXPECT_EQ(query.count() + response.count() + discovery.count(), 0)
        << "a detail rebuilds no option list and no column (they hear only their own change)";
    // The two state changes are the start of the detail load and its answer.
    EXPECT_EQ(state.count(), 2);

    notifier->setMethod(QStringLiteral("FIB"));
    notifier->setMethod(QStringLiteral("FIB"));
    EXPECT_EQ(query.count(), 1) << "an unchanged query is not announced";
    auto running = notifier->scan();
    // The method waits for an explicit scan, so the one started above is call 1. Only its answer
    // counts as a new response, not its start.
    repository.scans.answer(1, oneRow);
    EXPECT_EQ(response.count(), 1);
    EXPECT_EQ(discovery.count(), 0);
}

// The rows of the earlier good scan must go too, or old results would stand beside the error.
TEST_F(NotifierOverHeldCalls, AFailedScan_LeavesNoResults_AndShowsItsSentence)
{
    openScanned(MarketScannerKind::supportResistance);
    auto running = notifier->scan();
    repository.scans.fail(1, MarketScannerException(QStringLiteral("Please choose a valid sort.")));
    EXPECT_FALSE(notifier->hasResponse());
    EXPECT_EQ(notifier->rows()->size(), 0);
    EXPECT_EQ(notifier->scanError(), "Please choose a valid sort.");
    EXPECT_EQ(notifier->resultsState(), "error");
}

TEST_F(NotifierOverHeldCalls, ADiscoveryFailure_ShowsItsSentence_AndARetryScansOnce)
{
    open(MarketScannerKind::fibonacci);
    repository.discoveries.fail(0, MarketScannerException(QStringLiteral("Fibonacci Levels is not available yet.")));
    EXPECT_FALSE(notifier->isLoadingDiscovery());
    EXPECT_EQ(notifier->discoveryError(), "Fibonacci Levels is not available yet.");
    // With no scan error present, the general error is the discovery one.
    EXPECT_EQ(notifier->error(), notifier->discoveryError());
    EXPECT_EQ(repository.scans.count(), 0);

    // The retry clears the old sentence as soon as it starts, before the document is back.
    auto retry = notifier->refresh();
    EXPECT_TRUE(notifier->isLoadingDiscovery());
    EXPECT_EQ(notifier->discoveryError(), "");
    repository.discoveries.answer(1, test::scanDiscovery("{}"));
    EXPECT_EQ(repository.scans.count(), 1) << "nothing was applied: the document's scan, not a second one";
}

TEST_F(NotifierOverHeldCalls, Details_AreFetchedOncePerSymbol_AndAFailureIsNotKept)
{
    openScanned(MarketScannerKind::pivot);
    // The symbol is trimmed and put in upper case before use, so " nabil " and "NABIL" share one
    // fetch.
    notifier->loadDetail(QStringLiteral(" nabil "));
    EXPECT_EQ(notifier->loadingDetailSymbol(), "NABIL");
    // Two detail loads now run at once, but the flag holds one symbol, that of the latest.
    notifier->loadDetail(QStringLiteral("HBL"));
    EXPECT_EQ(notifier->loadingDetailSymbol(), "HBL");
    repository.details.answer(0, MarketSymbolDetail(QJsonObject {{"symbol", "NABIL"}}));
    EXPECT_EQ(notifier->loadingDetailSymbol(), "") << "an earlier detail clears the flag too";
    repository.details.fail(1, MarketScannerException(QStringLiteral("No detail found for HBL.")));
    EXPECT_EQ(notifier->detailError(), "No detail found for HBL.");

    notifier->loadDetail(QStringLiteral("NABIL"));
    notifier->loadDetail(QStringLiteral(""));
    EXPECT_EQ(repository.symbols, (QStringList {"NABIL", "HBL"})) << "a held detail is not fetched again";
    // The new attempt asks again under the upper-case symbol and clears the sentence of the failed
    // one straight away.
    notifier->loadDetail(QStringLiteral("hbl"));
    EXPECT_EQ(repository.symbols, (QStringList {"NABIL", "HBL", "HBL"})) << "a failed one is";
    EXPECT_EQ(notifier->detailError(), "");
}

TEST_F(NotifierOverHeldCalls, ResetFilters_ReturnsToTheDocumentsDefaults_OrTheBuiltInOnes)
{
    open(MarketScannerKind::supportResistance);
    notifier->setMinTouches(5);
    notifier->setType(QStringLiteral("support"));
    notifier->resetFilters();
    EXPECT_EQ(notifier->state().query, MarketScannerQuery()) << "no document yet";

    // The built-in minimum is 2 touches, so a 3 after the reset can only come from this document.
    repository.discoveries.answer(0, test::scanDiscovery(R"({"defaults":{"minTouches":3}})"));
    repository.scans.answer(0, twoRows);
    notifier->setMinTouches(6);
    notifier->resetFilters();
    EXPECT_EQ(notifier->minTouches(), 3);
    // A reset also drops the applied scan, so the results wait for a new one and do not read as
    // empty.
    EXPECT_EQ(notifier->resultsState(), "waiting");
}

TEST_F(NotifierOverHeldCalls, AnswersAfterTheNotifierIsGone_AreDropped)
{
    openScanned(MarketScannerKind::pivot);
    // The notifier goes while a sort has just been changed, a scan runs and a detail is being
    // loaded.
    notifier->setSort(QStringLiteral("name"));
    auto running = notifier->scan();
    notifier->loadDetail(QStringLiteral("NABIL"));
    notifier.reset();
    EXPECT_EQ(clock.pendingTimers(), 0) << "the pause is cancelled";
    // These answers resume work begun by a notifier that no longer exists; it must end without
    // touching the destroyed object.
    repository.scans.answer(1, oneRow);
    repository.details.answer(0, MarketSymbolDetail());
    EXPECT_EQ(repository.scans.waiting(), 0);
}

TEST_F(NotifierOverHeldCalls, Texts_FollowTheQueryAndTheResponse)
{
    openScanned(MarketScannerKind::pivot);
    EXPECT_EQ(notifier->countLine(), "2 of 2 matches");
    EXPECT_EQ(notifier->advancedSummary(), "Standard · 1 week · within 1%");
    EXPECT_EQ(notifier->fineTuneCount(), 0);
    notifier->setMethod(QStringLiteral("FIB"));
    notifier->setProximity(0.005);
    // 0.005 is a fraction and reads as 0.5%. The method and the proximity each differ from their
    // defaults, which makes the count 2.
    EXPECT_EQ(notifier->advancedSummary(), "Fibonacci · 1 week · within 0.5%");
    EXPECT_EQ(notifier->fineTuneCount(), 2);
    // The texts follow the query at once: the count line names R1 while the rows are still those
    // of the earlier scan.
    notifier->setPivotLevel(QStringLiteral("r1"));
    EXPECT_EQ(notifier->countLine(), "2 of 2 around R1");
    EXPECT_EQ(notifier->emptyTitle(), "No stocks around R1 right now");
    EXPECT_EQ(
        notifier->emptyMessage(), "No stock is trading near its r1 level. Try another level, a wider band, or “All”.");
    EXPECT_EQ(notifier->tableKey(), "pivot-distance-asc");

    // Only the pivot level starts a pause; the method and proximity did not scan, so the scan
    // going out now is call 1.
    clock.advance(1s);
    repository.scans.answer(1, test::scanResponse(R"({"results":[{"symbol":"A"}],"meta":{"total":213}})"));
    EXPECT_EQ(notifier->footnote(), "First 1 of 213");
    // The title takes the total of 213 from the reply's meta block over the count of 1 passed in.
    EXPECT_EQ(notifier->titleForCount(1), "213 stocks nearest R1");
}

} // namespace
