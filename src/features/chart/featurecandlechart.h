#pragma once

#include "features/chart/featurechartoverlay.h"
#include "features/chart/ohlcseries.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A feature chart: the series' complete candles with an overlay drawn over
// them, revealed by `progress` (0 to 1). QML binds the theme's colours and
// the label font; `series` holds an OhlcSeries and `overlay` a
// FeatureChartOverlay, as the card hands them over.
class FeatureCandleChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant series READ series WRITE setSeries NOTIFY chartChanged)
    Q_PROPERTY(QVariant overlay READ overlay WRITE setOverlay NOTIFY chartChanged)
    Q_PROPERTY(int candleCount READ candleCount NOTIFY chartChanged)
    // Shown, it would draw no candle: none complete, or no room for the
    // plot. The screen runner faults a blank chart in sight.
    Q_PROPERTY(bool blankChart READ blankChart NOTIFY chartChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor bullishColor MEMBER m_bullish WRITE setBullishColor NOTIFY lookChanged)
    Q_PROPERTY(QColor bearishColor MEMBER m_bearish WRITE setBearishColor NOTIFY lookChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_grid WRITE setGridColor NOTIFY lookChanged)
    Q_PROPERTY(QColor axisTextColor MEMBER m_axisText WRITE setAxisTextColor NOTIFY lookChanged)
    Q_PROPERTY(QColor tagColor MEMBER m_tagBackground WRITE setTagColor NOTIFY lookChanged)
    Q_PROPERTY(QFont font MEMBER m_font WRITE setFont NOTIFY lookChanged)
public:
    explicit FeatureCandleChart(QQuickItem *parent = nullptr);

    QVariant series() const { return QVariant::fromValue(m_series); }
    void setSeries(const QVariant &series);
    QVariant overlay() const { return QVariant::fromValue(m_overlay); }
    void setOverlay(const QVariant &overlay);
    int candleCount() const { return int(m_candles.size()); }
    bool blankChart() const;
    double progress() const { return m_progress; }
    void setProgress(double progress);
    void setBullishColor(const QColor &color) { setLook(m_bullish, color); }
    void setBearishColor(const QColor &color) { setLook(m_bearish, color); }
    void setGridColor(const QColor &color) { setLook(m_grid, color); }
    void setAxisTextColor(const QColor &color) { setLook(m_axisText, color); }
    void setTagColor(const QColor &color) { setLook(m_tagBackground, color); }
    void setFont(const QFont &font);

    void paint(QPainter *painter) override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

Q_SIGNALS:
    void chartChanged();
    void progressChanged();
    void lookChanged();

private:
    void setLook(QColor &member, const QColor &color);

    OhlcSeries m_series;
    QList<OhlcPoint> m_candles;
    FeatureChartOverlay m_overlay;
    double m_progress = 1.0;
    QColor m_bullish;
    QColor m_bearish;
    QColor m_grid;
    QColor m_axisText;
    QColor m_tagBackground;
    QFont m_font;
};

} // namespace tessaron
