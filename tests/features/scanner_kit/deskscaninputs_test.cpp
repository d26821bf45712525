/*
 * Checks the day range offered for a scan and the debounce that turns a run of edits into one
 * settled signal per field. Today is passed in as an argument and the pauses run on a FakeClock,
 * so no result depends on the real date or on real waiting.
 */
#include "features/scanner_kit/deskscaninputs.h"

#include "fakeclock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

TEST(DeskTradingDayRange, ClampsIntoTwoYearsUpToToday_OffSaturdays)
{
    const QDate wednesday(2025, 6, 18);
    const struct {
        std::optional<QDate> initial;
        QDate expected;
        const char *why;
    } cases[] = {
        {std::nullopt, wednesday, "none: today"},
        {QDate(2026, 1, 1), wednesday, "the future: today"},
        {QDate(2022, 1, 1), QDate(2023, 6, 18), "three years back: the earliest"},
        {QDate(2025, 6, 14), QDate(2025, 6, 13), "a Saturday: the Friday before"},
        {QDate(2025, 6, 16), QDate(2025, 6, 16), "a weekday stays"},
    };
    for (const auto &c : cases) {
        const DeskTradingDayRange range = deskTradingDayRange(wednesday, c.initial);
        EXPECT_EQ(range.initial, c.expected) << c.why;
        // Both bounds come from today alone, so they are the same for every case; the requested
        // day moves only the initial one.
        EXPECT_EQ(range.earliest, QDate(2023, 6, 18));
        EXPECT_EQ(range.latest, wednesday);
    }
    // A Saturday today: a future day opens on the Friday before.
    EXPECT_EQ(deskTradingDayRange(QDate(2025, 6, 21), QDate(2025, 7, 1)).initial, QDate(2025, 6, 20));
}

TEST(DeskTradingDayRange, EarliestOnASaturday_MovesForwardIntoTheRange)
{
    const QDate today(2025, 6, 17); // earliest 2023-06-17, a Saturday
    ASSERT_EQ(QDate(2023, 6, 17).dayOfWeek(), Qt::Saturday);
    // 2020-01-01 is first raised to the earliest day, 2023-06-17. Stepping back from that Saturday
    // would give 2023-06-16, outside the range, so the step goes forward to Sunday.
    const DeskTradingDayRange range = deskTradingDayRange(today, QDate(2020, 1, 1));
    EXPECT_EQ(range.initial, QDate(2023, 6, 18)) << "not the Friday before the earliest";
}

TEST(DeskTradingDayRange, LeapDayRollsOverToTheFirstOfMarch)
{
    // 2026 has no 29 February. QDate::addYears alone would stop at the 28th, so this pins the roll
    // forward.
    EXPECT_EQ(deskTradingDayRange(QDate(2028, 2, 29), std::nullopt).earliest, QDate(2026, 3, 1));
    EXPECT_FALSE(deskIsTradingDay(QDate(2025, 6, 14)));
    EXPECT_TRUE(deskIsTradingDay(QDate(2025, 6, 15)));
}

TEST(DeskScanDebounce, OneChangePerField_650msAfterItsLastKeystroke)
{
    test::FakeClock clock;
    DeskScanDebounce debounce(clock);
    QSignalSpy settled(&debounce, &DeskScanDebounce::settled);

    debounce.edited(0, 2);
    clock.advance(300ms);
    debounce.edited(0, 20);
    clock.advance(300ms);
    debounce.edited(0, 205);
    debounce.edited(1, 7); // another field does not delay or cancel the first
    // Both fields were last edited at 600 ms and are due at 1250 ms. A pause counted from the
    // first edit would have ended at 650 ms, inside this wait.
    clock.advance(649ms);
    EXPECT_TRUE(settled.isEmpty());
    clock.advance(1ms);
    ASSERT_EQ(settled.size(), 2);
    EXPECT_EQ(settled.at(0), (QList<QVariant> {0, 205}));
    EXPECT_EQ(settled.at(1), (QList<QVariant> {1, 7}));
    EXPECT_EQ(debounce.pending(), 0);

    debounce.edited(1, QVariant()); // cleared: none after the pause
    clock.advance(650ms);
    ASSERT_EQ(settled.size(), 3);
    EXPECT_TRUE(settled.at(2).at(1).isNull());
}

TEST(DeskScanDebounce, RowGoneBeforeThePause_DeliversNothing)
{
    test::FakeClock clock;
    auto debounce = std::make_unique<DeskScanDebounce>(clock);
    int settled = 0;
    QObject::connect(debounce.get(), &DeskScanDebounce::settled, [&] { ++settled; });
    debounce->edited(0, 5);
    debounce.reset();
    clock.advance(1s);
    EXPECT_EQ(settled, 0);
    // Destroying the debounce must also take its timer off the clock.
    EXPECT_EQ(clock.pendingTimers(), 0);
}
