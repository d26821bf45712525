/*
 * Checks how the home chart picks its tone and writes its time labels. The tone comes from the
 * index change when there is one and otherwise from the points; the labels come from UTC
 * milliseconds and the chosen period.
 */
#include "features/home/homechart.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

TEST(HomeChart, TrendTone_ChangeWinsOverThePoints)
{
    // The dip to 90 does not decide the tone: the line ends at 120, above its start at 100.
    const QList<QPointF> rising {{0, 100}, {1, 90}, {2, 120}};
    const QList<QPointF> falling {{0, 120}, {1, 100}};
    EXPECT_EQ(homechart::trendTone(rising, 0.0), QStringLiteral("flat")) << "+0.00 is flat even on a rising line";
    EXPECT_EQ(homechart::trendTone(rising, -1.0), QStringLiteral("falling"));
    // A change that is not a number still counts as given, so the falling points are not
    // consulted.
    EXPECT_EQ(homechart::trendTone(falling, std::numeric_limits<double>::quiet_NaN()), QStringLiteral("flat"));
    EXPECT_EQ(homechart::trendTone(falling, std::nullopt), QStringLiteral("falling")) << "no index: the points";
    EXPECT_EQ(homechart::trendTone(rising, std::nullopt), QStringLiteral("rising"));
    EXPECT_EQ(homechart::trendTone({{0, 5}}, std::nullopt), QStringLiteral("flat"));
}

TEST(HomeChart, Labels_OneTimePerPoint_BottomOnlyAtLabelPositions_InNepalTime)
{
    QList<qint64> times;
    // 05:15 UTC is 11:00 in Nepal; a point every 15 minutes.
    const QDateTime start(QDate(2025, 1, 5), QTime(5, 15), QTimeZone::utc());
    for (int i = 0; i < 7; ++i)
        times.append(start.addSecs(900 * i).toMSecsSinceEpoch());
    const QStringList all = homechart::timeLabels(times, QStringLiteral("1D"));
    ASSERT_EQ(all.size(), 7);
    EXPECT_EQ(all[0], QStringLiteral("11:00 AM"));
    EXPECT_EQ(all[4], QStringLiteral("12:00 PM"));

    const QStringList bottom = homechart::bottomLabels(times, QStringLiteral("1D"));
    // Positions without a label hold empty strings, so the list keeps one item per point and its
    // indices still match the times.
    EXPECT_EQ(bottom, (QStringList {all[0], {}, all[2], {}, all[4], {}, all[6]})) << "7 points: 0, 2, 4, 6";
    // The period picks the format: the same first time reads 11:00 AM for 1D and Jan 5 for 3M.
    EXPECT_EQ(homechart::bottomLabels(times, QStringLiteral("3M"))[0], QStringLiteral("Jan 5"));
    EXPECT_TRUE(homechart::bottomLabels({}, QStringLiteral("1D")).isEmpty());
}
