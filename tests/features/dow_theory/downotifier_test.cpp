/*
 * Runs a DowNotifier against a repository whose calls stay open until the test settles them, so
 * the state between a request and its answer can be checked. A turn of the event loop starts the
 * discovery, the discovery's answer starts the first scan, and the scan's answer fills the row
 * model for the active type. Tests settle calls by index, counted from 0 in the order the notifier
 * made them, and may do so out of order. The recorded kinds and queries show what was asked for.
 */
#include "features/dow_theory/downotifier.h"

#include "heldcalls.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

// Text that is no JSON object comes back as an empty object without an error, so a typo in a
// fixture shows up later as missing rows or default values.
QJsonObject heldJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Both calls note their argument before they hand out the pending task, so queries[n] belongs to
// the scan settled with index n. Tests declare it ahead of the notifier that refers to it, so it
// is destroyed after the notifier.
class HeldDow : public DowRepository {
public:
    QCoro::Task<ScanDiscovery> fetchDiscovery(DowKind kind) override
    {
        discoveryKinds.append(kind);
        return discoveries.call();
    }
    QCoro::Task<ScanAnswer> scan(DowKind, DowQuery query) override
    {
        queries.append(query);
        return scans.call();
    }

    test::HeldCalls<ScanDiscovery> discoveries;
    test::HeldCalls<ScanAnswer> scans;
    QList<DowKind> discoveryKinds;
    QList<DowQuery> queries;
};

ScanAnswer answerOf(const char *json)
{
    return ScanAnswer::fromJson(heldJson(json));
}

// The list names are those of the level kind. A trendline notifier given this answer has a
// response, but no rows under breaksResistance.
const char *const twoBreakouts = R"({"counts": {"breakout": 2, "breakdown": 1},
    "lists": {"breakout": [{"symbol": "ABC"}, {"symbol": "XYZ"}], "breakdown": [{"symbol": "LOW"}]},
    "date": "2025-03-07", "requestedDate": "2025-03-08"})";

QStringList shownSymbols(DowNotifier &notifier)
{
    QStringList symbols;
    for (const DowSignal &row : notifier.signalRows()->rows())
        symbols << row.symbol();
    return symbols;
}

TEST(DowNotifier, FirstState_LoadsTheDiscoveryOnceTheLoopTurns)
{
    HeldDow dow;
    DowNotifier notifier(DowKind::range, dow);
    EXPECT_EQ(notifier.activeSignal(), u"breakoutZone");
    EXPECT_EQ(notifier.query(), DowQuery::builtIn());
    EXPECT_DOUBLE_EQ(notifier.query().maxWidthPct, 5.0);
    EXPECT_TRUE(notifier.isLoadingDiscovery());
    EXPECT_TRUE(notifier.firstLoad());
    EXPECT_EQ(dow.discoveries.count(), 0) << "not inside construction";
    // The load waits for the event loop, so the count of 0 above and the recorded kind below
    // differ by just this one turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(dow.discoveryKinds, QList<DowKind> {DowKind::range});

    dow.discoveries.answer(0, ScanDiscovery::fromJson(heldJson(R"({"sectors": []})")));
    // An ASSERT, since first() on an empty list is undefined and the checks below would crash
    // instead of fail.
    ASSERT_EQ(dow.queries.size(), 1);
    EXPECT_EQ(dow.queries.first().filters.sort, u"width") << "the range kind's own order without defaults";
    EXPECT_EQ(dow.queries.first().filters.direction, u"asc");
    EXPECT_TRUE(notifier.isScanning());
    EXPECT_FALSE(notifier.refreshing()) << "no answer to refresh yet";
}

TEST(DowNotifier, AnswersShowTheActiveType_AndChangingTypeNeverScans)
{
    HeldDow dow;
    DowNotifier notifier(DowKind::level, dow);
    QCoreApplication::processEvents();
    // A discovery without any content still counts as loaded and starts scan 0, which the next
    // line settles.
    dow.discoveries.answer(0, ScanDiscovery());
    dow.scans.answer(0, answerOf(twoBreakouts));
    EXPECT_EQ(shownSymbols(notifier), (QStringList {"ABC", "XYZ"}));
    EXPECT_EQ(notifier.countFor("breakdown"), 1);
    EXPECT_TRUE(notifier.didFallBack()) << "the server answered the Friday for a Saturday";
    EXPECT_EQ(notifier.shownDate(), QVariant("2025-03-07"));
    EXPECT_EQ(notifier.fallBackNotice(), u"No trading on Sat, Mar 8 \u00b7 showing Fri, Mar 7");

    int published = 0;
    QObject::connect(&notifier, &StateNotifier::stateChanged, [&published] { ++published; });
    notifier.setActiveSignal("breakout");
    EXPECT_EQ(published, 0) << "the type on view: nothing new";
    // Scan 0 brought the lists of both types, so the switch picks the other list from the stored
    // answer and the scan count stays at 1.
    notifier.setActiveSignal("breakdown");
    EXPECT_EQ(shownSymbols(notifier), QStringList {"LOW"});
    EXPECT_EQ(dow.scans.count(), 1);
}

// A table redraws every shown row for another type's list anyway: the switch
// hands it over as one reset, while a new answer for the type on view keeps
// the rows that stayed (a live refresh).
TEST(DowNotifier, AnotherTypeIsOneReset_ANewAnswerOfTheTypeOnViewUpdatesInPlace)
{
    HeldDow dow;
    DowNotifier notifier(DowKind::level, dow);
    QCoreApplication::processEvents();
    dow.discoveries.answer(0, ScanDiscovery());
    dow.scans.answer(0, answerOf(R"({"lists": {"breakout": [{"symbol": "ABC"}, {"symbol": "XYZ"}],
        "breakdown": [{"symbol": "XYZ"}, {"symbol": "LOW"}]}})"));
    // The signals are connected to this one model object, so the test also relies on the notifier
    // refilling it instead of handing out another model.
    GadgetListModel &rows = *notifier.signalRows();
    QStringList events;
    QObject::connect(&rows, &QAbstractItemModel::modelReset, [&] { events << "reset"; });
    QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, [&] { events << "remove"; });
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, [&] { events << "insert"; });
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, [&] { events << "change"; });

    // XYZ is in both lists. A row by row update from ABC, XYZ to XYZ, LOW would keep it and report
    // several signals, where one reset is expected.
    notifier.setActiveSignal("breakdown");
    EXPECT_EQ(shownSymbols(notifier), (QStringList {"XYZ", "LOW"}));
    EXPECT_EQ(events, QStringList {"reset"}) << "not a removal, an insertion and a change";

    events.clear();
    notifier.refresh();
    // XYZ and LOW come back unchanged and NEW is appended, so one insertion is the whole
    // difference and dataChanged must stay silent.
    dow.scans.answer(1, answerOf(R"({"lists": {"breakdown": [{"symbol": "XYZ"}, {"symbol": "LOW"},
        {"symbol": "NEW"}]}})"));
    EXPECT_EQ(shownSymbols(notifier), (QStringList {"XYZ", "LOW", "NEW"}));
    EXPECT_EQ(events, QStringList {"insert"}) << "the rows on view stay";
}

TEST(DowNotifier, FilterCommands_ScanAtOnce_AndOnlyTheNewestAnswerLands)
{
    HeldDow dow;
    DowNotifier notifier(DowKind::trendline, dow);
    QCoreApplication::processEvents();
    dow.discoveries.answer(0, ScanDiscovery());
    dow.scans.answer(0, answerOf(twoBreakouts));

    // Scan 0 came from the discovery and the six commands make scans 1 to 6. Each starts from the
    // query the command before it left, so index 2 is the recency and index 4 the cleared sector.
    notifier.setSector(QStringLiteral("hydro"));
    notifier.setRecency(5);
    notifier.setDate(QStringLiteral("2025-03-05"));
    notifier.setSector(QVariant());
    notifier.setSort(QStringLiteral("slope"));
    notifier.flipDirection();
    ASSERT_EQ(dow.queries.size(), 7);
    EXPECT_EQ(dow.queries[1].filters.sector, QStringLiteral("hydro"));
    EXPECT_EQ(dow.queries[2].breakoutWithinDays, 5);
    EXPECT_EQ(dow.queries[3].filters.date, QDate(2025, 3, 5));
    EXPECT_FALSE(dow.queries[4].filters.sector) << "none clears the sector";
    EXPECT_EQ(dow.queries[6].filters.direction, u"asc");
    EXPECT_TRUE(notifier.refreshing()) << "the old rows stay under the rescan";

    // The newest scan is settled first, then an older success and an older failure. Taking answers
    // as they arrive would show OLD or the late error.
    dow.scans.answer(6, answerOf(R"({"lists": {"breaksResistance": [{"symbol": "NEW"}]}})"));
    dow.scans.answer(2, answerOf(R"({"lists": {"breaksResistance": [{"symbol": "OLD"}]}})"));
    dow.scans.fail(3, std::runtime_error("late failure"));
    EXPECT_EQ(shownSymbols(notifier), QStringList {"NEW"}) << "superseded answers are dropped";
    // Scans 1, 4 and 5 are still open here: loading ends with the newest answer, not with the last
    // open call.
    EXPECT_FALSE(notifier.isScanning());
    EXPECT_TRUE(notifier.scanError().isEmpty());
}

TEST(DowNotifier, Failures_StoreTheirTextAndDropTheAnswer)
{
    HeldDow dow;
    DowNotifier notifier(DowKind::swing, dow);
    QCoreApplication::processEvents();
    // The "Exception: " prefix is cut off before the text is stored, and the failed discovery
    // starts no scan.
    dow.discoveries.fail(0, std::runtime_error("Exception: offline"));
    EXPECT_TRUE(notifier.discoveryFailed());
    EXPECT_EQ(notifier.discoveryError(), u"offline");
    EXPECT_EQ(notifier.viewError(), u"offline");
    EXPECT_EQ(notifier.error(), u"offline");
    EXPECT_EQ(dow.scans.count(), 0);

    notifier.refresh();
    ASSERT_EQ(dow.discoveries.count(), 2) << "without a discovery a refresh loads it again";
    dow.discoveries.answer(1, ScanDiscovery());
    dow.scans.answer(0, answerOf(R"({"lists": {"brokeSwingHigh": [{"symbol": "ABC"}]}})"));
    notifier.refresh();
    EXPECT_EQ(dow.discoveries.count(), 2) << "with one a refresh only scans";
    // A scan had succeeded before, so this failure must remove its row ABC along with the
    // response.
    dow.scans.fail(1, ScanException(QStringLiteral("Swing Breakouts could not load right now (502).")));
    EXPECT_FALSE(notifier.hasResponse());
    EXPECT_TRUE(shownSymbols(notifier).isEmpty()) << "a failed scan shows its error, not outdated rows";
    EXPECT_EQ(notifier.viewError(), u"Swing Breakouts could not load right now (502).");
    EXPECT_FALSE(notifier.firstLoad());

    notifier.scan();
    // An empty object is still an answer: it clears the error and counts as a response, just one
    // without rows.
    dow.scans.answer(2, answerOf("{}"));
    EXPECT_TRUE(notifier.scanError().isEmpty());
    EXPECT_TRUE(notifier.hasResponse());
}

TEST(DowNotifier, ResetFilters_DefaultsOfTheDiscoveryElseBuiltIn)
{
    HeldDow dow;
    DowNotifier notifier(DowKind::swing, dow);
    // The loop has not turned yet, so these two commands scan with no discovery at all and take
    // indexes 0 and 1.
    notifier.setSector(QStringLiteral("banks"));
    notifier.resetFilters();
    ASSERT_EQ(dow.queries.size(), 2);
    EXPECT_EQ(dow.queries[1], DowQuery::builtIn()) << "before any discovery: sort strength for every kind";

    QCoreApplication::processEvents();
    dow.discoveries.answer(0, ScanDiscovery::fromJson(heldJson(R"({"defaults": {"breakoutWithinDays": 3}})")));
    notifier.setActiveSignal("nearSwingLow");
    notifier.setRecency(10);
    notifier.resetFilters();
    EXPECT_EQ(dow.queries.last().breakoutWithinDays, 3);
    EXPECT_EQ(dow.queries.last().filters.sort, u"change");
    EXPECT_EQ(notifier.activeSignal(), u"nearSwingLow") << "the type on view stays";
}

TEST(DowNotifier, ShownSort_FallsBackToTheFirstListedKey)
{
    HeldDow dow;
    DowNotifier notifier(DowKind::level, dow);
    EXPECT_EQ(notifier.shownSort(), u"strength") << "no discovery";
    QCoreApplication::processEvents();
    // The query sorts by strength, which this list lacks, so the first key is shown in its place.
    // Once the query's key is in the list, as with ltp below, that key is shown.
    dow.discoveries.answer(0, ScanDiscovery::fromJson(heldJson(R"({"sortKeys": ["distance", "ltp"]})")));
    EXPECT_EQ(notifier.shownSort(), u"distance") << "the query keeps its own key";
    EXPECT_EQ(notifier.sort(), u"strength");
    notifier.setSort(QStringLiteral("ltp"));
    EXPECT_EQ(notifier.shownSort(), u"ltp");
}

} // namespace
