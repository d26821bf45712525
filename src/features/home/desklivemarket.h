#pragma once

#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "features/desk_market/deskstockcolumns.h"
#include "features/desk_market/deskstockrow.h"
#include "features/home/livemarketsource.h"
#include "market/notifiers/computedvalue.h"
#include "market/notifiers/livenepsesort.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

#include <optional>

namespace tessaron {

class SectorFilter;
class StockNotifier;
struct StockModel;

namespace desklive {

// The live table's columns in display order, with their fitting priority and
// the shared sort column that orders by them (none: the page sorts itself).
struct Column {
    DeskMarketColumn field;
    int priority;
    std::optional<SortColumn> shared;
};
const QList<Column> &columns();

// The page's own sort, for columns the shared sort cannot order by.
struct OwnSort {
    std::optional<DeskMarketColumn> field;
    bool ascending = false;
    bool operator==(const OwnSort &) const = default;
};

// The field and direction the header shows.
struct Shown {
    DeskMarketColumn field;
    bool ascending;
};
Shown shownSort(const OwnSort &own, const LiveNepseSortState &shared);

// A header tap on `field`: the new own sort, and the shared column to tap
// (none: the shared sort stays).
struct Tap {
    OwnSort own;
    std::optional<SortColumn> sharedTap;
};
Tap headerTap(const OwnSort &own, const LiveNepseSortState &shared, DeskMarketColumn field);

// The rows shown: the shared order, re-sorted by an own field (stocks without
// the value last both ways, ties by symbol), then narrowed by the query.
QList<StockModel> rows(const QList<StockModel> &ordered, const OwnSort &own, const QString &query);

// "Stocks" while loading, else "1 stock", "1,234 stocks".
QString title(bool loading, int count);

} // namespace desklive

// The desktop live market page: the stocks of the chosen sector in the
// shared order (or the page's own), searched, with the columns that fit the
// table's width, the market's breadth and the sector list with counts.
class DeskLiveMarketModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(double tableWidth READ tableWidth WRITE setTableWidth NOTIFY changed)
    // DeskMarketColumn values as ints, with the widths of their columns.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
    Q_PROPERTY(QVariantList widths READ widths NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
    // The sorted column's index among `fields`, -1 when it does not fit.
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    // Advanced, declined, unchanged, upper and lower circuit, of all stocks.
    Q_PROPERTY(QList<int> breadth READ breadth NOTIFY breadthChanged)
    Q_PROPERTY(int stockCount READ stockCount NOTIFY changed)
    // [{value, label, count}] with "All" first; count 0 shows none.
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY changed)
    Q_PROPERTY(QString shownSector READ shownSector NOTIFY changed)
public:
    explicit DeskLiveMarketModel(QObject *parent = nullptr);
    ~DeskLiveMarketModel() override;

    const QString &status() const { return m_status; }
    GadgetList<DeskStockRow> *rows() { return &m_rows; }
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    double tableWidth() const { return m_tableWidth; }
    void setTableWidth(double width);
    QVariantList fields() const;
    QVariantList widths() const;
    bool wide() const { return m_layout.wide; }
    int sortIndex() const { return m_sortIndex; }
    bool sortAscending() const { return m_sortAscending; }
    const QString &title() const { return m_title; }
    const QString &caption() const { return m_caption; }
    QList<int> breadth() const { return m_breadth; }
    int stockCount() const { return m_stockCount; }
    const QVariantList &sectors() const { return m_sectors; }
    const QString &shownSector() const { return m_shownSector; }

    // A header tap on the column at `index` among `fields`.
    Q_INVOKABLE void tapColumn(int index);
    Q_INVOKABLE void chooseSector(const QString &sector);
    Q_INVOKABLE QCoro::QmlTask refresh();

Q_SIGNALS:
    // Apart from the rest: most snapshots move it, and only the side pane shows it.
    void breadthChanged();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    // The columns that fit the width, and where the sort shows among them.
    void relayout();

    ProviderSubscription<StockNotifier> m_stocks;
    ProviderSubscription<ComputedValue<QList<StockModel>>> m_liveStocks;
    ProviderSubscription<ComputedValue<QStringList>> m_availableSectors;
    ProviderSubscription<LiveNepseSort> m_sortNotifier;
    ProviderSubscription<SectorFilter> m_filter;

    QString m_status = QStringLiteral("initial");
    GadgetList<DeskStockRow> m_rows {&DeskStockRow::symbol};
    QString m_query;
    double m_tableWidth = 0;
    desklive::OwnSort m_own;
    QList<DeskMarketColumn> m_fields;
    DeskStockColumnLayout m_layout;
    int m_sortIndex = -1;
    bool m_sortAscending = false;
    QString m_title;
    QString m_caption;
    QList<int> m_breadth {0, 0, 0, 0, 0};
    int m_stockCount = 0;
    QVariantList m_sectors;
    QString m_shownSector;
    // The inputs the rows and the counts were last worked out from: a
    // snapshot signals this page twice (the stocks, then their live order),
    // and the second finds them unchanged.
    QList<StockModel> m_rowsFrom;
    desklive::OwnSort m_rowsOwn;
    QString m_rowsQuery;
    QString m_rowsSector;
    int m_rowCount = 0;
    QList<StockModel> m_countedFrom;
    QStringList m_sectorsFrom;
    QString m_sectorsChosen;
};

} // namespace tessaron
