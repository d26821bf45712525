#pragma once

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// One bar of a daily (weekly, monthly) price series. The day is a Nepal-time
// calendar day; prices and volume are absent where the reply had none.
struct OhlcPoint {
    QDate date;
    std::optional<double> open;
    std::optional<double> high;
    std::optional<double> low;
    std::optional<double> close;
    std::optional<qint64> volume;
    bool live = false; // the provisional bar of the session in progress

    // The close (the high without a close) is at least the open; false
    // without an open or without both.
    bool isBullish() const;
    // "yyyy-MM-dd"; empty without a date.
    QString dateKey() const;

    // A point of the reply; its date from "date", else "ts".
    static OhlcPoint fromJson(const QJsonObject &json);

    bool operator==(const OhlcPoint &) const = default;
};

// One security's bars in the reply's order (neither sorted nor deduplicated).
struct OhlcSeries {
    QString symbol; // upper case; empty when the reply has none
    QList<OhlcPoint> points; // each with a date

    // Points that are not objects, or have no readable day, are dropped.
    static OhlcSeries fromJson(const QJsonObject &json);

    bool operator==(const OhlcSeries &) const = default;
};

// The points by day, earliest first; points of one day keep their order. A
// reply may come newest first, and charts and their texts read days from the
// left.
QList<OhlcPoint> inDayOrder(QList<OhlcPoint> points);

// The Nepal-time calendar day of a reply's date value: a day alone is that
// day; a date-time with a zone or offset is the Nepal day of that instant; a
// date-time without one is Nepal wall time. None when unreadable.
std::optional<QDate> nepalDay(const QJsonValue &value);

} // namespace tessaron
