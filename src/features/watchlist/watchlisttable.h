#pragma once

#include "core/state/gadgetlist.h"
#include "features/watchlist/watchlistmodels.h"
#include "market/models/stockmodel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class StockNotifier;
class WatchlistNotifier;

// One row of the watchlist table: the live quote of a listed symbol and its
// item's alert flag.
struct WatchlistRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double high MEMBER high)
    Q_PROPERTY(double low MEMBER low)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double changePercent MEMBER changePercent)
    Q_PROPERTY(bool alertEnabled MEMBER alertEnabled)
    Q_PROPERTY(QString watchlistId MEMBER watchlistId)
public:
    QString symbol;
    QString name;
    double ltp = 0;
    double high = 0;
    double low = 0;
    double change = 0;
    double changePercent = 0;
    bool alertEnabled = false;
    QString watchlistId;
    // The row's position in the table, and its key there: a new order (a
    // live list often brings one) updates the rows on show in place, where
    // keyed by symbol it moved most of them and a view made them again.
    int place = 0;
    bool operator==(const WatchlistRow &) const = default;
};

// The stocks of the items, in the stock list's order, then sorted; symbols
// the stock list lacks are left out. `none` keeps the stock list's order.
// Each row's `place` is its index.
QList<WatchlistRow> joinWatchlistRows(const QList<WatchlistItem> &items, const QList<StockModel> &stocks,
    WatchlistSortColumn column, WatchlistSortOrder order);

// The live table of the selected watchlist: the join above, done again on
// each new stock list or item list. The sort lives as long as the table.
class WatchlistTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from WatchlistTableWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowModel CONSTANT)
    Q_PROPERTY(QString sortColumn READ sortColumnName NOTIFY sortChanged)
    Q_PROPERTY(bool ascending READ ascending NOTIFY sortChanged)
    Q_PROPERTY(bool stocksLoading READ stocksLoading NOTIFY rowsChanged)
public:
    WatchlistTable(WatchlistNotifier &items, StockNotifier &stocks, QObject *parent = nullptr);

    const QList<WatchlistRow> &rows() const { return m_rows.rows(); }
    GadgetListModel *rowModel() { return &m_rows; }
    WatchlistSortColumn sortColumn() const { return m_column; }
    QString sortColumnName() const;
    bool ascending() const { return m_order == WatchlistSortOrder::ascending; }
    bool stocksLoading() const;

    // The same column flips the order; another starts A to Z for the symbol,
    // highest first for the numbers.
    Q_INVOKABLE void sortBy(const QString &column);
    Q_INVOKABLE void clearSort();

Q_SIGNALS:
    void sortChanged();
    void rowsChanged();

private:
    void rebuild();

    WatchlistNotifier &m_items;
    StockNotifier &m_stocks;
    WatchlistSortColumn m_column = WatchlistSortColumn::chPercent;
    WatchlistSortOrder m_order = WatchlistSortOrder::descending;
    GadgetList<WatchlistRow> m_rows {&WatchlistRow::place};
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::WatchlistRow)
