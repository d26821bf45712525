#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QVariant>

#include <compare>
#include <optional>

namespace tessaron {

// A document database time stamp: seconds since the epoch and nanoseconds.
// Document values hold it where the database stored a time.
class Timestamp {
public:
    Timestamp() = default;
    Timestamp(qint64 seconds, int nanoseconds);

    static Timestamp fromDateTime(const QDateTime &dateTime);
    static Timestamp fromMillisecondsSinceEpoch(qint64 milliseconds);

    qint64 seconds() const { return m_seconds; }
    int nanoseconds() const { return m_nanoseconds; }
    // UTC, to the millisecond.
    QDateTime toDateTime() const;
    qint64 toMillisecondsSinceEpoch() const;

    auto operator<=>(const Timestamp &) const = default;

private:
    qint64 m_seconds = 0;
    int m_nanoseconds = 0;
};

// The shared reading of a time value: a date-time unchanged, a Timestamp
// converted, a text read as ISO-8601 (a text without an offset is Nepal
// time), anything else (or an unreadable text) none.
std::optional<QDateTime> timestampToDateTime(const QVariant &value);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::Timestamp)
