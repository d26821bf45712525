/*
 * Turns instants, calendar days, dated captions, sector names and chart captions into the text the
 * desktop shows, and hands these and the inherited figure formats to QML. The static functions
 * take the current instant or year as an argument, while the QML singleton supplies it from its
 * clock. Instants are moved to Nepal time before their date or time is read, so that the day shown
 * and the year it is compared with belong to the same calendar. Numbers from QML go through
 * deskNumber and dates through toDateTime before the static functions see them.
 */
#include "kits/desk/deskformat.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/markettime.h"
#include "kits/desk/desknumber.h"

#include <QLocale>
#include <QQmlEngine>
#include <QRegularExpression>

#include <cmath>

namespace tessaron {

namespace {

// The year can differ from UTC's: at 20:00 UTC on 31 December 2023 it is already 1 January 2024 in
// Nepal, 5 h 45 min ahead.
int nepalYear(const QDateTime &now)
{
    return MarketTime::toNepal(now).date().year();
}

QString dateText(QDate date, int thisYear)
{
    // The C locale keeps the month names English whatever the device's language. For 2023-07-01
    // this gives "Jul 1" when thisYear is 2023 and "Jul 1, 2023" when it is 2024.
    return QLocale::c().toString(
        date, date.year() == thisYear ? QStringLiteral("MMM d") : QStringLiteral("MMM d, yyyy"));
}

// The long form, with the weekday in front: 2023-07-01 gives "Sat, Jul 1, 2023" in any other year.
QString dayText(QDate date, int thisYear)
{
    return QLocale::c().toString(
        date, date.year() == thisYear ? QStringLiteral("ddd, MMM d") : QStringLiteral("ddd, MMM d, yyyy"));
}

// Day or month beyond its range rolls over: 2023-02-30 is 2 March 2023.
QDate rolledDate(int year, int month, int day)
{
    // Starts from 1 January because QDate(2023, 2, 30) would be invalid. For that date it adds 1
    // month to reach 1 February, then 29 days to reach 2 March. A zero steps back instead:
    // 2023-00-10 is 10 December 2022.
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

} // namespace

QString DeskFormat::date(const QDateTime &instant, const QDateTime &now)
{
    // Checked before the conversion, so that an invalid instant never reaches the formatting
    // below.
    if (!instant.isValid())
        return placeholder;
    return dateText(MarketTime::toNepal(instant).date(), nepalYear(now));
}

// The day is already a calendar day, so no zone conversion applies; the caller must pass the year
// it wants left out.
QString DeskFormat::date(QDate day, int thisYear)
{
    return day.isValid() ? dateText(day, thisYear) : placeholder;
}

QString DeskFormat::day(const QDateTime &instant, const QDateTime &now)
{
    if (!instant.isValid())
        return placeholder;
    return dayText(MarketTime::toNepal(instant).date(), nepalYear(now));
}

QString DeskFormat::time(const QDateTime &instant)
{
    if (!instant.isValid())
        return placeholder;
    // A 12-hour clock without a leading zero: 14:05 in Nepal reads "2:05 PM".
    return QLocale::c().toString(MarketTime::toNepal(instant).time(), QStringLiteral("h:mm AP"));
}

QString DeskFormat::dateTime(const QDateTime &instant, const QDateTime &now)
{
    if (!instant.isValid())
        return placeholder;
    // Both parts convert the same instant to Nepal time on their own, so they agree on the day:
    // "Sat, Jul 1, 2023, 2:05 PM".
    return day(instant, now) + QStringLiteral(", ") + time(instant);
}

// Finds the dates in the text and writes the first and the last in the order they stand, without
// sorting them. Blank text gives an empty string, and text without a date comes back trimmed but
// otherwise unchanged.
QString DeskFormat::dataDate(const QString &text, const QDateTime &now)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // The pattern has no anchors, so a date inside a longer text counts too, such as the one in
    // "2023-07-01T10:00". It does not check ranges; rolledDate deals with a day 30 in February.
    static const QRegularExpression pattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})"));
    QList<QDate> dates;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        dates.append(rolledDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()));
    }
    if (dates.isEmpty())
        return trimmed;
    const int thisYear = nepalYear(now);
    // One date, or a range that starts and ends on the same day, takes the long form with the
    // weekday.
    if (dates.first() == dates.last())
        return dayText(dates.first(), thisYear);
    // Each end drops its year on its own: in 2024, 2023-12-30 and 2024-01-05 give "Dec 30, 2023 to
    // Jan 5".
    return dateText(dates.first(), thisYear) + QStringLiteral(" to ") + dateText(dates.last(), thisYear);
}

// Strips the index suffix, evens out the blanks, then looks the rest up in a table. A name the
// table lacks is shown as cleaned, in its own letter case.
QString deskSectorName(const QString &name, bool isShort)
{
    using Re = QRegularExpression;
    const auto options = Re::CaseInsensitiveOption | Re::UseUnicodePropertiesOption;
    static const Re subIndex(QStringLiteral("\\s*sub\\s*index\\z"), options);
    static const Re index(QStringLiteral("\\s*index\\z"), options);
    static const Re blanks(QStringLiteral("\\s+"), Re::UseUnicodePropertiesOption);
    QString cleaned = name;
    // The longer suffix goes first: taking "index" off "Banking Sub Index" first would leave
    // "Banking Sub", which no longer matches subIndex.
    cleaned.remove(subIndex).remove(index).replace(blanks, QStringLiteral(" "));
    cleaned = cleaned.trimmed();
    // A name that is nothing but the suffix, such as "Index", is returned as given rather than as
    // an empty label.
    if (cleaned.isEmpty())
        return name;

    // Keys must be lower case, single-spaced and written with "and" for "&", since the lookup key
    // below is brought to that form.
    static const QHash<QString, QString> names = {
        {QStringLiteral("banking"), QStringLiteral("Banking")},
        {QStringLiteral("commercial banks"), QStringLiteral("Commercial Banks")},
        {QStringLiteral("hydropower"), QStringLiteral("Hydropower")},
        {QStringLiteral("hydro power"), QStringLiteral("Hydropower")},
        {QStringLiteral("hydro"), QStringLiteral("Hydropower")},
        {QStringLiteral("development bank"), QStringLiteral("Development Banks")},
        {QStringLiteral("development banks"), QStringLiteral("Development Banks")},
        {QStringLiteral("dev banks"), QStringLiteral("Development Banks")},
        {QStringLiteral("hotels and tourism"), QStringLiteral("Hotels & Tourism")},
        {QStringLiteral("hotel and tourism"), QStringLiteral("Hotels & Tourism")},
        {QStringLiteral("manufacturing and processing"), QStringLiteral("Manufacturing")},
        {QStringLiteral("non life insurance"), QStringLiteral("Non-Life Insurance")},
        {QStringLiteral("non-life insurance"), QStringLiteral("Non-Life Insurance")},
        {QStringLiteral("life insurance"), QStringLiteral("Life Insurance")},
        {QStringLiteral("microfinance"), QStringLiteral("Microfinance")},
        {QStringLiteral("mutual fund"), QStringLiteral("Mutual Funds")},
        {QStringLiteral("mutual funds"), QStringLiteral("Mutual Funds")},
        {QStringLiteral("others"), QStringLiteral("Others")},
        {QStringLiteral("trading"), QStringLiteral("Trading")},
        {QStringLiteral("tradings"), QStringLiteral("Trading")},
        {QStringLiteral("finance"), QStringLiteral("Finance")},
        {QStringLiteral("investment"), QStringLiteral("Investment")},
    };
    // Keyed by the display names above, not by the lookup keys, so a name changed there must be
    // changed here too or it loses its short form.
    static const QHash<QString, QString> shortNames = {
        {QStringLiteral("Commercial Banks"), QStringLiteral("Banks")},
        {QStringLiteral("Development Banks"), QStringLiteral("Dev banks")},
        {QStringLiteral("Hotels & Tourism"), QStringLiteral("Hotels")},
        {QStringLiteral("Non-Life Insurance"), QStringLiteral("Non-life")},
        {QStringLiteral("Life Insurance"), QStringLiteral("Life ins.")},
        {QStringLiteral("Mutual Funds"), QStringLiteral("Mutual funds")},
    };
    // "Hotels & Tourism Index" arrives here as "Hotels & Tourism", becomes the key "hotels and
    // tourism", and is shown as "Hotels & Tourism", or "Hotels" when short.
    const QString key = cleaned.toLower().replace(QLatin1Char('&'), QStringLiteral("and"));
    const QString shown = names.value(key, cleaned);
    return isShort ? shortNames.value(shown, shown) : shown;
}

DeskFormatSingleton::DeskFormatSingleton(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) { }

DeskFormatSingleton::~DeskFormatSingleton() = default;

// The QML engine calls this to make its singleton and owns the object returned.
DeskFormatSingleton *DeskFormatSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    // Outside the application (a bare engine) the system clock gives the year.
    ProviderContainer *container = ProviderWatchBase::container(engine);
    return new DeskFormatSingleton(container ? container->read(clockProvider) : std::make_shared<SystemClock>());
}

QDateTime DeskFormatSingleton::now() const
{
    // Read anew on each call, but a QML binding is not evaluated again merely because the clock
    // has moved on.
    return m_clock->now();
}

QString DeskFormat::chartName(const QString &subject, std::optional<double> last)
{
    // NaN and infinity count as no data, so a value from QML that is not a number never reads as a
    // last price.
    return subject
        + (last && std::isfinite(*last) ? QStringLiteral(": last ") + price(last) : QStringLiteral(": no data"));
}

QString DeskFormatSingleton::price(const QVariant &value) const
{
    // deskNumber keeps two cases apart: null or undefined arrives as an empty optional, and a
    // value that does not convert as NaN.
    return DeskFormat::price(deskNumber(value));
}

QString DeskFormatSingleton::whole(const QVariant &value) const
{
    return DeskFormat::whole(deskNumber(value));
}

QString DeskFormatSingleton::compact(const QVariant &value, int decimals) const
{
    return DeskFormat::compact(deskNumber(value), decimals);
}

QString DeskFormatSingleton::rupees(const QVariant &value, int decimals) const
{
    return DeskFormat::rupees(deskNumber(value), decimals);
}

QString DeskFormatSingleton::percent(const QVariant &value, int decimals, bool isSigned) const
{
    return DeskFormat::percent(deskNumber(value), decimals, isSigned);
}

QString DeskFormatSingleton::signedNumber(const QVariant &value, int decimals) const
{
    return DeskFormat::signedNumber(deskNumber(value), decimals);
}

QString DeskFormatSingleton::signedRupees(const QVariant &value, int decimals) const
{
    return DeskFormat::signedRupees(deskNumber(value), decimals);
}

QString DeskFormatSingleton::amount(const QVariant &value) const
{
    return DeskFormat::amount(deskNumber(value));
}

QVariant DeskFormatSingleton::shownValue(const QVariant &value, int decimals) const
{
    const std::optional<double> shown = DeskFormat::shownValue(deskNumber(value), decimals);
    // A null pointer in the variant reaches QML as null; an empty QVariant would arrive as
    // undefined.
    return shown ? QVariant(*shown) : QVariant::fromValue(nullptr);
}

QString DeskFormatSingleton::date(const QVariant &value) const
{
    // Null, or a value that does not convert to a date, becomes an invalid QDateTime, which gives
    // the placeholder.
    return DeskFormat::date(value.toDateTime(), now());
}

QString DeskFormatSingleton::day(const QVariant &value) const
{
    return DeskFormat::day(value.toDateTime(), now());
}

QString DeskFormatSingleton::time(const QVariant &value) const
{
    return DeskFormat::time(value.toDateTime());
}

QString DeskFormatSingleton::dateTime(const QVariant &value) const
{
    return DeskFormat::dateTime(value.toDateTime(), now());
}

QString DeskFormatSingleton::dataDate(const QVariant &text) const
{
    // Null and undefined both give an empty string, the same as blank text.
    return text.isNull() ? QString() : DeskFormat::dataDate(text.toString(), now());
}

QString DeskFormatSingleton::chartName(const QString &subject, const QVariant &last) const
{
    return DeskFormat::chartName(subject, deskNumber(last));
}

QString DeskFormatSingleton::deskSectorName(const QString &name, bool isShort) const
{
    // The namespace is needed: the bare name would find this method and call it without end.
    return tessaron::deskSectorName(name, isShort);
}

} // namespace tessaron

#include "moc_deskformat.cpp"
