/*
 * Tests the board's state holder with every reply and every timer under the test's control. The
 * fake repository holds each call until the test answers or fails it by index, and the fake clock
 * moves only when advanced, so late replies and pauses can be played in an exact order. A full
 * load asks for the sector list and a scan, while a rescan after a new day or sector asks for a
 * scan only. The first load is queued by the constructor and needs one turn of the event loop
 * before there is any call to answer.
 */
#include "features/ema_board/emaboardnotifier.h"

#include "asynctesting.h"
#include "destroyedinplace.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::emaboard;
using namespace std::chrono_literals;

namespace {

// A default one means no day and no sector, which is what the first load asks for.
struct BoardAsk {
    std::optional<QDate> day;
    std::optional<QString> sector;
    bool operator==(const BoardAsk &) const = default;
};

// Each scan adds one entry to asks and one held call to scans, so the same index in both is the
// same request. Index 0 is the first load's.
class HeldBoard : public EmaScannerRepository {
public:
    QCoro::Task<EmaScannerResponse> scan(std::optional<QDate> day, std::optional<QString> sector) override
    {
        asks.append({day, sector});
        return scans.call();
    }
    QCoro::Task<QStringList> fetchSectors() override { return sectorLists.call(); }

    test::HeldCalls<EmaScannerResponse> scans;
    test::HeldCalls<QStringList> sectorLists;
    QList<BoardAsk> asks;
};

EmaScannerResponse boardOf(const char *json)
{
    return EmaScannerResponse::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

// Two buys and one sell, in two sectors and on a Friday, so the date is not floored.
const char *const threeRows = R"({"date":"2025-03-07","results":[
    {"symbol":"NABIL","companyName":"Nabil Bank","sector":"Banks","signal":"BUY"},
    {"symbol":"UPPER","companyName":"Upper Tamakoshi","sector":"Hydro Power","signal":"SELL"},
    {"symbol":"SNB","companyName":"Sanima Bank","sector":"Banks","signal":"BUY"}]})";
// Its symbol does not occur in the other board, so one look at the rows tells which reply was
// taken.
const char *const oneRow
    = R"({"date":"2025-03-06","results":[{"symbol":"HYDRO","sector":"Hydro Power","signal":"HOLD"}]})";

// The symbols in the model after tab and search are applied, in the order a view gets them.
QStringList shown(EmaScannerNotifier &notifier)
{
    QStringList symbols;
    for (const EmaScannerRow &row : notifier.rows()->rows())
        symbols << row.symbol;
    return symbols;
}

// A notifier whose first full load has landed with `board` and `sectors`.
struct Board {
    HeldBoard repository;
    test::FakeClock clock;
    // Declared last because it goes on using the repository and the clock, and so must be
    // destroyed before them.
    EmaScannerNotifier notifier {repository, clock};

    void start(const char *board = threeRows, QStringList sectors = {})
    {
        // The first load is queued, so without this turn there would be no call at index 0 to
        // answer.
        QCoreApplication::processEvents();
        repository.sectorLists.answer(0, sectors);
        repository.scans.answer(0, boardOf(board));
    }
};

TEST(EmaBoardNotifier, FirstLoad_StartsOnceTheLoopTurns_AndTakesTheListsSectorsElseTheRows)
{
    struct Case {
        const char *what;
        QStringList listed;
        QStringList sectors;
    } const cases[] = {
        {"the list's names", {"Hydro Power", "Zeta"}, {"Hydro Power", "Zeta"}},
        {"an empty list: the rows' sorted sectors", {}, {"Banks", "Hydro Power"}},
    };
    for (const Case &c : cases) {
        Board b;
        EXPECT_TRUE(b.notifier.loading());
        EXPECT_EQ(b.repository.scans.count(), 0) << c.what << ": not inside construction";
        b.start(threeRows, c.listed);
        // Comparing the whole list also proves that exactly one scan was sent.
        EXPECT_EQ(b.repository.asks, QList<BoardAsk> {BoardAsk {}}) << c.what;
        EXPECT_FALSE(b.notifier.loading()) << c.what;
        EXPECT_EQ(b.notifier.sectors(), c.sectors) << c.what;
        EXPECT_EQ(shown(b.notifier), (QStringList {"NABIL", "UPPER", "SNB"})) << c.what;
        EXPECT_EQ(b.notifier.responseDate(), QVariant(QStringLiteral("2025-03-07"))) << c.what;
    }
}

TEST(EmaBoardNotifier, Filter_NarrowsTheHeldBoard_WithoutARequest_AndCountsStayTheBoards)
{
    Board b;
    b.start();
    b.notifier.setFilter(QStringLiteral("buy"));
    EXPECT_EQ(shown(b.notifier), (QStringList {"NABIL", "SNB"}));
    // Counts belong to the whole board: with the buy tab open, all is still 3 and sell is still 1.
    EXPECT_EQ(b.notifier.countFor(QStringLiteral("all")), 3);
    EXPECT_EQ(b.notifier.sellCount(), 1);
    b.notifier.setSearch(QStringLiteral("sanima"));
    EXPECT_EQ(shown(b.notifier), QStringList {"SNB"}) << "the search works on the tab's rows";
    b.notifier.setFilter(QStringLiteral("sell"));
    EXPECT_TRUE(shown(b.notifier).isEmpty());
    // An unknown key is ignored and the earlier tab stays chosen.
    b.notifier.setFilter(QStringLiteral("nonsense"));
    EXPECT_EQ(b.notifier.filterKey(), u"sell");
    // The one scan is the first load's. Tabs and search work on rows already held.
    EXPECT_EQ(b.repository.scans.count(), 1);
}

// Another tab, search or day lays the rows out afresh, so a view starts at its
// first row; the same board reloaded keeps the view in place.
TEST(EmaBoardNotifier, ANewChoiceResetsTheRows_AReloadOfTheSameBoardDoesNot)
{
    Board b;
    b.start();
    // Attached after the first load, so the reset that load may cause is not counted.
    QSignalSpy resets(b.notifier.rows(), &QAbstractItemModel::modelReset);
    b.notifier.setFilter(QStringLiteral("buy"));
    b.notifier.setSearch(QStringLiteral("bank"));
    // The board already shows this day, but no day had been chosen, so this is a new choice and
    // sends scan 1.
    b.notifier.setDate(QStringLiteral("2025-03-07"));
    b.repository.scans.answer(1, boardOf(threeRows));
    EXPECT_EQ(resets.count(), 3);
    // A refresh is a full load: it makes the second sector list call and the third scan, hence the
    // indexes 1 and 2 below.
    b.notifier.refresh();
    b.repository.sectorLists.answer(1, {});
    b.repository.scans.answer(2, boardOf(R"({"date":"2025-03-07","results":[
        {"symbol":"NABIL","companyName":"Nabil Bank Ltd","sector":"Banks","signal":"BUY"},
        {"symbol":"SNB","companyName":"Sanima Bank","sector":"Banks","signal":"BUY"}]})"));
    EXPECT_EQ(resets.count(), 3) << "a reload is no new list";
    // The new name shows that the reload did reach the model, so the unchanged reset count does
    // not come from a dropped reply.
    EXPECT_EQ(b.notifier.rows()->rows().first().companyName, QStringLiteral("Nabil Bank Ltd"));
}

TEST(EmaBoardNotifier, Sector_ScansOnce280msAfterTheLastChoice_AndTheChosenOneAgainMeansAll)
{
    struct Case {
        const char *what;
        QList<QVariant> taps;
        std::optional<QString> sent;
    } const cases[] = {
        {"two sectors in a row: the last", {QStringLiteral("Banks"), QStringLiteral("Hydro Power")}, "Hydro Power"},
        {"the same sector twice: all", {QStringLiteral("Banks"), QStringLiteral("Banks")}, std::nullopt},
        {"none while none is chosen: still one scan", {QVariant()}, std::nullopt},
    };
    for (const Case &c : cases) {
        Board b;
        b.start();
        // After two taps 558 ms have passed since the first, yet no scan has gone out, because the
        // second tap started the 280 ms pause again.
        for (const QVariant &tap : c.taps) {
            b.notifier.setSector(tap);
            b.clock.advance(279ms);
        }
        EXPECT_EQ(b.repository.scans.count(), 1) << c.what << ": nothing before 280 ms of quiet";
        // The choice shows at once. Only the request waits.
        EXPECT_EQ(b.notifier.sector(), c.sent ? QVariant(*c.sent) : QVariant()) << c.what;
        b.clock.advance(1ms);
        ASSERT_EQ(b.repository.scans.count(), 2) << c.what;
        EXPECT_EQ(b.repository.asks.last(), (BoardAsk {std::nullopt, c.sent})) << c.what;
        EXPECT_TRUE(b.notifier.isRescanning()) << c.what;
        EXPECT_FALSE(b.notifier.loading()) << c.what;
        // A further second shows that no timer is left over from an earlier tap.
        b.clock.advance(1s);
        EXPECT_EQ(b.repository.scans.count(), 2) << c.what;
    }
}

TEST(EmaBoardNotifier, Day_ScansAtOnceWithTheChosenSector_AndTheSameDaySendsNothing)
{
    Board b;
    b.start();
    // Starts the 280 ms pause. The day set next must send this sector at once and cancel the
    // pause, or a second, identical scan would follow.
    b.notifier.setSector(QStringLiteral("Banks"));
    b.notifier.setDate(QStringLiteral("2025-03-05"));
    EXPECT_EQ(b.repository.asks.last(), (BoardAsk {QDate(2025, 3, 5), QStringLiteral("Banks")}));
    b.clock.advance(1s);
    EXPECT_EQ(b.repository.scans.count(), 2) << "the sector's pending scan is folded into the day's";
    // A QDateTime is accepted as well as text, and its time of day is ignored.
    b.notifier.setDate(QVariant(QDateTime(QDate(2025, 3, 5), QTime(15, 30))));
    EXPECT_EQ(b.repository.scans.count(), 2) << "the same calendar day";
    // This board has Hydro Power rows only, so a list rebuilt from it would lose Banks.
    b.repository.scans.answer(1, boardOf(oneRow));
    EXPECT_EQ(b.notifier.sectors(), (QStringList {"Banks", "Hydro Power"})) << "the sectors already listed stay";
    // An empty value clears the day. That is a change too, so it scans, and the sector is kept.
    b.notifier.setDate(QVariant());
    EXPECT_EQ(b.repository.asks.last(), (BoardAsk {std::nullopt, QStringLiteral("Banks")}));
}

TEST(EmaBoardNotifier, SupersededScan_IsDroppedWhenItLandsLate)
{
    Board b;
    b.start();
    b.notifier.setDate(QStringLiteral("2025-03-05"));
    b.notifier.setDate(QStringLiteral("2025-03-06"));
    // Scan 2 is the newer day, answered first. Scan 1 then lands last and must not win by arriving
    // later.
    b.repository.scans.answer(2, boardOf(oneRow));
    b.repository.scans.answer(1, boardOf(threeRows));
    EXPECT_EQ(shown(b.notifier), QStringList {"HYDRO"}) << "the older day's late reply is dropped";
    EXPECT_FALSE(b.notifier.isRescanning());
}

TEST(EmaBoardNotifier, Failures_KeepTheHeldBoardAndSectors_AndStoreTheSentence)
{
    Board b;
    b.start(threeRows, {"Banks"});
    b.notifier.setDate(QStringLiteral("2025-03-05"));
    // The sentence is stored without its leading "Exception: ".
    b.repository.scans.fail(
        1, EmaScannerException(QStringLiteral("Exception: EMA Scanner could not load right now (404).")));
    EXPECT_EQ(b.notifier.error(), u"EMA Scanner could not load right now (404).");
    EXPECT_FALSE(b.notifier.isRescanning());
    EXPECT_EQ(shown(b.notifier).size(), 3);
    EXPECT_EQ(b.notifier.sectors(), QStringList {"Banks"});

    // A refresh clears the error at once and keeps the board until it lands.
    (void)b.notifier.refresh();
    EXPECT_TRUE(b.notifier.loading());
    EXPECT_TRUE(b.notifier.error().isEmpty());
    EXPECT_EQ(shown(b.notifier).size(), 3);
    b.repository.sectorLists.answer(1, {});
    // An exception other than EmaScannerException also ends the load and leaves some text in
    // error.
    b.repository.scans.fail(2, std::runtime_error("offline"));
    EXPECT_FALSE(b.notifier.loading());
    EXPECT_FALSE(b.notifier.error().isEmpty());
    EXPECT_EQ(shown(b.notifier).size(), 3);
}

TEST(EmaBoardNotifier, ChoiceBeforeAnyBoard_RunsAFullLoad)
{
    Board b;
    // Board::start is not used here, because the first scan has to fail.
    QCoreApplication::processEvents();
    b.repository.sectorLists.answer(0, {});
    b.repository.scans.fail(0, EmaScannerException(QStringLiteral("down")));
    EXPECT_EQ(b.notifier.error(), u"down");
    b.notifier.setSector(QStringLiteral("Banks"));
    // The sector's pause applies before a full load as well.
    b.clock.advance(280ms);
    EXPECT_TRUE(b.notifier.loading()) << "no board yet: a full load, not a rescan";
    EXPECT_FALSE(b.notifier.isRescanning());
    // The second sector list call is the mark of a full load, since a rescan does not ask for one.
    EXPECT_EQ(b.repository.sectorLists.count(), 2);
    EXPECT_EQ(b.repository.asks.last(), (BoardAsk {std::nullopt, QStringLiteral("Banks")}));
}

TEST(EmaBoardNotifier, Gone_DropsRepliesAndCancelsThePause)
{
    HeldBoard repository;
    test::FakeClock clock;
    test::DestroyedInPlace<EmaScannerNotifier> gone(repository, clock);
    QCoreApplication::processEvents();
    repository.sectorLists.answer(0, {});
    repository.scans.answer(0, boardOf(threeRows));
    // The day comes first on purpose: set after the sector, it would cancel the pause, and no
    // timer would be pending at the destruction.
    gone->setDate(QStringLiteral("2025-03-05"));
    gone->setSector(QStringLiteral("Banks"));
    ASSERT_EQ(clock.pendingTimers(), 1);
    ASSERT_EQ(repository.scans.waiting(), 1) << "the day's scan is in flight";
    gone.destroy();
    EXPECT_EQ(clock.pendingTimers(), 0);
    // The day's scan outlives the notifier, so its reply resumes code whose owner is gone.
    repository.scans.answer(1, boardOf(oneRow));
    EXPECT_TRUE(gone.untouched()) << "the late board wrote to the gone notifier";
}

} // namespace
