/*
 * Converts between date-times, microseconds, timestamp text and a count of whole seconds since
 * 1970 plus nanoseconds. The nanoseconds run forward from the second, from 0 to 999999999, also
 * before 1970. Parsing brings every offset to UTC, and text is always written in UTC.
 */
#include "standin/firestore/precisetime.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace tessaron::standin {

namespace {

// Years 1 to 9999 only, as the database allows.
constexpr qint64 minSeconds = -62135596800;
constexpr qint64 maxSeconds = 253402300799;

} // namespace

PreciseTime PreciseTime::fromDateTime(const QDateTime &dateTime)
{
    const qint64 ms = dateTime.toMSecsSinceEpoch();
    qint64 seconds = ms / 1000;
    qint64 rest = ms % 1000;
    // Division rounds toward zero, so times before 1970 need a borrow: -1 ms gives rest -1, which
    // becomes second -1 plus 999000000 ns.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    return PreciseTime(seconds, int(rest * 1000000));
}

PreciseTime PreciseTime::fromMicros(qint64 micros)
{
    qint64 seconds = micros / 1000000;
    qint64 rest = micros % 1000000;
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    return PreciseTime(seconds, int(rest * 1000));
}

std::optional<PreciseTime> PreciseTime::parse(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})[Tt](\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?(?:([Zz])|([+-])(\d{2}):(\d{2}))$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks digits only; this refuses February 30 and also second 60.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    qint64 seconds = QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch();
    if (m.capturedLength(8) == 0) {
        const int hours = m.captured(10).toInt();
        const int minutes = m.captured(11).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        const qint64 offset = hours * 3600 + minutes * 60;
        // Local time is ahead of UTC for "+", so 12:00+02:00 becomes 10:00Z. The range check
        // follows because the offset can cross a limit.
        seconds += m.captured(9) == QLatin1String("+") ? -offset : offset;
    }
    if (seconds < minSeconds || seconds > maxSeconds)
        return std::nullopt;
    // Padding on the right turns digits into nanoseconds: ".5" becomes 500000000, and no fraction
    // gives 0.
    const QString fraction = m.captured(7).leftJustified(9, QLatin1Char('0'));
    return PreciseTime(seconds, fraction.toInt());
}

QString PreciseTime::toString() const
{
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(m_seconds, QTimeZone::utc());
    QString text = utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (m_nanos != 0) {
        QString fraction = QStringLiteral("%1").arg(m_nanos, 9, 10, QLatin1Char('0'));
        // Writes the shortest of 3, 6 or 9 digits that loses nothing: 500000000 gives ".500", 1000
        // gives ".000001".
        if (m_nanos % 1000000 == 0)
            fraction.truncate(3);
        else if (m_nanos % 1000 == 0)
            fraction.truncate(6);
        text += QLatin1Char('.') + fraction;
    }
    return text + QLatin1Char('Z');
}

} // namespace tessaron::standin
