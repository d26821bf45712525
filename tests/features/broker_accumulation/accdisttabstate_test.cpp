/*
 * Drives the tab and desk states over a real AccDistNotifier whose repository holds its answers
 * until the test releases them. Setting an input only schedules a fetch; endFrame() processes the
 * events that start it, the held repository logs the call in asked, and answer() then lets the
 * result travel through the notifier into the rows model. The states made in one test share the
 * notifier, the sub-index filter and the symbol map, so one tab's fetch is visible to the other.
 * Row checks wait for the answer to arrive first.
 */
#include "features/broker_accumulation/accdistdeskstate.h"
#include "features/broker_accumulation/accdisttabstate.h"

#include "../../market/repositories/cannedbrokerhouses.h"
#include "../../market/repositories/cannedfirestore.h"
#include "asynctesting.h"
#include "heldcalls.h"

#include <QCoreApplication>

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// Every list held alike; `asked` names each call with what it was sent.
class HeldTabLists final : public AccumulationDistributionRepository {
public:
    explicit HeldTabLists(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe timeframe, AccDistFilter filter, int page, int, QList<AccDistEntry>) override
    {
        return held(
            QStringLiteral("acc %1 %2 p%3").arg(accdisttimeframe::duration(timeframe), filter.sector).arg(page));
    }
    QCoro::Task<AccDistResponse> fetchDistributors(
        AccDistTimeframe timeframe, AccDistFilter filter, int page, QList<AccDistEntry>) override
    {
        return held(
            QStringLiteral("dist %1 %2 p%3").arg(accdisttimeframe::duration(timeframe), filter.sector).arg(page));
    }
    QCoro::Task<AccDistResponse> fetchBySymbol(
        AccDistTimeframe timeframe, QString symbol, AccDistFilter filter) override
    {
        return held(
            QStringLiteral("symbol %1 %2 %3").arg(symbol, accdisttimeframe::duration(timeframe), filter.sector));
    }
    QCoro::Task<AccDistResponse> fetchByDate(
        QDate date, AccDistTimeframe, int page, QString symbol, AccDistFilter filter, QList<AccDistEntry>) override
    {
        return held(
            QStringLiteral("date %1 %2 %3 p%4").arg(date.toString(Qt::ISODate), symbol, filter.sector).arg(page));
    }

    HeldCalls<AccDistResponse> calls;
    QStringList asked;

private:
    QCoro::Task<AccDistResponse> held(QString call)
    {
        // The call is logged before it is held, so asked can be checked while the answer is still
        // outstanding. An empty sector or symbol leaves a gap in the text; simplified() closes it,
        // so "acc 1W  p1" is logged as "acc 1W p1".
        asked.append(call.simplified());
        return calls.call();
    }
};

// Amounts are ten rupees a share on both sides, so the side a row belongs to follows from the
// quantities alone: 900 bought and 100 sold is an accumulating row.
AccDistEntry tabRow(const char *symbol, const char *broker, qint64 buyQty, qint64 sellQty)
{
    AccDistEntry e;
    e.symbol = QString::fromLatin1(symbol);
    e.brokerId = QString::fromLatin1(broker);
    e.buyQty = buyQty;
    e.buyAmt = double(buyQty) * 10;
    e.sellQty = sellQty;
    e.sellAmt = double(sellQty) * 10;
    return e;
}

AccDistResponse tabAnswer(QList<AccDistEntry> entries, bool hasMore = false)
{
    AccDistResponse response;
    response.success = true;
    response.entries = std::move(entries);
    response.hasMore = hasMore;
    response.lastDocId = QStringLiteral("2");
    return response;
}

class AccDistTabTest : public ::testing::Test {
protected:
    ProviderContainer container;
    std::shared_ptr<CannedFirestore> store = std::make_shared<CannedFirestore>();
    // The order of the members matters: storeIn() reads store, and the notifier takes lists, so
    // both have to be declared above their users.
    std::shared_ptr<HeldTabLists> lists = std::make_shared<HeldTabLists>(storeIn(container));
    AccDistNotifier accDist {lists, cannedHousesById(container, QList<BrokerHouse> {})};
    AccDistSubIndexFilter filter;
    QHash<QString, qint64> subIndexOf {{QStringLiteral("HYDRO1"), 5}};
    // The lambda reads subIndexOf at the time of the call and holds this, so the map must not be
    // used after the fixture is gone.
    AccDistTabState::SubIndexMap map {[this] { return subIndexOf; }};

    Lazy<Firestore> storeIn(ProviderContainer &c)
    {
        c.overrideWithValue<Firestore>(firestoreProvider, store);
        return Lazy<Firestore>(c, firestoreProvider);
    }
    // Side 0 is accumulation and side 1 is distribution. The state starts inactive, so a test can
    // set its inputs without causing a fetch.
    std::unique_ptr<AccDistTabState> tab(int side)
    {
        auto state = std::make_unique<AccDistTabState>(accDist, filter, map);
        state->setSide(side);
        return state;
    }
    // The end of the frame: scheduled fetches start.
    static void endFrame() { QCoreApplication::processEvents(); }
    static QStringList symbols(AccDistTabState &state)
    {
        QStringList list;
        for (const auto &r : state.rows()->rows())
            list << r.symbol;
        return list;
    }
};

} // namespace

TEST_F(AccDistTabTest, InputsDecideTheFetch_ADayFirstThenASymbolThenTheSide)
{
    // A date wins over a symbol and a symbol over the side: the last case has side 1, a symbol and
    // a day, and asks by date with the symbol passed along.
    const struct {
        int side;
        const char *symbol;
        const char *date;
        const char *sector;
        const char *asked;
    } cases[] = {
        {0, "", "", "", "acc 1W p1"},
        {1, "", "", "hydro", "dist 1W hydro p1"},
        {0, "NABIL", "", "", "symbol NABIL 1W"},
        {1, " NABIL ", "", "bank", "symbol NABIL 1W bank"},
        {0, "", "2025-12-04", "", "date 2025-12-04 p1"},
        {1, "NABIL", "2025-12-04", "bank", "date 2025-12-04 NABIL bank p1"},
    };
    for (const auto &c : cases) {
        lists->asked.clear();
        auto state = tab(c.side);
        state->setTimeframe(AccDistTimeframe::oneWeek);
        state->setSymbol(QString::fromLatin1(c.symbol));
        state->setDateText(QString::fromLatin1(c.date));
        state->setSector(QString::fromLatin1(c.sector));
        state->setActive(true);
        EXPECT_TRUE(lists->asked.isEmpty()) << "nothing before the end of the frame";
        endFrame();
        EXPECT_EQ(lists->asked, QStringList {QString::fromLatin1(c.asked)}) << c.asked << ": one fetch for all inputs";
        // The held call is answered so that it does not stay open into the next case, which uses
        // the same notifier.
        lists->calls.answer(lists->calls.last(), tabAnswer({}));
    }
}

TEST_F(AccDistTabTest, OnlyTheActiveTabFetches_AndASwitchFetchesItsSide)
{
    auto accumulation = tab(0);
    auto distribution = tab(1);
    accumulation->setActive(true);
    endFrame();
    // The inactive tab only remembers its new period; that it kept it shows later, when activation
    // asks for "dist 1M p1".
    distribution->setTimeframe(AccDistTimeframe::oneMonth);
    accumulation->setTimeframe(AccDistTimeframe::oneMonth);
    endFrame();
    EXPECT_EQ(lists->asked, (QStringList {"acc 1D p1", "acc 1M p1"}));

    accumulation->setActive(false);
    distribution->setActive(true);
    endFrame();
    EXPECT_EQ(lists->asked.last(), QStringLiteral("dist 1M p1"));

    // A tab switched away before its frame ends does not fetch.
    distribution->setActive(false);
    accumulation->setActive(true);
    accumulation->setActive(false);
    endFrame();
    EXPECT_EQ(lists->asked.size(), 3);
}

TEST_F(AccDistTabTest, TheNewestFetchWins)
{
    auto state = tab(0);
    state->setActive(true);
    endFrame();
    state->setSymbol(QStringLiteral("NEW"));
    endFrame();
    ASSERT_EQ(lists->calls.waiting(), 2);
    // Call 1, the newer one, is answered first. The late answer to call 0 has to be dropped, or
    // the list without a symbol would replace the one asked for last.
    lists->calls.answer(1, tabAnswer({tabRow("NEW", "1", 100, 0)}));
    waitOrFail([&] { return state->ready(); });
    lists->calls.answer(0, tabAnswer({tabRow("OLD", "2", 100, 0)}));
    QCoreApplication::processEvents();
    EXPECT_EQ(symbols(*state), QStringList {"NEW"});
}

TEST_F(AccDistTabTest, SidesEmptyTextsAndPaging)
{
    auto accumulation = tab(0);
    auto distribution = tab(1);
    accumulation->setActive(true);
    endFrame();
    lists->calls.answer(0, tabAnswer({tabRow("HYDRO1", "58", 900, 100), tabRow("BANK1", "12", 800, 100)}, true));
    waitOrFail([&] { return accumulation->ready(); });
    EXPECT_EQ(symbols(*accumulation), (QStringList {"HYDRO1", "BANK1"}));
    // The other tab reads the same response though it never fetched: both rows have more bought
    // than sold, so nothing is left for its side.
    EXPECT_TRUE(symbols(*distribution).isEmpty()) << "a list of accumulators has no distributing side";
    EXPECT_TRUE(accumulation->showsMoreRow());

    // Only HYDRO1 is mapped to sub-index 5; BANK1 has no entry in the map and drops out.
    filter.setState(5);
    EXPECT_EQ(symbols(*accumulation), QStringList {"HYDRO1"});
    EXPECT_FALSE(accumulation->showsMoreRow()) << "no extra row with a sub-index filter";
    accumulation->scrolledNearEnd(150);
    ASSERT_EQ(lists->calls.waiting(), 1) << "but scrolling still loads the next page";
    EXPECT_EQ(lists->asked.last(), QStringLiteral("acc 1D p2"));

    EXPECT_EQ(distribution->emptyText(), QStringLiteral("No distribution data available"));
    EXPECT_TRUE(distribution->emptyHint().isEmpty());
    // The day belongs to this tab alone: 2025-12-06 is a Saturday and changes its text, while the
    // accumulation tab, which has no day set, keeps its own.
    distribution->setDateText(QStringLiteral("2025-12-06"));
    EXPECT_EQ(distribution->emptyText(), QStringLiteral("No trading data for this date"));
    EXPECT_EQ(distribution->emptyHint(),
        QStringLiteral("NEPSE is closed on Saturdays and public holidays.\nTry another date."));
    EXPECT_EQ(accumulation->emptyText(), QStringLiteral("No accumulation data available"));
}

// Another sub-index or query lays the rows out afresh, so a view starts at its
// first match; a next page of the same list is diffed.
TEST_F(AccDistTabTest, ANewChoiceResetsTheRows_ANextPageDoesNot)
{
    auto state = tab(0);
    state->setActive(true);
    endFrame();
    lists->calls.answer(0, tabAnswer({tabRow("HYDRO1", "58", 900, 100), tabRow("BANK1", "12", 800, 100)}, true));
    waitOrFail([&] { return state->ready(); });
    // The spy is attached after the first load, so its count starts at zero and covers just the
    // changes below.
    QSignalSpy resets(state->rows(), &QAbstractItemModel::modelReset);
    filter.setState(5);
    EXPECT_EQ(symbols(*state), QStringList {"HYDRO1"});
    EXPECT_EQ(resets.count(), 1);
    // State 0 means no sub-index, so both rows may show again; widening the list is a new choice
    // too and resets once more.
    filter.setState(0);
    EXPECT_EQ(resets.count(), 2);
    state->scrolledNearEnd(150);
    ASSERT_EQ(lists->calls.waiting(), 1);
    // The answer holds the whole list so far, the two known rows plus a new one, not just the rows
    // of the second page.
    lists->calls.answer(lists->calls.last(),
        tabAnswer(
            {tabRow("HYDRO1", "58", 900, 100), tabRow("BANK1", "12", 800, 100), tabRow("HYDRO1", "60", 500, 100)}));
    waitOrFail([&] { return !accDist.isLoadingMore(); }, std::chrono::seconds(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(symbols(*state).size(), 3) << symbols(*state).join(u' ').toStdString();
    EXPECT_EQ(resets.count(), 2) << "a next page is no new list";
    state->setSymbol(QStringLiteral("HYDRO1"));
    endFrame();
    lists->calls.answer(lists->calls.last(), tabAnswer({tabRow("HYDRO1", "58", 900, 100)}));
    waitOrFail([&] { return symbols(*state).size() == 1; }, std::chrono::seconds(2));
    QCoreApplication::processEvents();
    // The check asks for at least one more reset rather than exactly one, so the way from the old
    // list to the new may take several.
    EXPECT_GE(resets.count(), 3) << "another symbol's list";
}

TEST_F(AccDistTabTest, TheDeskListResetsForANewChoice_NotForANextPage)
{
    AccDistDeskState desk(accDist, filter, map);
    // Called by hand, as no QML engine creates this object; the first fetch follows at the end of
    // the frame, without a setActive().
    desk.componentComplete();
    endFrame();
    lists->calls.answer(0, tabAnswer({tabRow("HYDRO1", "58", 900, 100), tabRow("BANK1", "12", 800, 100)}, true));
    waitOrFail([&] { return desk.rows()->size() == 2; }, std::chrono::seconds(2));
    QSignalSpy resets(desk.rows(), &QAbstractItemModel::modelReset);
    filter.setState(5);
    EXPECT_EQ(desk.rows()->size(), 1);
    EXPECT_EQ(resets.count(), 1);
    filter.setState(0);
    EXPECT_EQ(resets.count(), 2);
    desk.loadMore();
    ASSERT_EQ(lists->calls.waiting(), 1);
    lists->calls.answer(lists->calls.last(),
        tabAnswer(
            {tabRow("HYDRO1", "58", 900, 100), tabRow("BANK1", "12", 800, 100), tabRow("HYDRO1", "60", 500, 100)}));
    waitOrFail([&] { return desk.rows()->size() == 3; }, std::chrono::seconds(2));
    EXPECT_EQ(resets.count(), 2) << "a next page is no new list";
    desk.setSymbol(QStringLiteral("HYDRO1"));
    endFrame();
    lists->calls.answer(lists->calls.last(), tabAnswer({tabRow("HYDRO1", "58", 900, 100)}));
    waitOrFail([&] { return desk.rows()->size() == 1; }, std::chrono::seconds(2));
    QCoreApplication::processEvents();
    EXPECT_GE(resets.count(), 3) << "another symbol's list";
}

TEST_F(AccDistTabTest, SortCycleOfTheTabs)
{
    auto state = tab(1);
    state->setActive(true);
    endFrame();
    // Sold less bought gives 800 for B, 200 for A and 500 for C, and column 2 sorts by these
    // sizes.
    lists->calls.answer(
        0, tabAnswer({tabRow("B", "100", 100, 900), tabRow("A", "58", 100, 300), tabRow("C", "7", 0, 500)}));
    waitOrFail([&] { return state->ready(); });
    state->tapHeader(2); // DIST. QNT: the most sold first
    EXPECT_EQ(symbols(*state), (QStringList {"B", "C", "A"}));
    EXPECT_FALSE(state->sortAscending());
    state->tapHeader(2);
    EXPECT_EQ(symbols(*state), (QStringList {"A", "C", "B"}));
    state->tapHeader(1); // BROKER ids as text, largest first
    EXPECT_EQ(symbols(*state), (QStringList {"C", "A", "B"}));
    // Header numbers are one above the cell numbers of a row, since the symbol fills column 0
    // without being a cell: column 10 is cell 9, the broker name.
    state->tapHeader(10); // BROKER NAME: A to Z first
    EXPECT_TRUE(state->sortAscending());
    EXPECT_EQ(state->sortColumn(), 10);
    state->tapHeader(0);
    EXPECT_EQ(symbols(*state), (QStringList {"A", "B", "C"}));
}

TEST_F(AccDistTabTest, ASymbolsListSplitsIntoBothTabs)
{
    auto accumulation = tab(0);
    auto distribution = tab(1);
    for (auto *state : {accumulation.get(), distribution.get()})
        state->setSymbol(QStringLiteral("NABIL"));
    accumulation->setActive(true);
    endFrame();
    // More bought goes to the accumulation tab, more sold to the distribution tab; broker 7 with
    // 300 on each side has a net of zero and appears in neither.
    lists->calls.answer(0,
        tabAnswer({tabRow("NABIL", "58", 900, 100), tabRow("NABIL", "12", 100, 900), tabRow("NABIL", "7", 300, 300)}));
    waitOrFail([&] { return accumulation->ready(); });
    ASSERT_EQ(accumulation->rows()->size(), 1);
    EXPECT_EQ(accumulation->rows()->rows()[0].cells[0], QStringLiteral("58"));
    ASSERT_EQ(distribution->rows()->size(), 1);
    EXPECT_EQ(distribution->rows()->rows()[0].cells[0], QStringLiteral("12"));
}
