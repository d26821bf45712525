/*
 * Checks how TrendNotifier turns commands into scans and answers into state, with discoveries and
 * scans that stay open until the test answers them by index. The discovery is requested once the
 * event loop turns, and its answer supplies the default filters and starts the first scan. Filter
 * commands then send a scan each, while changing the class on view only picks another list from
 * the answer already held. Because scans are numbered in the order they were sent, the tests can
 * answer them late or out of order.
 */
#include "features/trend_continuation/trendnotifier.h"

#include "../scanner_kit/scantesting.h"
#include "core/time/markettime.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

using HeldTrend = test::HeldScans<TrendRepository, TrendQuery>;

// Reads the row model, so it gives the symbols of the class on view, in the order shown.
QStringList trendSymbols(TrendNotifier &notifier)
{
    QStringList symbols;
    for (const TrendRow &row : notifier.trendRows()->rows())
        symbols << row.symbol();
    return symbols;
}

// The uptrend count is far above the two rows sent, and sideways has a count but no list, so the
// tests can tell counts from rows. Equal dates mean that no fallback took place.
const char *const risingAndFalling = R"({"counts": {"uptrend": 132, "downtrend": 1, "sideways": 0},
    "lists": {"uptrend": [{"symbol": "UP1"}, {"symbol": "UP2"}], "downtrend": [{"symbol": "DN"}]},
    "date": "2025-03-07", "requestedDate": "2025-03-07"})";

TEST(TrendNotifier, StartsOnUptrend_LoadsOnceTheLoopTurns_ThenScansTheDefaults)
{
    HeldTrend trend;
    TrendNotifier notifier(trend);
    EXPECT_EQ(notifier.activeSignal(), u"uptrend");
    EXPECT_EQ(notifier.query(), TrendQuery::builtIn());
    EXPECT_TRUE(notifier.isLoadingDiscovery());
    EXPECT_FALSE(notifier.hasResponse());
    EXPECT_EQ(trend.discoveries.count(), 0) << "not inside construction";
    // The first discovery is queued at construction and goes out only when events are processed.
    QCoreApplication::processEvents();
    ASSERT_EQ(trend.discoveries.count(), 1);

    // The defaults here differ from the built-in ones, so the query checked below can only have
    // them from the discovery.
    trend.discoveries.answer(0,
        ScanDiscovery::fromJson(test::scanJson(
            R"({"defaults": {"minSwingPct": 12, "lookbackDays": 270, "sort": "highMove"}, "sectors": [{"slug": "hydro"}]})")));
    EXPECT_FALSE(notifier.isLoadingDiscovery());
    EXPECT_TRUE(notifier.isScanning());
    ASSERT_EQ(trend.queries.size(), 1);
    EXPECT_EQ(trend.queries[0].minSwingPct, 12);
    EXPECT_EQ(trend.queries[0].lookbackDays, 270);
    EXPECT_EQ(trend.queries[0].filters.sort, u"highMove");
    EXPECT_EQ(notifier.minSwingPct(), 12);

    trend.scans.answer(0, test::scanAnswer(risingAndFalling));
    EXPECT_EQ(trendSymbols(notifier), (QStringList {"UP1", "UP2"}));
    EXPECT_EQ(notifier.activeCount(), 132) << "the count, not the rows sent";
    EXPECT_FALSE(notifier.didFallBack()) << "the day asked for";
}

// The desk's freshness pill: the answer's day, else the day asked for, else
// when the server computed the scan.
TEST(TrendNotifier, AsOf_TheAnsweredDayElseTheAskedDayElseTheComputedMoment)
{
    HeldTrend trend;
    TrendNotifier notifier(trend);
    QCoreApplication::processEvents();
    trend.discoveries.answer(0, ScanDiscovery());
    const QTimeZone nepal(MarketTime::NepalOffsetSeconds);
    // The cases drop one source at a time: first the answer has a date, then only the query has
    // one, then neither does and the computed moment is left. Days are read as midnight in Nepal,
    // while the computed moment keeps its own time.
    const struct {
        const char *name;
        QVariant day;
        const char *answer;
        QDateTime asOf;
    } cases[] = {
        {"the answered day", QStringLiteral("2025-03-05"),
            R"({"date": "2025-03-07", "generatedAt": "2025-03-07T09:30:00Z"})",
            QDateTime(QDate(2025, 3, 7), QTime(0, 0), nepal)},
        {"the day asked for", QStringLiteral("2025-03-05"), R"({"generatedAt": "2025-03-07T09:30:00Z"})",
            QDateTime(QDate(2025, 3, 5), QTime(0, 0), nepal)},
        {"the computed moment", QVariant(), R"({"generatedAt": "2025-03-07T09:30:00Z"})",
            QDateTime(QDate(2025, 3, 7), QTime(9, 30), QTimeZone::utc())},
    };
    for (const auto &c : cases) {
        notifier.setDate(c.day);
        // The scan started by the discovery is never answered. The newest query is the one that
        // counts, so its index is taken from the end.
        trend.scans.answer(trend.queries.size() - 1, test::scanAnswer(c.answer));
        EXPECT_EQ(notifier.asOf(), c.asOf) << c.name;
    }
}

TEST(TrendNotifier, ChangingTheClassNeverScans_SameClassChangesNothing)
{
    HeldTrend trend;
    TrendNotifier notifier(trend);
    QCoreApplication::processEvents();
    trend.discoveries.answer(0, ScanDiscovery());
    trend.scans.answer(0, test::scanAnswer(risingAndFalling));

    int published = 0;
    // Connected after the first answer has landed, so only changes made by the commands below are
    // counted.
    QObject::connect(&notifier, &StateNotifier::stateChanged, [&published] { ++published; });
    notifier.setActiveSignal("uptrend");
    EXPECT_EQ(published, 0);
    notifier.setActiveSignal("downtrend");
    EXPECT_EQ(trendSymbols(notifier), QStringList {"DN"});
    notifier.setActiveSignal("sideways");
    EXPECT_TRUE(trendSymbols(notifier).isEmpty()) << "a class with a count and no list";
    // Still the single scan that followed the discovery.
    EXPECT_EQ(trend.scans.count(), 1);
}

TEST(TrendNotifier, EveryFilterScansAtOnce_WithItsValue)
{
    HeldTrend trend;
    TrendNotifier notifier(trend);
    QCoreApplication::processEvents();
    trend.discoveries.answer(0, ScanDiscovery());
    trend.scans.answer(0, test::scanAnswer(risingAndFalling));

    notifier.setMinSwingPct(20);
    notifier.setLookbackDays(180);
    notifier.setSector(QStringLiteral("hydro"));
    notifier.setDate(QStringLiteral("2025-03-05"));
    notifier.setSort(QStringLiteral("ltp"));
    notifier.setDirection(QStringLiteral("asc"));
    notifier.setDate(QVariant());
    notifier.setSector(QVariant());
    // One scan from the discovery and one from each of the eight commands, so command n is found
    // at index n.
    ASSERT_EQ(trend.queries.size(), 9);
    EXPECT_EQ(trend.queries[1].minSwingPct, 20);
    EXPECT_EQ(trend.queries[2].lookbackDays, 180);
    EXPECT_EQ(trend.queries[3].filters.sector, QStringLiteral("hydro"));
    EXPECT_EQ(trend.queries[4].filters.date, QDate(2025, 3, 5));
    EXPECT_EQ(trend.queries[5].filters.sort, u"ltp");
    EXPECT_EQ(trend.queries[6].filters.direction, u"asc");
    EXPECT_FALSE(trend.queries[7].filters.date) << "no day: back to the latest";
    EXPECT_FALSE(trend.queries[8].filters.sector);
    for (const TrendQuery &query : trend.queries) {
        EXPECT_EQ(query.minConsecutive, 2) << "no command changes it";
        EXPECT_EQ(query.filters.limit, 50) << "no command changes it";
    }
    // The lookback was set six commands earlier and is still sent, which shows that a command
    // changes its own filter and keeps the others.
    EXPECT_TRUE(trend.queries[8].toQueryParameters().contains({"lookbackDays", "180"}));
    // The eight later scans are still open, while the rows of the first answer remain on view.
    EXPECT_TRUE(notifier.refreshing()) << "the old rows stay under the rescans";
}

TEST(TrendNotifier, SupersededAnswersAreDropped_TheNewestLands)
{
    HeldTrend trend;
    TrendNotifier notifier(trend);
    QCoreApplication::processEvents();
    trend.discoveries.answer(0, ScanDiscovery());
    notifier.setMinSwingPct(12);
    notifier.setMinSwingPct(30);
    // Index 0 comes from the discovery, 1 and 2 from the two commands.
    ASSERT_EQ(trend.scans.count(), 3);

    trend.scans.answer(2, test::scanAnswer(R"({"lists": {"uptrend": [{"symbol": "NEWEST"}]}})"));
    // Scans 0 and 1 are still open, but only the newest one decides whether the notifier is
    // scanning.
    EXPECT_FALSE(notifier.isScanning());
    trend.scans.answer(0, test::scanAnswer(R"({"lists": {"uptrend": [{"symbol": "FIRST"}]}})"));
    // A late failure has to be dropped like a late answer, or its text would appear over good
    // rows.
    trend.scans.fail(1, std::runtime_error("late failure"));
    EXPECT_EQ(trendSymbols(notifier), QStringList {"NEWEST"}) << "late answers of older queries change nothing";
    EXPECT_TRUE(notifier.scanError().isEmpty());
    EXPECT_EQ(notifier.minSwingPct(), 30);
}

TEST(TrendNotifier, Failures_StoreTheirText_AScanFailureDropsTheAnswer)
{
    HeldTrend trend;
    TrendNotifier notifier(trend);
    QCoreApplication::processEvents();
    // Sent before the discovery has been answered, so the filter is already changed when the
    // discovery fails.
    notifier.setMinSwingPct(20);
    trend.discoveries.fail(0, std::runtime_error("Exception: offline"));
    EXPECT_TRUE(notifier.discoveryFailed());
    // The leading "Exception: " is cut off before the text is stored.
    EXPECT_EQ(notifier.discoveryError(), u"offline");
    EXPECT_EQ(notifier.minSwingPct(), 20) << "a failed discovery keeps the query";

    notifier.refresh();
    ASSERT_EQ(trend.discoveries.count(), 2) << "without a discovery a refresh starts over";
    trend.discoveries.answer(1, ScanDiscovery());
    EXPECT_EQ(notifier.minSwingPct(), 8) << "the defaults replace earlier filters";
    const int scansSoFar = trend.scans.count();
    // The command above also sent a scan, so the one started by the second discovery is found from
    // the end, not at index 0.
    trend.scans.answer(scansSoFar - 1, test::scanAnswer(risingAndFalling));
    EXPECT_EQ(notifier.countFor("uptrend"), 132);

    notifier.refresh();
    EXPECT_EQ(trend.discoveries.count(), 2) << "with one a refresh only scans";
    // The failure belongs to the newest scan, so unlike a superseded one it takes effect and
    // clears the earlier answer.
    trend.scans.fail(trend.scans.last(), ScanException(QStringLiteral("Please choose a valid trend.")));
    EXPECT_FALSE(notifier.hasResponse());
    EXPECT_EQ(notifier.countFor("uptrend"), 0) << "every count shown from the old answer goes";
    EXPECT_TRUE(trendSymbols(notifier).isEmpty());
    EXPECT_EQ(notifier.viewError(), u"Please choose a valid trend.");
    EXPECT_EQ(notifier.error(), u"Please choose a valid trend.");
}

TEST(TrendNotifier, ResetFilters_TheDiscoveryDefaultsElseTheBuiltInQuery)
{
    HeldTrend trend;
    TrendNotifier notifier(trend);
    // The event loop has not turned yet, so no discovery has even been requested. The lookback of
    // 180 makes sure that the reset has something to undo.
    notifier.setLookbackDays(180);
    notifier.resetFilters();
    EXPECT_EQ(trend.queries.last(), TrendQuery::builtIn()) << "before any discovery";

    QCoreApplication::processEvents();
    // Only the swing size is given, and its 10 differs from the built-in 8, so the reset below
    // must have taken it from the discovery.
    trend.discoveries.answer(0, ScanDiscovery::fromJson(test::scanJson(R"({"defaults": {"minSwingPct": 10}})")));
    notifier.setActiveSignal("sideways");
    notifier.setSector(QStringLiteral("banks"));
    notifier.setDate(QStringLiteral("2025-03-05"));
    notifier.resetFilters();
    EXPECT_EQ(trend.queries.last().minSwingPct, 10);
    // The reset removes the sector and the day, which the discovery's defaults do not set.
    EXPECT_FALSE(trend.queries.last().filters.sector || trend.queries.last().filters.date);
    EXPECT_EQ(notifier.activeSignal(), u"sideways") << "the class on view stays";
}

} // namespace
