#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QPolygonF;

namespace tessaron {

// The scale of a value series: the bounds a painter maps to its height.
struct ChartBounds {
    double lo = 0;
    double hi = 0;
};

// The portfolio card's line: its sparkline and its large chart. Values that
// are not finite are left out before anything is drawn.
class Pv3ChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(int activeIndex MEMBER m_activeIndex NOTIFY changed)
    Q_PROPERTY(bool fill MEMBER m_fill NOTIFY changed)
    Q_PROPERTY(double strokeWidth MEMBER m_strokeWidth NOTIFY changed)
public:
    explicit Pv3ChartPainter(QQuickItem *parent = nullptr);

    const QList<double> &values() const { return m_values; }
    void setValues(const QList<double> &values);
    void paint(QPainter *painter) override;

    // A flat series opens by |hi| x 0.1 + 1 each way.
    static ChartBounds bounds(const QList<double> &values);
    // The point a touch at x picks: nearest index of clamp(x / width) x (n - 1).
    Q_INVOKABLE static int indexAt(double x, double width, int count);

Q_SIGNALS:
    void changed();

private:
    QList<double> m_values;
    QColor m_color;
    int m_activeIndex = -1;
    bool m_fill = false;
    double m_strokeWidth = 2;
};

// The desktop performance panel's chart: the value line over the dashed
// invested line, a value axis at the right, dates below and a hover read-out.
// Points whose value or invested amount is not finite are left out.
class Pv3DeskChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Each point {date: Date or ms, value: number, invested: number}.
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY changed)
    Q_PROPERTY(int hoverIndex MEMBER m_hoverIndex NOTIFY changed)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY changed)
    Q_PROPERTY(QColor investedColor MEMBER m_investedColor NOTIFY changed)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY changed)
    Q_PROPERTY(QFont labelFont MEMBER m_labelFont NOTIFY changed)
    Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY changed)
    Q_PROPERTY(QColor dotFill MEMBER m_dotFill NOTIFY changed)
    Q_PROPERTY(QColor tooltipFill MEMBER m_tooltipFill NOTIFY changed)
    Q_PROPERTY(QColor tooltipTextColor MEMBER m_tooltipTextColor NOTIFY changed)
    Q_PROPERTY(bool showYear MEMBER m_showYear NOTIFY changed)
public:
    static constexpr double AxisWidth = 64;
    static constexpr double DateHeight = 22;
    static constexpr double Top = 4;

    struct Point {
        QDate date;
        double value = 0;
        double invested = 0;

        friend bool operator==(const Point &, const Point &) = default;
    };

    explicit Pv3DeskChartPainter(QQuickItem *parent = nullptr);

    QVariantList points() const { return m_pointList; }
    void setPoints(const QVariantList &points);
    void setPointValues(QList<Point> points);
    void paint(QPainter *painter) override;

    // Bottom clamps at 0 when every value is at least 0.
    static ChartBounds bounds(const QList<Point> &points);
    // The five grid lines, bottom to top, at quarters of the scale, each
    // with its compact label.
    static QList<std::pair<double, QString>> gridLines(const ChartBounds &bounds);
    // The point indices of the five date labels.
    static QList<int> dateIndices(int count);
    static QString dateLabel(QDate date, bool showYear);
    Q_INVOKABLE static int indexAt(double x, double width, int count);
    // The line without the points that lie within `tolerance` of the line
    // through the points kept on either side; the ends always stay.
    static QPolygonF simplified(const QPolygonF &line, double tolerance);

Q_SIGNALS:
    void changed();

private:
    // Everything but the hover the chart is drawn from; a hover frame over
    // an unchanged chart draws the kept layer and the cross-hair alone.
    struct LayerKey {
        QList<Point> points;
        QSizeF size;
        qreal ratio = 1;
        QColor line, invested, grid, label;
        QFont font;
        bool showYear = false;

        friend bool operator==(const LayerKey &, const LayerKey &) = default;
    };
    void paintLayer(QPainter *painter);
    void paintHover(QPainter *painter);

    LayerKey m_layerKey;
    QImage m_layer;
    QVariantList m_pointList;
    QList<Point> m_points;
    int m_hoverIndex = -1;
    QColor m_lineColor;
    QColor m_investedColor;
    QColor m_gridColor;
    QFont m_labelFont;
    QColor m_labelColor;
    QColor m_dotFill;
    QColor m_tooltipFill;
    QColor m_tooltipTextColor;
    bool m_showYear = false;
};

} // namespace tessaron
