/*
 * Drives a SlowAccumulationNotifier whose list answers stay held until the test releases them, so
 * a test decides when and in which order the fetches finish. A choice made on the page goes
 * through AccDistNotifier to HeldLists, which writes the call down as text and returns a task that
 * is still open. The test then answers that call by its index, waits for the loading flag to drop
 * and compares the rows, flags and recorded calls. Sector and sort choices work on entries already
 * loaded, while period, band, refresh and scrolling lead to new calls. The last tests hand the
 * page's entries to AccDistDeskRows, which keeps a sort of its own.
 */
#include "features/broker_accumulation/slowaccumulationnotifier.h"

#include "features/broker_accumulation/accdistdeskrows.h"

#include "../../market/repositories/cannedbrokerhouses.h"
#include "../../market/repositories/cannedfirestore.h"
#include "asynctesting.h"
#include "heldcalls.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

namespace {

// The lists answer when the test says so; `asked` names each call.
class HeldLists final : public AccumulationDistributionRepository {
public:
    // The null first argument is enough here, as the overridden fetch never hands a call on to the
    // base class.
    explicit HeldLists(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    // Turns the request into a short text before it waits, for example "1M page 1 20000-26000".
    // The page size and the entries passed in are unnamed and leave no trace in that text, so a
    // test cannot check them through `asked`.
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe timeframe, AccDistFilter filter, int page, int, QList<AccDistEntry>) override
    {
        QString call = QStringLiteral("%1 page %2").arg(accdisttimeframe::duration(timeframe)).arg(page);
        // Only the minimum is tested, yet both limits are read, so a filter that sets a minimum
        // must set a maximum as well.
        if (filter.minAccQty)
            call += QStringLiteral(" %1-%2").arg(*filter.minAccQty).arg(*filter.maxAccQty);
        if (!filter.sector.isEmpty())
            call += QStringLiteral(" sector ") + filter.sector;
        // Written down before the held task is handed out, so the position of a text in `asked` is
        // also the index that calls.answer() takes: the first fetch is 0, the next is 1.
        asked.append(call);
        return calls.call();
    }

    HeldCalls<AccDistResponse> calls;
    QStringList asked;
};

// Builds one entry at a flat price of 100 a unit. What decides most tests is bought minus sold:
// 900 and 100 give a net 800, which is shown, while 100 and 900 give -800, which is dropped.
AccDistEntry row(const char *symbol, const char *broker, qint64 buyQty, qint64 sellQty)
{
    AccDistEntry e;
    e.symbol = QString::fromLatin1(symbol);
    e.brokerId = QString::fromLatin1(broker);
    e.brokerName = QStringLiteral("Broker ") + e.brokerId;
    e.buyQty = buyQty;
    e.buyAmt = double(buyQty) * 100;
    e.sellQty = sellQty;
    e.sellAmt = double(sellQty) * 100;
    return e;
}

// Wraps the entries as a successful answer. hasMore decides whether scrolling may ask for another
// page, so it defaults to false and the paging tests pass true.
AccDistResponse answer(QList<AccDistEntry> entries, bool hasMore = false, qint64 page = 1)
{
    AccDistResponse response;
    response.success = true;
    response.entries = std::move(entries);
    response.hasMore = hasMore;
    response.currentPage = page;
    response.lastDocId = QString::number(page + 1);
    response.dateRange = QStringLiteral("2025-01-05 to 2025-01-05");
    return response;
}

// The members depend on their declaration order: the list double needs the container and the
// store, accDist needs the double, and the page needs accDist, map and sectors. Moving one above
// something it uses would read an unbuilt object. Destruction runs the other way, so the page goes
// before what it was built on.
class SlowAccumulationTest : public ::testing::Test {
protected:
    ProviderContainer container;
    std::shared_ptr<CannedFirestore> store = std::make_shared<CannedFirestore>();
    std::shared_ptr<HeldLists> lists = std::make_shared<HeldLists>(storeIn(container));
    AccDistNotifier accDist {lists, cannedHousesById(container, QList<BrokerHouse> {})};
    // Which sector number a symbol belongs to. The tests pick 5 for HYDRO1 and 9 for BANK1; a
    // symbol without an entry here matches no chosen sector.
    QHash<QString, qint64> subIndexOf {{QStringLiteral("HYDRO1"), 5}, {QStringLiteral("BANK1"), 9}};
    // The lambda reads subIndexOf when it is called, not when it is made, and it captures the
    // fixture, so it must not outlive it.
    SlowAccumulationNotifier::SubIndexMap map {[this] { return subIndexOf; }};
    SlowAccumulationNotifier::SubIndices sectors {[] { return QList<MarketIndexModel> {}; }};
    SlowAccumulationNotifier page {accDist, map, sectors};

    // Runs while `lists` is being initialised, so it may only use members declared before it. The
    // override is set before the lazy handle is made, so that resolving the handle yields the
    // canned store.
    Lazy<Firestore> storeIn(ProviderContainer &c)
    {
        c.overrideWithValue<Firestore>(firestoreProvider, store);
        return Lazy<Firestore>(c, firestoreProvider);
    }

    // Gives the rows in display order as "symbol/first cell", for example "HYDRO1/Broker 58", so
    // one comparison checks both which rows are present and how they are sorted.
    QStringList shown()
    {
        QStringList list;
        for (const auto &r : page.rows()->rows())
            list << r.symbol + QLatin1Char('/') + r.cells[0];
        return list;
    }

    // The first fetch, as the page's first frame asks for it.
    void open(QList<AccDistEntry> entries, bool hasMore = false)
    {
        page.refresh();
        // A fatal assertion in a helper leaves only the helper. The calling test runs on after a
        // failure here, so its later checks may fail too.
        ASSERT_EQ(lists->calls.waiting(), 1);
        lists->calls.answer(lists->calls.last(), answer(std::move(entries), hasMore));
        // The rows may be read only once loading has dropped; before that the page may not have
        // taken the answer in.
        waitOrFail([&] { return !page.loading(); });
    }
};

} // namespace

TEST_F(SlowAccumulationTest, ChoicesFetchFromPageOneAndKeepOnlyAccumulators)
{
    open({row("HYDRO1", "58", 900, 100), row("BANK1", "12", 100, 900)});
    EXPECT_EQ(shown(), (QStringList {"HYDRO1/Broker 58"})) << "a distributing row is not shown";
    EXPECT_EQ(page.dateRange(), QStringLiteral("2025-01-05 to 2025-01-05"));

    // The answers to these three choices are never released. Each choice must fetch at once,
    // without waiting for the one before it.
    page.setBandIndex(2);
    EXPECT_TRUE(page.loading());
    page.setPeriodIndex(2);
    page.setBandIndex(0);
    // The first text comes from open(). The period change keeps the band's limits, and going back
    // to band 0 keeps the month, so the choices are independent and each starts again at page 1.
    EXPECT_EQ(lists->asked, (QStringList {"1D page 1", "1D page 1 20000-26000", "1M page 1 20000-26000", "1M page 1"}))
        << "the band sends its limits and no sector; \"All\" sends neither";
    EXPECT_EQ(page.bandLabels()[2], QStringLiteral("20K \u2013 26K"));
    EXPECT_EQ(page.periodLabels(), (QStringList {"1D", "1W", "1M"}));
}

// Two fetches overlap and finish in reverse order. The page must keep the answer that belongs to
// the current choice, not the one that arrives last.
TEST_F(SlowAccumulationTest, TheLatestChoiceWinsOverAnOlderAnswer)
{
    open({row("HYDRO1", "58", 900, 100)});
    page.setPeriodIndex(1); // 1W, held
    page.setPeriodIndex(2); // 1M, held
    // A newer choice does not withdraw the older call. Call 0 was used by open(), so the week is
    // call 1 and the month call 2.
    ASSERT_EQ(lists->calls.waiting(), 2);
    lists->calls.answer(2, answer({row("MONTH", "1", 500, 0)}));
    waitOrFail([&] { return !page.loading(); });
    lists->calls.answer(1, answer({row("WEEK", "2", 500, 0)})); // the older answer comes late
    EXPECT_EQ(shown(), (QStringList {"MONTH/Broker 1"}));
    EXPECT_EQ(page.periodIndex(), 2);
    EXPECT_FALSE(page.loading());
}

// The sector is applied to the entries already loaded, so it costs no fetch. Paging has to stay
// possible under a sector, because a later page may hold further matches even when few rows are
// shown.
TEST_F(SlowAccumulationTest, TheSectorFiltersLocallyButPagingGoesOn)
{
    open({row("HYDRO1", "58", 900, 100), row("BANK1", "12", 900, 100), row("UNMAPPED", "7", 900, 100)}, true);
    EXPECT_TRUE(page.showsMoreRow());

    page.setSector(5);
    EXPECT_EQ(shown(), (QStringList {"HYDRO1/Broker 58"})) << "a symbol the map lacks is dropped";
    EXPECT_EQ(lists->asked.size(), 1) << "a sector never fetches";
    EXPECT_FALSE(page.showsMoreRow()) << "no extra row with a sector while no page loads";

    // The distance to the end counts as near up to and including 200: 201 starts nothing, 200 asks
    // for page 2.
    page.scrolledNearEnd(201);
    EXPECT_EQ(lists->calls.waiting(), 0) << "not near the end yet";
    page.scrolledNearEnd(200);
    ASSERT_EQ(lists->calls.waiting(), 1);
    EXPECT_EQ(lists->asked.last(), QStringLiteral("1D page 2"));
    EXPECT_TRUE(page.showsMoreRow()) << "a page loading shows the extra row";
    page.scrolledNearEnd(0);
    EXPECT_EQ(lists->calls.waiting(), 1) << "paging never starts twice";

    // The answer for page 2 repeats the three entries already loaded and adds one. HYDRO1/Broker
    // 58 must still show once, so the repeated entries may not be appended to the old ones.
    QList<AccDistEntry> all {row("HYDRO1", "58", 900, 100), row("BANK1", "12", 900, 100),
        row("UNMAPPED", "7", 900, 100), row("HYDRO1", "99", 800, 100)};
    lists->calls.answer(1, answer(all, false, 2));
    waitOrFail([&] { return !page.loadingMore(); });
    EXPECT_EQ(shown(), (QStringList {"HYDRO1/Broker 58", "HYDRO1/Broker 99"}));
    page.scrolledNearEnd(0);
    EXPECT_EQ(lists->calls.waiting(), 0) << "no more pages";

    page.setSector(9);
    EXPECT_EQ(shown(), (QStringList {"BANK1/Broker 12"}));
    // No symbol maps to 4, so the list is empty although four entries are loaded. Empty and ready
    // must hold together here.
    page.setSector(4);
    EXPECT_TRUE(page.isEmpty());
    EXPECT_TRUE(page.ready()) << "the empty text shows, not a loading state";
}

// Another sector or period lays the rows out afresh, so a view starts at its
// first match; a next page of the same list is diffed.
TEST_F(SlowAccumulationTest, ANewChoiceResetsTheRows_ANextPageDoesNot)
{
    open({row("HYDRO1", "58", 900, 100), row("BANK1", "12", 900, 100)}, true);
    // Connected after the first list has arrived, so that list's own reset is not counted. A
    // diffed update changes rows without emitting modelReset, which is how the two kinds of update
    // are told apart.
    QSignalSpy resets(page.rows(), &QAbstractItemModel::modelReset);
    page.setSector(5);
    EXPECT_EQ(resets.count(), 1);
    // Sector 0 stands for no sector: all entries come back, and that too is a new choice with a
    // reset of its own.
    page.setSector(0);
    EXPECT_EQ(resets.count(), 2);
    page.scrolledNearEnd(0);
    ASSERT_EQ(lists->calls.waiting(), 1);
    lists->calls.answer(lists->calls.last(),
        answer({row("HYDRO1", "58", 900, 100), row("BANK1", "12", 900, 100), row("HYDRO1", "99", 800, 100)}, false, 2));
    waitOrFail([&] { return !page.loadingMore(); });
    EXPECT_EQ(page.rows()->size(), 3);
    EXPECT_EQ(resets.count(), 2) << "a next page is no new list";
    page.setPeriodIndex(1);
    lists->calls.answer(lists->calls.last(), answer({row("HYDRO1", "58", 700, 100)}));
    waitOrFail([&] { return !page.loading(); });
    QCoreApplication::processEvents();
    // A lower bound, because the test does not fix how many resets a change of period takes, only
    // that there is at least one more.
    EXPECT_GE(resets.count(), 3) << "another period's list";
}

// A tap on a new column starts in that column's own first direction, and a second tap on the same
// column turns it round. Text starts ascending, quantities start with the largest.
TEST_F(SlowAccumulationTest, HeaderTapsSortAndKeepSortingNewRows)
{
    // The quantity column sorts by bought minus sold: A has 800, B 200 and C 100. Sorting by what
    // was bought alone would put C, with 500, before B, with 300.
    open({row("B", "2", 300, 100), row("A", "1", 900, 100), row("C", "3", 500, 400)});
    page.tapHeader(0); // SYMBOL: A to Z first
    EXPECT_EQ(shown(), (QStringList {"A/Broker 1", "B/Broker 2", "C/Broker 3"}));
    EXPECT_EQ(page.sortColumn(), 0);
    EXPECT_TRUE(page.sortAscending());
    page.tapHeader(2); // ACC. QNT: largest first
    // The order by quantity happens to equal the order by symbol, so the direction flag below is
    // what shows that the tap took effect.
    EXPECT_EQ(shown(), (QStringList {"A/Broker 1", "B/Broker 2", "C/Broker 3"}));
    EXPECT_FALSE(page.sortAscending());
    page.tapHeader(2);
    EXPECT_EQ(shown(), (QStringList {"C/Broker 3", "B/Broker 2", "A/Broker 1"}));

    page.setPeriodIndex(1);
    lists->calls.answer(lists->calls.last(), answer({row("D", "4", 150, 100), row("E", "5", 900, 0)}));
    waitOrFail([&] { return !page.loading(); });
    // Net quantities are 50 for D and 900 for E, so smallest first is still in force after the
    // period changed.
    EXPECT_EQ(shown(), (QStringList {"D/Broker 4", "E/Broker 5"})) << "the sort stays with the page";
}

// The desktop view gets the sector's entries unsorted, as the server sent
// them, and sorts them on its own; the page's sort does not leak into them.
TEST_F(SlowAccumulationTest, TheDesktopViewGetsTheSectorsEntriesUnsortedAndSortsThemItself)
{
    // Net quantities are 200, 400, 800 and -800. The last entry is distributing and must reach
    // neither the page's rows nor the desktop's.
    open({row("HYDRO1", "2", 300, 100), row("BANK1", "1", 900, 100), row("HYDRO1", "3", 500, 100),
        row("BANK1", "9", 100, 900)});
    page.tapHeader(0);
    page.setSector(5);

    AccDistDeskRows desk;
    desk.setEntries(page.deskEntries());
    auto brokers = [&] {
        QStringList list;
        for (const auto &r : desk.rows()->rows())
            list << r.symbol + QLatin1Char('/') + r.cells[0];
        return list;
    };
    EXPECT_EQ(brokers(), (QStringList {"HYDRO1/Broker 2", "HYDRO1/Broker 3"})) << "the server's order, one sector";
    EXPECT_EQ(desk.sortColumn(), -1);

    // The taps build on each other, so a case starts from the state the one before it left, and
    // reordering them changes what is expected. With net 200 for Broker 2 and 400 for Broker 3,
    // the first tap puts Broker 3 on top and the second turns that round. In column 0 both rows
    // hold HYDRO1, and the tie leaves Broker 2 first.
    const struct {
        int column;
        int sortColumn;
        bool ascending;
        QStringList rows;
    } taps[] = {
        {2, 2, false, {"HYDRO1/Broker 3", "HYDRO1/Broker 2"}}, // ACC. QNT: largest first
        {2, 2, true, {"HYDRO1/Broker 2", "HYDRO1/Broker 3"}}, {0, 0, true, {"HYDRO1/Broker 2", "HYDRO1/Broker 3"}},
        {42, 0, true, {"HYDRO1/Broker 2", "HYDRO1/Broker 3"}}, // no such column: nothing changes
    };
    for (const auto &t : taps) {
        desk.tapHeader(t.column);
        EXPECT_EQ(desk.sortColumn(), t.sortColumn) << t.column;
        EXPECT_EQ(desk.sortAscending(), t.ascending) << t.column;
        EXPECT_EQ(brokers(), t.rows) << t.column;
    }

    page.setSector(0);
    // The last sort was on column 0, so this tap opens column 2 afresh with the largest first. The
    // page's new sector does not reach the desktop rows by itself; the entries have to be handed
    // over again.
    desk.tapHeader(2); // largest first, kept for new entries
    desk.setEntries(page.deskEntries());
    EXPECT_EQ(brokers(), (QStringList {"BANK1/Broker 1", "HYDRO1/Broker 3", "HYDRO1/Broker 2"}))
        << "a distributing row is no desktop row either";
    desk.setEntries({QVariant(42), QVariant(QStringLiteral("row"))});
    EXPECT_EQ(desk.count(), 0) << "anything but an entry is no row";
}

TEST_F(SlowAccumulationTest, TheDesktopPeriodIsOneOfThePagesTimeframes)
{
    open({row("HYDRO1", "2", 300, 100)});
    // The cases run in sequence and `fetches` is a running total that includes the one from
    // open(). An ignored timeframe must leave both the value and the total as they were: three
    // months stays at one week and 2.
    const struct {
        AccDistTimeframe chosen;
        AccDistTimeframe kept;
        int fetches;
    } cases[] = {
        {AccDistTimeframe::oneWeek, AccDistTimeframe::oneWeek, 2},
        {AccDistTimeframe::threeMonth, AccDistTimeframe::oneWeek, 2}, // not this page's: ignored
        {AccDistTimeframe::oneMonth, AccDistTimeframe::oneMonth, 3},
        {AccDistTimeframe::oneDay, AccDistTimeframe::oneDay, 4},
    };
    for (const auto &c : cases) {
        page.selectTimeframe(int(c.chosen));
        EXPECT_EQ(page.timeframeValue(), int(c.kept)) << int(c.chosen);
        EXPECT_EQ(lists->asked.size(), c.fetches) << int(c.chosen);
    }
    EXPECT_EQ(lists->asked.last(), QStringLiteral("1D page 1"));
}

// A failed load ends loading with a sentence and without being ready, unlike an empty list, which
// is ready. A retry clears the sentence at once, before its own answer comes.
TEST_F(SlowAccumulationTest, AFailedLoadShowsItsSentence)
{
    page.refresh();
    AccDistResponse failed = AccDistResponse::failure(
        QStringLiteral("1_day"), QStringLiteral("Broker analysis data is being prepared. Please try again shortly."));
    lists->calls.answer(0, failed);
    waitOrFail([&] { return !page.loading(); });
    EXPECT_EQ(page.error(), QStringLiteral("Broker analysis data is being prepared. Please try again shortly."));
    EXPECT_FALSE(page.ready());
    page.refresh(); // "Retry"
    EXPECT_TRUE(page.error().isEmpty());
    EXPECT_EQ(lists->asked, (QStringList {"1D page 1", "1D page 1"}));
}
