#pragma once

#include "market/models/accdistentry.h"
#include "market/models/accdisttimeframe.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace tessaron {

// Which table the rows are for: the slow-accumulation page, or the
// accumulation or distribution tab of the accumulation screen.
enum class AccDistTableKind { slow, accumulation, distribution };

// The sortable columns in the tables' order; `brokerName` is the tabs' last.
enum class AccDistColumn {
    symbol,
    broker,
    netQty,
    netAmt,
    percent,
    avgRate,
    buyQty,
    buyAmt,
    sellQty,
    sellAmt,
    brokerName
};
enum class AccDistSortOrder { none, ascending, descending };

// One shown row: the symbol of the frozen column, the texts of the data
// columns in order, and the symbol to open.
struct AccDistTableRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QStringList cells MEMBER cells)

public:
    QString key;
    QString symbol;
    QStringList cells;

    bool operator==(const AccDistTableRow &) const = default;
};

namespace accdisttable {

// "1D" ... "1Y"
QString shortTimeframeLabel(AccDistTimeframe timeframe);
// The name, else the id, else an em dash; trimmed.
QString brokerLabel(const AccDistEntry &entry);

double accPercent(const AccDistEntry &entry);
double averageBuyRate(const AccDistEntry &entry);
double averageSellRate(const AccDistEntry &entry);

// Header labels of the data columns (the frozen "SYMBOL" comes first).
QStringList headers(AccDistTableKind kind);
// The data columns, in header order.
QList<AccDistColumn> columns(AccDistTableKind kind);

AccDistTableRow rowOf(const AccDistEntry &entry, AccDistTableKind kind);
// The entries' positions in the order of the column (each key worked out
// once); in their own order for no column or order none.
QList<qsizetype> order(const QList<AccDistEntry> &entries, AccDistTableKind kind, std::optional<AccDistColumn> column,
    AccDistSortOrder order);
// A sorted copy; the list unchanged for no column or order none.
QList<AccDistEntry> sorted(
    QList<AccDistEntry> entries, AccDistTableKind kind, std::optional<AccDistColumn> column, AccDistSortOrder order);

struct Sort {
    std::optional<AccDistColumn> column;
    AccDistSortOrder order = AccDistSortOrder::none;
    bool operator==(const Sort &) const = default;
};
// A tap on a header: the same column flips; another starts ascending for its
// texts (symbol, and the tabs' broker name) and descending for the rest.
Sort afterTap(Sort current, AccDistColumn tapped, AccDistTableKind kind);

} // namespace accdisttable

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::AccDistTableRow)
