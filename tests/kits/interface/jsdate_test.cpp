/*
 * Checks the conversion between QDate and the script engine's Date in both directions. A day
 * becomes a Date at local midnight, and a Date is read back by its local calendar day.
 */
#include "kits/interface/jsdate.h"

#include <QJSEngine>
#include <QLocale>
#include <gtest/gtest.h>

using namespace tessaron;

TEST(JsDate, DaysCrossTheBoundaryAsTheScriptReadsThem)
{
    QJSEngine engine;
    // Includes a leap day and two days on which United States clocks change, where adding fixed
    // 24-hour steps could land on a neighbouring day.
    const QDate days[] = {QDate(1900, 1, 1), QDate(2000, 2, 29), QDate(2024, 3, 10), QDate(2024, 11, 3),
        QDate(2025, 12, 31), QDate(2100, 1, 1)};
    for (const QDate day : days) {
        const QJSValue date = jsDateOf(engine, day);
        ASSERT_TRUE(date.isDate()) << day.toString(Qt::ISODate).toStdString();
        // What QML code sees of the Date is the day itself, at midnight.
        const QString shown = date.property(QStringLiteral("toDateString")).callWithInstance(date).toString();
        EXPECT_EQ(shown, QLocale::c().toString(day, QStringLiteral("ddd MMM d yyyy"))) << shown.toStdString();
        EXPECT_EQ(date.property(QStringLiteral("getHours")).callWithInstance(date).toInt(), 0);
        EXPECT_EQ(dayOfJsDate(date), day);
    }
}

TEST(JsDate, ADateMadeInScriptIsCutToItsLocalDay)
{
    QJSEngine engine;
    // Script months count from 0, so 1 is February. Seconds before or after midnight, reading the
    // day in UTC would give a neighbouring date in many time zones.
    EXPECT_EQ(dayOfJsDate(engine.evaluate(QStringLiteral("new Date(2024, 1, 29, 23, 59, 59)"))), QDate(2024, 2, 29));
    EXPECT_EQ(dayOfJsDate(engine.evaluate(QStringLiteral("new Date(2025, 0, 1, 0, 0, 1)"))), QDate(2025, 1, 1));
}

TEST(JsDate, AnythingButAValidDateIsNoDay)
{
    QJSEngine engine;
    EXPECT_FALSE(dayOfJsDate(engine.evaluate(QStringLiteral("new Date(NaN)"))).isValid());
    // A string is refused even when it looks like a date; it is not parsed.
    EXPECT_FALSE(dayOfJsDate(engine.evaluate(QStringLiteral("'2025-01-01'"))).isValid());
    EXPECT_FALSE(dayOfJsDate(QJSValue()).isValid());
    EXPECT_FALSE(jsDateOf(engine, QDate()).isDate());
}
