#pragma once

#include "features/seasonality/seasonalitycharts.h"
#include "features/seasonality/seasonalitymodels.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <QStaticText>
#include <QVariantMap>

#include <array>
#include <optional>
#include <utility>

class QPainter;

namespace tessaron {

// The desktop seasonality view's texts: "-" for a missing percentage, else
// the kit's forms (+2.1%, 67%).
QString deskSeasonSigned(std::optional<double> value);
QString deskSeasonPlain(std::optional<double> value, int digits = 0);

// A heatmap cell's box with rounded corners in the painter's brush, the
// pixels of QPainter::drawRoundedRect; with `frame` the ring of a pen that
// wide drawn about the box's edge instead.
void deskSeasonFillCell(QPainter &painter, const QRectF &box, double radius, double frame = 0);

// Cells filled as deskSeasonFillCell fills them on a clear image, pixel for
// pixel, but each shape is laid out once: cells at the same place within a
// device pixel share its coverage, and each pixel is that coverage of its
// colour. The cells must not meet each other or anything drawn before.
class DeskCellStamps {
public:
    explicit DeskCellStamps(QImage &target);
    void add(const QRectF &box, double radius, QColor colour);
    // Writes the cells added, and forgets them.
    void fill();

private:
    struct Cell {
        QRectF box;
        double radius;
        QColor colour;
    };
    struct Shape {
        std::array<double, 5> key;
        int width, height;
        QList<uchar> coverage;
        QList<std::pair<int, int>> whole; // each row's run of whole pixels
    };
    const Shape &shapeFor(const QRectF &box, double radius, QPoint &at);

    QImage &m_target;
    double m_ratio;
    QList<Cell> m_cells;
    QList<Shape> m_shapes;
};

// Where the heatmap's cells go for a width: 164 for names, cells of at
// most maxCell, 3 apart.
struct DeskHeatGeometry {
    static constexpr double NameWidth = 164, Gap = 3, HeaderHeight = 24, CellHeight = 30, RowGap = 3;
    double cellWidth = 0;
    static DeskHeatGeometry forWidth(double width, int months, double maxCell);
};

// The desktop month-by-month bars: one bar per month about a zero line, the
// headline move (median where one year skews the average), weak months
// faded, significant ones dotted, today's month marked "now".
class DeskSeasonBars : public SeasonMonthCanvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor textColor MEMBER m_text NOTIFY lookChanged)
    Q_PROPERTY(QColor mutedColor MEMBER m_muted NOTIFY lookChanged)
    Q_PROPERTY(QColor hairlineColor MEMBER m_hairline NOTIFY lookChanged)
    Q_PROPERTY(QColor brandColor MEMBER m_brand NOTIFY lookChanged)
    Q_PROPERTY(QString fontFamily MEMBER m_family NOTIFY lookChanged)
public:
    explicit DeskSeasonBars(QQuickItem *parent = nullptr);
    Q_INVOKABLE int monthAt(double x, double y) const override;
    // "Baisakh: +2.1%, up 67% of 9 years"
    Q_INVOKABLE QString tooltipAt(double x) const;
    void paint(QPainter *painter) override;

private:
    QColor m_text {Qt::black}, m_muted {Qt::gray}, m_hairline {Qt::lightGray}, m_brand = QColor::fromRgba(0xFF007A58);
    QString m_family;
};

// The desktop heatmap of a grid: names, one column per month, cells
// coloured by their average; the hovered cell lighter, today's column framed.
class DeskSeasonHeatmap : public SeasonCanvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant grid READ grid WRITE setGrid NOTIFY gridChanged)
    Q_PROPERTY(int todayMonth MEMBER m_today NOTIFY lookChanged)
    Q_PROPERTY(double maxCellWidth MEMBER m_maxCell NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor MEMBER m_text NOTIFY lookChanged)
    Q_PROPERTY(QColor mutedColor MEMBER m_muted NOTIFY lookChanged)
    Q_PROPERTY(QColor faintColor MEMBER m_faint NOTIFY lookChanged)
    Q_PROPERTY(QString fontFamily MEMBER m_family NOTIFY lookChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY gridChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY gridChanged)
public:
    explicit DeskSeasonHeatmap(QQuickItem *parent = nullptr);

    QVariant grid() const { return QVariant::fromValue(m_grid); }
    void setGrid(const QVariant &grid);
    void setGridValue(SeasonalityGrid grid);
    bool empty() const { return m_months.isEmpty() || m_rows.isEmpty(); }
    double contentHeight() const;
    // The cell under the point: {row, cell, rowIndex, cellIndex, tooltip}; empty for none.
    Q_INVOKABLE QVariantMap cellAt(double x, double y) const;
    // The hovered cell's place, or -1.
    Q_INVOKABLE void hover(double x, double y);
    Q_INVOKABLE void leave();
    void paint(QPainter *painter) override;
    // Drops the drawn grid, so the next frame draws it again (a new look or size).
    void invalidate();

    // A cell's fill: with an average the sign colour at 0.64 t + 0.08, else the faint fill.
    static QColor cellFill(std::optional<double> avg, double scale, QColor gain, QColor loss, QColor faint);

Q_SIGNALS:
    void gridChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void updateAccessibleName();
    std::optional<std::pair<int, int>> placeAt(double x, double y) const;
    void stampCells();
    void paintGrid(QPainter &p);
    void prepareTexts();
    void layOutTexts();
    void sizeDrawn();

    SeasonalityGrid m_grid;
    QList<GridMonth> m_months;
    QList<GridRow> m_rows;
    QList<QList<GridCell>> m_cells;
    double m_scale = 1;
    int m_today = 0;
    double m_maxCell = 92;
    QColor m_text {Qt::black}, m_muted {Qt::gray}, m_faint {Qt::lightGray};
    QString m_family;
    int m_hoverRow = -1;
    int m_hoverCell = -1;
    // The grid as last drawn; a hover frame draws it and the lighter cell only.
    QImage m_drawn;
    bool m_dirty = true;
    bool m_blank = false; // m_drawn as made, nothing drawn on it yet
    // Each cell's value text, and the layouts of the distinct ones.
    QList<QList<QStaticText>> m_values;
    QHash<QString, QStaticText> m_valueTexts;
};

} // namespace tessaron
