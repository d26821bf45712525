/*
 * Checks the text helpers behind form fields: cleaning typed email text, and writing picked dates
 * and times. They are static functions of their arguments, so each case is one input and its exact
 * expected text.
 */
#include "kits/interface/formfieldtext.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace tessaron;

TEST(FormFieldText, EmailEditsLoseEveryWhitespaceCharacter)
{
    const struct {
        const char16_t *edited;
        // Whitespace goes from the middle as well as the ends. The BOM, U+FEFF, is not a space to
        // QChar::isSpace(), so it has to be removed in its own right.
        const char16_t *kept;
    } cases[] = {
        {u" ram@example.com ", u"ram@example.com"},
        {u"ram @ex\tample.\ncom\r\n", u"ram@example.com"},
        {u"r\u00a0a\u2003m\u2028@x\u3000.np\ufeff", u"ram@x.np"}, // no-break, em, line separator, ideographic, BOM
        {u"ßü.Ω@नेपाल.np", u"ßü.Ω@नेपाल.np"}, // letters of any script stay, in order
        {u"   \t", u""},
        {u"", u""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FormFieldText::withoutWhitespace(QString::fromUtf16(c.edited)), QString::fromUtf16(c.kept))
            << QString::fromUtf16(c.edited).toStdString();
    }
}

TEST(FormFieldText, PickedDatesAreDayMonthYear)
{
    EXPECT_EQ(FormFieldText::dateText(QDate(2025, 3, 5)), QStringLiteral("05/03/2025"));
    EXPECT_EQ(FormFieldText::dateText(QDate(1900, 1, 1)), QStringLiteral("01/01/1900"));
    // A null date gives an empty text, so a field with nothing picked stays blank.
    EXPECT_EQ(FormFieldText::dateText(QDate()), QString());
}

TEST(FormFieldText, PickedTimesFollowTheLocalesClock)
{
    // The locales are named here so that the results do not depend on the machine running the
    // test.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const struct {
        QLocale locale;
        QTime time;
        const char *text;
    } cases[] = {
        {us, QTime(9, 5), "9:05 AM"},
        {us, QTime(0, 0), "12:00 AM"},
        {us, QTime(12, 30), "12:30 PM"},
        {us, QTime(23, 59), "11:59 PM"},
        {uk, QTime(9, 5), "09:05"},
        {uk, QTime(23, 59), "23:59"},
        {QLocale::c(), QTime(7, 0), "07:00"},
    };
    for (const auto &c : cases) {
        // The comparison is exact, so an ordinary space must stand before AM and PM, although
        // newer CLDR data has a narrow no-break space there.
        EXPECT_EQ(FormFieldText::timeText(c.time, c.locale), QString::fromLatin1(c.text))
            << c.locale.name().toStdString() << " " << c.text;
    }
    EXPECT_TRUE(FormFieldText::twelveHourClock(us));
    EXPECT_FALSE(FormFieldText::twelveHourClock(uk));
}
