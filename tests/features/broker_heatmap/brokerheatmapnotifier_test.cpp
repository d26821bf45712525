/*
 * Drives the heatmap's notifier through loads, period changes, late answers and failures, with the
 * order of events fixed by the test. A refresh, or a change to a period not yet kept, puts two
 * calls in HeldSides: accumulators, then distributors. They stay open until the test answers them
 * by number, and then it waits for loading to end and reads the sectors shown. Sector ids come
 * from a computed map that starts empty, so most tests call giveIds first. The wait for those ids
 * runs on the fake clock.
 */
#include "features/broker_heatmap/brokerheatmapnotifier.h"

#include "../../market/repositories/cannedbrokerhouses.h"
#include "../../market/repositories/cannedfirestore.h"
#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "destroyedinplace.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;
using namespace std::chrono_literals;

namespace {

// Both sides answer when the test says so; `asked` names each call.
class HeldSides final : public AccumulationDistributionRepository {
public:
    explicit HeldSides(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe timeframe, AccDistFilter, int page, int size, QList<AccDistEntry>) override
    {
        // Noted before the call is held, so a test can check what was asked while the answer is
        // still open.
        asked.append(QStringLiteral("acc %1 %2/%3").arg(accdisttimeframe::duration(timeframe)).arg(page).arg(size));
        return calls.call();
    }
    QCoro::Task<AccDistResponse> fetchDistributors(
        AccDistTimeframe timeframe, AccDistFilter, int page, QList<AccDistEntry>) override
    {
        asked.append(QStringLiteral("dist %1 %2").arg(accdisttimeframe::duration(timeframe)).arg(page));
        return calls.call();
    }

    // Shared by both sides, so the calls are numbered in one sequence from 0. The newest
    // accumulator call is last() - 1 and its distributor call last().
    HeldCalls<AccDistResponse> calls;
    QStringList asked;
};

// Leaves the broker's name empty, so a name on the page must have come from the houses. Amounts
// are 100 times the quantities.
AccDistEntry side(const char *symbol, const char *broker, qint64 buyQty, qint64 sellQty)
{
    AccDistEntry e;
    e.symbol = QString::fromLatin1(symbol);
    e.brokerId = QString::fromLatin1(broker);
    e.buyQty = buyQty;
    e.buyAmt = double(buyQty) * 100;
    e.sellQty = sellQty;
    e.sellAmt = double(sellQty) * 100;
    return e;
}

AccDistResponse rows(QList<AccDistEntry> entries)
{
    AccDistResponse response;
    response.success = true;
    response.entries = std::move(entries);
    return response;
}

MarketIndexModel hsector(int id, const char *name)
{
    MarketIndexModel m;
    m.id = id;
    m.index = QString::fromLatin1(name);
    return m;
}

// The order of the members matters, as they are built from top to bottom. The lists need the
// container and the store, the map reads subIndexOf, and the page uses nearly all of them.
// Standing after them, the page is also destroyed before them.
class BrokerHeatmapTest : public ::testing::Test {
protected:
    ProviderContainer container;
    std::shared_ptr<CannedFirestore> store = std::make_shared<CannedFirestore>();
    std::shared_ptr<HeldSides> lists = std::make_shared<HeldSides>(storeIn(container));
    FakeClock clock;
    // Empty stands for a stock list that has not loaded yet.
    QHash<QString, qint64> subIndexOf;
    BrokerHeatmapNotifier::SubIndexMap map {[this] { return subIndexOf; }};
    BrokerHeatmapNotifier::SubIndices sectors {[] {
        return QList<MarketIndexModel> {hsector(5, "Banking SubIndex"), hsector(9, "Hydropower Index")};
    }};
    std::unique_ptr<BrokerHeatmapNotifier> page = std::make_unique<BrokerHeatmapNotifier>(
        lists, cannedHousesById(container, QList {brokerHouse(58, QStringLiteral("Naasa"))}), map, sectors, clock);

    const QHash<QString, qint64> knownIds {{"NABIL", 5}, {"UPPER", 9}, {"HDL", 9}};

    Lazy<Firestore> storeIn(ProviderContainer &c)
    {
        c.overrideWithValue<Firestore>(firestoreProvider, store);
        return Lazy<Firestore>(c, firestoreProvider);
    }

    void giveIds(QHash<QString, qint64> ids)
    {
        subIndexOf = std::move(ids);
        // The map's function reads a plain member, whose change nothing announces. Without this
        // the page would go on seeing the old ids.
        map.recompute();
    }

    // Answers the newest two calls (accumulators, then distributors).
    void answerBoth(QList<AccDistEntry> buying, QList<AccDistEntry> selling)
    {
        // Stops only this helper, not the test that called it.
        ASSERT_GE(lists->calls.waiting(), 2);
        const int last = lists->calls.last();
        lists->calls.answer(last - 1, rows(std::move(buying)));
        lists->calls.answer(last, rows(std::move(selling)));
    }

    // Keeps the page's own order, so comparing the ids checks the ranking as well.
    QList<qint64> shownIds() const
    {
        QList<qint64> ids;
        for (const auto &s : page->sectorData())
            ids.append(s.sectorId);
        return ids;
    }

    // With the known ids NABIL falls in sector 5, UPPER and HDL in sector 9. The day thus has two
    // sectors, and sector 9 takes rows from both sides.
    const QList<AccDistEntry> dayBuying {side("NABIL", "58", 900, 100), side("UPPER", "12", 50, 0)};
    const QList<AccDistEntry> daySelling {side("HDL", "7", 0, 400)};
};

TEST_F(BrokerHeatmapTest, FirstLoadAsksBothSidesAndNamesBrokersFromTheHouses)
{
    giveIds(knownIds);
    page->refresh();
    EXPECT_TRUE(page->loading());
    // Both calls go out at once, without one waiting for the other's answer. Accumulators are
    // asked for page 1 with 100 rows.
    EXPECT_EQ(lists->asked, (QStringList {"acc 1D 1/100", "dist 1D 1"}));
    answerBoth(dayBuying, daySelling);
    waitOrFail([&] { return !page->loading(); });
    EXPECT_EQ(shownIds(), (QList<qint64> {5, 9}));
    // The only house given to the page is number 58, and the row itself has no name.
    EXPECT_EQ(page->sectorData()[0].entries[0].brokerName, "Naasa");
}

struct LateIdsCase {
    const char *name;
    std::chrono::milliseconds idsAfter;
    QList<qint64> firstShown; // when the wait ends
};

// A fixture with a parameter, so both cases run on the same page set-up as the other tests.
class LateIds : public BrokerHeatmapTest, public ::testing::WithParamInterface<LateIdsCase> { };

TEST_P(LateIds, TheLoadWaitsUpToFiveSecondsThenSumsAgainWithoutARequest)
{
    const auto &c = GetParam();
    page->refresh();
    answerBoth(dayBuying, daySelling);
    // Gives the answers real time to arrive. The page must still be loading then, as the rows
    // cannot be put into sectors yet.
    settle(50ms);
    EXPECT_TRUE(page->loading()) << "waiting for the sector ids";
    // With ids after 3 s the load ends as soon as they arrive. Otherwise the clock reaches the 5 s
    // limit, and the load ends with no sector to show.
    if (c.idsAfter < 5s) {
        clock.advance(c.idsAfter);
        EXPECT_TRUE(page->loading());
        giveIds(knownIds);
    } else {
        clock.advance(5s);
    }
    waitOrFail([&] { return !page->loading(); });
    EXPECT_EQ(shownIds(), c.firstShown);
    if (c.idsAfter >= 5s) {
        // Moves on to the 8 s of the case. The sectors are read straight after the ids arrive, so
        // the second sum has to be done without another wait.
        clock.advance(c.idsAfter - 5s);
        giveIds(knownIds);
        EXPECT_EQ(shownIds(), (QList<qint64> {5, 9})) << "the kept rows are summed again";
    }
    EXPECT_EQ(lists->calls.count(), 2) << "no new request";
}

INSTANTIATE_TEST_SUITE_P(Heatmap, LateIds,
    ::testing::Values(LateIdsCase {"within_the_wait", 3s, {5, 9}}, LateIdsCase {"after_the_wait", 8s, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BrokerHeatmapTest, AKeptPeriodShowsAtOnceAndARefreshAsksAgain)
{
    giveIds(knownIds);
    page->refresh();
    answerBoth(dayBuying, daySelling);
    waitOrFail([&] { return !page->loading(); });
    page->setTimeframe(int(AccDistTimeframe::oneWeek));
    EXPECT_TRUE(page->loading());
    answerBoth({side("NABIL", "58", 5, 0)}, {});
    waitOrFail([&] { return !page->loading(); });
    EXPECT_EQ(shownIds(), QList<qint64> {5});

    page->setTimeframe(int(AccDistTimeframe::oneDay));
    // Checked with no wait in between: a kept period must not pass through the loading state. The
    // four calls are two periods with two sides.
    EXPECT_FALSE(page->loading());
    EXPECT_EQ(shownIds(), (QList<qint64> {5, 9}));
    EXPECT_EQ(lists->calls.count(), 4);

    page->refresh();
    EXPECT_EQ(lists->calls.count(), 6) << "a refresh reloads a kept period";
}

// The turnover legend's lines are its places: a period that ranks the
// sectors otherwise relabels them, with no line made or moved.
TEST_F(BrokerHeatmapTest, AnotherRankingRelabelsTheLegendLinesInPlace)
{
    // Both periods are loaded before the spies exist, so the switch measured below works on kept
    // rows and finishes within the call.
    giveIds(knownIds);
    page->refresh();
    answerBoth(dayBuying, daySelling);
    waitOrFail([&] { return !page->loading(); });
    page->setTimeframe(int(AccDistTimeframe::oneWeek));
    // 900 for UPPER against 5 for NABIL puts sector 9 first, the reverse of the day's order.
    answerBoth({side("NABIL", "58", 5, 0), side("UPPER", "12", 900, 0)}, {});
    waitOrFail([&] { return !page->loading(); });
    page->setTimeframe(int(AccDistTimeframe::oneDay));

    GadgetListModel &legend = *page->sliceRows();
    const auto labels = [&] {
        QStringList shown;
        for (const HeatmapSlice &slice : page->sliceRows()->rows())
            shown.append(slice.label);
        return shown;
    };
    // "Banking SubIndex" is shortened to "Banking" in the legend, while "Hydropower Index" stays
    // whole.
    ASSERT_EQ(labels(), (QStringList {"Banking", "Hydropower Index"}));
    // Despite its name, this spy counts only moves; inserts, removes and resets have their own.
    QSignalSpy structure(&legend, &QAbstractItemModel::rowsAboutToBeMoved);
    QSignalSpy inserts(&legend, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&legend, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&legend, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&legend, &QAbstractItemModel::dataChanged);
    page->setTimeframe(int(AccDistTimeframe::oneWeek));
    EXPECT_EQ(labels(), (QStringList {"Hydropower Index", "Banking"}));
    EXPECT_EQ(structure.count() + inserts.count() + removes.count() + resets.count(), 0);
    // Both labels change, but in one signal that covers the two lines.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(BrokerHeatmapTest, AnOlderPeriodsAnswerIsKeptButNeverShown)
{
    giveIds(knownIds);
    page->refresh(); // calls 0, 1: one day
    page->setTimeframe(int(AccDistTimeframe::oneMonth)); // calls 2, 3
    // Answers the month, calls 2 and 3, while the day's two calls stay open.
    answerBoth({side("NABIL", "58", 5, 0)}, {});
    waitOrFail([&] { return !page->loading(); });
    // The day's answers arrive after the page has moved on. They are filed under their own period
    // and must not replace what is shown.
    lists->calls.answer(0, rows(dayBuying));
    lists->calls.answer(1, rows(daySelling));
    settle(50ms);
    EXPECT_EQ(page->timeframe(), int(AccDistTimeframe::oneMonth));
    EXPECT_EQ(shownIds(), QList<qint64> {5}) << "the month stays";
    EXPECT_TRUE(page->holdsRows(AccDistTimeframe::oneDay));
    page->setTimeframe(int(AccDistTimeframe::oneDay));
    EXPECT_EQ(shownIds(), (QList<qint64> {5, 9}));
    // Going back to the day used the late rows, so no third pair of calls was made.
    EXPECT_EQ(lists->calls.count(), 4);
}

TEST_F(BrokerHeatmapTest, ASecondRefreshOfAPeriodWinsOverTheFirst)
{
    giveIds(knownIds);
    page->refresh(); // calls 0, 1
    page->refresh(); // calls 2, 3
    // Answers calls 2 and 3, the newer refresh, so that the older pair comes in last.
    answerBoth({side("NABIL", "58", 5, 0)}, {});
    waitOrFail([&] { return !page->loading(); });
    lists->calls.answer(0, rows(dayBuying));
    lists->calls.answer(1, rows(daySelling));
    settle(50ms);
    EXPECT_EQ(shownIds(), QList<qint64> {5}) << "the older answer is dropped";
    // Leaving the day and coming back reads its kept rows, which shows whether the older answer
    // got in there unseen.
    page->setTimeframe(int(AccDistTimeframe::oneWeek));
    answerBoth({}, {});
    waitOrFail([&] { return !page->loading(); });
    page->setTimeframe(int(AccDistTimeframe::oneDay));
    EXPECT_EQ(shownIds(), QList<qint64> {5}) << "nor kept";
}

// The chips depend on which sectors there are, not on their numbers, so a reload with the same
// sectors must not rebuild the row and disturb it.
TEST_F(BrokerHeatmapTest, ChipsChangeOnlyWithTheirSectors)
{
    giveIds(knownIds);
    QSignalSpy chips(page.get(), &BrokerHeatmapNotifier::chipsChanged);
    page->refresh();
    answerBoth(dayBuying, daySelling);
    waitOrFail([&] { return !page->loading(); });
    ASSERT_EQ(chips.count(), 1);
    // Selecting a sector must not count as a change of chips either.
    page->selectSector(5);
    page->refresh();
    // Both sectors are still present with other quantities; "9" here is a broker, and HDL reaches
    // sector 9 through the map.
    answerBoth({side("NABIL", "58", 1, 0), side("HDL", "9", 2, 0)}, {});
    waitOrFail([&] { return !page->loading(); });
    EXPECT_EQ(chips.count(), 1) << "the same two sectors: the row stays";
    page->setTimeframe(int(AccDistTimeframe::oneWeek));
    // Sector 9 has no rows in this week, so the set of sectors shrinks and the signal is due.
    answerBoth({side("NABIL", "58", 1, 0)}, {});
    waitOrFail([&] { return !page->loading(); });
    EXPECT_EQ(chips.count(), 2);
}

TEST_F(BrokerHeatmapTest, AFailedSideShowsItsFailure_IsNeverCached_AndKeepsAPeriodShownBefore)
{
    const QString preparing = QStringLiteral("Broker analysis data is being prepared. Please try again shortly.");
    // The repository answers a failed side with a failure reply; a side that throws fails the same way.
    const std::function<void(int)> failures[] = {
        [&](int call) { lists->calls.answer(call, AccDistResponse::failure(QStringLiteral("1_day"), preparing)); },
        [&](int call) { lists->calls.fail(call, AppException::ofKind(AppExceptionKind::noInternet)); },
    };
    giveIds(knownIds);
    for (const auto &fail : failures) {
        page->refresh();
        const int last = lists->calls.last();
        fail(last - 1);
        // The other side succeeds, so a page that accepted half an answer would show sector 9
        // here.
        lists->calls.answer(last, rows(daySelling));
        waitOrFail([&] { return !page->loading(); });
        EXPECT_EQ(page->phaseName(), QStringLiteral("failed")) << "not \"No sector data available\"";
        EXPECT_TRUE(shownIds().isEmpty()) << "the selling side alone is not the day's flow";
    }
    // The error is that of the last round, so the second failure replaced the first one's text.
    EXPECT_EQ(page->error(), AppException::ofKind(AppExceptionKind::noInternet).message());

    page->refresh();
    answerBoth(dayBuying, daySelling);
    waitOrFail([&] { return !page->loading(); });
    EXPECT_TRUE(page->error().isEmpty()) << "Retry asked again: the failure was never kept";
    const QList<qint64> shown = shownIds();
    ASSERT_FALSE(shown.isEmpty());

    // Now the same failure comes when the page already has sectors to show, unlike in the loop
    // above.
    page->refresh();
    const int last = lists->calls.last();
    lists->calls.answer(last - 1, AccDistResponse::failure(QStringLiteral("1_day"), preparing));
    lists->calls.answer(last, rows(daySelling));
    waitOrFail([&] { return !page->loading(); });
    EXPECT_EQ(page->error(), preparing);
    EXPECT_EQ(shownIds(), shown) << "what was shown stays beside the error";
}

TEST_F(BrokerHeatmapTest, TheSelectedIdOutlivesASectorMissingFromAPeriod)
{
    giveIds(knownIds);
    page->refresh();
    answerBoth(dayBuying, daySelling);
    waitOrFail([&] { return !page->loading(); });
    page->selectSector(9);
    ASSERT_TRUE(page->selected().has_value());
    EXPECT_EQ(page->selected()->sectorName, "Hydropower Index");

    // Sector 9 has no rows in the week, so there is nothing selected to show, yet the id has to be
    // kept for the way back.
    page->setTimeframe(int(AccDistTimeframe::oneWeek));
    answerBoth({side("NABIL", "58", 5, 0)}, {});
    waitOrFail([&] { return !page->loading(); });
    EXPECT_FALSE(page->selected().has_value()) << "the overview shows";
    EXPECT_EQ(page->selectedSectorId(), 9);
    EXPECT_EQ(page->chips().size(), 2) << "Overview and the banks only";

    page->setTimeframe(int(AccDistTimeframe::oneDay));
    ASSERT_TRUE(page->selected().has_value());
    EXPECT_EQ(page->selected()->sectorId, 9);
    // Id 0 stands for the overview and clears the selection.
    page->selectSector(0);
    EXPECT_FALSE(page->selected().has_value());
}

TEST_F(BrokerHeatmapTest, AnswersAfterThePageHasGoneAreDropped)
{
    page.reset(); // a page over the same houses whose memory outlives it
    DestroyedInPlace<BrokerHeatmapNotifier> gone(
        lists, Lazy<BrokerHousesByIdNotifier>(container, brokerHousesByIdProvider), map, sectors, clock);
    // With the ids known the load would not stop to wait for them, so the late answers are all
    // that is left to arrive.
    giveIds(knownIds);
    gone->refresh();
    // Both calls are still open here, so their answers come when the page they were asked for no
    // longer exists.
    gone.destroy();
    answerBoth(dayBuying, daySelling);
    settle(50ms);
    EXPECT_TRUE(gone.untouched()) << "the late rows wrote to the gone page";
}

} // namespace
