#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/chart/ohlcseries.h"
#include "features/chart/pricechartrepository.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

#include <qcoroqmltask.h>
#include <qcorotask.h>

class QPainter;

namespace tessaron {

// The 50-day simple average of closes (highs where a close is missing), one
// entry per point; empty for the first 49 points and for 49 points after a
// point with neither.
std::vector<std::optional<double>> simpleMovingAverage(const OhlcSeries &series);

// What the price chart draws: complete candles, the average at each, the colours and the progress.
struct PriceChartSpec {
    QList<OhlcPoint> candles; // open, high, low and close all present
    std::vector<std::optional<double>> average; // lined up with candles
    QColor rise, fall, averageColor, grid, guide, dot;
    double progress = 1;

    static PriceChartSpec of(const OhlcSeries &series);
};
void paintPriceChart(QPainter &painter, QSizeF size, const PriceChartSpec &spec);
// Whether the chart draws at all: 3 candles or more and a price range.
bool priceChartDrawn(const PriceChartSpec &spec);
// Its two layers, for a chart that is drawn: the grid, which stays put while
// the chart grows, and the candles, average, guide and dot.
void paintPriceChartGrid(QPainter &painter, QSizeF size, const QColor &grid);
void paintPriceChartSeries(QPainter &painter, QSizeF size, const PriceChartSpec &spec);

// A stock's last 140 daily candles, kept 180 s from the first request so a
// reopened sheet draws at once.
class WatchlistCandles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from WatchlistCandlesWatch")
public:
    static constexpr std::chrono::seconds kKeep {180};
    WatchlistCandles(PriceChartRepository &repository, Clock &clock, QObject *parent = nullptr);

    // Throws the repository's failure.
    QCoro::Task<OhlcSeries> candles(QString symbol);
    // {ok, candles: [{open, high, low, close, live}] of complete candles, average: [number | null]}; ok false on
    // failure.
    Q_INVOKABLE QCoro::QmlTask load(const QString &symbol);

private:
    struct Kept {
        OhlcSeries series;
        QDateTime at;
    };
    PriceChartRepository &m_repository;
    Clock &m_clock;
    QHash<QString, Kept> m_kept;
};

inline const auto watchlistCandleProvider = construct<WatchlistCandles>(
    "watchlistCandleProvider", ProviderLifetime::KeepAlive, priceChartRepositoryProvider, clockProvider);

class WatchlistCandlesWatch : public ProviderWatchOf<WatchlistCandles> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::WatchlistCandles *value READ value NOTIFY valueChanged)
public:
    explicit WatchlistCandlesWatch(QObject *parent = nullptr) : ProviderWatchOf(watchlistCandleProvider, parent) { }
};

// QML: WatchlistPriceChart { candles; average; progress; riseColor ... }
class WatchlistPriceChartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WatchlistPriceChartPainter)
    Q_PROPERTY(QVariantList candles READ candles WRITE setCandles NOTIFY changed)
    Q_PROPERTY(QVariantList average READ average WRITE setAverage NOTIFY changed)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY changed)
    Q_PROPERTY(QColor riseColor MEMBER m_rise NOTIFY changed)
    Q_PROPERTY(QColor fallColor MEMBER m_fall NOTIFY changed)
    Q_PROPERTY(QColor gridColor MEMBER m_grid NOTIFY changed)
    Q_PROPERTY(QColor guideColor MEMBER m_guide NOTIFY changed)
    Q_PROPERTY(QColor dotColor MEMBER m_dot NOTIFY changed)
public:
    explicit WatchlistPriceChartItem(QQuickItem *parent = nullptr);
    QVariantList candles() const { return m_candleList; }
    void setCandles(const QVariantList &candles);
    QVariantList average() const { return m_averageList; }
    void setAverage(const QVariantList &average);
    double progress() const { return m_spec.progress; }
    void setProgress(double progress);
    void paint(QPainter *painter) override;
    const PriceChartSpec &spec() const { return m_spec; }

Q_SIGNALS:
    void changed();

private:
    QVariantList m_candleList, m_averageList;
    PriceChartSpec m_spec;
    QColor m_rise, m_fall, m_grid, m_guide, m_dot;
    QImage m_gridLayer;
    QString m_gridKey;
};

} // namespace tessaron
