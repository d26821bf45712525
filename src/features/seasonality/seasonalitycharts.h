#pragma once

#include "features/seasonality/seasonalitymodels.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QFont;
class QPainter;

namespace tessaron {

// The value a chart draws for a month: its headline move, 0 when missing.
double seasonChartValue(const SeasonalMonth &month);
// The largest absolute headline move of the months, 1 when not above 0.
double seasonChartScale(const QList<SeasonalMonth> &months);

// The year wheel's wedge radius of a move on a canvas of side w with font factor s.
double seasonWedgeRadius(double value, double scale, double side, double fontFactor);
// The month number a tap at p on a wheel of side w selects; none in the
// centre disc, outside the circle or past the last month.
std::optional<int> seasonWheelMonthAt(const QList<SeasonalMonth> &months, QPointF p, double side);
// The month bars' bar of slot i: left, top, width and drawn height.
QRectF seasonBarRect(const QList<SeasonalMonth> &months, int i, double width, double height);
// The slot a tap at x selects, within 0 .. n - 1.
int seasonBarSlotAt(int count, double x, double width);
// Sets a text size in pixels that may be fractional (8.5), which a pixel
// size cannot hold, through points at the device's logical dpi.
void seasonSetFontPixels(QFont &font, double pixels, int logicalDpi);

// The colours every seasonality canvas takes from the theme.
class SeasonCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the seasonality charts")
    Q_PROPERTY(QColor gainColor MEMBER m_gain NOTIFY lookChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss NOTIFY lookChanged)
    Q_PROPERTY(QColor primaryColor MEMBER m_primary NOTIFY lookChanged)
    Q_PROPERTY(QColor secondaryColor MEMBER m_secondary NOTIFY lookChanged)
    Q_PROPERTY(QColor tertiaryColor MEMBER m_tertiary NOTIFY lookChanged)
    Q_PROPERTY(QColor cardColor MEMBER m_card NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_border NOTIFY lookChanged)
    // The font-scaled size of one unit.
    Q_PROPERTY(double fontFactor MEMBER m_fontFactor NOTIFY lookChanged)
public:
    explicit SeasonCanvas(QQuickItem *parent = nullptr);

Q_SIGNALS:
    void lookChanged();

protected:
    QColor signColour(double value) const { return value >= 0 ? m_gain : m_loss; }
    void centredText(QPainter &p, const QString &text, QPointF centre, double size, bool bold, const QColor &colour,
        double spacing = 0) const;

    QColor m_gain {0x16, 0xA3, 0x4A}, m_loss {0xDC, 0x26, 0x26}, m_primary {Qt::black}, m_secondary {Qt::darkGray},
        m_tertiary {Qt::gray}, m_card {Qt::white}, m_border {Qt::lightGray};
    QColor m_selection = QColor::fromRgba(0xFF009E72);
    double m_fontFactor = 1;
};

// The months as wedges around a circle, or as bars about a zero line; a tap
// reports the month's number.
class SeasonMonthCanvas : public SeasonCanvas {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the month charts")
    Q_PROPERTY(QVariantList months READ qmlMonths WRITE setMonths NOTIFY monthsChanged)
    Q_PROPERTY(int todayMonth MEMBER m_today NOTIFY lookChanged)
    // 0 for none.
    Q_PROPERTY(int selectedMonth MEMBER m_selected NOTIFY lookChanged)
public:
    explicit SeasonMonthCanvas(QQuickItem *parent = nullptr);

    QVariantList qmlMonths() const { return MapView::variantsOf(m_months); }
    void setMonths(const QVariantList &months);
    void setMonthList(QList<SeasonalMonth> months);
    // The month a tap at the point selects, 0 for none.
    Q_INVOKABLE virtual int monthAt(double x, double y) const = 0;

Q_SIGNALS:
    void monthsChanged();

protected:
    QList<SeasonalMonth> m_months;
    int m_today = 1;
    int m_selected = 0;
};

class SeasonYearWheel : public SeasonMonthCanvas {
    Q_OBJECT
    QML_ELEMENT
public:
    using SeasonMonthCanvas::SeasonMonthCanvas;
    void paint(QPainter *painter) override;
    int monthAt(double x, double y) const override;
};

class SeasonMonthBars : public SeasonMonthCanvas {
    Q_OBJECT
    QML_ELEMENT
public:
    using SeasonMonthCanvas::SeasonMonthCanvas;
    void paint(QPainter *painter) override;
    int monthAt(double x, double y) const override;
};

// One month's mean across eras.
class SeasonDriftChart : public SeasonCanvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant drift READ drift WRITE setDrift NOTIFY driftChanged)
public:
    explicit SeasonDriftChart(QQuickItem *parent = nullptr);

    QVariant drift() const { return QVariant::fromValue(m_drift); }
    void setDrift(const QVariant &drift);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void driftChanged();

private:
    MonthDrift m_drift;
};

// Where the heatmap's parts sit, in design units already scaled.
struct SeasonHeatLayout {
    double nameWidth = 84, cellWidth = 34, cellHeight = 30, gap = 2, headerHeight = 18, rowGap = 4;
};

// The heatmap of a grid: a name column, a header of short month names and
// one coloured cell per row-month, the highlighted month framed.
class SeasonHeatmap : public SeasonCanvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant grid READ grid WRITE setGrid NOTIFY gridChanged)
    Q_PROPERTY(int highlightMonth MEMBER m_highlight NOTIFY lookChanged)
    Q_PROPERTY(double unit MEMBER m_unit NOTIFY lookChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY gridChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY gridChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY gridChanged)
public:
    explicit SeasonHeatmap(QQuickItem *parent = nullptr);

    QVariant grid() const { return QVariant::fromValue(m_grid); }
    void setGrid(const QVariant &grid);
    void setGridValue(SeasonalityGrid grid);
    bool empty() const { return m_months.isEmpty() || m_rows.isEmpty(); }
    double contentWidth() const;
    double contentHeight() const;
    // { row, cell } of the cell under the point, undefined for none.
    Q_INVOKABLE QVariantMap cellAt(double x, double y) const;
    void paint(QPainter *painter) override;

    // The background of a cell: the card colour for none, else the sign colour at 0.62 t + 0.1.
    static QColor cellColour(std::optional<double> value, double scale, QColor gain, QColor loss, QColor card);

Q_SIGNALS:
    void gridChanged();

private:
    SeasonHeatLayout layout() const;

    SeasonalityGrid m_grid;
    QList<GridMonth> m_months;
    QList<GridRow> m_rows;
    QList<QList<GridCell>> m_cells;
    double m_scale = 1;
    int m_highlight = 0;
    double m_unit = 1;
};

} // namespace tessaron
