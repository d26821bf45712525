/*
 * Checks how an as-of label is split into a day and a time, and how the dashboard pill and the
 * breadth bar derive what they show. Most tests walk a table of inputs and expected results and
 * print the input on failure, so a new case is one more row. Optional strings go through text()
 * first, which lets one plain string stand for both a value and its absence.
 */
#include "features/desk_market/deskmarketclock.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

std::string text(const std::optional<QString> &value)
{
    return value ? value->toStdString() : "<none>";
}

} // namespace

TEST(DeskMarketClockTest, DayAndTimeOfTheAsOfLabel)
{
    struct Case {
        std::optional<QString> asOf;
        const char *day;
        const char *time;
    };
    // A label can yield both parts, one or neither. Lower-case "pm" is not taken as a time, so
    // that whole label stays in the day, while a label of blanks yields nothing at all.
    const QList<Case> cases {
        {QStringLiteral("Mon, Jan 6, 11:05 AM"), "Mon, Jan 6", "11:05 AM"},
        {QStringLiteral("Mon, Jan 6"), "Mon, Jan 6", "<none>"},
        {QStringLiteral("3:00 PM"), "<none>", "3:00 PM"},
        {QStringLiteral("Sun, Jan 5, 3:00 pm"), "Sun, Jan 5, 3:00 pm", "<none>"},
        {QStringLiteral("  Sun, Jan 5 3:00PM  "), "Sun, Jan 5", "3:00PM"},
        {QStringLiteral("   "), "<none>", "<none>"},
        {std::nullopt, "<none>", "<none>"},
    };
    for (const Case &c : cases) {
        const DeskMarketClock clock {true, c.asOf};
        EXPECT_EQ(text(clock.day()), c.day) << text(c.asOf);
        EXPECT_EQ(text(clock.time()), c.time) << text(c.asOf);
    }
}

// The market pages' clock and the dashboard's pill read the same labels with
// patterns of their own: the clock takes a time without a comma, a single
// blank before AM/PM and trailing blanks; the pill wants ", h:mm AM" at the
// very end but any blanks before AM/PM.
TEST(DeskMarketClockTest, ClockAndDashboardPillKeepTheirOwnPatterns)
{
    // pillLive is the pill's text for status "open" and pillClosed for "closed". Where the pill's
    // pattern fails, the open text is absent and the closed text is the whole label, including a
    // trailing blank, as in the third row.
    struct Case {
        QString asOf;
        const char *clockTime;
        const char *clockDay;
        const char *pillLive;
        const char *pillClosed;
    };
    const QList<Case> cases {
        {QStringLiteral("Mon, Jan 5, 9:05 AM"), "9:05 AM", "Mon, Jan 5", "9:05 AM", "Mon, Jan 5"},
        {QStringLiteral("Mon, Jan 5 9:05 AM"), "9:05 AM", "Mon, Jan 5", "<none>", "Mon, Jan 5 9:05 AM"},
        {QStringLiteral("Mon, Jan 5, 9:05 AM "), "9:05 AM", "Mon, Jan 5", "<none>", "Mon, Jan 5, 9:05 AM "},
        {QStringLiteral("Mon, Jan 5, 9:05  AM"), "<none>", "Mon, Jan 5, 9:05  AM", "9:05  AM", "Mon, Jan 5"},
        {QStringLiteral("Mon, Jan 5"), "<none>", "Mon, Jan 5", "<none>", "Mon, Jan 5"},
    };
    for (const Case &c : cases) {
        const DeskMarketClock clock {true, c.asOf};
        EXPECT_EQ(text(clock.time()), c.clockTime) << c.asOf.toStdString();
        EXPECT_EQ(text(clock.day()), c.clockDay) << c.asOf.toStdString();
        const HomeFreshness live = homeMarketFreshness(true, QStringLiteral("open"), c.asOf);
        EXPECT_EQ(text(live.text), c.pillLive) << c.asOf.toStdString();
        // Liveness comes from the status and not from the label: it holds even for "Mon, Jan 5",
        // which has no time to show.
        EXPECT_TRUE(live.live);
        const HomeFreshness closed = homeMarketFreshness(true, QStringLiteral("closed"), c.asOf);
        EXPECT_EQ(text(closed.text), c.pillClosed) << c.asOf.toStdString();
        EXPECT_FALSE(closed.live);
    }
}

TEST(DeskMarketClockTest, PillWithoutSummaryOrLabel)
{
    // With the first argument false, status and label are both ignored and the result equals a
    // default-constructed HomeFreshness.
    EXPECT_EQ(
        homeMarketFreshness(false, QStringLiteral("open"), QStringLiteral("Mon, Jan 5, 9:05 AM")), HomeFreshness {});
    EXPECT_EQ(homeMarketFreshness(true, QStringLiteral("open"), std::nullopt), (HomeFreshness {std::nullopt, true}));
    // The status match is case-sensitive, so "Open" is not live. QString() arrives as a present
    // but empty label, unlike the nullopt above, and still gives no text.
    EXPECT_EQ(homeMarketFreshness(true, QStringLiteral("Open"), QString()), (HomeFreshness {std::nullopt, false}));
}

TEST(DeskMarketClockTest, BreadthSegmentsLeaveOutZeroCounts)
{
    using S = DeskBreadthSegment;
    struct Case {
        int up, flat, down;
        QList<S> segments;
    };
    // The third value of a segment is false for the first one shown and true for those after it:
    // with 0, 5, 5 the flat segment leads and gets false. A negative count is dropped like a zero,
    // so -4, 0, 2 leaves just the down segment.
    const QList<Case> cases {
        {0, 0, 0, {}},
        {10, 0, 0, {{S::up, 10, false}}},
        {0, 5, 5, {{S::flat, 5, false}, {S::down, 5, true}}},
        {212, 18, 45, {{S::up, 212, false}, {S::flat, 18, true}, {S::down, 45, true}}},
        {3, 0, 4, {{S::up, 3, false}, {S::down, 4, true}}},
        {-4, 0, 2, {{S::down, 2, false}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskBreadthSegments(c.up, c.flat, c.down), c.segments) << c.up << ' ' << c.flat << ' ' << c.down;
}
