/*
 * Tidies explanation text and works out day labels and the date picker's range. The free functions
 * do the work on QString and QDate; the MobileScannerKit methods convert JS values on the way in
 * and out. Both kinds of day input pass through optionalDay, and an invalid QDate stands for "no
 * day chosen".
 */
#include "features/scanner_kit/mobilescannerkit.h"

#include "kits/interface/jsdate.h"

#include <QJSEngine>
#include <QLocale>

namespace tessaron {

namespace {

bool isAsciiLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}

// A Date by its own calendar day (the picker's local midnight), a
// "yyyy-MM-dd" text as written: a Nepal market day no zone may shift.
QDate optionalDay(const QJSValue &value)
{
    // Cutting to ten characters drops a time part: "2025-03-05T20:00:00Z" stays 5 March, though it
    // is already 6 March in Nepal.
    if (value.isString())
        return QDate::fromString(value.toString().left(10), Qt::ISODate);
    return dayOfJsDate(value);
}

} // namespace

QString plainCopy(const QString &text)
{
    QString out = text;
    // The spaced form goes first: the bare rule alone would turn "a — b" into "a . b", with a
    // blank before the stop.
    out.replace(QStringLiteral(" \u2014 "), QStringLiteral(". "));
    out.replace(QStringLiteral("\u2014"), QStringLiteral(". "));
    // An en dash without blanks stays, so a range such as "10–20" survives.
    out.replace(QStringLiteral(" \u2013 "), QStringLiteral(". "));
    out.replace(QStringLiteral("  "), QStringLiteral(" ")); // one pass: three blanks become two
    out = out.trimmed();

    // A letter opens a sentence at the start, or after a full stop and blanks.
    bool opensSentence = true;
    // A stop counts only when a blank follows: "up 3.5 pct — volume low" becomes "Up 3.5 pct.
    // Volume low", and the 5 after the inner stop clears the flag.
    bool afterStop = false;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSpace()) {
            opensSentence = opensSentence || afterStop;
            continue;
        }
        if (opensSentence && isAsciiLower(c))
            out[i] = c.toUpper();
        // Any non-blank ends the opening, so "5 stocks" keeps its small s.
        opensSentence = false;
        afterStop = c == u'.';
    }
    return out;
}

QString ordinalDay(int day)
{
    // The teens come first, or the last digit would give "11st".
    if (day == 11 || day == 12 || day == 13)
        return QString::number(day) + QStringLiteral("th");
    switch (day % 10) {
    case 1: return QString::number(day) + QStringLiteral("st");
    case 2: return QString::number(day) + QStringLiteral("nd");
    case 3: return QString::number(day) + QStringLiteral("rd");
    default: return QString::number(day) + QStringLiteral("th");
    }
}

QString scannerDateSelectorLabel(const QDate &day)
{
    if (!day.isValid())
        return QStringLiteral("Latest");
    return ordinalDay(day.day()) + u' ' + QLocale::c().toString(day, QStringLiteral("MMM"));
}

QString scannerDatePillLabel(const QDate &day)
{
    if (!day.isValid())
        return QStringLiteral("Latest");
    return QLocale::c().toString(day, QStringLiteral("MMM d"));
}

TradingDayRange scannerTradingDayRange(const QDate &today, const QDate &selected)
{
    TradingDayRange range;
    range.last = today;
    // 29 February two years back rolls on to 1 March.
    range.first = QDate(today.year() - 2, today.month(), 1).addDays(today.day() - 1);
    // A missing or future selection opens on today. With today Saturday 8 March 2025 and none
    // selected, the step below gives Friday 7 March; only a Saturday that is itself the first day
    // moves forward.
    range.initial = selected.isValid() && selected <= today ? selected : today;
    range.initial = std::max(range.initial, range.first);
    // Saturdays cannot be picked, so the picker does not open on one.
    if (range.initial.dayOfWeek() == Qt::Saturday)
        range.initial = range.initial.addDays(range.initial > range.first ? -1 : 1);
    return range;
}

QString MobileScannerKit::dateSelectorLabel(const QJSValue &day) const
{
    return scannerDateSelectorLabel(optionalDay(day));
}

QString MobileScannerKit::datePillLabel(const QJSValue &day) const
{
    return scannerDatePillLabel(optionalDay(day));
}

QString MobileScannerKit::dayKey(const QJSValue &day) const
{
    const QDate d = optionalDay(day);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QJSValue MobileScannerKit::tradingDayRange(const QJSValue &today, const QJSValue &selected) const
{
    // Null when the object belongs to no QML engine; the caller then gets undefined.
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return {};
    const TradingDayRange range = scannerTradingDayRange(dayOfJsDate(today), optionalDay(selected));
    QJSValue result = engine->newObject();
    result.setProperty(QStringLiteral("first"), jsDateOf(*engine, range.first));
    result.setProperty(QStringLiteral("initial"), jsDateOf(*engine, range.initial));
    result.setProperty(QStringLiteral("last"), jsDateOf(*engine, range.last));
    return result;
}

} // namespace tessaron

#include "moc_mobilescannerkit.cpp"
