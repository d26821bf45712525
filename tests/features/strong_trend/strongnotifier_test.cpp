/*
 * Walks the notifier through discovery, scans, filter changes and failures, with the test deciding
 * when each request finishes. HeldStrong keeps calls open and numbers them from 0 in the order
 * they were made, so answers can arrive late or out of order. The discovery starts only when the
 * event loop turns, and its answer sets the query and triggers a scan. Later filter changes and
 * refreshes add scans, and the recorded queries show what each one asked for.
 */
#include "features/strong_trend/strongnotifier.h"

#include "../scanner_kit/scantesting.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

using HeldStrong = test::HeldScans<StrongTrendRepository, StrongQuery>;

const char *const bothClasses = R"({"counts": {"strongUptrend": 2, "strongDowntrend": 1},
    "lists": {"strongUptrend": [{"symbol": "UPA"}, {"symbol": "UPB"}], "strongDowntrend": [{"symbol": "DNA"}]}})";

// Reads the rows of the class on view only, so it also tells which class is active.
QStringList strongSymbols(StrongTrendNotifier &notifier)
{
    QStringList symbols;
    for (const StrongRow &row : notifier.strongRows()->rows())
        symbols << row.symbol();
    return symbols;
}

TEST(StrongTrendNotifier, FirstState_ThenDefaultsReplaceTheQuery)
{
    HeldStrong strong;
    StrongTrendNotifier notifier(strong);
    EXPECT_TRUE(notifier.isLoadingDiscovery());
    EXPECT_FALSE(notifier.isScanning());
    EXPECT_EQ(notifier.activeSignal(), strongUpClass);
    EXPECT_EQ(notifier.query(), StrongQuery::builtIn());
    EXPECT_FALSE(notifier.hasResponse());
    EXPECT_EQ(strong.discoveries.count(), 0) << "the load starts once the loop turns";
    QCoreApplication::processEvents();
    ASSERT_EQ(strong.discoveries.count(), 1);

    notifier.setSector(QStringLiteral("hydro")); // chosen while the discovery loads
    // Answering resumes the notifier at once: the scan with the new defaults is already recorded
    // on the next line, with no further turn of the loop. The earlier setSector is overwritten
    // because the defaults replace the whole query, not just the fields they name.
    strong.discoveries.answer(0,
        ScanDiscovery::fromJson(test::scanJson(
            R"({"defaults": {"minSwings": 3, "sort": "swings"}, "proximityKinds": ["nearHH", "nearLL"]})")));
    EXPECT_EQ(strong.queries.last().minSwings, 3);
    EXPECT_EQ(strong.queries.last().filters.sort, u"swings");
    EXPECT_FALSE(strong.queries.last().filters.sector) << "the defaults replace an earlier choice";
    EXPECT_EQ(notifier.proximityKinds(), (QStringList {"nearHH", "nearLL"}));
    EXPECT_TRUE(notifier.isScanning());
}

TEST(StrongTrendNotifier, ClassOnViewNeverScans_FiltersAlwaysDo)
{
    HeldStrong strong;
    StrongTrendNotifier notifier(strong);
    QCoreApplication::processEvents();
    // A discovery without defaults leaves the built-in query in place and still starts scan 0.
    strong.discoveries.answer(0, ScanDiscovery());
    strong.scans.answer(0, test::scanAnswer(bothClasses));
    EXPECT_EQ(strongSymbols(notifier), (QStringList {"UPA", "UPB"}));

    int published = 0;
    QObject::connect(&notifier, &StateNotifier::stateChanged, [&published] { ++published; });
    notifier.setActiveSignal(strongUpClass);
    EXPECT_EQ(published, 0) << "the class on view again: no new state";
    notifier.setActiveSignal(strongDownClass);
    EXPECT_EQ(strongSymbols(notifier), QStringList {"DNA"});
    // Counts come from the answer, not from the rows on view, so the rising class still says 2
    // while the falling one is shown.
    EXPECT_EQ(notifier.countFor(strongUpClass), 2);
    EXPECT_EQ(strong.scans.count(), 1);

    // Five filter calls follow the first scan, which makes six queries: index 0 belongs to the
    // discovery and 1 to 5 to the calls below, in order. Nothing is answered in between, so a
    // running scan does not hold back the next.
    notifier.setProximity(QStringLiteral("nearLL"));
    notifier.setSector(QStringLiteral("banks"));
    // An invalid QVariant and, below, an empty QString both mean no choice.
    notifier.setProximity(QVariant());
    notifier.setSector(QString());
    notifier.setSort(QStringLiteral("change")); // the current sort again still scans
    ASSERT_EQ(strong.queries.size(), 6);
    EXPECT_EQ(strong.queries[1].proximity, QStringLiteral("nearLL"));
    EXPECT_EQ(strong.queries[2].filters.sector, QStringLiteral("banks"));
    EXPECT_EQ(strong.queries[2].proximity, QStringLiteral("nearLL"));
    EXPECT_FALSE(strong.queries[3].proximity) << "none clears the kind";
    EXPECT_FALSE(strong.queries[4].filters.sector);
    EXPECT_EQ(strong.queries[5], StrongQuery::builtIn());
    // A cleared kind must be left out of the request rather than sent as an empty value.
    EXPECT_FALSE(strong.queries[5].toQueryParameters().contains({QStringLiteral("proximity"), QString()}));
}

TEST(StrongTrendNotifier, SupersededAnswersAreDropped)
{
    HeldStrong strong;
    StrongTrendNotifier notifier(strong);
    QCoreApplication::processEvents();
    strong.discoveries.answer(0, ScanDiscovery());
    strong.scans.answer(0, test::scanAnswer(bothClasses));
    notifier.setSort(QStringLiteral("ltp"));
    notifier.setSort(QStringLiteral("swings"));
    notifier.setProximity(QStringLiteral("nearHH"));
    EXPECT_TRUE(notifier.refreshing()) << "the old rows stay while the newest scan runs";

    // Scans 1 to 3 belong to the three filter calls above, and only 3 may settle the state. It is
    // answered first, so the late answer to 1 and the failure of 2 arrive when a result is already
    // there that they could overwrite.
    strong.scans.answer(3, test::scanAnswer(R"({"lists": {"strongUptrend": [{"symbol": "NEWEST"}]}})"));
    strong.scans.answer(1, test::scanAnswer(R"({"lists": {"strongUptrend": [{"symbol": "OLDER"}]}})"));
    strong.scans.fail(2, std::runtime_error("late failure"));
    EXPECT_EQ(strongSymbols(notifier), QStringList {"NEWEST"});
    EXPECT_FALSE(notifier.isScanning());
    EXPECT_TRUE(notifier.scanError().isEmpty()) << "a superseded failure is dropped too";
}

TEST(StrongTrendNotifier, Failures_KeepTheDiscoveryButDropTheAnswer)
{
    HeldStrong strong;
    StrongTrendNotifier notifier(strong);
    QCoreApplication::processEvents();
    strong.discoveries.fail(0, ScanException(QStringLiteral("Strong Trend is not available yet.")));
    EXPECT_TRUE(notifier.discoveryFailed());
    EXPECT_EQ(notifier.discoveryError(), u"Strong Trend is not available yet.");
    EXPECT_FALSE(notifier.hasResponse());
    notifier.refresh();
    ASSERT_EQ(strong.discoveries.count(), 2) << "without a discovery a refresh loads it again";

    strong.discoveries.answer(1, ScanDiscovery());
    // This is scan 0 because the failed discovery started none. The "Exception: " prefix is cut
    // from the text, leaving "offline".
    strong.scans.fail(0, std::runtime_error("Exception: offline"));
    EXPECT_TRUE(notifier.hasDiscovery());
    EXPECT_FALSE(notifier.hasResponse());
    EXPECT_EQ(notifier.scanError(), u"offline");
    EXPECT_EQ(notifier.countFor(strongUpClass), 0);
    notifier.refresh();
    EXPECT_EQ(strong.discoveries.count(), 2) << "with a discovery a refresh only scans";
    strong.scans.answer(1, test::scanAnswer(bothClasses));
    EXPECT_TRUE(notifier.scanError().isEmpty());
    EXPECT_EQ(strongSymbols(notifier), (QStringList {"UPA", "UPB"}));
}

TEST(StrongTrendNotifier, ResetFilters_DiscoveryDefaultsElseBuiltIn_ClassStays)
{
    HeldStrong strong;
    StrongTrendNotifier notifier(strong);
    // The loop has not turned yet, so no discovery exists. Both calls scan all the same: query 0
    // carries nearHL and query 1 is the built-in one.
    notifier.setProximity(QStringLiteral("nearHL"));
    notifier.resetFilters();
    ASSERT_EQ(strong.queries.size(), 2);
    EXPECT_EQ(strong.queries[1], StrongQuery::builtIn());

    QCoreApplication::processEvents();
    // Once these defaults are loaded, a reset goes back to them, 90 days included, and no longer
    // to the built-in query.
    strong.discoveries.answer(0, ScanDiscovery::fromJson(test::scanJson(R"({"defaults": {"lookbackDays": 90}})")));
    notifier.setActiveSignal(strongDownClass);
    notifier.setSector(QStringLiteral("hydro"));
    notifier.setProximity(QStringLiteral("nearLL"));
    notifier.resetFilters();
    EXPECT_EQ(strong.queries.last().lookbackDays, 90);
    EXPECT_FALSE(strong.queries.last().filters.sector || strong.queries.last().proximity);
    // The class on view is not part of the query, so a reset leaves it alone.
    EXPECT_EQ(notifier.activeSignal(), strongDownClass);
}

} // namespace
