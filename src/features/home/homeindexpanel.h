#pragma once

#include "market/models/marketindexmodel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class ChartDataNotifier;
class MarketIndexListStream;
class MarketSummaryStream;
struct MarketSummary;
Q_MOC_INCLUDE("features/home/chartdatanotifier.h")
Q_MOC_INCLUDE("market/repositories/marketindexliststream.h")
Q_MOC_INCLUDE("market/repositories/marketsummarystream.h")

namespace homeindexpanel {

// The picker's entries in picker order: {value: chart key, label}; sectors
// by their desk names.
QVariantList options(const QList<MarketIndexModel> &indices, const QList<MarketIndexModel> &sectors);

// One cell of the figures under the chart. A range cell shows a bar when
// its bounds make one, else "-".
struct Stat {
    QString label;
    QString value;
    bool range = false;
    bool operator==(const Stat &) const = default;
};
// Open, High, Low, Prev close, Turnover (the index's own, else for NEPSE the
// market's) and the 52-week range; without an index every cell reads "-".
QList<Stat> stats(const std::optional<MarketIndexModel> &index, const std::optional<MarketSummary> &summary);

// "gain", "loss" or "flat": the index's change, else the series' first point
// against its last.
QString lineTone(const std::optional<MarketIndexModel> &index, const QVariantList &spots);

// The points the line chart draws: the series, whose last point on 1D while
// the market is open takes the selected index's live value, the one its
// header shows (the series is refetched at most every few seconds and would
// end on an older figure). A series still loading for a new choice is left
// as it is.
QVariantList liveSpots(const QVariantList &spots, const QString &range, bool loading,
    const std::optional<MarketIndexModel> &index, const std::optional<MarketSummary> &summary);

} // namespace homeindexpanel

// The dashboard index chart panel's view of the chart, the two index lists
// and the summary: the picker, the selected index and its figures.
class HomeIndexPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ChartDataNotifier *chart READ chart WRITE setChart NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketIndexListStream *indices READ indices WRITE setIndices NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketIndexListStream *sectors READ sectors WRITE setSectors NOTIFY inputsChanged)
    Q_PROPERTY(tessaron::MarketSummaryStream *summary READ summary WRITE setSummary NOTIFY inputsChanged)
    // Each part tells its own change: a tick moves the index's figures and
    // points, seldom the picker, the selection or the tone.
    Q_PROPERTY(QVariantList options READ options NOTIFY optionsChanged)
    Q_PROPERTY(bool hasIndex READ hasIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectionChanged)
    Q_PROPERTY(tessaron::MarketIndexModel index READ index NOTIFY indexChanged)
    // [{label, value, range}]
    Q_PROPERTY(QVariantList stats READ stats NOTIFY statsChanged)
    Q_PROPERTY(QString lineTone READ lineTone NOTIFY lineToneChanged)
    Q_PROPERTY(QVariantList spots READ spots NOTIFY spotsChanged)
public:
    explicit HomeIndexPanelModel(QObject *parent = nullptr);

    ChartDataNotifier *chart() const { return m_chart; }
    void setChart(ChartDataNotifier *chart);
    MarketIndexListStream *indices() const { return m_indices; }
    void setIndices(MarketIndexListStream *indices);
    MarketIndexListStream *sectors() const { return m_sectors; }
    void setSectors(MarketIndexListStream *sectors);
    MarketSummaryStream *summary() const { return m_summary; }
    void setSummary(MarketSummaryStream *summary);

    const QVariantList &options() const { return m_options; }
    bool hasIndex() const { return m_index.has_value(); }
    MarketIndexModel index() const { return m_index.value_or(MarketIndexModel()); }
    QString selectedKey() const;
    const QVariantList &stats() const { return m_stats; }
    const QString &lineTone() const { return m_tone; }
    const QVariantList &spots() const { return m_spots; }

Q_SIGNALS:
    void inputsChanged();
    void optionsChanged();
    void selectionChanged();
    void indexChanged();
    void statsChanged();
    void lineToneChanged();
    void spotsChanged();

private:
    template <typename T> void follow(QPointer<T> &slot, T *value);
    void recomputeAfterTheTick();
    void recompute();

    QPointer<ChartDataNotifier> m_chart;
    QPointer<MarketIndexListStream> m_indices;
    QPointer<MarketIndexListStream> m_sectors;
    QPointer<MarketSummaryStream> m_summary;
    QList<QMetaObject::Connection> m_connections;
    // The lists the options were made from: a tick moves the figures, and the
    // options read only the names.
    QList<MarketIndexModel> m_optionsFrom;
    QVariantList m_options;
    std::optional<MarketIndexModel> m_index;
    QVariantList m_stats;
    QString m_tone = QStringLiteral("flat");
    QVariantList m_spots;
    bool m_computed = false;
    bool m_recomputeQueued = false;
};

} // namespace tessaron
