#include "features/volume_scanner/volumekit.h"

#include "fakeclock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(VolumeKit, ThresholdText_WholeNearAWholeNumber_NoDecimalsFrom100)
{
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

TEST(VolumeKit, PriceText_GroupsByTheUnroundedValue)
{
    const QList<QPair<double, QString>> cases {
        {999.99, "999.99"},
        {1000, "1,000.00"},
        {-1500.5, "-1,500.50"},
        {999.999, "1000.00"},
        {812.3, "812.30"},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(volumePriceText(value), expected) << value;
    EXPECT_EQ(volumeChangeText(0), QStringLiteral("+0.00%"));
    EXPECT_EQ(volumeChangeText(-1.5), QStringLiteral("-1.50%"));
}

TEST(VolumeKit, ReadingLine_SizesTheJumpByRatio)
{
    const QList<QPair<double, const char *>> cases {
        {5.0, "a very big"}, {4.99, "a big"}, {3.0, "a big"}, {2.99, "a clear"}};
    for (const auto &[ratio, size] : cases)
        EXPECT_TRUE(volumeReadingLine(ratio, 20, QStringLiteral("flat"))
                        .contains(QString::fromLatin1(size) + QStringLiteral(" jump")))
            << ratio;
    EXPECT_TRUE(volumeReadingLine(3.2, 20, QStringLiteral("flat"))
                    .startsWith(QStringLiteral("Traded about 3.2\u00d7 its usual 20-day volume today. That is a big")));
    EXPECT_EQ(volumeFilterSummary(2, 20, QStringLiteral("all")),
        QStringLiteral("At least 2\u00d7 the 20-day average \u00b7 any direction"));
    EXPECT_TRUE(volumeFilterSummary(2.5, 10, QStringLiteral("bearish")).endsWith(QStringLiteral("price down")));
}

TEST(VolumeLivePoll, TicksEveryMinuteWhileActive_FirstAFullMinuteLater)
{
    auto clock = std::make_shared<test::FakeClock>();
    VolumeLivePoll poll;
    poll.setClock(clock);
    QSignalSpy ticks(&poll, &VolumeLivePoll::tick);
    poll.setActive(true);
    clock->advance(std::chrono::seconds(59));
    EXPECT_EQ(ticks.count(), 0) << "turning on loads nothing at once";
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(ticks.count(), 1);
    clock->advance(std::chrono::seconds(60));
    EXPECT_EQ(ticks.count(), 2);
    poll.setActive(false);
    clock->advance(std::chrono::minutes(5));
    EXPECT_EQ(ticks.count(), 2);
    EXPECT_FALSE(poll.running());
    poll.setActive(true);
    clock->advance(std::chrono::seconds(30));
    EXPECT_EQ(ticks.count(), 2) << "a new timer starts its minute afresh";
}

} // namespace
