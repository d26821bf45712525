#pragma once

#include "features/chart/ohlcseries.h"
#include "features/smc/smcoverlay.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A stock's daily candles with a smart-money overlay on top, revealed by
// `progress` (0 to 1; the detail sheet animates it, the desk passes 1). QML
// binds the theme's colours and the label font; `series` takes an
// OhlcSeries (SmcCandlesWatch's) and `overlay` SmcKit.overlay(row). The
// height is the item's; the width all it is given.
class SmcCandleChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant series READ series WRITE setSeries NOTIFY chartChanged)
    Q_PROPERTY(QVariant overlay READ overlay WRITE setOverlay NOTIFY chartChanged)
    // Bars with all four prices.
    Q_PROPERTY(int candleCount READ candleCount NOTIFY chartChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor bullColor MEMBER m_bull WRITE setBullColor NOTIFY lookChanged)
    Q_PROPERTY(QColor bearColor MEMBER m_bear WRITE setBearColor NOTIFY lookChanged)
    // The overlay's tones; gain and loss default to the candles' colours.
    Q_PROPERTY(QColor gainColor MEMBER m_gain WRITE setGainColor NOTIFY lookChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss WRITE setLossColor NOTIFY lookChanged)
    Q_PROPERTY(QColor brandColor MEMBER m_brand WRITE setBrandColor NOTIFY lookChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_grid WRITE setGridColor NOTIFY lookChanged)
    Q_PROPERTY(QColor axisTextColor MEMBER m_axisText WRITE setAxisTextColor NOTIFY lookChanged)
    Q_PROPERTY(QColor tagColor MEMBER m_tag WRITE setTagColor NOTIFY lookChanged)
    Q_PROPERTY(QFont font MEMBER m_font WRITE setFont NOTIFY lookChanged)
public:
    explicit SmcCandleChart(QQuickItem *parent = nullptr);

    QVariant series() const { return QVariant::fromValue(m_series); }
    void setSeries(const QVariant &series);
    QVariant overlay() const { return QVariant::fromValue(m_overlay); }
    void setOverlay(const QVariant &overlay);
    int candleCount() const { return int(m_bars.size()); }
    double progress() const { return m_progress; }
    void setProgress(double progress);
    void setBullColor(const QColor &color) { setLook(m_bull, color); }
    void setBearColor(const QColor &color) { setLook(m_bear, color); }
    void setGainColor(const QColor &color) { setLook(m_gain, color); }
    void setLossColor(const QColor &color) { setLook(m_loss, color); }
    void setBrandColor(const QColor &color) { setLook(m_brand, color); }
    void setGridColor(const QColor &color) { setLook(m_grid, color); }
    void setAxisTextColor(const QColor &color) { setLook(m_axisText, color); }
    void setTagColor(const QColor &color) { setLook(m_tag, color); }
    void setFont(const QFont &font);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void chartChanged();
    void progressChanged();
    void lookChanged();

private:
    void setLook(QColor &member, const QColor &color);

    OhlcSeries m_series;
    QList<OhlcPoint> m_bars;
    SmcChartOverlay m_overlay;
    double m_progress = 1.0;
    QColor m_bull;
    QColor m_bear;
    QColor m_gain;
    QColor m_loss;
    QColor m_brand {0x00, 0x9E, 0x72};
    QColor m_grid;
    QColor m_axisText;
    QColor m_tag;
    QFont m_font;
};

} // namespace tessaron
