/*
 * Converts between date-times, milliseconds and a normalised pair of seconds and nanoseconds. The
 * constructor keeps the nanoseconds from 0 to 999,999,999, also before the epoch, and the
 * member-wise comparison in the class relies on that to order times correctly.
 */
#include "core/firebase/timestamp.h"

#include <QTimeZone>

namespace tessaron {

namespace {
constexpr int NanosPerMilli = 1'000'000;
constexpr int NepalOffsetSeconds = 5 * 3600 + 45 * 60;
} // namespace

Timestamp::Timestamp(qint64 seconds, int nanoseconds) : m_seconds(seconds), m_nanoseconds(nanoseconds)
{
    // Keep the nanoseconds within one second, carrying into the seconds.
    m_seconds += m_nanoseconds / 1'000'000'000;
    m_nanoseconds %= 1'000'000'000;
    // The remainder takes the sign of the dividend: 0 s and -1 ns would stay negative, and becomes
    // -1 s and 999,999,999 ns.
    if (m_nanoseconds < 0) {
        m_nanoseconds += 1'000'000'000;
        --m_seconds;
    }
}

Timestamp Timestamp::fromDateTime(const QDateTime &dateTime)
{
    return fromMillisecondsSinceEpoch(dateTime.toMSecsSinceEpoch());
}

Timestamp Timestamp::fromMillisecondsSinceEpoch(qint64 milliseconds)
{
    qint64 seconds = milliseconds / 1000;
    qint64 millis = milliseconds % 1000;
    // Borrows a second for times before the epoch: -1 ms becomes second -1 and 999 ms.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    return Timestamp(seconds, int(millis) * NanosPerMilli);
}

QDateTime Timestamp::toDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(toMillisecondsSinceEpoch(), Qt::UTC);
}

qint64 Timestamp::toMillisecondsSinceEpoch() const
{
    // Drops what is finer than a millisecond, so a round trip through QDateTime can lose
    // nanoseconds.
    return m_seconds * 1000 + m_nanoseconds / NanosPerMilli;
}

std::optional<QDateTime> timestampToDateTime(const QVariant &value)
{
    // The exact type is compared, so a number or a plain QDate gives none instead of being
    // converted.
    if (value.metaType() == QMetaType::fromType<QDateTime>()) {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? std::optional(dateTime) : std::nullopt;
    }
    if (value.metaType() == QMetaType::fromType<Timestamp>())
        return value.value<Timestamp>().toDateTime();
    if (value.metaType() == QMetaType::fromType<QString>()) {
        const QString text = value.toString().trimmed();
        QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!parsed.isValid())
            return std::nullopt;
        // Swaps the zone and keeps the clock reading: 10:00 without an offset becomes 10:00 at
        // +05:45, which is 04:15 UTC.
        if (parsed.timeSpec() == Qt::LocalTime)
            parsed = QDateTime(parsed.date(), parsed.time(), QTimeZone(NepalOffsetSeconds));
        return parsed;
    }
    return std::nullopt;
}

} // namespace tessaron
