#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

namespace tessaron::standin {

// A point in time to the nanosecond, as the document database's time stamps
// carry it (RFC 3339 texts in UTC with up to nine fraction digits).
class PreciseTime {
public:
    PreciseTime() = default;
    PreciseTime(qint64 seconds, int nanos) : m_seconds(seconds), m_nanos(nanos) { }

    static PreciseTime fromDateTime(const QDateTime &dateTime);
    static PreciseTime fromMicros(qint64 micros);
    // Accepts "2024-01-02T03:04:05[.f{1,9}](Z|+hh:mm|-hh:mm)"; none otherwise.
    static std::optional<PreciseTime> parse(const QString &text);

    qint64 seconds() const { return m_seconds; }
    int nanos() const { return m_nanos; }
    qint64 toMicros() const { return m_seconds * 1000000 + m_nanos / 1000; }

    // UTC with "Z" and 0, 3, 6 or 9 fraction digits.
    QString toString() const;

    auto operator<=>(const PreciseTime &) const = default;

private:
    qint64 m_seconds = 0;
    int m_nanos = 0;
};

} // namespace tessaron::standin
