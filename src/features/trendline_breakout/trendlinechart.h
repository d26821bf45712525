#pragma once

#include "features/chart/ohlcseries.h"
#include "features/dow_theory/dowchart.h"
#include "features/dow_theory/dowsignals.h"
#include "features/scanner_kit/chartlook.h"
#include "features/scanner_kit/statesourcelink.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// What the trendline chart draws at one moment of its reveal (progress 0 to
// 1): the price so far, then, over the second half, the line growing from A
// to B; at the end the projection to today with its label, dot B, and over
// the last 15 % the break marker's fading halo.
struct TrendlinePlan {
    struct Marker {
        QPointF at;
        double haloRadius = 0;
        double haloOpacity = 0;
    };
    static constexpr double top = 10;
    double plotWidth = 0;
    double bottom = 0; // the plot's lowest line
    DowChartScale scale;
    QList<double> grid;
    QList<QPointF> line; // the revealed points, never fewer than two
    std::optional<QLineF> trend;
    std::optional<QPointF> dotA;
    std::optional<QPointF> dotB;
    std::optional<QLineF> projection;
    QString projectedLabel;
    std::optional<Marker> breakMarker;
    QPointF last;
    QString firstDate;
    QString lastDate;

    bool isEmpty() const { return line.isEmpty(); }
};
// The points must all have a price (dowPricedPoints); fewer than two, or a
// box with no room for the plot, give an empty plan.
TrendlinePlan trendlinePlan(
    const QList<OhlcPoint> &points, const DowSignal &row, const QSizeF &size, double gutter, double progress);

// The trendline chart of the sheet and the inspector over a price series'
// notifier (FeatureChartSeriesWatch's value): the bars are read once per
// series change, each frame of the reveal only paints.
class TrendlineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY changed)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor priceColor MEMBER m_price WRITE setPriceColor NOTIFY changed)
    Q_PROPERTY(QColor accentColor MEMBER m_accent WRITE setAccentColor NOTIFY changed)
    Q_PROPERTY(QColor gridColor MEMBER m_grid WRITE setGridColor NOTIFY changed)
    Q_PROPERTY(QColor labelColor MEMBER m_label WRITE setLabelColor NOTIFY changed)
    Q_PROPERTY(QColor cardColor MEMBER m_card WRITE setCardColor NOTIFY changed)
    // The grid's own opacity: the page fades the border colour, the desk gives its own.
    Q_PROPERTY(double gridOpacity MEMBER m_gridOpacity WRITE setGridOpacity NOTIFY changed)
    Q_PROPERTY(double gutter MEMBER m_gutter WRITE setGutter NOTIFY changed)
    // "loading", "failed", "short" (under four priced points) or "chart".
    Q_PROPERTY(QString body READ body NOTIFY bodyChanged)
public:
    explicit TrendlineChart(QQuickItem *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    QVariant row() const { return QVariant::fromValue(m_row); }
    void setRow(const QVariant &row);
    double progress() const { return m_progress; }
    void setProgress(double progress);
    void setPriceColor(const QColor &c) { setLook(m_price, c); }
    void setAccentColor(const QColor &c) { setLook(m_accent, c); }
    void setGridColor(const QColor &c) { setLook(m_grid, c); }
    void setLabelColor(const QColor &c) { setLook(m_label, c); }
    void setCardColor(const QColor &c) { setLook(m_card, c); }
    void setGridOpacity(double opacity) { setLook(m_gridOpacity, opacity); }
    void setGutter(double gutter) { setLook(m_gutter, gutter); }
    QString body() const { return m_body; }
    // For the bench: draw these points without a source.
    void setPoints(const QList<OhlcPoint> &pricedPoints);

    void paint(QPainter *painter) override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

Q_SIGNALS:
    void sourceChanged();
    void changed();
    void progressChanged();
    void bodyChanged();

private:
    template <typename T> void setLook(T &slot, const T &value)
    {
        setChartLook(this, &TrendlineChart::changed, slot, value);
    }
    void readSource();
    // The area and the price line of every bar, drawn once per series, size
    // and look; a frame of the reveal shows them up to its last bar.
    void paintLayers(qreal ratio);
    void dropLayers();

    StateSourceLink m_source;
    DowSignal m_row;
    QList<OhlcPoint> m_points;
    QString m_body = QStringLiteral("loading");
    double m_progress = 1;
    QColor m_price;
    QColor m_accent;
    QColor m_grid;
    QColor m_label;
    QColor m_card;
    double m_gridOpacity = 0.35;
    double m_gutter = 44;
    QImage m_areaLayer;
    QImage m_lineLayer;
};

} // namespace tessaron
