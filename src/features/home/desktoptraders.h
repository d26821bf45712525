#pragma once

#include "core/state/gadgetlist.h"
#include "features/desk_market/deskstockrow.h"
#include "features/home/deskstocklists.h"
#include "features/home/livemarketsource.h"
#include "market/models/rankingchoices.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

#include <optional>
#include <utility>

namespace tessaron {

class StockNotifier;
class TopRankingsNotifier;
class TopTradersRangeNotifier;
class TopTradersSectorNotifier;
struct RankingEntry;

namespace desktraders {

// The columns of a list for a table `width` wide: "#" and Stock are the
// table's own; the rest are DeskMarketColumn values with their widths.
struct Columns {
    QList<DeskMarketColumn> fields; // from Stock on
    QList<double> widths; // 0 for Stock
    bool wide = false;
};
Columns columns(RankingType type, double width);

// Where a fresh table of the list starts.
DeskStockListSource::Sort startSort(RankingType type);
QString label(RankingType type); // "Top gainers"
// A ranking entry as a stock of the market tables.
StockModel stockOf(const RankingEntry &entry);

} // namespace desktraders

// The desktop top traders page: the shared period's and sector's ranking of
// the chosen list, with the columns that fit and the page's own sort.
class DeskTopTradersModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    // 0 gainers, 1 losers, 2 turnover, 3 volume, 4 transactions; clamped.
    Q_PROPERTY(int list READ list WRITE setList NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(int range READ range WRITE setRange NOTIFY changed)
    Q_PROPERTY(int sector READ sector WRITE setSector NOTIFY changed)
    Q_PROPERTY(QStringList rangeLabels READ rangeLabels CONSTANT)
    Q_PROPERTY(QVariantList sectorOptions READ sectorOptions CONSTANT)
    // "loading", "error" or "success".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(double tableWidth READ tableWidth WRITE setTableWidth NOTIFY changed)
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
    Q_PROPERTY(QVariantList widths READ widths NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
public:
    explicit DeskTopTradersModel(QObject *parent = nullptr);
    ~DeskTopTradersModel() override;

    int list() const { return int(m_type); }
    void setList(int list);
    QString label() const { return desktraders::label(m_type); }
    int range() const;
    void setRange(int range);
    int sector() const;
    void setSector(int sector);
    static QStringList rangeLabels();
    static QVariantList sectorOptions();
    const QString &status() const { return m_status; }
    const QString &caption() const { return m_caption; }
    GadgetList<DeskStockRow> *rows() { return &m_rows; }
    double tableWidth() const { return m_tableWidth; }
    void setTableWidth(double width);
    QVariantList fields() const;
    QVariantList widths() const;
    bool wide() const { return m_columns.wide; }
    // Among "#", Stock and the fields.
    int sortIndex() const;
    bool sortAscending() const { return m_sort.ascending; }

    Q_INVOKABLE void tapColumn(int index);
    // The stock list and every list load anew; the rows stay meanwhile.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retry();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    void subscribeRanking();
    std::pair<TopTradersRange, TopTradersSector> choice() const;

    ProviderSubscription<StockNotifier> m_stocks;
    ProviderSubscription<TopTradersRangeNotifier> m_range;
    ProviderSubscription<TopTradersSectorNotifier> m_sector;
    ProviderSubscription<TopRankingsNotifier> m_ranking;
    QMetaObject::Connection m_rankingFollow;

    RankingType m_type = RankingType::gainers;
    QString m_status = QStringLiteral("loading");
    QString m_caption;
    GadgetList<DeskStockRow> m_rows {&DeskStockRow::symbol};
    QList<StockModel> m_listed;
    double m_tableWidth = 0;
    desktraders::Columns m_columns;
    DeskStockListSource::Sort m_sort;
    // The list, period and sector of the table on screen: another starts a
    // fresh table (its own sort) and shows the placeholder while it loads.
    std::optional<std::tuple<RankingType, TopTradersRange, TopTradersSector>> m_shownKey;
    std::optional<std::tuple<RankingType, TopTradersRange, TopTradersSector>> m_sortKey;
    std::optional<std::tuple<RankingType, TopTradersRange, TopTradersSector>> m_rowsFor; // the choice the rows answer
};

} // namespace tessaron
