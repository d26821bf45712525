#pragma once

#include "features/swing/swingmodels.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <optional>

namespace tessaron {

// The swing list's choices. Only the sector and the four numbers reach the
// server; the rest picks and orders rows of the last answer on the device.
struct SwingQuery {
    static constexpr double defaultThresholdPct = 8.0;
    static constexpr int defaultMaxBarsSince = 10;
    static constexpr double defaultNearZonePct = 2.0;
    static constexpr double defaultNearLinePct = 3.0;
    static constexpr int scanLimit = 500;

    SwingSection section = SwingSection::breakouts;
    QMap<SwingSection, SwingSetup> chips;
    QMap<SwingSection, SwingSort> sorts;
    SwingBreakType breakType = SwingBreakType::all;
    SwingSide side = SwingSide::both;
    std::optional<QString> sector;
    double thresholdPct = defaultThresholdPct;
    int maxBarsSince = defaultMaxBarsSince;
    double nearZonePct = defaultNearZonePct;
    double nearLinePct = defaultNearLinePct;

    // The chip of the current section, else its first setup.
    SwingSetup setup() const;
    // The order of the current section, else its default.
    SwingSort sort() const;
    // The break type and side in force: each filters only its own section.
    SwingBreakType effectiveBreakType() const;
    SwingSide effectiveSide() const;
    // "sector" (when set and not empty), the four settings and "limit", in this order.
    QList<QPair<QString, QString>> toQueryParameters() const;

    SwingQuery withSort(SwingSort sort) const;
    SwingQuery withChip(SwingSetup setup) const;
    // Both ask the server the same.
    bool sameScan(const SwingQuery &other) const;

    bool operator==(const SwingQuery &) const = default;
};

SwingSort swingDefaultSort(SwingSection section);
QList<SwingSort> swingSectionSorts(SwingSection section);

struct SwingBound {
    double min = 0;
    double max = 0;
    static SwingBound fromJson(const QJsonObject &json);
    bool operator==(const SwingBound &) const = default;
};

struct SwingSector {
    QString slug;
    QString displayName; // the slug when the reply names none
    static SwingSector fromJson(const QJsonObject &json);
    bool operator==(const SwingSector &) const = default;
};

// "/api/swing/list": the sectors, the settings' bounds and the server's zone tuning.
struct SwingDiscovery {
    QList<SwingSector> sectors;
    QHash<QString, SwingBound> bounds;
    std::optional<double> minDeparturePct;

    static SwingDiscovery fromJson(const QJsonObject &json);
    std::optional<SwingBound> bound(const QString &setting) const;
    bool operator==(const SwingDiscovery &) const = default;
};

// "/api/swing/scan": each setup's rows and count, and the day it describes.
struct SwingScanResult {
    QMap<SwingSetup, QList<SwingRow>> lists;
    QMap<SwingSetup, qint64> counts;
    std::optional<QDate> asOf;

    static SwingScanResult fromJson(const QJsonObject &json);
    QList<SwingRow> rowsFor(SwingSetup setup) const;
    // The answer's count, else the number of rows.
    qint64 countFor(SwingSetup setup) const;
    std::optional<SwingRow> rowFor(SwingSetup setup, const QString &symbol) const;
    qint64 trendTotal() const;
    bool operator==(const SwingScanResult &) const = default;
};

// The rows the list shows: the setup's rows that pass the filters in force,
// in the section's order.
QList<SwingRow> swingVisibleRows(const SwingScanResult &result, const SwingQuery &query);
// Rows of the setup per side (both, up, down) and per break type (all, level, range, line).
QList<int> swingSideCounts(const SwingScanResult &result, SwingSetup setup);
QList<int> swingBreakTypeCounts(const SwingScanResult &result, SwingSetup setup);
// The query with the section's chip set to its first setup that has stocks,
// unless the user chose one or there is no answer.
SwingQuery swingWithFirstUsefulChip(const SwingQuery &query, SwingSection section, const SwingScanResult *result);
// Zone rows are strong from twice the server's least departure, else 10 %.
double swingStrongZoneDeparturePct(const SwingDiscovery *discovery);

} // namespace tessaron
