#pragma once

#include "features/chart/candlechartoverlay.h"
#include "features/chart/candleseries.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class CandleChartItem;
class StateNotifier;
struct OhlcSeries;
Q_MOC_INCLUDE("features/chart/candlechartitem.h")
Q_MOC_INCLUDE("core/state/statenotifier.h")

namespace technicals {

// One candle for every point with a date, open, high, low and close; the
// volume when given, else 0.
QList<Candle> techCandles(const OhlcSeries &series);

struct TechOverlayLevel {
    double price = 0;
    QString label;
    QColor colour;
};

// Where the level labels stand: centres ordered top first, at least 18
// pixels apart, clamped into the pane ([top + 8.5, bottom - 8.5]).
QList<double> techLabelCentres(const QList<double> &heights, double top, double bottom);

} // namespace technicals

// Hands the technicals price chart its three months of daily candles from a
// price chart notifier (FeatureChartSeriesWatch) and tells QML what to show:
//   TechChartFeed { id: feed; source: series.value; chart: plot }
// A failed reload keeps the candles last loaded.
class TechChartFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StateNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(tessaron::CandleChartItem *chart READ chart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY seriesChanged)
    Q_PROPERTY(int count READ count NOTIFY seriesChanged)
public:
    explicit TechChartFeed(QObject *parent = nullptr);
    ~TechChartFeed() override;

    StateNotifier *source() const;
    void setSource(StateNotifier *source);
    CandleChartItem *chart() const;
    void setChart(CandleChartItem *chart);
    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    int count() const { return int(m_series.candles().size()); }

Q_SIGNALS:
    void sourceChanged();
    void chartChanged();
    void seriesChanged();

private:
    void read();
    void push();

    QPointer<StateNotifier> m_source;
    QPointer<CandleChartItem> m_chart;
    QMetaObject::Connection m_connection;
    QString m_symbol;
    CandleSeries m_series;
};

// The dashed level lines and their labels over the technicals price chart:
//   TechLevelsOverlay { levels: [{price: 1200, label: "R", colour: "red"}] }
class TechLevelsOverlay : public CandleChartOverlay {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList levels READ levels WRITE setLevels NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
public:
    using CandleChartOverlay::CandleChartOverlay;

    const QVariantList &levels() const { return m_levels; }
    void setLevels(const QVariantList &levels);
    const QFont &font() const { return m_font; }
    void setFont(const QFont &font);

    QList<double> pinnedPrices(int first, int end) const override;
    void paintAbove(QPainter *painter, const CandleChartGeometry &geometry) const override;

private:
    QVariantList m_levels;
    QList<technicals::TechOverlayLevel> m_drawn;
    QFont m_font;
};

} // namespace tessaron
