/*
 * Drives the notifier against a repository whose calls stay pending until the test answers or
 * fails them by index, so replies can arrive late, out of order or after the notifier is gone. The
 * flow under test starts with a discovery load once the event loop turns; its answer starts the
 * first scan, and that answer fills the row model. Discovery loads, scans and symbol snapshots are
 * numbered separately from 0. After the shared opening, index 0 of discoveries and scans is used
 * up, so a test's own calls there begin at 1.
 */
#include "features/fundamental_scanner/fundamentalnotifier.h"

#include "heldcalls.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Stands in for the repository and records what each call was given. Arguments are appended before
// the pending call is created, so queries[i] and scanDiscoveries[i] belong to the scan that
// answer(i) completes.
class HeldFundamentals : public FundamentalScannerRepository {
public:
    QCoro::Task<FundamentalDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<FundamentalScanResponse> scan(FundamentalDiscovery discovery, FundamentalScanQuery query) override
    {
        scanDiscoveries.append(discovery);
        queries.append(query);
        return scans.call();
    }
    QCoro::Task<FundamentalStock> fetchSymbol(QString symbol) override
    {
        symbols.append(symbol);
        return snapshots.call();
    }

    test::HeldCalls<FundamentalDiscovery> discoveries;
    test::HeldCalls<FundamentalScanResponse> scans;
    test::HeldCalls<FundamentalStock> snapshots;
    QList<FundamentalDiscovery> scanDiscoveries;
    QList<FundamentalScanQuery> queries;
    QStringList symbols;
};

// Goes through the real reply reader, so these tests see the same trimming, defaults and dropped
// rows as a real reply would.
FundamentalScanResponse responseOf(const char *json)
{
    return FundamentalScanResponse::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

// The eps values are deliberately out of order, so a notifier that sorted the rows itself would be
// noticed. The total of 212 is far above the five rows held, which keeps the two counts apart.
const char *const fiveBanks = R"({"params": {"offset": 0}, "meta": {"total": 212, "hiddenNoFiling": 3},
    "results": [{"symbol": "NABIL", "companyName": "Nabil Bank", "eps": 30},
                {"symbol": "NICA", "companyName": "NIC Asia Bank", "eps": 12},
                {"symbol": "HBL", "companyName": "Himalayan Bank", "eps": -3.2},
                {"symbol": "SCB", "companyName": "Standard Chartered", "eps": 25},
                {"symbol": "EBL", "companyName": "Everest Bank", "eps": 28}]})";

// Reads the row model, that is, the rows left after the search filter and in display order.
QStringList shownSymbols(FundamentalScannerNotifier &notifier)
{
    QStringList symbols;
    for (const FundamentalRow &row : notifier.rows()->rows())
        symbols << row.symbol;
    return symbols;
}

// A notifier whose first discovery load and first scan have answered.
struct Opened {
    // Must stay above the notifier: that member is built from a reference to this one and has to
    // be destroyed first.
    HeldFundamentals fund;
    FundamentalScannerNotifier notifier {fund};

    Opened()
    {
        // The notifier delays its first load until the loop turns; without this there would be no
        // discovery call 0 to answer.
        QCoreApplication::processEvents();
        // This answer also starts the first scan, so the two answers cannot be swapped.
        fund.discoveries.answer(0, FundamentalDiscovery::builtIn());
        fund.scans.answer(0, responseOf(fiveBanks));
    }
};

TEST(FundamentalScannerNotifier, FirstState_ThenTheDiscoveryAndTheInitialRanking)
{
    HeldFundamentals fund;
    FundamentalScannerNotifier notifier(fund);
    EXPECT_TRUE(notifier.isLoadingDiscovery());
    EXPECT_FALSE(notifier.hasApplied());
    EXPECT_EQ(notifier.visibleMetrics(), (QStringList {"eps", "pe"}));
    EXPECT_EQ(fund.discoveries.count(), 0) << "the first load waits for the loop to turn";
    EXPECT_EQ(notifier.presetKey(), QStringLiteral("top_value")) << "the initial query is the Top value scan";

    QCoreApplication::processEvents();
    ASSERT_EQ(fund.discoveries.count(), 1);
    // Only the metrics and limits are set. Of the initial columns eps and pe, just pe is among the
    // received metrics, so it remains alone.
    FundamentalDiscovery received;
    received.metrics = {QStringLiteral("pe"), QStringLiteral("pb")};
    received.limitMin = 500; // inverted bounds
    received.limitMax = 10;
    fund.discoveries.answer(0, received);
    EXPECT_FALSE(notifier.isLoadingDiscovery());
    EXPECT_EQ(notifier.visibleMetrics(), (QStringList {"pe"})) << "eps is not offered";
    EXPECT_EQ(notifier.state().discovery->sectors.size(), 13) << "empty lists come from the built-in copy";
    ASSERT_EQ(fund.queries.size(), 1) << "the first scan runs by itself";
    // The bounds 500 and 10 are read as 10 to 500, and the default limit of 50 lies inside, so it
    // is sent unchanged.
    EXPECT_EQ(fund.queries[0].limit, 50);
    EXPECT_EQ(fund.queries[0].sort, QStringLiteral("mcap"));
    EXPECT_TRUE(notifier.isScanning());

    fund.scans.answer(0, responseOf(fiveBanks));
    EXPECT_FALSE(notifier.isScanning());
    EXPECT_EQ(notifier.total(), 212);
    EXPECT_EQ(shownSymbols(notifier), (QStringList {"NABIL", "NICA", "HBL", "SCB", "EBL"}));
}

// A failed load leaves two things side by side: a usable discovery, which the first scan is then
// built on, and the error text for display.
TEST(FundamentalScannerNotifier, FailedDiscovery_WorksOnTheBuiltInCopy)
{
    HeldFundamentals fund;
    FundamentalScannerNotifier notifier(fund);
    QCoreApplication::processEvents();
    fund.discoveries.fail(
        0, FundamentalScannerException(QStringLiteral("Fundamental scanner list is not available yet.")));
    EXPECT_TRUE(notifier.hasDiscovery());
    EXPECT_EQ(*notifier.state().discovery, FundamentalDiscovery::builtIn());
    EXPECT_EQ(notifier.discoveryError(), QStringLiteral("Fundamental scanner list is not available yet."));
    EXPECT_FALSE(notifier.isLoadingDiscovery());
    ASSERT_EQ(fund.queries.size(), 1) << "the scanner still ranks on the built-in options";
    EXPECT_EQ(fund.scanDiscoveries[0], FundamentalDiscovery::builtIn());
}

// Whether a load starts a scan depends on whether a query is already applied. If one is, the load
// leaves it alone and refresh does the rescan itself. After a reset nothing is applied, so the
// load scans as it does at startup and refresh must hold back, or the last count would be 4 and
// not 3.
TEST(FundamentalScannerNotifier, Reload_DoesNotRescanOnItsOwnOnceApplied_RefreshDoes)
{
    Opened o;
    auto reload = o.notifier.loadDiscovery();
    o.fund.discoveries.answer(1, FundamentalDiscovery::builtIn());
    EXPECT_EQ(o.fund.queries.size(), 1) << "a later document load never rescans by itself";

    auto refresh = o.notifier.refresh();
    o.fund.discoveries.answer(2, FundamentalDiscovery::builtIn());
    EXPECT_EQ(o.fund.queries.size(), 2) << "a refresh reruns the applied query once";

    o.notifier.resetFilters();
    auto afterReset = o.notifier.refresh();
    o.fund.discoveries.answer(3, FundamentalDiscovery::builtIn());
    EXPECT_EQ(o.fund.queries.size(), 3) << "after a reset the document's load scans once, the refresh adds none";
}

TEST(FundamentalScannerNotifier, SupersededScans_AreDropped)
{
    Opened o;
    o.notifier.setSector(QStringLiteral("banking"));
    auto first = o.notifier.scan();
    // An empty QVariant stands for all sectors. The two scans differ, with the banking one at
    // index 1 and this one at index 2.
    o.notifier.setSector(QVariant());
    auto second = o.notifier.scan();
    o.fund.scans.answer(2, responseOf(R"({"meta": {"total": 1}, "results": [{"symbol": "NEW"}]})"));
    // Scan 1 is still unanswered here: the busy flag follows the newest scan only.
    EXPECT_FALSE(o.notifier.isScanning());
    o.fund.scans.answer(1, responseOf(R"({"meta": {"total": 1}, "results": [{"symbol": "OLD"}]})"));
    EXPECT_EQ(shownSymbols(o.notifier), (QStringList {"NEW"})) << "the older scan's late answer is dropped";

    auto failing = o.notifier.scan();
    o.fund.scans.fail(3, FundamentalScannerException(QStringLiteral("Please choose a valid sector.")));
    EXPECT_FALSE(o.notifier.hasResponse()) << "a failed scan clears the previous rows";
    EXPECT_EQ(o.notifier.scanError(), QStringLiteral("Please choose a valid sector."));
    EXPECT_TRUE(shownSymbols(o.notifier).isEmpty());
}

// A reset must also invalidate the scan in flight. Otherwise its late answer would bring back rows
// and an applied query that the user has just cleared.
TEST(FundamentalScannerNotifier, Reset_DropsAScanStillRunning)
{
    Opened o;
    auto running = o.notifier.scan();
    o.notifier.resetFilters();
    o.fund.scans.answer(1, responseOf(fiveBanks));
    EXPECT_FALSE(o.notifier.hasResponse());
    EXPECT_FALSE(o.notifier.hasApplied());
    EXPECT_FALSE(o.notifier.isScanning());
}

TEST(FundamentalScannerNotifier, Search_FiltersHeldRows_AndKeepsTheServersRanks)
{
    Opened o;
    // The search text is trimmed and compared without regard to case, and it matches inside
    // company names as well as symbols.
    o.notifier.setSearchQuery(QStringLiteral("  cHaRtErEd "));
    EXPECT_TRUE(o.notifier.hasSearch());
    ASSERT_EQ(shownSymbols(o.notifier), (QStringList {"SCB"}));
    EXPECT_EQ(o.notifier.rows()->rows()[0].rank, QVariant(4)) << "the fourth company keeps rank 4";
    o.notifier.setSearchQuery(QStringLiteral("nic"));
    EXPECT_EQ(shownSymbols(o.notifier), (QStringList {"NICA"}));
    o.notifier.setSearchQuery(QStringLiteral("   "));
    EXPECT_EQ(shownSymbols(o.notifier).size(), 5) << "a blank search keeps every row";
    EXPECT_EQ(o.fund.queries.size(), 1) << "searching never asks the server";

    // The offset of 20 puts the first row at rank 21 and B at 22. The rank is fixed before
    // filtering, so B keeps 22 even as the only row shown.
    auto paged = o.notifier.scan();
    o.fund.scans.answer(1, responseOf(R"({"params": {"offset": 20}, "results": [{"symbol": "A"}, {"symbol": "B"}]})"));
    o.notifier.setSearchQuery(QStringLiteral("b"));
    EXPECT_EQ(o.notifier.rows()->rows()[0].rank, QVariant(22)) << "ranks count from the reply's offset";
}

// Another search or scan lays the rows out afresh, so a view starts at its
// first match; a rescan of the same query is diffed.
TEST(FundamentalScannerNotifier, ANewChoiceResetsTheRows_ARescanDoesNot)
{
    Opened o;
    // Attached after the opening scan, so resets caused by that one are not counted.
    QSignalSpy resets(o.notifier.rows(), &QAbstractItemModel::modelReset);
    o.notifier.setSearchQuery(QStringLiteral("bank"));
    EXPECT_EQ(resets.count(), 1);
    auto rescan = o.notifier.scan();
    o.fund.scans.answer(1, responseOf(fiveBanks));
    EXPECT_EQ(resets.count(), 1) << "a rescan of the same query is no new list";
    o.notifier.setSector(QStringLiteral("banking"));
    auto other = o.notifier.scan();
    // NABIL was already the first row, so a diff could have shown this reply as mere removals. The
    // changed query calls for the reset, not the rows' content.
    o.fund.scans.answer(2, responseOf(R"({"results": [{"symbol": "NABIL", "companyName": "Nabil Bank"}]})"));
    EXPECT_EQ(shownSymbols(o.notifier), (QStringList {"NABIL"}));
    EXPECT_EQ(resets.count(), 2);
}

// Sorting by a hidden metric adds it as the last column so the ranking can be seen. Toggling
// removes a shown metric or appends a hidden one, but it refuses to remove the only one left.
TEST(FundamentalScannerNotifier, VisibleMetrics_FollowTheSort_AndNeverEmpty)
{
    Opened o;
    o.notifier.setSort(QStringLiteral("mcap"));
    EXPECT_EQ(o.notifier.visibleMetrics(), (QStringList {"eps", "pe", "mcap"})) << "the ranking metric is shown";
    o.notifier.toggleVisibleMetric(QStringLiteral("eps"));
    o.notifier.toggleVisibleMetric(QStringLiteral("pe"));
    o.notifier.toggleVisibleMetric(QStringLiteral("mcap"));
    EXPECT_EQ(o.notifier.visibleMetrics(), (QStringList {"mcap"})) << "the last metric stays";
    o.notifier.toggleVisibleMetric(QStringLiteral("pb"));
    EXPECT_EQ(o.notifier.visibleMetrics(), (QStringList {"mcap", "pb"}));
    EXPECT_EQ(o.fund.queries.size(), 1) << "setters never scan by themselves";
}

TEST(FundamentalScannerNotifier, Presets_FitTheDiscovery_AndSelectByTheirScan)
{
    HeldFundamentals fund;
    FundamentalScannerNotifier notifier(fund);
    QCoreApplication::processEvents();
    // pb stays an offered metric, so it can still be a column; only its range parameter is taken
    // away.
    FundamentalDiscovery noPb = FundamentalDiscovery::builtIn();
    noPb.rangeParams.removeIf([](const FundamentalRangeParam &p) { return p.metric == u"pb"; });
    fund.discoveries.answer(0, noPb);

    notifier.applyPreset(QStringLiteral("cheap_banks"));
    EXPECT_EQ(notifier.presetKey(), QStringLiteral("cheap_banks"));
    EXPECT_EQ(notifier.visibleMetrics(), (QStringList {"pe", "eps", "pb"}));
    // The preset key is worked out by comparing the current query with the presets, not remembered
    // from applyPreset. That is why changing the direction clears it and changing it back restores
    // it.
    notifier.setDirection(QStringLiteral("desc"));
    EXPECT_EQ(notifier.presetKey(), QString()) << "another direction is no preset's";
    notifier.setDirection(QStringLiteral("asc"));
    EXPECT_EQ(notifier.presetKey(), QStringLiteral("cheap_banks"));

    // Fitting the preset to this discovery removes its pb range. What remains no longer equals the
    // preset's scan, so no key is reported, although the sector was taken over.
    notifier.applyPreset(QStringLiteral("low_pb_hydro"));
    EXPECT_TRUE(notifier.ranges().isEmpty()) << "a range the server cannot take is dropped";
    EXPECT_EQ(notifier.presetKey(), QString());
    EXPECT_EQ(notifier.sector(), QVariant(QStringLiteral("hydro_power")));

    notifier.applyPreset(QStringLiteral("large_profitable"));
    EXPECT_EQ(notifier.sector(), QVariant()) << "the preset's lack of a sector replaces the current one";
    // Integer and floating-point variants both work as bounds, and an empty one leaves that side
    // open.
    notifier.setRange(QStringLiteral("mcap"), QVariant(1e10), QVariant());
    notifier.setRange(QStringLiteral("eps"), QVariant(20), QVariant());
    EXPECT_EQ(notifier.presetKey(), QStringLiteral("large_profitable")) << "the same ranges by hand, in any order";
}

TEST(FundamentalScannerNotifier, Ranges_EmptyOnesRemove_AndResetRestoresTheDefaults)
{
    Opened o;
    o.notifier.setRange(QStringLiteral("pe"), QVariant(10), QVariant(20));
    o.notifier.setRange(QStringLiteral("pb"), QVariant(), QVariant(2));
    EXPECT_TRUE(o.notifier.hasFilters());
    // Two empty bounds remove the entry, just as removeRange does below, so pb is the only range
    // left.
    o.notifier.setRange(QStringLiteral("pe"), QVariant(), QVariant());
    ASSERT_EQ(o.notifier.ranges().size(), 1);
    EXPECT_EQ(o.notifier.rangeOf(QStringLiteral("pb")).toMap().value(QStringLiteral("max")), QVariant(2.0));
    o.notifier.removeRange(QStringLiteral("pb"));
    EXPECT_FALSE(o.notifier.hasFilters());

    // Sorting by pb also adds a pb column, so the reset has to restore the visible metrics along
    // with the sort, the sector and the search text.
    o.notifier.setSort(QStringLiteral("pb"));
    o.notifier.setSector(QStringLiteral("finance"));
    o.notifier.setSearchQuery(QStringLiteral("nabil"));
    o.notifier.resetFilters();
    EXPECT_EQ(o.notifier.sort(), QStringLiteral("mcap"));
    EXPECT_EQ(o.notifier.sector(), QVariant());
    EXPECT_EQ(o.notifier.visibleMetrics(), (QStringList {"eps", "pe"}));
    EXPECT_EQ(o.notifier.searchQuery(), QString());
    EXPECT_FALSE(o.notifier.hasResponse());
    EXPECT_FALSE(o.notifier.hasApplied());
}

// Symbols are trimmed and upper-cased before they are sent or looked up, so " nabil " and "NABIL"
// share one snapshot.
TEST(FundamentalScannerNotifier, Snapshots_LoadOnce_AndOnlyTheNewestLands)
{
    Opened o;
    o.notifier.loadSymbol(QStringLiteral(" nabil "));
    EXPECT_EQ(o.fund.symbols, (QStringList {"NABIL"}));
    EXPECT_EQ(o.notifier.loadingSymbol(), QStringLiteral("NABIL"));
    EXPECT_EQ(o.notifier.stock(QStringLiteral("NABIL")).toMap().value(QStringLiteral("eps")), QVariant(30.0))
        << "until the snapshot comes the row stands in";
    FundamentalStock snapshot;
    snapshot.symbol = QStringLiteral("NABIL");
    snapshot.eps = 31.5;
    o.fund.snapshots.answer(0, snapshot);
    EXPECT_EQ(o.notifier.loadingSymbol(), QString());
    // The snapshot overrides the row's figures (31.5 instead of 30), while the rank still comes
    // from the scan, since the snapshot carries none.
    EXPECT_EQ(o.notifier.stock(QStringLiteral("nabil")).toMap().value(QStringLiteral("eps")), QVariant(31.5));
    EXPECT_EQ(o.notifier.stock(QStringLiteral("nabil")).toMap().value(QStringLiteral("rank")), QVariant(1));

    o.notifier.loadSymbol(QStringLiteral("NABIL"));
    o.notifier.loadSymbol(QStringLiteral("  "));
    EXPECT_EQ(o.fund.symbols.size(), 1) << "a fetched snapshot and a blank symbol send nothing";

    // Two loads in a row: NICA is snapshot call 1 and HBL call 2. Asking for HBL makes the first
    // out of date, so its answer is neither stored nor allowed to end HBL's loading state.
    o.notifier.loadSymbol(QStringLiteral("NICA"));
    o.notifier.loadSymbol(QStringLiteral("HBL"));
    FundamentalStock late;
    late.symbol = QStringLiteral("NICA");
    o.fund.snapshots.answer(1, late);
    EXPECT_EQ(o.notifier.loadingSymbol(), QStringLiteral("HBL")) << "the superseded snapshot is dropped";
    EXPECT_FALSE(o.notifier.state().symbolSnapshots.contains(QStringLiteral("NICA")));
    // The failure lands in symbolError, separate from the scan's own error, and so does not
    // disturb the list.
    o.fund.snapshots.fail(
        2, FundamentalScannerException(QStringLiteral("Fundamental data is not available for this stock.")));
    EXPECT_EQ(o.notifier.loadingSymbol(), QString());
    EXPECT_EQ(o.notifier.state().symbolError, QStringLiteral("Fundamental data is not available for this stock."));
    EXPECT_EQ(shownSymbols(o.notifier).size(), 5) << "a failed snapshot leaves the results alone";
}

TEST(FundamentalScannerNotifier, AnswersAfterTheNotifierIsGone_TouchNothing)
{
    HeldFundamentals fund;
    auto notifier = std::make_unique<FundamentalScannerNotifier>(fund);
    // Lets the first load begin, so that a call is pending when the notifier is destroyed.
    QCoreApplication::processEvents();
    notifier.reset();
    // Resumes work that was started for the destroyed notifier. It has to stop before using the
    // object; had it carried on, the first scan would have been recorded in queries.
    fund.discoveries.answer(0, FundamentalDiscovery::builtIn());
    EXPECT_TRUE(fund.queries.isEmpty());
}

} // namespace
