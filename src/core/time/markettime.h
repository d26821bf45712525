#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tessaron {

// Conversions between instants and the market's clock. Nepal time is a fixed
// UTC+5:45 all year and never depends on the device's zone.
class MarketTime {
public:
    MarketTime() = delete;

    static constexpr int NepalOffsetSeconds = 20700;

    // The same instant, carrying Nepal's offset so that its date and time
    // fields read as Nepal wall time. An invalid instant stays invalid.
    static QDateTime toNepal(const QDateTime &instant);

    // The Nepal date of the instant as "yyyy-MM-dd".
    static QString dayKey(const QDateTime &instant);

    // "Mon, Jan 5" for a valid "yyyy-MM-dd" day key; nothing otherwise.
    static std::optional<QString> dayLabel(const QString &dayKey);
    // The same label of a valid date.
    static QString day(const QDate &date);

    // Nepal date and time to the nearest minute: "Mon, Jan 5, 9:05 AM".
    static QString label(const QDateTime &instant);

    // The UTC instant of a backend time text: ISO-8601 with its own zone, or
    // bare Nepal wall time ("2025-01-05 10:30:00"). Nothing when unreadable.
    static std::optional<QDateTime> parse(const QString &text);
};

} // namespace tessaron
