#pragma once

#include "core/ui/chartaxis.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tessaron {

// The geometry and texts of the dashboard's index line chart. Ranges are the
// codes "1D", "1W", "1M", "3M", "6M" and "1Y"; times are shown in Nepal time.
namespace homelinechart {

// The value range drawn: the values (and the reference when it is drawn)
// widened 12 % above and 8 % below; a flat series spans 1 % of its value + 1.
struct Scale {
    double lo = 0;
    double hi = 1;
    bool reference = false; // the previous-close line is drawn
};
Scale scaleOf(const QList<double> &values, const QString &range, double reference);

// The value grid's round step: 1, 2, 2.5, 5 or 10 times a power of ten, near
// a quarter of the range; 1 for an empty range.
double niceStep(double range);
// The grid lines from the first multiple of the step above the scale's low
// end to its high end, labelled whole ("12,345") from a step of 1 up, else
// with two decimals ("1,234.50").
QList<ChartAxisTick> gridTicks(const Scale &scale);

// The plot inside the chart's box: 64 px right for the value labels and
// tags, 24 px below for the time labels.
QRectF plotRect(double width, double height);
double yOf(double value, const Scale &scale, const QRectF &plot);
double xOf(int index, int count, const QRectF &plot);
// The point under a pointer at `x`: the nearest by position, none without points.
std::optional<int> indexAt(double x, const QRectF &plot, int count);

// The first point the "Prev close" label, its left edge at `labelLeft`,
// looks at for prices coming close to its line.
int prevCloseFirstIndex(double labelLeft, const QRectF &plot, int count);

// Whether a value label centred on its grid line at `y`, `labelHeight` tall,
// stays clear of every tag (centred at `tagYs`, `tagHeight` tall) drawn over
// the label column; a label a tag would cover is left out, not half shown.
bool gridLabelClear(double y, double labelHeight, const QList<double> &tagYs, double tagHeight);

// The points that get a time label: on 1D the first point of each Nepal hour
// (the very first only within 5 minutes of its hour) when there are two or
// more; else, and on other ranges, evenly spaced points, one per 110 px.
QList<int> labelIndices(const QList<qint64> &timestamps, int count, const QString &range, double plotWidth);
// The time labels the axis draws: the point each is under and its text.
struct TimeLabel {
    int index = 0;
    QString text;
    bool operator==(const TimeLabel &) const = default;
};
QList<TimeLabel> timeLabels(const QList<qint64> &timestamps, int count, const QString &range, double plotWidth);
// "11 AM"-style clock "11:00 AM"; "Jan 5"; "Jan '25" by range.
QString axisLabel(qint64 epochMs, const QString &range);
// "Sun, Jan 5, 11:00 AM" on 1D and 1W, "Sun, Jan 5, 2025" otherwise.
QString readoutLabel(qint64 epochMs, const QString &range);

} // namespace homelinechart

// The dashboard's index chart in line style: an area under the series, a
// dashed value grid, time labels, on 1D a dashed previous-close line, a tag
// with the last value and, under the mouse, a crosshair with a read-out card.
// It repaints only when what it draws changes (a new time under a point
// without a label, as a live refetch brings, draws nothing); the value grid
// and the time axis, which a live value rarely moves, are kept as pixels and
// drawn again only when they change, and a new last value draws again only
// the strip from the point before it to the right edge.
class HomeIndexLineChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Points (their y) evenly spaced in list order, and their times in epoch ms.
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QVariantList timestamps READ timestamps WRITE setTimestamps NOTIFY pointsChanged)
    Q_PROPERTY(QString range MEMBER m_range NOTIFY lookChanged)
    // What it shows ("NEPSE Index, 1D"): with the last value, its accessible name.
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    Q_PROPERTY(double reference MEMBER m_reference NOTIFY lookChanged)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY lookChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoveredIndexChanged)
    // The palette and text styles, from the desk theme.
    Q_PROPERTY(bool dark MEMBER m_dark NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_border NOTIFY lookChanged)
    Q_PROPERTY(QColor strongBorderColor MEMBER m_borderStrong NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor MEMBER m_text NOTIFY lookChanged)
    Q_PROPERTY(QColor mutedColor MEMBER m_muted NOTIFY lookChanged)
    Q_PROPERTY(QColor secondaryColor MEMBER m_secondary NOTIFY lookChanged)
    Q_PROPERTY(QColor panelColor MEMBER m_panel NOTIFY lookChanged)
    Q_PROPERTY(QColor raisedColor MEMBER m_raised NOTIFY lookChanged)
    Q_PROPERTY(QColor gainColor MEMBER m_gain NOTIFY lookChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss NOTIFY lookChanged)
    Q_PROPERTY(QColor neutralColor MEMBER m_neutral NOTIFY lookChanged)
    Q_PROPERTY(QFont numberFont MEMBER m_numberFont NOTIFY lookChanged)
    Q_PROPERTY(QFont captionFont MEMBER m_captionFont NOTIFY lookChanged)
    Q_PROPERTY(QFont valueFont MEMBER m_valueFont NOTIFY lookChanged)
public:
    explicit HomeIndexLineChart(QQuickItem *parent = nullptr);
    ~HomeIndexLineChart() override;

    QVariantList points() const;
    void setPoints(const QVariantList &points);
    QVariantList timestamps() const;
    void setTimestamps(const QVariantList &timestamps);
    void setSeries(QList<double> values, QList<qint64> timestamps);
    int hoveredIndex() const { return m_hovered.value_or(-1); }
    const QString &subject() const { return m_subject; }
    void setSubject(const QString &subject);
    // A pointer at `x` (QML and benches); a negative x leaves the chart.
    Q_INVOKABLE void hoverAt(double x);

    void paint(QPainter *painter) override;
    // The same picture drawn whole, keeping nothing (what the kept parts must match).
    void paintAfresh(QPainter *painter);

Q_SIGNALS:
    void pointsChanged();
    void lookChanged();
    void hoveredIndexChanged();
    void subjectChanged();

protected:
    void componentComplete() override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    struct Kept;
    struct Frame;
    Frame frame() const;
    void paintChart(QPainter &painter, bool keep, std::optional<QRectF> strip);
    const QList<homelinechart::TimeLabel> &shownTimeLabels(double plotWidth) const;
    void setHovered(std::optional<int> index);
    bool drawsTimesAlike(const QList<qint64> &times) const;
    void updateAccessibleName();
    QFont tagFont() const;
    double tagHeight() const;
    void paintTag(QPainter &painter, const QRectF &plot, double y, const QString &text, const QColor &fill,
        const QColor &ink) const;
    void paintReadout(QPainter &painter, const QRectF &plot, const homelinechart::Scale &scale) const;

    QList<double> m_values;
    QList<qint64> m_times;
    QString m_range = QStringLiteral("1D");
    QString m_subject;
    double m_reference = 0;
    QColor m_lineColor = QColor(0x3b82f6);
    std::optional<int> m_hovered;
    bool m_dark = false;
    QColor m_border, m_borderStrong, m_text, m_muted, m_secondary, m_panel, m_raised, m_gain, m_loss, m_neutral;
    QFont m_numberFont, m_captionFont, m_valueFont;
    std::unique_ptr<Kept> m_kept;
};

} // namespace tessaron
