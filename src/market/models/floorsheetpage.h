#pragma once

#include "market/models/floorsheetitem.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

namespace tessaron {

// Totals of a whole floor-sheet query (all pages).
struct FloorSheetSummary {
    Q_GADGET
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(qint64 totalQuantity MEMBER totalQuantity)
    Q_PROPERTY(qint64 totalTrades MEMBER totalTrades)

public:
    double totalAmount = 0;
    qint64 totalQuantity = 0;
    qint64 totalTrades = 0;

    static FloorSheetSummary fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const FloorSheetSummary &) const = default;
};

// Where a floor-sheet page stands.
struct FloorSheetPagination {
    Q_GADGET
    Q_PROPERTY(qint64 currentPage MEMBER currentPage)
    Q_PROPERTY(qint64 totalPages MEMBER totalPages)
    Q_PROPERTY(qint64 totalItems MEMBER totalItems)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)

public:
    qint64 currentPage = 1;
    qint64 totalPages = 1;
    qint64 totalItems = 0;
    qint64 pageSize = 100;

    static FloorSheetPagination fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const FloorSheetPagination &) const = default;
};

// One fetched page of the floor sheet.
struct FloorSheetResult {
    QList<FloorSheetItem> items;
    FloorSheetSummary summary;
    FloorSheetPagination pagination;

    // Reads a reply body; fails only for a "content" list past
    // maxReplyRows() (TooManyRowsError).
    static FloorSheetResult fromResponse(const QJsonObject &body);
};

size_t qHash(const FloorSheetSummary &summary, size_t seed = 0);
size_t qHash(const FloorSheetPagination &pagination, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::FloorSheetSummary)
Q_DECLARE_METATYPE(tessaron::FloorSheetPagination)
