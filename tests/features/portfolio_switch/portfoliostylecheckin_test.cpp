/*
 * Tests when the check-in on the portfolio style shows, by moving a fake clock and counting the
 * due signals. Each visit builds a PortfolioStyleCheckIn over the fixture's shared clock, box and
 * style, so what one visit stores is there for the next. The start time and the done flag live in
 * the box, while the timer belongs to the visit.
 */
#include "asynctesting.h"
#include "fakeclock.h"
#include "features/portfolio_switch/portfoliostyle.h"
#include "features/portfolio_switch/portfoliostylecheckin.h"
#include "features/portfolio_switch/portfoliostylenotifier.h"
#include "memoryboxes.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace std::chrono_literals;

// Nepal wall time on 5 January 2025.
QDateTime nepal(int hour, int minute, int second = 0)
{
    // 20700 seconds are 5 h 45 min, so nepal(10, 0) is 04:15 UTC.
    return QDateTime(QDate(2025, 1, 5), QTime(hour, minute, second), Qt::OffsetFromUTC, 20700).toUTC();
}

// Visits of the new screen: each visit is one check-in that the screen
// owns, over one device's storage and clock.
class CheckInVisits : public ::testing::Test {
protected:
    // The signal is connected before schedule runs, so no due can be missed. The caller has to
    // keep the returned object for as long as the visit lasts.
    std::unique_ptr<PortfolioStyleCheckIn> visit(bool restart = false)
    {
        auto checkIn = std::make_unique<PortfolioStyleCheckIn>(clock, boxes, style);
        QObject::connect(checkIn.get(), &PortfolioStyleCheckIn::due, [this] { ++shown; });
        test::waitFor(checkIn->schedule(restart));
        return checkIn;
    }

    // The order matters: style is built over boxes, so boxes has to be declared before it.
    test::FakeClock clock {nepal(10, 0)};
    test::MemoryBoxes boxes;
    PortfolioStyleNotifier style {boxes};
    int shown = 0;
};

TEST_F(CheckInVisits, DueThreeMinutesAfterTheFirstVisit)
{
    auto checkIn = visit();
    EXPECT_EQ(PortfolioStyleStore::checkInClock(boxes), nepal(10, 0));
    // 179999 ms and then 1 ms make exactly 180000 ms, which pins the three minutes to the
    // millisecond.
    clock.advance(179999ms);
    EXPECT_EQ(shown, 0);
    clock.advance(1ms);
    EXPECT_EQ(shown, 1) << "due at 10:03:00";
    EXPECT_TRUE(PortfolioStyleStore::checkInDone(boxes));
}

TEST_F(CheckInVisits, LeavingBeforeItIsDue_AndComingBackLater_ShowsItShortlyAfterOpening)
{
    auto first = visit();
    clock.advance(60s);
    first->dispose(); // left at 10:01
    first.reset();
    clock.setNow(nepal(10, 5));
    clock.advance(1h);
    EXPECT_EQ(shown, 0) << "nothing shows while the screen is away";

    // The hour away took the clock to 11:05; it goes back to 10:05, two minutes after the check-in
    // was due.
    clock.setNow(nepal(10, 5));
    auto second = visit();
    EXPECT_EQ(PortfolioStyleStore::checkInClock(boxes), nepal(10, 0)) << "the clock counts across visits";
    // An overdue check-in waits 1500 ms from the opening, tried here as 1499 and then 1.
    clock.advance(1499ms);
    EXPECT_EQ(shown, 0);
    clock.advance(1ms);
    EXPECT_EQ(shown, 1);
}

TEST_F(CheckInVisits, CoveredWhenDue_ShowsWithinTwentySecondsOfTheReturn_AndNeverTwice)
{
    auto checkIn = visit();
    checkIn->setTopMost(false);
    // 180 s and 47 s lead to 10:03:47. The due time passes while covered, and the check-in stays
    // armed without being marked done.
    clock.advance(180s);
    clock.advance(47s);
    EXPECT_EQ(shown, 0) << "another page covers the screen";
    EXPECT_FALSE(PortfolioStyleStore::checkInDone(boxes));
    EXPECT_TRUE(checkIn->armed());

    checkIn->setTopMost(true); // back at 10:03:47
    clock.advance(20s);
    EXPECT_EQ(shown, 1);

    clock.advance(1h);
    auto again = visit();
    // Even a restart does not clear the done flag, so it arms nothing.
    auto restarted = visit(true);
    clock.advance(1h);
    EXPECT_EQ(shown, 1) << "asked once, whatever the answer";
    EXPECT_FALSE(again->armed());
    EXPECT_FALSE(restarted->armed());
}

TEST_F(CheckInVisits, ARestartCountsAfreshFromNow)
{
    // Counted from 09:00 the check-in would be long overdue and would show shortly after opening;
    // the silent 179 s prove that the restart replaced that time.
    test::waitFor(PortfolioStyleStore::startCheckInClock(boxes, nepal(9, 0)));
    auto checkIn = visit(true);
    EXPECT_EQ(PortfolioStyleStore::checkInClock(boxes), nepal(10, 0));
    clock.advance(179s);
    EXPECT_EQ(shown, 0);
    clock.advance(1s);
    EXPECT_EQ(shown, 1);
}

TEST_F(CheckInVisits, NothingIsScheduledForTheClassicStyle_OrWithoutTheBox_OrAfterTheScreenWent)
{
    {
        test::waitFor(style.set(PortfolioStyle::classic));
        // Choosing classic also stored it and marked the check-in done. Both are undone in the
        // box, so only the style held by the notifier can stop the scheduling.
        test::waitFor(PortfolioStyleStore::write(boxes, PortfolioStyle::fresh));
        boxes.values.remove(QStringLiteral("portfolio_style_checkin_done"));
        auto checkIn = visit();
        EXPECT_FALSE(checkIn->armed()) << "the classic style in force";
        EXPECT_FALSE(PortfolioStyleStore::checkInClock(boxes));
        test::waitFor(style.set(PortfolioStyle::fresh));
        // Switching back marked the check-in done again, which would hide the reason tried in the
        // blocks below.
        boxes.values.remove(QStringLiteral("portfolio_style_checkin_done"));
    }
    {
        boxes.open_ = false;
        auto checkIn = visit();
        EXPECT_FALSE(checkIn->armed()) << "no box: counted as done";
        boxes.open_ = true;
    }
    auto checkIn = visit();
    checkIn->setMounted(false);
    clock.advance(1h);
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(PortfolioStyleStore::checkInDone(boxes)) << "not asked, so not done";
}

} // namespace
} // namespace tessaron
