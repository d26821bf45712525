#pragma once

#include "features/market_heatmap/heatmap.h"
#include "market/models/marketindexmodel.h"
#include "market/models/marketsummary.h"
#include "market/models/stockmodel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")
Q_MOC_INCLUDE("market/repositories/marketindexliststream.h")
Q_MOC_INCLUDE("market/repositories/marketsummarystream.h")

namespace tessaron {

class MarketIndexListStream;
class MarketSummaryStream;
class StockNotifier;

// The heatmap page's state: the scope (top 50 at first) and, from the live
// stock list, the market summary and the index list, the sector groups, their
// breadth and the bar's subtitle, made again whenever an input changes.
class MarketHeatmapModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketSummaryStream *summaries READ summaries WRITE setSummaries NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketIndexListStream *indices READ indices WRITE setIndices NOTIFY inputsChanged)
    Q_PROPERTY(int scopeIndex READ scopeIndex WRITE setScopeIndex NOTIFY scopeChanged)
    Q_PROPERTY(QStringList scopeLabels READ scopeLabels CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY groupsChanged)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY groupsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY groupsChanged)
    Q_PROPERTY(int up READ up NOTIFY groupsChanged)
    Q_PROPERTY(int down READ down NOTIFY groupsChanged)
    Q_PROPERTY(int flat READ flat NOTIFY groupsChanged)
    Q_PROPERTY(QString turnoverText READ turnoverText NOTIFY groupsChanged)
public:
    explicit MarketHeatmapModel(QObject *parent = nullptr);
    ~MarketHeatmapModel() override;

    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    MarketSummaryStream *summaries() const;
    void setSummaries(MarketSummaryStream *summaries);
    MarketIndexListStream *indices() const;
    void setIndices(MarketIndexListStream *indices);

    // The inputs as they stand (the streams' values, or a test's).
    void show(bool stocksLoading, const QList<StockModel> &stocks, const std::optional<MarketSummary> &summary,
        const QList<MarketIndexModel> &indices);

    int scopeIndex() const { return m_scopeIndex; }
    void setScopeIndex(int index);
    HeatmapScope scope() const;
    QStringList scopeLabels() const;

    const QList<HeatmapGroup> &groups() const { return m_groups; }
    // The stock list is loading and empty.
    bool loading() const { return m_loading; }
    bool hasGroups() const { return !m_groups.isEmpty(); }
    const QString &subtitle() const { return m_subtitle; }
    int up() const { return m_breadth.up; }
    int down() const { return m_breadth.down; }
    int flat() const { return m_breadth.flat; }
    // "Rs 2,345.67 Cr".
    QString turnoverText() const;

Q_SIGNALS:
    void inputsChanged();
    void scopeChanged();
    void groupsChanged();

private:
    void readInputs();
    void rebuild();

    QPointer<StockNotifier> m_stockSource;
    QPointer<MarketSummaryStream> m_summarySource;
    QPointer<MarketIndexListStream> m_indexSource;
    QList<QMetaObject::Connection> m_connections;

    bool m_stocksLoading = false;
    QList<StockModel> m_stocks;
    std::optional<MarketSummary> m_summary;
    QList<MarketIndexModel> m_indices;
    int m_scopeIndex = 3; // top 50

    QList<HeatmapGroup> m_groups;
    HeatmapBreadth m_breadth;
    bool m_loading = false;
    QString m_subtitle;
};

// The heatmap's colour scale and where a box leads, for QML as the singleton
// HeatmapText.
class HeatmapText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor neutral READ neutral CONSTANT)
public:
    using QObject::QObject;

    static QColor neutral() { return HeatmapColors::forPercent(0); }
    Q_INVOKABLE static QColor colorFor(double percent) { return HeatmapColors::forPercent(percent); }
};

} // namespace tessaron
