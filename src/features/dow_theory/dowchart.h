#pragma once

#include "features/chart/ohlcseries.h"
#include "features/dow_theory/dowsignals.h"
#include "features/scanner_kit/chartlook.h"
#include "features/scanner_kit/statesourcelink.h"

#include <QColor>
#include <QDate>
#include <QLineF>
#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class StateNotifier;

// A point's price: its close, else its high; none without either.
std::optional<double> dowPointPrice(const OhlcPoint &point);
// The points that have a price, in order.
QList<OhlcPoint> dowPricedPoints(const QList<OhlcPoint> &points);

// The price scale of a signal chart: the prices widened by the signal's own
// values (a value of 0 is missing, not a price), at least 2 wide when flat,
// then pushed out by 8 % either way.
struct DowChartScale {
    double lo = 0;
    double hi = 1;
    // The height of a price in a plot from top to top + height.
    double y(double price, double top, double height) const { return top + height * (1 - (price - lo) / (hi - lo)); }
};
DowChartScale dowChartScale(const QList<double> &prices, DowKind kind, const DowSignal &row);

// The point nearest a day in whole days (the earliest of equally near ones);
// none for an empty or unreadable text or no dated point.
std::optional<int> dowNearestPoint(const QList<OhlcPoint> &points, const QString &day);

// What a signal chart draws in a box of a size, in drawing order: the range
// box, the price line (and the area under it), the dashed levels, the
// trendline with its projection, and the last price. A value of 0 is missing
// and draws nothing: at its height it would lie off the plot.
struct DowChartPlan {
    struct Level {
        double y = 0;
        double price = 0;
        QString tag;
        bool target = false;
        QString label; // the price at the right
    };
    double plotWidth = 0;
    double top = 6;
    double bottom = 0;
    std::optional<QRectF> box;
    QList<QPointF> line;
    QList<Level> levels;
    std::optional<QLineF> trend;
    std::optional<QLineF> projection;
    std::optional<double> projected;
    QString projectedLabel; // at the projection's end

    bool isEmpty() const { return line.isEmpty(); }
};
DowChartPlan dowChartPlan(
    DowKind kind, const DowSignal &row, const QList<OhlcPoint> &pricedPoints, const QSizeF &size, double gutter);

// What a chart over a price series' notifier shows: its priced points in day
// order and the body, "loading", "failed", "short" (under four priced
// points) or "chart". No price series is "loading".
struct DowChartSeries {
    QList<OhlcPoint> points;
    QString body = QStringLiteral("loading");
};
DowChartSeries dowChartSeries(StateNotifier *source);

// The signal chart of the Dow sheet and inspector: the last three months'
// prices with the level, targets, trendline or range box of one row. Its
// source is a price series' notifier (FeatureChartSeriesWatch's value).
class DowSignalChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY changed)
    Q_PROPERTY(QColor lineColor MEMBER m_line WRITE setLineColor NOTIFY changed)
    Q_PROPERTY(QColor targetColor MEMBER m_target WRITE setTargetColor NOTIFY changed)
    Q_PROPERTY(QColor brandColor MEMBER m_brand WRITE setBrandColor NOTIFY changed)
    Q_PROPERTY(QColor tagColor MEMBER m_tag WRITE setTagColor NOTIFY changed)
    Q_PROPERTY(double gutter MEMBER m_gutter WRITE setGutter NOTIFY changed)
    Q_PROPERTY(double tagLift MEMBER m_tagLift WRITE setTagLift NOTIFY changed)
    // "loading", "failed", "short" (under four priced points) or "chart".
    Q_PROPERTY(QString body READ body NOTIFY bodyChanged)
public:
    explicit DowSignalChart(QQuickItem *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    QString kind() const { return dowKindKey(m_kind); }
    void setKind(const QString &kind);
    QVariant row() const { return QVariant::fromValue(m_row); }
    void setRow(const QVariant &row);
    void setLineColor(const QColor &c) { setLook(m_line, c); }
    void setTargetColor(const QColor &c) { setLook(m_target, c); }
    void setBrandColor(const QColor &c) { setLook(m_brand, c); }
    void setTagColor(const QColor &c) { setLook(m_tag, c); }
    void setGutter(double gutter) { setLook(m_gutter, gutter); }
    void setTagLift(double lift) { setLook(m_tagLift, lift); }
    QString body() const { return m_body; }
    const QList<OhlcPoint> &points() const { return m_points; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void changed();
    void bodyChanged();

private:
    template <typename T> void setLook(T &slot, const T &value)
    {
        setChartLook(this, &DowSignalChart::changed, slot, value);
    }
    void readSource();

    StateSourceLink m_source;
    DowKind m_kind = DowKind::level;
    DowSignal m_row;
    QList<OhlcPoint> m_points;
    QString m_body = QStringLiteral("loading");
    QColor m_line;
    QColor m_target;
    QColor m_brand = QColor::fromRgba(0xFF009E72);
    QColor m_tag;
    double m_gutter = 44;
    double m_tagLift = 9;
};

} // namespace tessaron
