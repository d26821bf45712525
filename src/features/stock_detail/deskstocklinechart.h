#pragma once

#include "features/stock_detail/stockchartdata.h"

#include <QDateTime>
#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The geometry and texts of the desktop stock page's price line.
namespace desklinechart {

// The plot inside a W x H canvas: 64 px right for price labels and tags,
// 26 px below for time labels, 14 px above.
QRectF plotRect(double width, double height);

// A price axis on round steps of 1, 2, 2.5, 5 or 10 times a power of ten,
// with headroom when a price sits on the axis' end.
struct NiceAxis {
    double max = 1;
    double min = 0;
    double step = 1;
    bool operator==(const NiceAxis &) const = default;
};
NiceAxis niceAxis(double min, double max);
// The price range drawn: the prices, widened to a positive reference.
NiceAxis priceAxis(const QList<double> &prices, std::optional<double> reference);

double xOf(int index, int count, const QRectF &plot);
double yOf(double value, const NiceAxis &axis, const QRectF &plot);
// The point nearest to a pointer at `x` on a canvas of that size.
std::optional<int> indexAt(double width, double height, double x, int count);

// A grid value, grouped the Indian way: whole steps as whole numbers
// ("12,500", "1,250"), else one decimal from a step of 0.1, two below.
QString axisLabel(double value, double step);
// The time axis' text of a label: "9:45" on 1D, "Jan '25" on 1Y, "Jan 5" else.
QString axisDate(const QString &label, StockChartTimeframe timeframe);
// The read-out's text of a label: "9:45 AM" on 1D, else the day.
QString readoutDate(const QString &label, StockChartTimeframe timeframe, const QDateTime &now);

// The candidate points of the time labels, in order, repeats left out.
QList<int> timeLabelIndices(double plotWidth, int count);
// A time label and where its middle goes.
struct TimeLabel {
    double x = 0;
    QString text;
    bool operator==(const TimeLabel &) const = default;
};
// The time labels under a plot of `count` points: on 1D at round clock times
// ("11:30, 12:00"), else at the candidate points that have a label.
QList<TimeLabel> timeLabels(const QRectF &plot, const QStringList &labels, StockChartTimeframe timeframe, int count);
// The read-out's change in percent: from the previous close on 1D, else from
// the first price; 0 against a base that is not positive.
double readoutChange(const QList<double> &prices, int index, std::optional<double> reference);
// The read-out change's tone, 1, 0 or -1: its own sign, also where two
// decimals show it as 0.00.
int readoutTone(double change);
// Whether the previous close's label goes above its line.
bool referenceLabelAbove(
    const QList<double> &prices, double reference, double referenceY, double textHeight, const QRectF &plot);
// The read-out box's left edge for a box `width` wide beside a crosshair at `x`.
double readoutLeft(double x, double width, const QRectF &plot);

} // namespace desklinechart

// The desktop stock page's price line: the filled line over a round price
// axis, time labels, on 1D the previous close dashed, a tag with the last
// price and, under the mouse, a crosshair with a read-out. Painted in one
// pass; the mouse repaints only the hover layer above it, and only when the
// point under it changes.
//   DeskStockLineChart { points: chart.points; labels: chart.labels; timeframe: "1D" }
class DeskStockLineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Prices in time order (QPointF with the price in y, or numbers), evenly
    // spaced; one label per point.
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QStringList labels MEMBER m_labels NOTIFY pointsChanged)
    Q_PROPERTY(QString timeframe READ timeframeText WRITE setTimeframeText NOTIFY pointsChanged)
    // What it shows ("NABIL price, 1D"): with the last price, its accessible name.
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY lookChanged)
    // Drawn on 1D only; 0 or less: none.
    Q_PROPERTY(double previousClose MEMBER m_previousClose NOTIFY lookChanged)
    // The theme, so a switch repaints in the other palette.
    Q_PROPERTY(bool dark MEMBER m_dark NOTIFY lookChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoveredIndexChanged)
public:
    explicit DeskStockLineChart(QQuickItem *parent = nullptr);

    QVariantList points() const;
    void setPoints(const QVariantList &points);
    void setPrices(QList<double> prices);
    QString timeframeText() const { return stockChartTimeframeText(m_timeframe); }
    void setTimeframeText(const QString &text);
    int hoveredIndex() const { return m_hovered.value_or(-1); }
    const QString &subject() const { return m_subject; }
    void setSubject(const QString &subject);
    std::optional<double> reference() const;
    // A pointer at `x` (tests and benches); a negative x leaves the chart.
    Q_INVOKABLE void hoverAt(double x);

    void paint(QPainter *painter) override;
    // The crosshair, marker, tag and read-out, on their own layer.
    void paintHover(QPainter *painter) const;

Q_SIGNALS:
    void pointsChanged();
    void lookChanged();
    void hoveredIndexChanged();
    void subjectChanged();

protected:
    void componentComplete() override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Everything but the hover layer.
    void paintLine(QPainter &painter) const;
    void setHovered(std::optional<int> index);
    void updateAccessibleName();
    QDateTime now() const;

    QList<double> m_prices;
    QStringList m_labels;
    QString m_subject;
    StockChartTimeframe m_timeframe = StockChartTimeframe::d1;
    QColor m_lineColor = QColor(0x60a5fa);
    double m_previousClose = 0;
    bool m_dark = true;
    std::optional<int> m_hovered;
    QQuickPaintedItem *m_hoverLayer = nullptr;
};

} // namespace tessaron
