#pragma once

#include "market/models/depthorder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class MarketDepthNotifier;
Q_MOC_INCLUDE("features/stock_detail/marketdepth.h")

// One side's level in a row of the desktop order book, texts ready, with its
// depth bar as a share of the book's largest quantity (0..1).
struct DeskBookLevel {
    QString orders;
    QString quantity;
    QString price;
    double bar = 0;
    bool operator==(const DeskBookLevel &) const = default;
};

struct DeskBookRow {
    std::optional<DeskBookLevel> bid;
    std::optional<DeskBookLevel> ask;
    bool operator==(const DeskBookRow &) const = default;
};

namespace deskorderbook {
// Level j of each side in row j, as many rows as the longer side; a limit
// keeps the first that many levels of each side. The bars are scaled to the
// largest quantity of the levels shown (none below 1 share).
QList<DeskBookRow> rows(const QList<DepthOrder> &buy, const QList<DepthOrder> &sell, std::optional<int> limit);
// Bought over sold with two decimals, "-" when less than one share is offered.
QString ratio(qint64 totalBuy, qint64 totalSell);
// A level as QML reads it: a map of orders, quantity, price and bar; none
// for an empty half.
QVariant mapOf(const std::optional<DeskBookLevel> &level);
} // namespace deskorderbook

// QML: DeskOrderBookRows.rows(depthNotifier, limit) gives the rows as maps
// with "bid" and "ask" (null for an empty half), each of orders, quantity,
// price and bar; limit below 1 keeps every level.
class DeskOrderBookRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantList rows(tessaron::MarketDepthNotifier *depth, int limit) const;
    // By the totals, not the notifier: a binding then follows each new book.
    Q_INVOKABLE QString ratio(qint64 totalBuy, qint64 totalSell) const;
};

} // namespace tessaron
