#pragma once

#include "core/state/gadgetlist.h"
#include "features/desk_market/deskstockcolumns.h"
#include "features/desk_market/deskstockrow.h"
#include "features/home/deskstocklists.h"
#include "features/home/sectorsource.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

#include <array>
#include <optional>

namespace tessaron {

namespace desksector {

// The four boards, in page order.
enum class Board { gainers, losers, turnover, volume };
inline constexpr int BoardCount = SectorPageSource::ListCount;

// The quick view fits beside the side pane and boards of at least 760.
bool inspectorOn(double pageWidth);

// "Biggest rise", ... in the order of SectorSortOption.
QString sortLabel(SectorSortOption option);

// A board's columns for a panel `width` wide, from Stock on ("#" is the
// table's own): LTP, the change for the gainers and losers when the panel
// leaves 380 after its insets, the change percent, and the board's figure.
struct BoardColumns {
    QList<DeskMarketColumn> fields;
    QList<double> widths; // 0 for Stock
};
BoardColumns boardColumns(Board board, double width);
// Where a board's table starts: by change percent (gainers highest first,
// losers lowest), by turnover or volume (highest first).
DeskStockListSource::Sort startSort(Board board);
// The board's rows in the order of `sort`, each ranked by its place in the
// board's start order (ties by symbol, whatever order the board came in),
// named by the company, else the security.
QList<DeskStockRow> boardRows(const QList<StockModel> &stocks, Board board, const DeskStockListSource::Sort &sort);

// "NEPSE" without an index or for NEPSE, else the sector's desk name.
QString shownName(const std::optional<MarketIndexModel> &index);

// The summary strip: the index's figures, its own volume and trades or else
// the sums over its stocks, and the stocks' breadth.
QVariantMap summary(const MarketIndexModel &index, const QList<StockModel> &scoped, double turnover);

} // namespace desksector

// The desktop live sector page: the NEPSE index or one sector chosen in the
// side pane, its summary, and its four boards of movers, from the server's
// rankings for a sector that has one, else from the live stock list.
class DeskLiveSectorModel : public SectorPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sortOption READ sortOption WRITE setSortOption NOTIFY changed)
    // [{value, label}] in the menu's order.
    Q_PROPERTY(QVariantList sortOptions READ sortOptions CONSTANT)
    // [{label, percent, selected}] in the chosen order.
    Q_PROPERTY(QVariantList selector READ selector NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString asOf READ asOf NOTIFY changed)
    // Empty without a shown index.
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY changed)
    // The server's rankings feed the boards.
    Q_PROPERTY(bool ranked READ ranked NOTIFY changed)
    Q_PROPERTY(double pageWidth READ pageWidth WRITE setPageWidth NOTIFY changed)
    Q_PROPERTY(bool inspector READ inspector NOTIFY changed)
    Q_PROPERTY(double boardWidth READ boardWidth WRITE setBoardWidth NOTIFY changed)
    Q_PROPERTY(QString selectedSymbol READ selectedSymbol WRITE setSelectedSymbol NOTIFY changed)
    Q_PROPERTY(QString shownSymbol READ shownSymbol NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *gainers READ gainers CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *losers READ losers CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *turnover READ turnover CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *volume READ volume CONSTANT)
    // Per board: state ("loading", "error" or "rows"), count, fields, widths,
    // sortIndex (among "#" and the fields) and ascending.
    Q_PROPERTY(QVariantList boards READ boards NOTIFY changed)
public:
    explicit DeskLiveSectorModel(QObject *parent = nullptr);
    ~DeskLiveSectorModel() override;

    int sortOption() const { return int(m_sortOption); }
    void setSortOption(int option);
    static QVariantList sortOptions();
    const QVariantList &selector() const { return m_selector; }
    const QString &name() const { return m_name; }
    const QString &asOf() const { return m_asOf; }
    const QVariantMap &summary() const { return m_summary; }
    bool ranked() const { return rankedSector().has_value(); }
    double pageWidth() const { return m_pageWidth; }
    void setPageWidth(double width);
    bool inspector() const { return desksector::inspectorOn(m_pageWidth); }
    double boardWidth() const { return m_boardWidth; }
    void setBoardWidth(double width);
    const QString &selectedSymbol() const { return m_selectedSymbol; }
    void setSelectedSymbol(const QString &symbol);
    const QString &shownSymbol() const { return m_shownSymbol; }
    GadgetListModel *gainers() { return &m_rows[0]; }
    GadgetListModel *losers() { return &m_rows[1]; }
    GadgetListModel *turnover() { return &m_rows[2]; }
    GadgetListModel *volume() { return &m_rows[3]; }
    const GadgetList<DeskStockRow> &rowsOf(desksector::Board board) const { return m_rows[std::size_t(board)]; }
    const QVariantList &boards() const { return m_boards; }

    // The selector's entry at that position: NEPSE shows the whole market.
    Q_INVOKABLE void select(int position);
    // A header tap on a board's column (0 is "#").
    Q_INVOKABLE void tapColumn(int board, int index);
    // The stock list, both index lists and every sector ranking load anew.
    Q_INVOKABLE QCoro::QmlTask refresh();

protected:
    void recompute() override;

private:
    void showBoards();

    std::optional<qint64> m_selectedId;
    SectorSortOption m_sortOption = SectorSortOption::changeHighest;
    QList<MarketIndexModel> m_entries;
    double m_pageWidth = 0;
    double m_boardWidth = 0;
    QString m_selectedSymbol;
    QString m_shownSymbol;

    QVariantList m_selector;
    QString m_name = QStringLiteral("NEPSE");
    QString m_asOf;
    QVariantMap m_summary;
    // Each board's movers in its own order, its failure, and its sort.
    std::array<std::optional<QList<StockModel>>, desksector::BoardCount> m_listed;
    std::array<QString, desksector::BoardCount> m_errors;
    std::array<DeskStockListSource::Sort, desksector::BoardCount> m_sorts;
    std::array<GadgetList<DeskStockRow>, desksector::BoardCount> m_rows {
        GadgetList<DeskStockRow>(&DeskStockRow::symbol), GadgetList<DeskStockRow>(&DeskStockRow::symbol),
        GadgetList<DeskStockRow>(&DeskStockRow::symbol), GadgetList<DeskStockRow>(&DeskStockRow::symbol)};
    QVariantList m_boards;
};

} // namespace tessaron
