/*
 * Checks how JSON chart data becomes days, bars and a series, and what happens to values that
 * can't be read. A day comes from a date or from a time moved to Nepal, a bar tolerates missing
 * prices, and a series collects the usable bars in reply order. Unreadable input gives an empty
 * value or a dropped bar.
 */
#include "features/chart/ohlcseries.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(NepalDay, OffsetTimesFallOnTheirNepalDay)
{
    // Nepal runs 5:45 ahead of UTC, so 18:14:59Z is 23:59:59 there, the last second of the day.
    // 23:30 at -05:00 is 04:30Z and so 10:15 on the 8th.
    const struct {
        QJsonValue value;
        std::optional<QDate> expected;
    } cases[] = {
        {QStringLiteral("2024-03-07"), QDate(2024, 3, 7)},
        {QStringLiteral(" 2024-03-07 "), QDate(2024, 3, 7)},
        // 18:30 UTC is 00:15 the next day in Nepal.
        {QStringLiteral("2024-03-07T18:30:00Z"), QDate(2024, 3, 8)},
        {QStringLiteral("2024-03-07T18:14:59Z"), QDate(2024, 3, 7)},
        {QStringLiteral("2024-03-08T00:30:00+05:45"), QDate(2024, 3, 8)},
        {QStringLiteral("2024-03-07T23:30:00-05:00"), QDate(2024, 3, 8)},
        {QStringLiteral("2024-03-07 23:59:59"), QDate(2024, 3, 7)}, // Nepal wall time
        {QStringLiteral("2024-03-07T10:00:00.250Z"), QDate(2024, 3, 7)},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("07/03/2024"), std::nullopt},
        {QStringLiteral("2024-02-30"), std::nullopt},
        {QJsonValue(), std::nullopt},
        {QJsonValue(true), std::nullopt},
    };
    for (const auto &c : cases) {
        // QJsonDocument holds just an array or an object at its top, so the value is wrapped to be
        // printed.
        SCOPED_TRACE(QJsonDocument(QJsonArray {c.value}).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(nepalDay(c.value), c.expected);
    }
}

TEST(OhlcPoint, TolerantNumbersAndFlags)
{
    const auto point = [](const char *json) { return OhlcPoint::fromJson(QJsonDocument::fromJson(json).object()); };

    // A price may come as text, but volume and live may not: 12.7 in quotes is nullopt and true in
    // quotes is false.
    const OhlcPoint texts
        = point(R"({"date":"2024-03-07","open":"abc","close":"101.5","volume":"12.7","live":"true"})");
    EXPECT_EQ(texts.open, std::nullopt);
    EXPECT_EQ(texts.close, 101.5);
    EXPECT_EQ(texts.volume, std::nullopt);
    EXPECT_FALSE(texts.live);
    EXPECT_EQ(texts.dateKey(), QStringLiteral("2024-03-07"));

    // ts stands in for date, and the volume is cut toward zero: -12.7 gives -12, where rounding
    // down would give -13.
    const OhlcPoint numbers = point(R"({"ts":"2024-03-08","open":9,"high":10,"volume":-12.7,"live":true})");
    EXPECT_EQ(numbers.date, QDate(2024, 3, 8));
    EXPECT_EQ(numbers.volume, -12);
    EXPECT_TRUE(numbers.live);
    EXPECT_TRUE(numbers.isBullish()) << "the high stands in for a missing close";
    EXPECT_FALSE(point(R"({"date":"2024-03-07","close":10})").isBullish()) << "no open";
    EXPECT_TRUE(point(R"({"date":"2024-03-07","open":10,"close":10})").isBullish());
    EXPECT_EQ(OhlcPoint().dateKey(), QString());
}

TEST(OhlcSeries, KeepsTheReplyOrder_DropsWhatIsNotABar)
{
    // Two of the five entries go: x isn't an object, and the bar with only a close has no day. The
    // repeated 7 March stays.
    const OhlcSeries series = OhlcSeries::fromJson(QJsonDocument::fromJson(R"({"symbol":"nica","points":[
        {"date":"2024-03-07","close":2}, "x", {"close":3}, {"date":"2024-03-05","close":1}, {"date":"2024-03-07","close":4}]})")
                                                       .object());
    EXPECT_EQ(series.symbol, QStringLiteral("NICA"));
    QList<QDate> days;
    for (const OhlcPoint &point : series.points)
        days << point.date;
    EXPECT_EQ(days, (QList<QDate> {QDate(2024, 3, 7), QDate(2024, 3, 5), QDate(2024, 3, 7)}));

    EXPECT_TRUE(OhlcSeries::fromJson(QJsonDocument::fromJson(R"({"points":{}})").object()).points.isEmpty());
    EXPECT_TRUE(OhlcSeries::fromJson({}).symbol.isEmpty());
}
