/*
 * Checks text and date helpers against fixed inputs and outputs: prose clean-up, ordinal days,
 * date labels and the range of days on offer. Today is passed in as an argument, so the expected
 * dates hold on whatever day the tests run.
 */
#include "features/scanner_kit/mobilescannerkit.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(PlainCopy, DashesBecomeSentences_AndSentencesStartWithCapitals)
{
    // A dash between words ends the sentence with or without blanks around it, while the one in
    // 10–20 stays because it joins digits. A capital follows a full stop and a blank: "yes.no" has
    // no blank, and the words after ? and ! stay small. The accented é is left as it is.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("volume rose \u2014 buyers returned"), QStringLiteral("Volume rose. Buyers returned")},
        {QStringLiteral("price held\u2014support"), QStringLiteral("Price held. Support")},
        {QStringLiteral("rsi fell \u2013 momentum faded"), QStringLiteral("Rsi fell. Momentum faded")},
        {QStringLiteral("range 10\u201320 holds"), QStringLiteral("Range 10\u201320 holds")},
        {QStringLiteral("  steady. quiet day.  next\tone "), QStringLiteral("Steady. Quiet day. Next\tone")},
        {QStringLiteral("a   b"), QStringLiteral("A  b")}, // one pass: three blanks become two
        {QStringLiteral("why? because! yes.no"), QStringLiteral("Why? because! yes.no")},
        {QStringLiteral("\u00e9clat. \u00e9t\u00e9"), QStringLiteral("\u00e9clat. \u00e9t\u00e9")},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plainCopy(c.in), c.out) << c.in.toStdString();
}

TEST(OrdinalDay, TeensTakeTh_OthersFollowTheirLastDigit)
{
    const QStringList expected {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
        QStringLiteral("4th"), QStringLiteral("11th"), QStringLiteral("12th"), QStringLiteral("13th"),
        QStringLiteral("21st"), QStringLiteral("22nd"), QStringLiteral("23rd"), QStringLiteral("30th"),
        QStringLiteral("31st")};
    // Matched to the expected texts by index, so both lists must keep the same length and order.
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3.
    const int days[] = {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 30, 31};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(ordinalDay(days[i]), expected[i]);
}

TEST(ScannerDateLabels, LatestWithoutADay_OtherwiseTheDay)
{
    EXPECT_EQ(scannerDateSelectorLabel(QDate()), QStringLiteral("Latest"));
    // The selector puts an ordinal day before the month; the pill puts the month first with a
    // plain number.
    EXPECT_EQ(scannerDateSelectorLabel(QDate(2025, 1, 5)), QStringLiteral("5th Jan"));
    EXPECT_EQ(scannerDateSelectorLabel(QDate(2025, 3, 22)), QStringLiteral("22nd Mar"));
    EXPECT_EQ(scannerDatePillLabel(QDate()), QStringLiteral("Latest"));
    EXPECT_EQ(scannerDatePillLabel(QDate(2025, 1, 5)), QStringLiteral("Jan 5"));
}

TEST(ScannerTradingDayRange, OffersTwoYearsUpToToday_OpeningOnAPickableDay)
{
    const QDate today(2025, 6, 12); // a Thursday
    const TradingDayRange none = scannerTradingDayRange(today, QDate());
    EXPECT_EQ(none.first, QDate(2023, 6, 12));
    EXPECT_EQ(none.last, today);
    EXPECT_EQ(none.initial, today);

    EXPECT_EQ(scannerTradingDayRange(today, QDate(2025, 7, 1)).initial, today) << "a day after today opens on today";
    EXPECT_EQ(scannerTradingDayRange(today, QDate(2025, 6, 2)).initial, QDate(2025, 6, 2));
    // A day before the range opens on its first day, which is a Monday and needs no further move.
    EXPECT_EQ(scannerTradingDayRange(today, QDate(2020, 1, 1)).initial, QDate(2023, 6, 12));

    // 29 February does not exist in 2022, so the range starts on 1 March, not on the 28 February
    // that QDate::addYears would give.
    EXPECT_EQ(scannerTradingDayRange(QDate(2024, 2, 29), QDate()).first, QDate(2022, 3, 1));

    const QDate saturday(2025, 6, 14);
    EXPECT_EQ(scannerTradingDayRange(saturday, QDate()).initial, QDate(2025, 6, 13)) << "not on a Saturday";
    const TradingDayRange earliest = scannerTradingDayRange(QDate(2027, 6, 12), QDate(2025, 6, 12));
    EXPECT_EQ(earliest.first, QDate(2025, 6, 12));
    // The first day is itself a Saturday here. Stepping back to Friday the 13th would leave the
    // range, so the opening day moves on to Sunday the 15th.
    const TradingDayRange saturdayFirst = scannerTradingDayRange(QDate(2027, 6, 14), QDate(2020, 1, 1));
    EXPECT_EQ(saturdayFirst.first, QDate(2025, 6, 14));
    EXPECT_EQ(saturdayFirst.initial, QDate(2025, 6, 15)) << "moves forward into the range, not before it";
}
