#pragma once

#include "features/market_heatmap/heatmap.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class StockNotifier;
struct StockModel;

namespace deskheatmap {

// The quick view fits beside the side pane and a treemap of at least 820.
bool quickViewOn(double pageWidth);

// What the page chose and what the stock list holds.
struct Inputs {
    std::optional<QList<StockModel>> stocks; // the success case only
    bool failed = false;
    HeatmapScope scope = HeatmapScope::top50;
    QString sector; // the filter as chosen; empty for all
    QString selected;
    bool quickView = false;
};

// The page worked out from its inputs.
struct View {
    bool loading = false;
    QList<HeatmapGroup> groups; // every group of the scope
    QString effectiveSector; // the filter when one of the groups has it
    QList<HeatmapGroup> visible;
    int tileCount = 0; // of the visible groups
    std::optional<HeatmapBreadth> breadth;
    QString current; // the symbol the quick view and the ring show
    QString title; // "Stocks", "1 stock", "50 stocks"
};
View view(const Inputs &inputs);

// The sector a click on a header leaves: none when it was the one shown.
QString headerToggle(const QString &effective, const QString &clicked);

} // namespace deskheatmap

// The desktop heatmap page's state: scope (top 50 at first), sector filter and
// selection over the live stock list, with what the side pane, the results
// header and the treemap show.
class DeskMarketHeatmapModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY changed)
    Q_PROPERTY(int scopeIndex READ scopeIndex WRITE setScopeIndex NOTIFY changed)
    Q_PROPERTY(QStringList scopeLabels READ scopeLabels CONSTANT)
    Q_PROPERTY(QString sector READ sector WRITE setSector NOTIFY changed)
    Q_PROPERTY(QString selected READ selected WRITE setSelected NOTIFY changed)
    // The page's width; the quick view shows from 1490.
    Q_PROPERTY(double pageWidth READ pageWidth WRITE setPageWidth NOTIFY changed)
    Q_PROPERTY(bool quickView READ quickView NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY changed)
    Q_PROPERTY(QString effectiveSector READ effectiveSector NOTIFY changed)
    Q_PROPERTY(QString current READ current NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY changed)
    Q_PROPERTY(bool hasBreadth READ hasBreadth NOTIFY changed)
    Q_PROPERTY(int up READ up NOTIFY changed)
    Q_PROPERTY(int down READ down NOTIFY changed)
    Q_PROPERTY(int flat READ flat NOTIFY changed)
    Q_PROPERTY(QString turnoverText READ turnoverText NOTIFY changed)
    // "All sectors" (value "") with the count of every tile, then each group
    // of the scope: value and label its sector, its tile count and colour.
    Q_PROPERTY(QVariantList sectorOptions READ sectorOptions NOTIFY changed)
public:
    explicit DeskMarketHeatmapModel(QObject *parent = nullptr);
    ~DeskMarketHeatmapModel() override;

    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    // The stock list as it stands (the notifier's, or a test's).
    void show(std::optional<QList<StockModel>> stocks, bool failed);

    int scopeIndex() const { return int(m_scope); }
    void setScopeIndex(int index);
    static QStringList scopeLabels();
    const QString &sector() const { return m_sector; }
    void setSector(const QString &sector);
    const QString &selected() const { return m_selected; }
    void setSelected(const QString &symbol);
    double pageWidth() const { return m_pageWidth; }
    void setPageWidth(double width);
    bool quickView() const { return m_quickView; }

    bool loading() const { return m_view.loading; }
    bool failed() const { return m_failed && !m_stocks; }
    bool hasGroups() const { return !m_view.visible.isEmpty(); }
    const QString &effectiveSector() const { return m_view.effectiveSector; }
    const QString &current() const { return m_view.current; }
    const QString &title() const { return m_view.title; }
    int tileCount() const { return m_view.tileCount; }
    bool hasBreadth() const { return m_view.breadth.has_value(); }
    int up() const { return m_view.breadth ? m_view.breadth->up : 0; }
    int down() const { return m_view.breadth ? m_view.breadth->down : 0; }
    int flat() const { return m_view.breadth ? m_view.breadth->flat : 0; }
    QString turnoverText() const;
    QVariantList sectorOptions() const;

    const QList<HeatmapGroup> &visibleGroups() const { return m_view.visible; }

    // A click on a sector header: that sector alone, or all again.
    Q_INVOKABLE void toggleSector(const QString &label);
    // The tooltip's quote: name, ltp and change; empty without the stock.
    Q_INVOKABLE QVariantMap quote(const QString &symbol) const;
    // The stock list is made anew.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void changed();
    void groupsChanged();

private:
    void readStocks();
    void rebuild();

    QPointer<QObject> m_source; // a StockNotifier
    QMetaObject::Connection m_sourceLink;
    std::optional<QList<StockModel>> m_stocks;
    QHash<QString, qsizetype> m_quoteAt;
    bool m_failed = false;
    HeatmapScope m_scope = HeatmapScope::top50;
    QString m_sector;
    QString m_selected;
    double m_pageWidth = 0;
    bool m_quickView = false;
    deskheatmap::View m_view;
};

} // namespace tessaron
