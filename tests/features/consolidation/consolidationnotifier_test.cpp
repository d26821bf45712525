/*
 * Drives the notifier against a repository whose answers are held back until the test releases
 * them by index, in whatever order it likes. That makes the states in between visible: before the
 * discovery, between discovery and scan, and with several scans open at once. Discovery is
 * requested only once the event loop turns, so most tests call processEvents() before answering
 * it. The recorded queries then show which commands led to a request and with what values.
 */
#include "features/consolidation/consolidationnotifier.h"

#include "../scanner_kit/scantesting.h"
#include "fakeclock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

using HeldBoxes = test::HeldScans<ConsolidationRepository, ConsolidationQuery>;

// Window 30 and sort width differ from the built-in 20 and score, so a query that took these
// defaults can be told from one that did not.
const char *const boxDiscovery = R"({"sectors": [{"slug": "hydro", "displayName": "Hydro Power"},
    {"slug": "banks", "displayName": ""}], "defaults": {"window": 30, "maxWidthPct": 8, "sort": "width"}})";

// The days are spread over two bands and one is unreadable, which is what the latestDay() check
// needs. There is no upperBand in either the counts or the lists.
const char *const twoFloors = R"({"counts": {"lowerBand": 2, "midBand": 1, "total": 3},
    "lists": {"lowerBand": [{"symbol": "ABC", "toDate": "2025-03-06"}, {"symbol": "XYZ", "toDate": "soon"}],
              "midBand": [{"symbol": "MID", "toDate": "2025-03-07"}]},
    "bySector": [{"sector": "Hydro Power", "total": 2, "lowerBand": 2}, {"sector": "Finance", "total": 1}]})";

// Reads the row model of the band on view only; rows of the other bands show up after
// setActiveSignal().
QStringList boxSymbols(ConsolidationNotifier &notifier)
{
    QStringList symbols;
    for (const ConsolidationRow &row : notifier.boxRows()->rows())
        symbols << row.symbol();
    return symbols;
}

TEST(ConsolidationNotifier, FirstState_ThenTheDefaultsReplaceTheQueryAndAScanRuns)
{
    HeldBoxes boxes;
    ConsolidationNotifier notifier(boxes);
    EXPECT_EQ(notifier.activeSignal(), u"lowerBand");
    EXPECT_EQ(notifier.query(), ConsolidationQuery::builtIn());
    EXPECT_TRUE(notifier.isLoadingDiscovery());
    EXPECT_FALSE(notifier.isScanning());
    EXPECT_EQ(boxes.discoveries.count(), 0) << "the load waits for the loop to turn";
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.discoveries.count(), 1);

    // Releasing the answer resumes the notifier within this call, so the follow-up scan is already
    // recorded below without another turn of the loop.
    boxes.discoveries.answer(0, ScanDiscovery::fromJson(test::scanJson(boxDiscovery)));
    EXPECT_FALSE(notifier.isLoadingDiscovery());
    ASSERT_EQ(boxes.queries.size(), 1);
    EXPECT_EQ(boxes.queries[0].window, 30);
    EXPECT_DOUBLE_EQ(boxes.queries[0].maxWidthPct, 8);
    EXPECT_EQ(boxes.queries[0].filters.sort, u"width");
    EXPECT_EQ(notifier.summary(), u"30d box within 8%");

    boxes.scans.answer(0, test::scanAnswer(twoFloors));
    EXPECT_EQ(boxSymbols(notifier), (QStringList {"ABC", "XYZ"}));
    EXPECT_EQ(notifier.total(), 3);
    // The band on view has 6 March and the unreadable "soon", which is passed over; 7 March comes
    // from midBand, which is not on view.
    EXPECT_EQ(notifier.latestDay(), QVariant(QDate(2025, 3, 7).startOfDay())) << "the latest of every band";
    const QVariantList strip = notifier.sectorStrip();
    ASSERT_EQ(strip.size(), 2);
    EXPECT_EQ(strip[0].toMap().value("slug"), QVariant("hydro")) << "named by the discovery";
    EXPECT_FALSE(strip[1].toMap().value("slug").isValid()) << "no discovery sector is called Finance";
}

TEST(ConsolidationNotifier, Commands_ScanWithTheirValue_AndTheBandOnViewNeverScans)
{
    HeldBoxes boxes;
    ConsolidationNotifier notifier(boxes);
    QCoreApplication::processEvents();
    boxes.discoveries.answer(0, ScanDiscovery::fromJson(test::scanJson(boxDiscovery)));
    boxes.scans.answer(0, test::scanAnswer(twoFloors));

    // Query 0 came from the discovery. Sector, window, width, sort and the cleared sector add
    // queries 1 to 5, hence six in all. Commands scan at once, even while earlier scans are
    // unanswered.
    notifier.setSector(QStringLiteral("banks"));
    notifier.setWindow(45);
    notifier.setMaxWidthPct(15.0);
    notifier.setSort(QStringLiteral("position"));
    EXPECT_EQ(notifier.summary(), u"banks, 2M box within 15%") << "a sector without a name reads as its slug";
    notifier.setSector(QVariant());
    ASSERT_EQ(boxes.queries.size(), 6);
    EXPECT_EQ(boxes.queries[1].filters.sector, QStringLiteral("banks"));
    // Refers into the list of recorded queries, which resetFilters() lengthens further down, so it
    // must not be read after that call.
    const ConsolidationQuery &cleared = boxes.queries[5];
    EXPECT_FALSE(cleared.filters.sector);
    EXPECT_EQ(cleared.window, 45) << "clearing the sector keeps the rest";
    EXPECT_DOUBLE_EQ(cleared.maxWidthPct, 15.0);
    EXPECT_EQ(cleared.filters.sort, u"position");
    for (const auto &[key, value] : cleared.toQueryParameters())
        EXPECT_NE(key, u"sector") << "no sector key at all";

    // Only the newest of the open scans can supply rows, so index 5 is the one to answer. It has
    // to land before the counter is connected, or its own state change would be counted.
    boxes.scans.answer(5, test::scanAnswer(twoFloors));
    int published = 0;
    QObject::connect(&notifier, &StateNotifier::stateChanged, [&published] { ++published; });
    notifier.setActiveSignal(QStringLiteral("lowerBand"));
    EXPECT_EQ(published, 0) << "the band on view again: no new state";
    notifier.setActiveSignal(QStringLiteral("midBand"));
    EXPECT_EQ(boxSymbols(notifier), QStringList {"MID"});
    EXPECT_EQ(boxes.queries.size(), 6) << "a band is on view without a request";

    // With a discovery in hand, reset goes back to that discovery's defaults (30 days, 8 percent,
    // width), not to the built-in query.
    notifier.resetFilters();
    EXPECT_EQ(boxes.queries.last(), ConsolidationQuery::fromDiscovery(*notifier.discovery()));
    EXPECT_EQ(notifier.activeSignal(), u"midBand") << "a reset keeps the band";
}

TEST(ConsolidationNotifier, SupersededAnswers_AreDroppedOnTheFakeClock)
{
    test::FakeClock clock;
    HeldBoxes boxes;
    ConsolidationNotifier notifier(boxes);
    QCoreApplication::processEvents();
    // An empty discovery still counts as success and starts scan 0 with the built-in values; the
    // two width changes then open scans 1 and 2.
    boxes.discoveries.answer(0, ScanDiscovery());
    notifier.setMaxWidthPct(15.0);
    clock.advance(std::chrono::seconds(2));
    notifier.setMaxWidthPct(30.0);
    ASSERT_EQ(boxes.queries.size(), 3);

    // The newest scan answers first, then both older ones arrive, one as a success and one as a
    // failure. Neither may replace the row NEW, reset the total of 1 or leave an error behind.
    boxes.scans.answer(2, test::scanAnswer(R"({"lists": {"lowerBand": [{"symbol": "NEW"}]}, "counts": {"total": 1}})"));
    clock.advance(std::chrono::seconds(5));
    boxes.scans.answer(0, test::scanAnswer(R"({"lists": {"lowerBand": [{"symbol": "FIRST"}]}})"));
    boxes.scans.fail(1, std::runtime_error("late failure"));
    EXPECT_EQ(boxSymbols(notifier), QStringList {"NEW"}) << "only the newest query's answer lands";
    EXPECT_EQ(notifier.total(), 1);
    EXPECT_TRUE(notifier.scanError().isEmpty());
    EXPECT_FALSE(notifier.isScanning());
}

TEST(ConsolidationNotifier, Failures_StoreTheCleanedTextAndAFailedScanDropsTheAnswer)
{
    HeldBoxes boxes;
    ConsolidationNotifier notifier(boxes);
    QCoreApplication::processEvents();
    // The leading "Exception: " is stripped before the text is stored, so the view can show the
    // stored error as it is.
    boxes.discoveries.fail(0, std::runtime_error("Exception: Consolidation scanner is not available yet."));
    EXPECT_TRUE(notifier.discoveryFailed());
    EXPECT_EQ(notifier.discoveryError(), u"Consolidation scanner is not available yet.");
    EXPECT_EQ(boxes.scans.count(), 0) << "no scan after a failed discovery";

    // Without a discovery, refresh() asks for one again, and its answer starts the first scan.
    notifier.refresh();
    ASSERT_EQ(boxes.discoveries.count(), 2);
    boxes.discoveries.answer(1, ScanDiscovery());
    boxes.scans.answer(0, test::scanAnswer(twoFloors));
    notifier.refresh();
    EXPECT_EQ(boxes.discoveries.count(), 2) << "with a discovery a refresh only scans";
    // Scan 0 had filled the state with a total of 3. The failure clears rows, total and sector
    // strip, so old figures do not stand beside the error.
    boxes.scans.fail(1, ScanException(QStringLiteral("Please choose a valid band.")));
    EXPECT_FALSE(notifier.hasResponse());
    EXPECT_EQ(notifier.total(), 0);
    EXPECT_TRUE(notifier.sectorStrip().isEmpty());
    EXPECT_TRUE(boxSymbols(notifier).isEmpty());
    EXPECT_EQ(notifier.viewError(), u"Please choose a valid band.");
}

TEST(ConsolidationNotifier, ResetBeforeAnyDiscovery_ScansTheBuiltInQuery)
{
    HeldBoxes boxes;
    ConsolidationNotifier notifier(boxes);
    // The loop has not turned yet, so no discovery has been requested. The window change still
    // scans, starting from the built-in query, and reset then records the untouched built-in query
    // as number 1.
    notifier.setWindow(75);
    notifier.resetFilters();
    ASSERT_EQ(boxes.queries.size(), 2);
    EXPECT_EQ(boxes.queries[1], ConsolidationQuery::builtIn());
}

} // namespace
