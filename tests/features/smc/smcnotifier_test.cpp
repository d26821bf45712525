/*
 * Drives SmcNotifier with a repository whose replies are held and a clock that moves only when
 * told, so the order of answers, failures and timeouts is chosen by each case. A new notifier
 * loads its discovery, whose defaults start the first scan; after that, filter changes scan once a
 * 300 ms pause has passed, while scan() and refreshScan() ask at once. Replies are picked by index
 * in the order of the calls, so an older scan can be answered after a newer one. The closing case
 * uses a provider container and a QML engine to check that a notifier can be looked up without
 * being created.
 */
#include "features/smc/smcnotifier.h"

#include "destroyedinplace.h"
#include "fakeclock.h"
#include "heldcalls.h"
#include "smctesting.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The repository with every reply held: the test answers each one.
class HeldSmc : public SmcRepository {
public:
    QCoro::Task<SmcDiscovery> fetchDiscovery(SmcConcept) override { return discoveries.call(); }
    QCoro::Task<SmcResponse> scan(SmcConcept, SmcQuery query) override
    {
        // Recorded before the call is held, so a case can inspect what was asked while the answer
        // is still outstanding.
        queries.append(query);
        return scans.call();
    }

    // Calls are numbered from 0 over the whole life of the repository: a second discovery is
    // answer(1), even when the first one failed.
    test::HeldCalls<SmcDiscovery> discoveries;
    test::HeldCalls<SmcResponse> scans;
    // The entry at an index belongs to the scan with the same index, so queries[0] is the request
    // that scans.answer(0, ...) completes.
    QList<SmcQuery> queries;
};

// The lookback of 90 is not a built-in default, so finding it in a query shows that the
// discovery's values were used.
const char *const liquidityDiscovery = R"({"sectors":[{"slug":"hydro","displayName":"Hydro Power"}],
         "defaults":{"sort":"nearestDistance","direction":"asc","lookbackDays":90,"limit":50}})";

// Only the symbol is filled in. The counts stay empty, so a notifier given this response has to
// take its total from the number of rows.
SmcResponse rowsOf(SmcConcept kind, std::initializer_list<const char *> symbols)
{
    SmcResponse response;
    for (const char *symbol : symbols) {
        SmcRow row;
        row.kind = kind;
        row.raw = QJsonObject {{QStringLiteral("symbol"), QString::fromLatin1(symbol)}};
        response.rows.append(row);
    }
    return response;
}

class SmcNotifierOverHeldCalls : public ::testing::Test {
protected:
    void open(SmcConcept kind = SmcConcept::liquidity)
    {
        // Pending events are run so that the discovery has been requested by the time this
        // returns; answering call 0 depends on that.
        notifier = std::make_unique<SmcNotifier>(kind, repository, clock);
        QCoreApplication::processEvents();
    }
    // Opened, with its discovery and first scan answered.
    void openScanned(SmcConcept kind = SmcConcept::liquidity, const char *discovery = liquidityDiscovery)
    {
        open(kind);
        // Answering the discovery starts the first scan within this call, which is why scan 0 can
        // be answered on the next line. After this helper the scan count is 1 and the next scan
        // has index 1.
        repository.discoveries.answer(0, test::smcDiscovery(discovery));
        repository.scans.answer(0, rowsOf(kind, {"NABIL", "HBL"}));
    }
    QStringList shown() const
    {
        QStringList symbols;
        for (const SmcRow &row : notifier->rows()->rows())
            symbols << row.symbol();
        return symbols;
    }

    // The notifier works on this repository and clock themselves, not on copies. Members are
    // destroyed in reverse order, so declaring it last makes it go before both.
    HeldSmc repository;
    test::FakeClock clock;
    std::unique_ptr<SmcNotifier> notifier;
};

TEST_F(SmcNotifierOverHeldCalls, FirstUse_LoadsTheDiscovery_ThenScansByItselfWithItsDefaults)
{
    open();
    EXPECT_TRUE(notifier->isLoadingDiscovery());
    EXPECT_FALSE(notifier->hasApplied());
    EXPECT_EQ(repository.discoveries.count(), 1) << "the discovery is asked for right after creation";
    EXPECT_EQ(repository.scans.count(), 0);

    repository.discoveries.answer(0, test::smcDiscovery(liquidityDiscovery));
    EXPECT_FALSE(notifier->isLoadingDiscovery());
    ASSERT_EQ(repository.scans.count(), 1);
    EXPECT_EQ(repository.queries[0].sort, "nearestDistance");
    EXPECT_EQ(repository.queries[0].lookbackDays, 90);
    // A scan counts as applied once it has started, not when its answer arrives, so applied and
    // scanning are both true here.
    EXPECT_TRUE(notifier->hasApplied());
    EXPECT_TRUE(notifier->isScanning());
    EXPECT_TRUE(notifier->total().isNull()) << "no count before the first answer";

    repository.scans.answer(0, rowsOf(SmcConcept::liquidity, {"NABIL", "HBL"}));
    EXPECT_FALSE(notifier->isScanning());
    EXPECT_EQ(shown(), (QStringList {"NABIL", "HBL"}));
    EXPECT_EQ(notifier->total(), QVariant(qint64(2))) << "without counts, the rows count";
}

TEST_F(SmcNotifierOverHeldCalls, ABurstOfFilterChanges_ScansOnce_ThePauseAfterTheLast)
{
    openScanned();
    // Each change restarts the pause. The last one comes at 200 ms, so nothing is sent up to 499
    // ms and the scan goes out at 500 ms; a pause counted from the first change would have fired
    // at 300 ms.
    notifier->setSort(QStringLiteral("touches"));
    clock.advance(100ms);
    notifier->setSort(QStringLiteral("ltp"));
    clock.advance(100ms);
    notifier->setSort(QStringLiteral("change"));
    clock.advance(299ms);
    EXPECT_EQ(repository.scans.count(), 1) << "still within the pause after the last change";
    clock.advance(1ms);
    ASSERT_EQ(repository.scans.count(), 2);
    EXPECT_EQ(repository.queries.last().sort, "change");
    // A long further wait shows that the two earlier changes left no timer of their own behind.
    clock.advance(5s);
    EXPECT_EQ(repository.scans.count(), 2);
}

// Another filter's answer lays the rows out afresh, so a view starts at its
// first row, even when it shares stocks with the last; a new scan of the same
// filters is diffed.
TEST_F(SmcNotifierOverHeldCalls, ANewFilterResetsTheRows_ARescanOfTheSameFiltersDoesNot)
{
    openScanned();
    // Attached only after the first answer has filled the rows, so whatever that did to the model
    // is not counted.
    QSignalSpy resets(notifier->rows(), &QAbstractItemModel::modelReset);
    notifier->setSector(QStringLiteral("hydro"));
    clock.advance(300ms);
    repository.scans.answer(1, rowsOf(SmcConcept::liquidity, {"UPPER", "HBL"}));
    EXPECT_EQ(resets.count(), 1);
    // No filter has changed since the last answer, so NICA must arrive as an insertion. A reset
    // here would throw a view back to its first row.
    notifier->scan();
    repository.scans.answer(2, rowsOf(SmcConcept::liquidity, {"UPPER", "HBL", "NICA"}));
    EXPECT_EQ(shown(), (QStringList {"UPPER", "HBL", "NICA"}));
    EXPECT_EQ(resets.count(), 1) << "a rescan is no new list";
}

TEST_F(SmcNotifierOverHeldCalls, AFilterBeforeTheDiscovery_WaitsAndIsReplacedByItsDefaults)
{
    open();
    // The discovery is still outstanding, so this change cannot lead to a scan, even after a wait
    // well beyond the pause.
    notifier->setBucket(QStringLiteral("sell"));
    EXPECT_EQ(notifier->bucket(), QVariant("sell")) << "the query changes at once";
    clock.advance(1s);
    EXPECT_EQ(repository.scans.count(), 0) << "no scan before the first one";

    repository.discoveries.answer(0, test::smcDiscovery(liquidityDiscovery));
    ASSERT_EQ(repository.scans.count(), 1);
    EXPECT_FALSE(repository.queries[0].bucket) << "the discovery's defaults replace the query whole";
}

TEST_F(SmcNotifierOverHeldCalls, TheNewestScansAnswerWins_WhicheverLandsLast)
{
    openScanned();
    // Each change gets its full pause, so both scans really go out: opening made scan 0, buy is
    // scan 1 and sell is scan 2.
    notifier->setBucket(QStringLiteral("buy"));
    clock.advance(300ms);
    notifier->setBucket(QStringLiteral("sell"));
    clock.advance(300ms);
    ASSERT_EQ(repository.scans.count(), 3);

    repository.scans.answer(2, rowsOf(SmcConcept::liquidity, {"SELLSIDE"}));
    // Scan 1 is still open here, yet the notifier is no longer scanning: only the newest scan
    // decides that state.
    EXPECT_FALSE(notifier->isScanning());
    repository.scans.answer(1, rowsOf(SmcConcept::liquidity, {"BUYSIDE"}));
    EXPECT_EQ(shown(), QStringList {"SELLSIDE"}) << "the older query's late answer must not replace the newer one";
    EXPECT_EQ(notifier->bucket(), QVariant("sell"));
}

TEST_F(SmcNotifierOverHeldCalls, AnOlderScansLateFailure_DoesNotHideTheNewerAnswer)
{
    openScanned();
    // Called directly, scan() does not wait for the pause, so scans 1 and 2 are both open without
    // moving the clock. The newer is answered before the older one fails.
    notifier->scan();
    notifier->scan();
    repository.scans.answer(2, rowsOf(SmcConcept::liquidity, {"NICA"}));
    repository.scans.fail(1, SmcException(QStringLiteral("Liquidity Pools returned no results.")));
    EXPECT_EQ(shown(), QStringList {"NICA"});
    EXPECT_TRUE(notifier->scanError().isEmpty());
}

TEST_F(SmcNotifierOverHeldCalls, AScanFailure_ClearsTheRows_AndTheNextSuccessClearsTheError)
{
    openScanned();
    // Starting a scan clears the error but keeps the rows; it is the failure that drops the
    // response and empties the list.
    notifier->refreshScan();
    EXPECT_EQ(shown(), (QStringList {"NABIL", "HBL"})) << "the old rows stay while the new scan runs";
    repository.scans.fail(1, SmcException(QStringLiteral("Please choose a valid filter.")));
    EXPECT_EQ(notifier->scanError(), "Please choose a valid filter.");
    EXPECT_FALSE(notifier->hasResponse());
    EXPECT_TRUE(shown().isEmpty()) << "stale rows would read as the answer to the new filters";

    notifier->refreshScan();
    EXPECT_TRUE(notifier->scanError().isEmpty()) << "a new scan clears the old error";
    repository.scans.answer(2, rowsOf(SmcConcept::liquidity, {"HBL"}));
    EXPECT_EQ(shown(), QStringList {"HBL"});

    notifier->refreshScan();
    // An SmcException carries a sentence meant to be shown and is passed on as it is. Other
    // exceptions go through safeErrorMessage, so the expected text is computed with that same
    // function.
    repository.scans.fail(3, std::runtime_error("disk on fire"));
    EXPECT_EQ(notifier->scanError(), safeErrorMessage(std::make_exception_ptr(std::runtime_error("disk on fire"))))
        << "another error shows the application's sentence for it, never its inner text";
}

TEST_F(SmcNotifierOverHeldCalls, ADiscoveryFailure_LeavesNoScan_AndItsRetryStartsTheFirst)
{
    open();
    repository.discoveries.fail(0, SmcException(QStringLiteral("Liquidity Pools is not available yet.")));
    EXPECT_FALSE(notifier->isLoadingDiscovery());
    EXPECT_EQ(notifier->discoveryError(), "Liquidity Pools is not available yet.");
    EXPECT_FALSE(notifier->hasApplied());
    EXPECT_EQ(repository.scans.count(), 0);

    // No scan has been applied yet, so the retried discovery starts the first one just as the
    // original would have. An empty reply is enough, because each default has a fallback.
    notifier->loadDiscovery();
    EXPECT_TRUE(notifier->discoveryError().isEmpty());
    EXPECT_TRUE(notifier->isLoadingDiscovery());
    repository.discoveries.answer(1, test::smcDiscovery("{}"));
    EXPECT_EQ(repository.scans.count(), 1);
}

TEST_F(SmcNotifierOverHeldCalls, ALaterDiscovery_ResetsTheFilters_ButScansNothingByItself)
{
    openScanned();
    // This filter is scanned and answered first, which makes two scans in all and leaves no pause
    // running that could add a third.
    notifier->setSector(QStringLiteral("hydro"));
    clock.advance(300ms);
    repository.scans.answer(1, rowsOf(SmcConcept::liquidity, {"HBL"}));
    notifier->loadDiscovery();
    repository.discoveries.answer(1, test::smcDiscovery(liquidityDiscovery));
    EXPECT_TRUE(notifier->sector().isNull());
    EXPECT_EQ(repository.scans.count(), 2) << "a scan has been applied: the discovery alone does not scan";

    // Unlike loadDiscovery(), refresh() also repeats the scan, so the count goes from 2 to 3 once
    // its discovery has been answered.
    notifier->refresh();
    repository.discoveries.answer(2, test::smcDiscovery(liquidityDiscovery));
    EXPECT_EQ(repository.scans.count(), 3) << "pull-to-refresh re-runs an applied scan";
}

TEST_F(SmcNotifierOverHeldCalls, ResetExtras_RestoresSortAndDirection_KeepsTheFilters)
{
    openScanned(SmcConcept::liquidity, R"({"defaults":{"sort":"nearestDistance","direction":"asc"}})");
    notifier->setSort(QStringLiteral("touches"));
    notifier->setDirection(QStringLiteral("desc"));
    notifier->setSector(QStringLiteral("hydro"));
    notifier->setFreshOnly(true);
    // Sort, direction and the freshness switch go back, while the sector stays because it is a
    // filter the user chose. The clock has not moved since the first change, so all of these share
    // one pause and lead to a single scan.
    notifier->resetExtras();
    EXPECT_EQ(notifier->sort(), "nearestDistance");
    EXPECT_EQ(notifier->direction(), "asc");
    EXPECT_FALSE(notifier->freshOnly());
    EXPECT_EQ(notifier->sector(), QVariant("hydro"));
    clock.advance(300ms);
    EXPECT_EQ(repository.scans.count(), 2) << "one scan for the burst";

    // This one's discovery is never answered, so there are no defaults to return to. The sort
    // becomes empty, not the barsAgo that a sweep takes from an empty discovery reply.
    SmcNotifier fresh(SmcConcept::sweep, repository, clock);
    fresh.setSort(QStringLiteral("pierce"));
    fresh.resetExtras();
    EXPECT_EQ(fresh.sort(), "") << "without a discovery: the built-in default";
}

TEST_F(SmcNotifierOverHeldCalls, Total_CountsTheConceptsOwnBuckets)
{
    // Opened without the helper because the first answer has to carry counts, which rowsOf leaves
    // out. Bullish gives 4; the 7 under other is not an order block bucket, and the single row
    // plays no part in the total.
    open(SmcConcept::orderBlocks);
    repository.discoveries.answer(0, test::smcDiscovery("{}"));
    repository.scans.answer(0,
        test::smcResponse(SmcConcept::orderBlocks, R"({"counts":{"bullish":4,"other":7},"results":[{"symbol":"A"}]})"));
    EXPECT_EQ(notifier->total(), QVariant(qint64(4))) << "the counts, whatever the number of rows";
    EXPECT_EQ(notifier->counts().value("bullish"), 4);
}

TEST_F(SmcNotifierOverHeldCalls, AnswersAfterTheNotifierHasGone_AreDropped)
{
    test::DestroyedInPlace<SmcNotifier> gone(SmcConcept::liquidity, repository, clock);
    QCoreApplication::processEvents();
    repository.discoveries.answer(0, test::smcDiscovery(liquidityDiscovery));
    repository.scans.answer(0, rowsOf(SmcConcept::liquidity, {"NABIL", "HBL"}));
    // Leaves scan 1 open when the notifier is destroyed. Its answer then arrives with nobody left
    // to receive it, and the storage must stay as destroy() left it.
    gone->refreshScan();
    gone.destroy();
    repository.scans.answer(1, rowsOf(SmcConcept::liquidity, {"LATE"}));
    EXPECT_TRUE(gone.untouched()) << "the late answer wrote to the gone notifier";
}

} // namespace

namespace {

TEST(SmcOpenedConcepts, TellsAMadeNotifier_WithoutMakingOne)
{
    ProviderContainer container;
    // Both overrides must be in place before the provider is first used, so that the notifier made
    // below gets the held repository and the fake clock.
    container.overrideWithValue<SmcRepository>(smcRepositoryProvider, std::make_shared<HeldSmc>());
    container.overrideWithValue<Clock>(clockProvider, std::make_shared<test::FakeClock>());
    QQmlEngine engine;
    // The object under test is not created by QML, so it is given the engine's root context by
    // hand; through that it can reach the engine and the container attached to it. It is declared
    // after both and so is destroyed before them.
    ProviderWatchBase::setContainer(engine, &container);
    SmcOpenedConcepts opened;
    QQmlEngine::setContextForObject(&opened, engine.rootContext());

    EXPECT_FALSE(opened.exists(QStringLiteral("zones")));
    // A false answer alone would not show that the lookup had no side effect, so the container
    // itself is asked as well.
    EXPECT_FALSE(container.exists(smcProvider, SmcConcept::zones)) << "asking made none";
    // Subscribing is what makes the notifier, and only for zones: sweep must still be reported as
    // not opened.
    auto use = container.subscribe(smcProvider(SmcConcept::zones));
    EXPECT_TRUE(opened.exists(QStringLiteral("zones")));
    EXPECT_FALSE(opened.exists(QStringLiteral("sweep")));
    // A name that matches no concept answers false instead of failing.
    EXPECT_FALSE(opened.exists(QStringLiteral("nowhere")));
}

} // namespace
