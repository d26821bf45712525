#pragma once

#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "features/desk_market/deskstockcolumns.h"
#include "features/desk_market/deskstockrow.h"
#include "features/home/livemarketsource.h"
#include "market/notifiers/computedvalue.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

class SectorFilter;
class StockNotifier;
class TopTurnoverVolumeNotifier;
struct StockModel;

namespace desklists {

// The columns a market page shows for its table `width` (its own fixed
// columns `extraFixed` wide beside them), as QML reads them.
struct Layout {
    QList<DeskMarketColumn> fields;
    DeskStockColumnLayout columns;
};
Layout layoutFor(double width, const QList<std::pair<DeskMarketColumn, int>> &pairs, double extraFixed = 0);
QVariantList fieldsOf(const Layout &layout);
QVariantList widthsOf(const Layout &layout);

// The top lists, in route order: gainers, losers, turnover, volume.
enum class TopList { gainers, losers, turnover, volume };
// The list's stocks among `stocks`, in its order: change percent above 0,
// highest first; below 0, lowest first; turnover or quantity, highest first.
QList<StockModel> topList(TopList list, const QList<StockModel> &stocks);
// "23 gainers", "1 loser", "180 stocks".
QString topListTitle(TopList list, int count);
// The stocks a list's sector counts take: gainers above 0, losers below 0,
// every stock for the others.
bool countsIn(TopList list, const StockModel &stock);

// "112 stocks advanced", "1 stock at upper circuit".
QString groupHeadline(int group, int count);
// The group's top stock: by change percent (highest first; lowest for the
// falling groups), by symbol for the unchanged; ties by symbol.
QString firstOfGroup(int group, const QList<StockModel> &rows);

} // namespace desklists

// Column fitting shared by the stock-list pages: the table's width in, the
// fields, widths and row look out.
class DeskStockListSource : public MarketPageSource {
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(double tableWidth READ tableWidth WRITE setTableWidth NOTIFY changed)
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
    Q_PROPERTY(QVariantList widths READ widths NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int stockCount READ stockCount NOTIFY changed)
    // The sorted column's index among the table's columns ("#" first on
    // ranked lists), -1 when it does not fit.
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
public:
    ~DeskStockListSource() override;

    // "initial", "loading", "error" or "success": the stock list's state.
    const QString &status() const { return m_status; }
    GadgetList<DeskStockRow> *rows() { return &m_rows; }
    double tableWidth() const { return m_tableWidth; }
    void setTableWidth(double width);
    QVariantList fields() const { return desklists::fieldsOf(m_layout); }
    QVariantList widths() const { return desklists::widthsOf(m_layout); }
    bool wide() const { return m_layout.columns.wide; }
    const QString &title() const { return m_title; }
    // Every stock of the market; 0 while the list is not available.
    int stockCount() const { return m_stockCount; }
    int sortIndex() const;
    bool sortAscending() const { return m_sort.ascending; }

    // A header tap on the table's column `index`: the sorted column flips;
    // another starts ascending for text ("#", Stock), else descending.
    Q_INVOKABLE void tapColumn(int index);
    Q_INVOKABLE QCoro::QmlTask refresh();

    // The table's sort, by what it sorts: the rank (-1) or a DeskMarketColumn.
    struct Sort {
        int key = -1;
        bool ascending = true;
        bool operator==(const Sort &) const = default;
    };
    // The rows of a list in the order of `sort` (rows without the value last
    // both ways, ties by symbol), each ranked by its place in the order of
    // `ranking` when given: the rank shown is the place the row is drawn at
    // while the table shows the ranking's order, whatever order the list came in.
    static QList<DeskStockRow> sortedRows(
        const QList<StockModel> &stocks, const std::optional<Sort> &ranking, const Sort &sort);

protected:
    explicit DeskStockListSource(bool ranked, QObject *parent = nullptr);

    void subscribe(ProviderContainer &container) override;
    virtual QList<std::pair<DeskMarketColumn, int>> columnPairs() const = 0;
    virtual double extraFixed() const { return 0; }
    // Where a fresh table starts.
    virtual Sort startSort() const = 0;
    void restartSort() { m_sort = startSort(); }
    // A ranked list ranks by where its table starts.
    std::optional<Sort> ranking() const { return m_ranked ? std::optional<Sort>(startSort()) : std::nullopt; }
    // `shownFor` names the choice the rows answer (a sector, a group, a
    // search): another choice's rows are a new list, put in whole so a view
    // starts at its first row; the same choice's new rows are diffed.
    void setRows(const QList<StockModel> &stocks, const QString &shownFor);

    ProviderSubscription<StockNotifier> m_stocks;
    QString m_status = QStringLiteral("initial");
    QString m_title;
    int m_stockCount = 0;
    desklists::Layout m_layout;

private:
    GadgetList<DeskStockRow> m_rows {&DeskStockRow::symbol};
    double m_tableWidth = 0;
    bool m_ranked = false;
    QList<StockModel> m_listed;
    std::optional<QString> m_rowsFor;
    Sort m_sort;
};

// A ranked list of today's stocks in the shared top-traders sector.
class DeskTopListModel : public DeskStockListSource {
    Q_OBJECT
    QML_ELEMENT
    // 0 gainers, 1 losers, 2 turnover, 3 volume.
    Q_PROPERTY(int list READ list WRITE setList NOTIFY changed)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The stock list failed with nothing kept.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY changed)
    Q_PROPERTY(QString shownSector READ shownSector NOTIFY changed)
    // The chosen sector as the filter holds it: a new one starts a new table.
    Q_PROPERTY(QString sector READ sector NOTIFY changed)
public:
    explicit DeskTopListModel(QObject *parent = nullptr);
    ~DeskTopListModel() override;

    int list() const { return int(m_list); }
    void setList(int list);
    QString listTitle() const;
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    const QString &caption() const { return m_caption; }
    const QVariantList &sectors() const { return m_sectors; }
    const QString &shownSector() const { return m_shownSector; }
    const QString &sector() const { return m_sector; }

    Q_INVOKABLE void chooseSector(const QString &sector);

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;
    QList<std::pair<DeskMarketColumn, int>> columnPairs() const override;
    double extraFixed() const override { return 34; }
    Sort startSort() const override;

private:
    ProviderSubscription<ComputedValue<QStringList>> m_availableSectors;
    ProviderSubscription<SectorFilter> m_filter;
    ProviderSubscription<TopTurnoverVolumeNotifier> m_leaders;
    desklists::TopList m_list = desklists::TopList::gainers;
    bool m_loading = false;
    bool m_failed = false;
    QString m_caption;
    QVariantList m_sectors;
    QString m_shownSector;
    QString m_sector;
};

// Today's stocks in five groups (advanced, declined, unchanged, upper and
// lower circuit), the chosen group's rows.
class DeskChangeSummaryModel : public DeskStockListSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int group READ group WRITE setGroup NOTIFY changed)
    // The five groups' counts; empty while the list is not available.
    Q_PROPERTY(QList<int> counts READ counts NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString firstSymbol READ firstSymbol NOTIFY changed)
public:
    explicit DeskChangeSummaryModel(QObject *parent = nullptr);
    ~DeskChangeSummaryModel() override;

    int group() const { return m_group; }
    // Clamped into the five groups.
    void setGroup(int group);
    const QList<int> &counts() const { return m_counts; }
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    const QString &firstSymbol() const { return m_first; }

protected:
    void recompute() override;
    QList<std::pair<DeskMarketColumn, int>> columnPairs() const override;
    Sort startSort() const override;

private:
    int m_group = 0;
    QList<int> m_counts;
    bool m_loading = false;
    bool m_failed = false;
    QString m_first;
};

} // namespace tessaron
