/*
 * Checks the volume pages' small building blocks: figure and sentence texts, chart geometry,
 * typed-in filter values and the live poll. Apart from the poll these are plain functions, tested
 * through tables of inputs and results that sit on the edges where a rule changes. The poll runs
 * on a fake clock that the test moves by hand, so no real time passes.
 */
#include "features/volume_scanner/volumekit.h"

#include "core/time/figureformat.h"
#include "features/volume_scanner/volumemodels.h"

#include "fakeclock.h"

#include <QDate>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(VolumeKit, ThresholdText_WholeNearAWholeNumber_NoDecimalsFrom100)
{
    // 2.04 is just above a whole number and loses its decimal, while 2.96 keeps it. 99.97 is still
    // under 100, so it gets one decimal and rounds up to "100.0"; from 100 on the figure is
    // rounded whole, 150.6 giving 151.
    const QList<QPair<double, QString>> cases {
        {2, "2"},
        {1.5, "1.5"},
        {2.04, "2"},
        {2.96, "3.0"},
        {99.97, "100.0"},
        {100, "100"},
        {150.6, "151"},
        {12.34, "12.3"},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(volumeThresholdText(value), expected) << value;
}

TEST(VolumeKit, PriceText_IsTheSharedPriceStyle)
{
    // Rounding comes before grouping, so 999.999 gains its comma. Above the thousands the digits
    // group in twos, as in 1,23,456.70.
    const QList<QPair<double, QString>> cases {
        {999.99, "999.99"},
        {1000, "1,000.00"},
        {-1500.5, "-1,500.50"},
        {999.999, "1,000.00"},
        {812.3, "812.30"},
        {123456.7, "1,23,456.70"},
    };
    for (const auto &[value, expected] : cases) {
        EXPECT_EQ(volumePriceText(value), expected) << value;
        // Also tied to the shared formatter, so the two can't drift apart.
        EXPECT_EQ(volumePriceText(value), FigureFormat::price(value)) << value;
    }
    EXPECT_EQ(volumeChangeText(0), QStringLiteral("+0.00%"));
    EXPECT_EQ(volumeChangeText(-1.5), QStringLiteral("-1.50%"));
}

TEST(VolumeKit, ReadingLine_SizesTheJumpByTheRatioItself)
{
    // 4.99 reads "5.0×" but is not yet a very big jump; 2.99 reads "3.0×"
    // and is still a clear one.
    const struct {
        double ratio;
        const char *size;
    } cases[] = {
        {5.0, "a very big"},
        {4.99, "a big"},
        {3.0, "a big"},
        {2.99, "a clear"},
        {1.96, "a clear"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        const QString line = volumeReadingLine(c.ratio, 20, QStringLiteral("flat"));
        EXPECT_TRUE(line.contains(QString::fromLatin1(c.size) + QStringLiteral(" jump"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("about ") + volumeThresholdText(c.ratio) + u'\u00d7'));
    }
    EXPECT_TRUE(volumeReadingLine(3.2, 20, QStringLiteral("flat"))
                    .startsWith(QStringLiteral("Traded about 3.2\u00d7 its usual 20-day volume today. That is a big")));
    // The key "all" is worded as "any direction", and bearish as "price down".
    EXPECT_EQ(volumeFilterSummary(2, 20, QStringLiteral("all")),
        QStringLiteral("At least 2\u00d7 the 20-day average \u00b7 any direction"));
    EXPECT_TRUE(volumeFilterSummary(2.5, 10, QStringLiteral("bearish")).endsWith(QStringLiteral("price down")));
}

TEST(VolumeLivePoll, TicksEveryMinuteWhileActive_FirstAFullMinuteLater)
{
    auto clock = std::make_shared<test::FakeClock>();
    VolumeLivePoll poll;
    // The clock is set before the poll is turned on, so the first timer already runs on fake time.
    poll.setClock(clock);
    QSignalSpy ticks(&poll, &VolumeLivePoll::tick);
    poll.setActive(true);
    clock->advance(std::chrono::seconds(59));
    EXPECT_EQ(ticks.count(), 0) << "turning on loads nothing at once";
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(ticks.count(), 1);
    clock->advance(std::chrono::seconds(60));
    EXPECT_EQ(ticks.count(), 2);
    // The five minutes that pass while the poll is off are neither ticked nor made up for later.
    poll.setActive(false);
    clock->advance(std::chrono::minutes(5));
    EXPECT_EQ(ticks.count(), 2);
    EXPECT_FALSE(poll.running());
    poll.setActive(true);
    clock->advance(std::chrono::seconds(30));
    EXPECT_EQ(ticks.count(), 2) << "a new timer starts its minute afresh";
}

TEST(VolumeKit, TrendShade_GrowsFromOnePointFiveToTen)
{
    // The shade rises in a straight line: 5.75 is halfway between 1.5 and 10, so it gets 0.18 +
    // 0.62 / 2 = 0.49. Ratios outside that range take the nearer end's shade.
    const QList<QPair<double, double>> cases {{1.0, 0.18}, {1.5, 0.18}, {5.75, 0.49}, {10, 0.80}, {25, 0.80}};
    for (const auto &[ratio, shade] : cases)
        EXPECT_NEAR(volumeTrendShade(ratio), shade, 1e-9) << ratio;
}

// The bar has no date, as the layout places bars by their order in the list.
VolumeSeriesPoint volumeBar(std::optional<double> volume, std::optional<double> average, const char *direction = "flat")
{
    return {QDateTime(), volume, average, QString::fromLatin1(direction)};
}

TEST(VolumeKit, SeriesLayout_ScalesToTheAverageTimesTheThreshold)
{
    // Top: 100,000 × 3 although no bar reaches it; plot height 84 in 100.
    const VolumeSeriesLayout layout
        = volumeSeriesLayout({volumeBar(150000, 100000, "bullish"), volumeBar(std::nullopt, std::nullopt),
                                 volumeBar(300000, 100000, "bearish")},
            3, 100, 100);
    ASSERT_EQ(layout.bars.size(), 3);
    // The baseline is the 84 of plot height below a top margin of 12, which leaves 4 underneath.
    EXPECT_DOUBLE_EQ(layout.baseline, 96);
    // Each of the three bars has a slot of 33.33, and 18% of it, 6, is the gap. Only two gaps lie
    // between three bars, so the width is (100 - 12) / 3, about 29.33.
    const double gap = 100 / 3.0 * 0.18;
    const double width = (100 - 2 * gap) / 3;
    EXPECT_DOUBLE_EQ(layout.bars[0].width, width);
    EXPECT_DOUBLE_EQ(layout.bars[2].x, 2 * (width + gap));
    // 150,000 is half of the 300,000 at the top, so the bar takes half of 84.
    EXPECT_DOUBLE_EQ(layout.bars[0].height, 42);
    EXPECT_DOUBLE_EQ(layout.bars[1].height, 0) << "an absent volume is a bar of no height";
    EXPECT_DOUBLE_EQ(layout.bars[2].y, 12) << "the tallest value reaches 12 from the top";
    // The last bar is drawn at full strength and the earlier ones at 0.6, whatever their
    // direction.
    EXPECT_EQ(QList<double>({layout.bars[0].opacity, layout.bars[1].opacity, layout.bars[2].opacity}),
        QList<double>({0.6, 0.6, 1.0}));
    EXPECT_DOUBLE_EQ(layout.cornerRadius, width / 3);
    ASSERT_EQ(layout.average.size(), 2) << "the line bridges the point without an average";
    EXPECT_DOUBLE_EQ(layout.average[1].x(), 2 * (width + gap) + width / 2);
    // The average of 100,000 is a third of the top, which puts its point 84 / 3 = 28 above the
    // baseline.
    EXPECT_DOUBLE_EQ(layout.average[1].y(), 96 - 28);
}

TEST(VolumeKit, SeriesLayout_EdgeShapes)
{
    const VolumeSeriesLayout one = volumeSeriesLayout({volumeBar(5000, std::nullopt)}, 2, 300, 150);
    ASSERT_EQ(one.bars.size(), 1);
    EXPECT_DOUBLE_EQ(one.bars[0].width, 300) << "one point spans the width";
    EXPECT_DOUBLE_EQ(one.bars[0].opacity, 1.0);
    EXPECT_TRUE(one.average.isEmpty());

    // With volumes of 0 and no averages the top of the scale would be 0, and heights would be
    // divided by it, so the layout comes back empty.
    EXPECT_TRUE(
        volumeSeriesLayout({volumeBar(0, std::nullopt), volumeBar(0, std::nullopt)}, 2, 300, 150).bars.isEmpty())
        << "nothing to scale draws nothing";
    EXPECT_TRUE(volumeSeriesLayout({}, 2, 300, 150).bars.isEmpty());

    // Two hundred bars in a width of 100 would get slots of 0.5. The bar width stops at 1.5 and
    // the gap at 1, so a bar starts every 2.5 and the row is wider than the chart.
    QList<VolumeSeriesPoint> many(200, volumeBar(1000, 900));
    const VolumeSeriesLayout narrow = volumeSeriesLayout(many, 2, 100, 96);
    EXPECT_DOUBLE_EQ(narrow.bars[0].width, 1.5);
    EXPECT_DOUBLE_EQ(narrow.bars[1].x, 2.5) << "the gap keeps 1 and the bars run past the edge";
}

TEST(VolumeKit, CustomValue_RefusesWhatIsNotANumberOrOutOfRange)
{
    struct Case {
        const char *typed;
        bool decimal;
        std::optional<double> value;
        const char *error;
    };
    // For whole numbers the range is checked on the value as typed, before rounding: 100.4 and 4.6
    // are refused although they would round to 100 and 5, while 99.6 passes and becomes 100.
    // Halves round up, 12.5 to 13. Decimal values are kept as typed, and both ends of the range
    // are allowed.
    const QList<Case> cases {
        {"abc", true, std::nullopt, "Enter a number"},
        {"", true, std::nullopt, "Enter a number"},
        {"25", true, std::nullopt, "Must be 1.5 to 20"},
        {"1.5", true, 1.5, ""},
        {"20", true, 20, ""},
        {" 3 ", true, 3, ""},
        {"2.25", true, 2.25, ""},
        {"99.6", false, 100, ""},
        {"100.4", false, std::nullopt, "Must be 5 to 100"},
        {"4.6", false, std::nullopt, "Must be 5 to 100"},
        {"12.5", false, 13, ""},
    };
    for (const Case &c : cases) {
        const VolumeCustomValue checked = c.decimal ? volumeCustomValue(QString::fromLatin1(c.typed), 1.5, 20, true)
                                                    : volumeCustomValue(QString::fromLatin1(c.typed), 5, 100, false);
        EXPECT_EQ(checked.value, c.value) << c.typed;
        EXPECT_EQ(checked.error, QString::fromLatin1(c.error)) << c.typed;
    }
    EXPECT_EQ(volumeSeedText(2.5, true), QStringLiteral("2.5"));
    // The seed text is cut, not rounded: 14.9 gives 14, whereas a typed value would round.
    EXPECT_EQ(volumeSeedText(14.9, false), QStringLiteral("14"));
    EXPECT_EQ(volumeRangeHint(5, 100, false), QStringLiteral("5 to 100"));
}

TEST(VolumeKit, SessionTitle_NamesTheYearOnlyOutsideThisOne)
{
    // The current year is passed in, so the result doesn't depend on the day the test runs.
    EXPECT_EQ(volumeSessionTitle(QDate(2025, 1, 5), 2025), QStringLiteral("Jan 5"));
    EXPECT_EQ(volumeSessionTitle(QDate(2024, 12, 31), 2025), QStringLiteral("Dec 31, 2024"));
}

} // namespace
