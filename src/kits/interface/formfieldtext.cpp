#include "kits/interface/formfieldtext.h"

#include "kits/interface/jsdate.h"

#include <QJSValue>
#include <QLocale>

namespace tessaron {

QString FormFieldText::withoutWhitespace(const QString &text)
{
    QString kept = text;
    // The byte-order mark counts as whitespace in the patterns forms are
    // written with, though Unicode files it as a format character.
    kept.removeIf([](QChar c) { return c.isSpace() || c == QChar(0xFEFF); });
    return kept;
}

QString FormFieldText::dateText(QDate day)
{
    return day.toString(QStringLiteral("dd/MM/yyyy"));
}

QString FormFieldText::dateText(const QJSValue &day)
{
    return dateText(dayOfJsDate(day));
}

bool FormFieldText::twelveHourClock(const QLocale &locale)
{
    return locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

bool FormFieldText::systemTwelveHourClock()
{
    return twelveHourClock(QLocale::system());
}

QString FormFieldText::timeText(QTime time, const QLocale &locale)
{
    return locale.toString(time, twelveHourClock(locale) ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm"));
}

QString FormFieldText::timeText(int hour, int minute)
{
    return timeText(QTime(hour, minute), QLocale::system());
}

} // namespace tessaron

#include "moc_formfieldtext.cpp"
