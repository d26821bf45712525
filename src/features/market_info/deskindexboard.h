#pragma once

#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "features/home/livemarketsource.h"
#include "features/home/sectordata.h"
#include "market/models/marketindexmodel.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

#include <optional>

namespace tessaron {

class MarketIndexListStream;

// One index as the desktop index pages show it: the quote's figures, the
// name to show and the percent change worked out once.
struct DeskIndexRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString index MEMBER index)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double currentValue MEMBER currentValue)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double percent MEMBER percent)
    Q_PROPERTY(double turnover MEMBER turnover)
    Q_PROPERTY(double volume MEMBER volume)
    Q_PROPERTY(double transactions MEMBER transactions)
    Q_PROPERTY(bool opens MEMBER opens)
    Q_PROPERTY(bool sector MEMBER sector)
public:
    QString symbol; // "id:index", the table's key
    int id = 0;
    QString index;
    QString name;
    double currentValue = 0;
    double change = 0;
    double percent = 0;
    double turnover = 0;
    double volume = 0;
    double transactions = 0;
    bool opens = false;
    bool sector = false;

    bool operator==(const DeskIndexRow &) const = default;
    // `sectorName`: the name through the desktop's sector names.
    static DeskIndexRow of(const MarketIndexModel &index, bool sectorName);
};

namespace deskindices {

// The stored percent change when finite and not 0, else the one the points
// change gives over the previous value, else 0.
double percentOf(const MarketIndexModel &index);
// A sector with an id: the only rows that open the sector's stocks.
bool opensSector(const MarketIndexModel &index);
// Rows of type "index" (any case), in order.
QList<MarketIndexModel> indexRowsOf(const QList<MarketIndexModel> &all);
// The first "nepse" among the index rows (all rows without any), else the
// first row of all.
std::optional<MarketIndexModel> headlineOf(const QList<MarketIndexModel> &all);

// One line of the sector moves: the bar's share of half the bar, 0 to 1.
struct Move {
    MarketIndexModel index;
    double percent = 0;
    double share = 0;
};
// Highest change first, against the largest change (at least 0.5).
QList<Move> movesOf(const QList<MarketIndexModel> &sectors);

// The heatmap's cards: the float and sensitive indices dropped, the rest in
// the option's order (by percentOf for a change option), equals as they came.
QList<MarketIndexModel> heatmapSorted(const QList<MarketIndexModel> &list, SectorSortOption option);
QString heatmapSortLabel(SectorSortOption option);
// Columns of 250 wide cards with 12 between, at least 1.
int gridColumns(double width);
double cardWidth(double width, int columns);
// The card's tint strength, 0 to 1, from its percent change.
double tintStrength(double percent);

} // namespace deskindices

// The live index lists of both index pages; a refresh loads both again.
class DeskIndexSource : public MarketPageSource {
    Q_OBJECT
public:
    ~DeskIndexSource() override;

    // Loads both lists again, then ends after a fixed 500 ms.
    Q_INVOKABLE QCoro::QmlTask refresh();

protected:
    explicit DeskIndexSource(QObject *parent = nullptr);
    void subscribe(ProviderContainer &container) override;

    ProviderSubscription<MarketIndexListStream> m_indices;
    ProviderSubscription<MarketIndexListStream> m_sectors;
};

// The market indices page: the headline index, both tables and the moves.
class DeskMarketIndicesModel : public DeskIndexSource {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error" or "ready": the headline list's state.
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QVariantMap headline READ headline NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *indexRows READ indexRows CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *subRows READ subRows CONSTANT)
    Q_PROPERTY(bool indexTurnover READ indexTurnover NOTIFY changed)
    Q_PROPERTY(bool indexVolume READ indexVolume NOTIFY changed)
    Q_PROPERTY(bool subTurnover READ subTurnover NOTIFY changed)
    Q_PROPERTY(bool subVolume READ subVolume NOTIFY changed)
    Q_PROPERTY(bool subOpens READ subOpens NOTIFY changed)
    // The sub indices' own phase ("loading", "failed", "empty", "filled"):
    // their tables say when they could not load while the rest shows.
    Q_PROPERTY(QString subPhase READ subPhase NOTIFY changed)
    // [{id, index, name, percent, share, opens}], highest change first.
    Q_PROPERTY(QVariantList moves READ moves NOTIFY changed)
    Q_PROPERTY(int up READ up NOTIFY changed)
    Q_PROPERTY(int down READ down NOTIFY changed)
public:
    explicit DeskMarketIndicesModel(QObject *parent = nullptr);
    ~DeskMarketIndicesModel() override;

    const QString &status() const { return m_status; }
    bool empty() const { return m_empty; }
    const QVariantMap &headline() const { return m_headline; }
    GadgetListModel *indexRows() { return &m_indexRows; }
    GadgetListModel *subRows() { return &m_subRows; }
    bool indexTurnover() const { return m_has[0]; }
    bool indexVolume() const { return m_has[1]; }
    bool subTurnover() const { return m_has[2]; }
    bool subVolume() const { return m_has[3]; }
    bool subOpens() const { return m_subOpens; }
    const QString &subPhase() const { return m_subPhase; }
    const QVariantList &moves() const { return m_moves; }
    int up() const { return m_up; }
    int down() const { return m_down; }

protected:
    void recompute() override;

private:
    QString m_status = QStringLiteral("loading");
    bool m_empty = false;
    QVariantMap m_headline;
    GadgetList<DeskIndexRow> m_indexRows {&DeskIndexRow::symbol};
    GadgetList<DeskIndexRow> m_subRows {&DeskIndexRow::symbol};
    bool m_has[4] {};
    bool m_subOpens = false;
    QString m_subPhase = QStringLiteral("loading");
    QVariantList m_moves;
    int m_up = 0;
    int m_down = 0;
};

// The sector heatmap: main and sub indices as sorted cards, and the sectors'
// breadth.
class DeskSectorHeatmapModel : public DeskIndexSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sortOption READ sortOption WRITE setSortOption NOTIFY changed)
    // [{value, label}] in the menu's order.
    Q_PROPERTY(QVariantList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *mainRows READ mainRows CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *subRows READ subRows CONSTANT)
    Q_PROPERTY(int mainCount READ mainCount NOTIFY changed)
    Q_PROPERTY(int subCount READ subCount NOTIFY changed)
    // Advancing, unchanged, declining sub indices.
    Q_PROPERTY(QList<int> breadth READ breadth NOTIFY changed)
public:
    explicit DeskSectorHeatmapModel(QObject *parent = nullptr);
    ~DeskSectorHeatmapModel() override;

    int sortOption() const { return int(m_option); }
    void setSortOption(int option);
    QVariantList sortOptions() const;
    bool failed() const { return m_failed; }
    bool ready() const { return m_ready; }
    GadgetListModel *mainRows() { return &m_mainRows; }
    GadgetListModel *subRows() { return &m_subRows; }
    int mainCount() const { return m_mainRows.count(); }
    int subCount() const { return m_subRows.count(); }
    const QList<int> &breadth() const { return m_breadth; }

    Q_INVOKABLE int columnsFor(double width) const { return deskindices::gridColumns(width); }
    Q_INVOKABLE double cardWidthFor(double width) const
    {
        return deskindices::cardWidth(width, deskindices::gridColumns(width));
    }
    Q_INVOKABLE double tintOf(double percent) const { return deskindices::tintStrength(percent); }

protected:
    void recompute() override;

private:
    SectorSortOption m_option = SectorSortOption::changeHighest;
    bool m_failed = false;
    bool m_ready = false;
    GadgetList<DeskIndexRow> m_mainRows {&DeskIndexRow::symbol};
    GadgetList<DeskIndexRow> m_subRows {&DeskIndexRow::symbol};
    QList<int> m_breadth {0, 0, 0};
};

} // namespace tessaron
