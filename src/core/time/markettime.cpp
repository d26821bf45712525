/*
 * Moves between UTC instants and Nepal wall time with one fixed offset, and writes the results as
 * English labels whatever the device's language. Reading goes through parse(), which settles
 * whether a text names its own zone and leaves the fields to readIsoUtc(). Writing goes through
 * toNepal() first, so that the date and hour are Nepal's before dayKey() or label() take them
 * apart.
 */
#include "core/time/markettime.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace tessaron {

namespace {

// Monday comes first because QDate numbers its weekdays from 1 for Monday to 7 for Sunday.
constexpr std::array<const char *, 7> WeekdayNames {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char *, 12> MonthNames {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// An ISO-8601 date and time with an optional fraction and an optional zone.
// Out-of-range fields are rejected rather than rolled over.
std::optional<QDateTime> readIsoUtc(const QString &text)
{
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction, 8 a Z, and 9 to 11 the sign,
    // hours and minutes of an offset.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):?([0-9]{2}):?([0-9]{2})"
                       "(?:[.,]([0-9]+))?(?: ?([zZ])| ?([-+])([0-9]{2})(?::?([0-9]{2}))?)?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    int msec = 0;
    // Cut or padded to three digits, never rounded: "5" is 500 ms and "123456" is 123 ms.
    if (match.hasCaptured(7))
        msec = match.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(), msec);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    qint64 offsetSeconds = 0;
    if (match.hasCaptured(9)) {
        const int hours = match.captured(10).toInt();
        const int minutes = match.hasCaptured(11) ? match.captured(11).toInt() : 0;
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        // Group 9 is unset for a Z, which leaves the offset at 0. "+05:45" gives 20700 seconds;
        // taking them away turns 10:30 into 04:45 UTC.
        offsetSeconds = (hours * 3600 + minutes * 60) * (match.captured(9) == QLatin1String("-") ? -1 : 1);
    }
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

} // namespace

QDateTime MarketTime::toNepal(const QDateTime &instant)
{
    if (!instant.isValid())
        return {};
    return instant.toOffsetFromUtc(NepalOffsetSeconds);
}

// An invalid instant has a null date, whose fields are all 0, so its key is "0000-00-00".
QString MarketTime::dayKey(const QDateTime &instant)
{
    const QDate date = toNepal(instant).date();
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

std::optional<QString> MarketTime::dayLabel(const QString &dayKey)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const auto match = pattern.match(dayKey.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The pattern lets 2025-02-30 through; this check stops it before day(), which needs a valid
    // date.
    if (!date.isValid())
        return std::nullopt;
    return day(date);
}

QString MarketTime::label(const QDateTime &instant)
{
    // Nearest whole minute, half a minute rounding up.
    const qint64 ms = instant.toMSecsSinceEpoch();
    // Rounding comes before the fields are read, so it can carry into the hour and the day:
    // 23:59:30 becomes 12:00 AM of the next day. floor() keeps the direction the same for instants
    // before 1970.
    const auto minutes = static_cast<qint64>(std::floor((static_cast<double>(ms) + 30000.0) / 60000.0));
    const QDateTime nepal = toNepal(QDateTime::fromMSecsSinceEpoch(minutes * 60000, Qt::UTC));
    const int hour = nepal.time().hour();
    // Hours 0 and 12 both read 12, and 13 reads 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1, %2:%3 %4")
        .arg(day(nepal.date()))
        .arg(hour12)
        .arg(nepal.time().minute(), 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

std::optional<QDateTime> MarketTime::parse(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    QString normalized = text.trimmed();
    // Only the first blank, between date and time, becomes a T; one before an offset may stay, as
    // the pattern allows it.
    const qsizetype blank = normalized.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        normalized[blank] = QLatin1Char('T');
    // A date and time down to the seconds takes 19 characters. The length test must come first, as
    // it makes reading position 10 valid.
    if (normalized.size() < 19 || normalized.at(10) != QLatin1Char('T'))
        return std::nullopt;

    // The zone is looked for after the seconds only, or the hyphens of the date would pass for a
    // minus offset.
    const QStringView rest = QStringView(normalized).mid(19);
    const bool hasZone
        = rest.contains(QLatin1Char('Z')) || rest.contains(QLatin1Char('+')) || rest.contains(QLatin1Char('-'));
    if (hasZone)
        return readIsoUtc(normalized);
    const auto asUtc = readIsoUtc(normalized + QLatin1Char('Z'));
    if (!asUtc)
        return std::nullopt;
    // The wall time was read as if it were UTC, so Nepal's lead is taken off: 10:30 becomes 04:45
    // UTC.
    return asUtc->addSecs(-NepalOffsetSeconds);
}

// The date must be valid: an invalid one has weekday 0, and at() throws on the index that results.
QString MarketTime::day(const QDate &date)
{
    // Joined rather than formatted: lists label a day per row.
    return QLatin1String(WeekdayNames.at(date.dayOfWeek() - 1)) + QStringLiteral(", ")
        + QLatin1String(MonthNames.at(date.month() - 1)) + u' ' + QString::number(date.day());
}

} // namespace tessaron
