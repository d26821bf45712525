#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class CandleChartItem;
class SwingCandlesNotifier;
Q_MOC_INCLUDE("features/chart/candlechartitem.h")
Q_MOC_INCLUDE("features/swing/swinganalysis.h")

// Hands a stock's swing candles to a candle chart that has no notifier of its
// own (CandleChart with no symbol), and to the overlay and the day's change:
//   SwingChartFeed { id: feed; source: candles.value; chart: chartView.plot }
//   SwingChartOverlay { series: feed.series }
// A failed reload keeps the candles last loaded.
class SwingChartFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SwingCandlesNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(tessaron::CandleChartItem *chart READ chart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(QVariant series READ series NOTIFY seriesChanged)
    Q_PROPERTY(int count READ count NOTIFY seriesChanged)
public:
    explicit SwingChartFeed(QObject *parent = nullptr);
    ~SwingChartFeed() override;

    SwingCandlesNotifier *source() const;
    void setSource(SwingCandlesNotifier *source);
    CandleChartItem *chart() const;
    void setChart(CandleChartItem *chart);
    QVariant series() const;
    int count() const;

Q_SIGNALS:
    void sourceChanged();
    void chartChanged();
    void seriesChanged();

private:
    void read();
    void push();

    QPointer<SwingCandlesNotifier> m_source;
    QPointer<CandleChartItem> m_chart;
    QMetaObject::Connection m_connection;
    QVariant m_series;
};

} // namespace tessaron
