/*
 * Checks three small helpers of the desktop broker pages: a colour adjusted to the palette, the
 * scroll offset that reveals a row, and the detection of double clicks. The first two are pure
 * functions. RowClicks keeps state between taps, so each case gets a new one, and the time is
 * passed in, so no test has to sleep.
 */
#include "features/broker_flow/deskbrokerkit.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::deskbroker;
using namespace std::chrono_literals;

TEST(DeskBrokerKit, ToneDarkensOnlyTheLightPalette)
{
    const QColor gain = QColor::fromRgb(0x15, 0x80, 0x3D);
    EXPECT_EQ(toneOn(true, gain), gain);
    // With these channels 21, 128 and 61 become 18, 113 and 54 after rounding.
    const QColor light = toneOn(false, gain);
    // 12 % of the way towards black: each channel keeps 88 %.
    EXPECT_EQ(light.red(), qRound(0x15 * 0.88));
    EXPECT_EQ(light.green(), qRound(0x80 * 0.88));
    EXPECT_EQ(light.blue(), qRound(0x3D * 0.88));
    EXPECT_EQ(toneOn(false, QColor(Qt::white)).red(), qRound(255 * 0.88));
    // Black has nothing left to darken, so it must come back equal.
    EXPECT_EQ(toneOn(false, QColor(Qt::black)), QColor(Qt::black));
    const QColor faint = QColor::fromRgb(200, 100, 50, 40);
    EXPECT_EQ(toneOn(false, faint).alpha(), 40) << "the alpha stays";
}

// Rows are 38 high and the box 280, so row 20 starts at 760 and moves up by 93.33. The result is
// held between 0 and the maximum extent; when that extent is negative, 0 has to win.
TEST(DeskBrokerKit, RevealPutsTheRowAThirdDownTheBox)
{
    const struct {
        int index;
        double maxExtent;
        double offset;
    } cases[] = {
        {20, 5000, 20 * 38 - 280.0 / 3}, // 666.67
        {0, 5000, 0}, {2, 5000, 0}, // 76 - 93.33 stays at the top
        {100, 1200, 1200}, // not past the end
        {5, -10, 0}, // a list shorter than its box
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(revealOffset(c.index, c.maxExtent), c.offset) << c.index << " of " << c.maxExtent;
    // The table repeats the formula, so this checks one result against a plain number.
    EXPECT_NEAR(revealOffset(20, 5000), 666.67, 0.005);
}

// A pair needs the same row and strictly less than 350 ms. A completed double click clears the
// memory, so clicks at 0, 100, 200 and 300 ms make two pairs, not three.
TEST(DeskBrokerKit, DoubleClicksOnTheMonotonicClock)
{
    const RowClicks::TimePoint start {};
    const struct {
        const char *what;
        std::vector<std::pair<QString, std::chrono::microseconds>> clicks;
        std::vector<bool> doubles;
    } cases[] = {
        {"300 ms apart", {{"A", 0ms}, {"A", 300ms}}, {false, true}},
        {"400 ms apart", {{"A", 0ms}, {"A", 400ms}}, {false, false}},
        {"just under 350 ms", {{"A", 0ms}, {"A", 349999us}}, {false, true}},
        {"exactly 350 ms", {{"A", 0ms}, {"A", 350ms}}, {false, false}},
        {"two rows", {{"A", 0ms}, {"B", 100ms}}, {false, false}},
        {"a third quick click starts over", {{"A", 0ms}, {"A", 100ms}, {"A", 200ms}, {"A", 300ms}},
            {false, true, false, true}},
        {"a slow second click is the first of a new pair", {{"A", 0ms}, {"A", 500ms}, {"A", 700ms}},
            {false, false, true}},
    };
    for (const auto &c : cases) {
        RowClicks clicks;
        for (std::size_t i = 0; i < c.clicks.size(); ++i)
            EXPECT_EQ(clicks.tap(c.clicks[i].first, start + c.clicks[i].second), c.doubles[i])
                << c.what << ", click " << i;
    }

    RowClicks reset;
    // Taps 10 ms apart on one row would pair, so the second false can only come from the reset.
    EXPECT_FALSE(reset.tap("A", start));
    reset.reset();
    EXPECT_FALSE(reset.tap("A", start + 10ms)) << "a reset forgets the first click";
}
