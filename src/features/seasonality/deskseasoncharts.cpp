/*
 * Paints two seasonal charts, bars for the months and a heatmap of rows by months. The bars are
 * drawn afresh on each paint, while the heatmap keeps a finished image, m_drawn, and redraws it
 * only when m_dirty is set; hovering merely lays a wash over it. The image is built in a fixed
 * order: stampCells() writes the cell colours straight into clear pixels, then paintGrid() adds
 * today's frames, texts and dots. Painting, stamping and hit testing take their columns from
 * DeskHeatGeometry::forWidth() with the same arguments, and must keep doing so to agree on where a
 * cell lies.
 */
#include "features/seasonality/deskseasoncharts.h"

#include "features/seasonality/seasonalitykit.h"
#include "kits/desk/deskaccessible.h"
#include "kits/desk/deskformat.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace tessaron {

namespace {

// Scales the alpha the colour already has: one at 0.5 taken at 0.5 ends at 0.25.
QColor deskSeasonAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(colour.alphaF() * alpha));
    return colour;
}

QFont deskSeasonFont(const QString &family, double size, int weight)
{
    QFont font(family);
    // Qt wants a whole, positive pixel size, so 10.5 becomes 11 and anything that rounds below 1
    // becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setWeight(QFont::Weight(weight));
    return font;
}

// A heatmap cell's box with rounded corners, or the ring of today's frame
// (the box less a smaller one), filled as its top, its middle in runs of at
// most 24 device rows, and its bottom, cut on whole device rows so that the
// pixels are those of one fill. The raster engine hands a fill of more than
// 95 spans to its thread pool and waits for it; a cell this small spends more
// on that than on its pixels, and each part stays below.
struct CellBox {
    QRectF box;
    double radius = 0;
};

// Outlines the part of the box above `cut`: up the left side, round both upper corners and down
// the right side. k is the distance of the curves' control points from the corner, about 2.69 for
// a radius of 6; a radius of 0 collapses the curves into the corner points.
void addTop(QPainterPath &path, const CellBox &c, double cut)
{
    constexpr double kappa = 0.5522847498; // the control points of QPainter's own rounded box
    const double x1 = c.box.left(), x2 = c.box.right(), y1 = c.box.top(), r = c.radius, k = (1 - kappa) * r;
    path.moveTo(x1, cut);
    path.lineTo(x1, y1 + r);
    path.cubicTo(x1, y1 + k, x1 + k, y1, x1 + r, y1);
    path.lineTo(x2 - r, y1);
    path.cubicTo(x2 - k, y1, x2, y1 + k, x2, y1 + r);
    path.lineTo(x2, cut);
    path.closeSubpath();
}

// The mirror of addTop() for the part below `cut`, with the same kappa so that upper and lower
// corners match.
void addBottom(QPainterPath &path, const CellBox &c, double cut)
{
    constexpr double kappa = 0.5522847498;
    const double x1 = c.box.left(), x2 = c.box.right(), y2 = c.box.bottom(), r = c.radius, k = (1 - kappa) * r;
    path.moveTo(x2, cut);
    path.lineTo(x2, y2 - r);
    path.cubicTo(x2, y2 - k, x2 - k, y2, x2 - r, y2);
    path.lineTo(x1 + r, y2);
    path.cubicTo(x1 + k, y2, x1, y2 - k, x1, y2 - r);
    path.lineTo(x1, cut);
    path.closeSubpath();
}

// `ratio` is the device pixels per unit of the painter's space.
void fillCell(QPainter &p, std::initializer_list<CellBox> boxes, double ratio)
{
    // The cuts clear the corners of every box and are rounded inwards to device rows. For a box
    // from 40 to 76 with radius 6 at ratio 1.25, 46 is device row 57.5 and rises to 58, and 70 is
    // 87.5 and falls to 87; the 29 rows between are filled as runs of 24 and 5. The 1e-9 keeps a
    // product that is whole but for rounding error from moving a full row.
    double topCut = -1e9, bottomCut = 1e9;
    for (const CellBox &c : boxes) {
        topCut = std::max(topCut, std::ceil((c.box.top() + c.radius) * ratio - 1e-9) / ratio);
        bottomCut = std::min(bottomCut, std::floor((c.box.bottom() - c.radius) * ratio + 1e-9) / ratio);
    }
    const auto fill = [&p](const auto &add) {
        QPainterPath path;
        // With two boxes in one path the odd-even rule leaves the inner one empty, which makes the
        // ring; a single box is filled whole.
        path.setFillRule(Qt::OddEvenFill);
        add(path);
        p.drawPath(path);
    };
    // No straight middle is left, as in a box 12 high with radius 6, where both cuts fall on its
    // centre at ratio 1. The whole shape then goes in one fill.
    if (!(topCut < bottomCut)) {
        fill([&](QPainterPath &path) {
            for (const CellBox &c : boxes)
                path.addRoundedRect(c.box, c.radius, c.radius);
        });
        return;
    }
    fill([&](QPainterPath &path) {
        for (const CellBox &c : boxes)
            addTop(path, c, topCut);
    });
    for (double from = topCut; from < bottomCut;) {
        // The last run ends at bottomCut itself, not at a sum close to it, so the loop stops there
        // and the run meets addBottom()'s edge without a gap or an overlap.
        const double to = std::min(bottomCut, from + 24 / ratio);
        fill([&](QPainterPath &path) {
            for (const CellBox &c : boxes) {
                path.moveTo(c.box.left(), from);
                path.lineTo(c.box.right(), from);
                path.lineTo(c.box.right(), to);
                path.lineTo(c.box.left(), to);
                path.closeSubpath();
            }
        });
        from = to;
    }
    fill([&](QPainterPath &path) {
        for (const CellBox &c : boxes)
            addBottom(path, c, bottomCut);
    });
}

// The painter's blend of a colour at a coverage over a clear pixel.
inline quint32 deskSeasonByteMul(quint32 colour, uint alpha)
{
    // Each multiplication scales two channels, each with 16 bits to grow into: red and blue here,
    // alpha and green below. Adding the product's own upper byte and 0x80 before the shift makes a
    // rounded division by 255: 200 at coverage 128 is 25600, then 25600 + 100 + 128 = 25828, and
    // shifted by 8 that is 100.
    quint32 t = (colour & 0xff00ff) * alpha;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    quint32 u = ((colour >> 8) & 0xff00ff) * alpha;
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080);
    // No shift back here, as alpha and green belong in the upper byte of each half.
    u &= 0xff00ff00;
    return t | u;
}

// Shared by layOutTexts() and paintGrid(): a QStaticText drawn with another font than it was laid
// out for is laid out again, which would undo the preparation.
QFont deskSeasonValueFont(const QString &family)
{
    return deskSeasonFont(family, 12, 600);
}

bool deskSeasonFaded(const SeasonalMonth &month)
{
    const SeasonalReliability grade = parseSeasonalReliability(month.reliabilityRaw());
    return grade == SeasonalReliability::weak || grade == SeasonalReliability::insufficient;
}

} // namespace

void deskSeasonFillCell(QPainter &painter, const QRectF &box, double radius, double frame)
{
    // Only the device's pixel ratio is counted, not a transform set on the painter, so the cuts
    // land on whole device rows just for a painter that has no scale or fractional offset of its
    // own.
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    if (frame > 0) {
        // The frame straddles the box's edge: a frame of 1.2 on radius 6 fills the ring between an
        // outer radius of 6.6 and an inner one of 5.4.
        const double half = frame / 2;
        fillCell(painter,
            {{box.adjusted(-half, -half, half, half), radius + half},
                {box.adjusted(half, half, -half, -half), std::max(0.0, radius - half)}},
            ratio);
    } else {
        fillCell(painter, {{box, radius}}, ratio);
    }
}

// The target's pixel ratio is read once, here, so it must be set on the image beforehand. The
// image has to be 32-bit premultiplied, since fill() writes its pixels as such.
DeskCellStamps::DeskCellStamps(QImage &target) : m_target(target), m_ratio(target.devicePixelRatio()) { }

// Only queues the cell; the target is untouched until fill().
void DeskCellStamps::add(const QRectF &box, double radius, QColor colour)
{
    m_cells.append({box, radius, colour});
}

// Finds or makes the coverage mask for a box and sets `at` to the device pixel where it goes. At
// ratio 1.5, boxes with left edges at 10 and 12 start at device 15 and 18 and can share a mask,
// while one at 11 starts at 16.5 and needs its own. The reference points into m_shapes, so it
// holds only until the next call, which may append.
const DeskCellStamps::Shape &DeskCellStamps::shapeFor(const QRectF &box, double radius, QPoint &at)
{
    // Where the painter puts the box on the device, and the whole pixels of
    // that: the rest is the shape's own place within a pixel.
    const double left = box.left() * m_ratio, top = box.top() * m_ratio;
    at = QPoint(int(std::floor(left)), int(std::floor(top)));
    const std::array<double, 5> key {left - at.x(), top - at.y(), box.width(), box.height(), radius};
    for (const Shape &shape : std::as_const(m_shapes)) {
        // Compared exactly: a tiny rounding difference costs one more mask rather than a mask that
        // is slightly off.
        if (shape.key == key)
            return shape;
    }
    // Its coverage: the box filled white at the same place within a pixel,
    // the painter moved by whole device pixels only, so every edge lands on
    // the same fractions of a pixel as in the target.
    const QSize size(
        int(std::ceil(key[0] + box.width() * m_ratio)) + 1, int(std::ceil(key[1] + box.height() * m_ratio)) + 1);
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The mask image has no pixel ratio of its own, so the transform supplies the scale as
        // well as the shift.
        p.setTransform(QTransform(m_ratio, 0, 0, m_ratio, -at.x(), -at.y()));
        fillCell(p, {{box, radius}}, m_ratio);
    }
    Shape shape {key, mask.width(), mask.height(), {}, {}};
    shape.coverage.resize(qsizetype(mask.width()) * mask.height());
    shape.whole.resize(mask.height());
    for (int y = 0; y < mask.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        uchar *coverage = shape.coverage.data() + qsizetype(y) * mask.width();
        for (int x = 0; x < mask.width(); ++x)
            coverage[x] = uchar(qAlpha(line[x]));
        // The row's first run of whole pixels, written as one.
        const uchar *end = coverage + mask.width();
        const uchar *from = std::find(static_cast<const uchar *>(coverage), end, uchar(255));
        const uchar *to = std::find_if(from, end, [](uchar c) { return c != 255; });
        // Coverage 0, 90, 255, 255, 255, 40 gives the run {2, 5}. A row without a whole pixel
        // gives an empty run at the row's end, and fill() then goes through it pixel by pixel.
        shape.whole[y] = {int(from - coverage), int(to - coverage)};
    }
    m_shapes.append(std::move(shape));
    return m_shapes.last();
}

void DeskCellStamps::fill()
{
    if (m_cells.isEmpty())
        return;
    // Each fill's colour as the painter blends it, premultiplied: one pixel
    // filled whole on a clear image.
    QImage colours(int(m_cells.size()), 1, QImage::Format_ARGB32_Premultiplied);
    colours.fill(Qt::transparent);
    {
        QPainter p(&colours);
        for (qsizetype i = 0; i < m_cells.size(); ++i)
            p.fillRect(QRect(int(i), 0, 1, 1), m_cells.at(i).colour);
    }
    const auto *premultiplied = reinterpret_cast<const QRgb *>(colours.constScanLine(0));
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        const Cell &cell = m_cells.at(i);
        QPoint at;
        const Shape &shape = shapeFor(cell.box, cell.radius, at);
        const quint32 colour = premultiplied[i];
        // What of the shape falls on the image, as the painter clips it.
        const int left = std::max(0, -at.x()), right = std::min(shape.width, m_target.width() - at.x());
        // A shape placed 3 rows above the image starts at its own row 3; one wholly outside leaves
        // `top` at or past `bottom` and writes nothing.
        const int top = std::max(0, -at.y()), bottom = std::min(shape.height, m_target.height() - at.y());
        for (int y = top; y < bottom; ++y) {
            // Offset by at.x(), so the target's row and the coverage are indexed by the same x.
            auto *line = reinterpret_cast<quint32 *>(m_target.scanLine(at.y() + y)) + at.x();
            const uchar *coverage = shape.coverage.constData() + qsizetype(y) * shape.width;
            // Pixels are replaced rather than blended with what is there, which equals the
            // painter's result only on a clear target. Zero coverage is skipped because a mask's
            // empty margin may lie over a neighbouring cell's pixels.
            const auto edge = [&](int begin, int end) {
                for (int x = begin; x < end; ++x) {
                    if (const uint c = coverage[x])
                        line[x] = c == 255 ? colour : deskSeasonByteMul(colour, c);
                }
            };
            // std::clamp needs a lower bound no greater than the upper one, and max() keeps that
            // true when the shape is clipped away and `left` passes `right`. A run {2, 5} clipped
            // at left 3 becomes 3 to 5.
            const int from = std::clamp(shape.whole.at(y).first, left, std::max(left, right));
            const int to = std::clamp(shape.whole.at(y).second, from, std::max(from, right));
            edge(left, from);
            std::fill(line + from, line + to, colour);
            edge(to, right);
        }
    }
    // The masks stay, so cells queued later on the same object can reuse them.
    m_cells.clear();
}

// A missing value reads as a dash, so it can't be taken for a real zero.
QString deskSeasonSigned(std::optional<double> value)
{
    return value ? seasonPctSigned(value) : QStringLiteral("-");
}

QString deskSeasonPlain(std::optional<double> value, int digits)
{
    return value ? seasonPctPlain(value, digits) : QStringLiteral("-");
}

DeskHeatGeometry DeskHeatGeometry::forWidth(double width, int months, double maxCell)
{
    DeskHeatGeometry g;
    // Every cell is followed by a gap, the last one too: 720 units beside the names for 12 months
    // give steps of 60, each a cell and its gap. maxCell stops the growth, which leaves room at
    // the right of a wide body.
    g.cellWidth = months > 0 ? std::min(maxCell, (width - NameWidth) / months - Gap) : 0;
    g.cellWidth = std::max(g.cellWidth, 1.0); // a body narrower than the names keeps a sliver
    return g;
}

DeskSeasonBars::DeskSeasonBars(QQuickItem *parent) : SeasonMonthCanvas(parent) { }

// Divides the width into the same equal slots that paint() uses: at width 600 with 12 months a
// slot is 50, so x = 130 falls in slot 2. Positions past either end count as the first or last
// month, and 0 stands for no month at all.
int DeskSeasonBars::monthAt(double x, double) const
{
    if (m_months.isEmpty() || width() <= 0)
        return 0;
    const int slot = std::clamp(int(x / (width() / double(m_months.size()))), 0, int(m_months.size()) - 1);
    return int(m_months.at(slot).bsMonth());
}

QString DeskSeasonBars::tooltipAt(double x) const
{
    if (m_months.isEmpty() || width() <= 0)
        return {};
    // Must stay the same division as in monthAt(), or the tooltip and the chosen month would
    // differ near a slot's edge.
    const int slot = std::clamp(int(x / (width() / double(m_months.size()))), 0, int(m_months.size()) - 1);
    const SeasonalMonth &m = m_months.at(slot);
    return m.monthName() + QStringLiteral(": ") + deskSeasonSigned(m.headlinePct()) + QStringLiteral(", up ")
        + deskSeasonPlain(m.hitRatePct()) + QStringLiteral(" of ") + QString::number(m.years())
        + QStringLiteral(" years");
}

void DeskSeasonBars::paint(QPainter *painter)
{
    const int n = int(m_months.size());
    if (n == 0)
        return;
    QPainter &p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width();
    const double H = height();
    // The lowest 40 units belong to the month names and the "now" mark; the baseline halves the
    // rest, so gains and losses get equal room. At height 240 it lies at 100.
    const double mid = (H - 40) / 2;
    p.fillRect(QRectF(0, mid, W, 1), m_border);
    double scale = 0;
    for (const SeasonalMonth &m : m_months)
        scale = std::max(scale, std::abs(m.headlinePct().value_or(0)));
    // With every headline zero or missing, a scale of 1 avoids dividing zero by zero below.
    if (!(scale > 0))
        scale = 1;
    const double slot = W / n;
    const double barWidth = std::min(slot / 2, 34.0);
    const QFont valueFont = deskSeasonFont(m_family, 11, 600);
    const QFontMetricsF valueMetrics(valueFont);
    for (int i = 0; i < n; ++i) {
        const SeasonalMonth &m = m_months.at(i);
        const double x = i * slot + slot / 2;
        const std::optional<double> headline = m.headlinePct();
        const double v = headline.value_or(0);
        // Zero and missing headlines both count as up; only the label, a muted dash, tells a
        // missing one apart.
        const bool up = v >= 0;
        const QColor colour = up ? m_gain : m_loss;
        const bool weak = deskSeasonFaded(m);
        // Keeps 22 units beyond the longest bar for its label. With the baseline at 100, the month
        // that sets the scale is 78 high and one of half its size 39; the minimum of 2 keeps a
        // stub visible for zero, and in a chart too low for bars.
        const double h = std::max(2.0, std::abs(v) / scale * (mid - 22));
        const QRectF bar(x - barWidth / 2, up ? mid - h : mid, barWidth, h);
        p.setPen(weak ? QPen(deskSeasonAlpha(colour, 0.55), 1) : Qt::NoPen);
        p.setBrush(deskSeasonAlpha(colour, weak ? 0.2 : 0.85));
        p.drawRoundedRect(bar, 4, 4);

        const QString label = deskSeasonSigned(headline);
        const double lh = valueMetrics.height();
        // Label and dot stack outwards from the bar's free end, so on a loss they go below the
        // bar.
        const double labelTop = up ? bar.top() - 3 - lh : bar.bottom() + 3;
        p.setFont(valueFont);
        p.setPen(headline ? deskSeasonAlpha(colour, weak ? 0.7 : 1.0) : m_muted);
        p.drawText(QRectF(x - slot / 2, labelTop, slot, lh), Qt::AlignHCenter | Qt::AlignVCenter, label);
        if (m.significant()) {
            const double cy = up ? labelTop - 6 : labelTop + lh + 6;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(0xFF009E72));
            p.drawEllipse(QPointF(x, cy), 2.6, 2.6);
        }
        const bool today = int(m.bsMonth()) == m_today;
        const QFont monthFont = deskSeasonFont(m_family, 12, today ? 700 : 500);
        p.setFont(monthFont);
        p.setPen(today ? m_text : m_secondary);
        const double monthTop = H - 40 + 8;
        const double monthHeight = QFontMetricsF(monthFont).height();
        p.drawText(QRectF(x - slot / 2, monthTop, slot, monthHeight), Qt::AlignHCenter | Qt::AlignTop,
            seasonShortMonth(m.monthName()));
        if (today) {
            const QFont nowFont = deskSeasonFont(m_family, 10.5, 600);
            p.setFont(nowFont);
            p.setPen(m_brand);
            p.drawText(QRectF(x - slot / 2, monthTop + monthHeight + 1, slot, QFontMetricsF(nowFont).height()),
                Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("now"));
        }
    }
}

DeskSeasonHeatmap::DeskSeasonHeatmap(QQuickItem *parent) : SeasonCanvas(parent)
{
    // The connections run in the order they are made: the drawing is marked stale first, then the
    // image is replaced. Before completion, or without a grid, that is left to paint().
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        connect(this, changed, this, &DeskSeasonHeatmap::invalidate);
        connect(this, changed, this, [this] {
            if (isComponentComplete() && !empty())
                sizeDrawn();
        });
    }
    connect(this, &SeasonCanvas::lookChanged, this, &DeskSeasonHeatmap::invalidate);
    connect(this, &SeasonCanvas::lookChanged, this, &DeskSeasonHeatmap::layOutTexts);
    // The item takes no hover events itself; the marked cell changes through hover() and leave().
    setAcceptHoverEvents(false);
}

void DeskSeasonHeatmap::invalidate()
{
    // update() alone would only show the old image again; the flag makes the next paint() redraw
    // it.
    m_dirty = true;
    update();
}

void DeskSeasonHeatmap::prepareTexts()
{
    // Equal values share one layout (copies of a QStaticText are one text),
    // and a value the last grid showed keeps its own.
    QHash<QString, QStaticText> kept;
    // m_values mirrors m_cells index for index, because paintGrid() looks both up by the same row
    // and column.
    m_values.clear();
    m_values.reserve(m_cells.size());
    for (const QList<GridCell> &cells : std::as_const(m_cells)) {
        QList<QStaticText> texts;
        texts.reserve(cells.size());
        for (const GridCell &cell : cells) {
            const std::optional<double> avg = cell.avgPct();
            const QString value = avg ? seasonFixed(*avg, 1) : QStringLiteral("-");
            auto found = kept.find(value);
            if (found == kept.end()) {
                QStaticText text = m_valueTexts.value(value);
                // value() gives a default text for a key it lacks, so an empty one marks a value
                // the last grid did not show.
                if (text.text().isEmpty()) {
                    text.setText(value);
                    text.setTextFormat(Qt::PlainText);
                }
                found = kept.insert(value, text);
            }
            texts.append(*found);
        }
        m_values.append(texts);
    }
    // Replaces the old map rather than adding to it, so values that left the grid don't pile up
    // over many grids.
    m_valueTexts = std::move(kept);
    layOutTexts();
}

void DeskSeasonHeatmap::layOutTexts()
{
    // Drawn once by a painter like the frame's (pixel ratio, font), so that
    // the frame only places the glyphs; a text laid out already only moves.
    if (!isComponentComplete() || m_valueTexts.isEmpty())
        return;
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    // Without a window the ratio is taken as 1; itemChange() lays the texts out again once the
    // item enters a scene.
    probe.setDevicePixelRatio(window() ? window()->effectiveDevicePixelRatio() : 1.0);
    QPainter painter(&probe);
    painter.setFont(deskSeasonValueFont(m_family));
    // The copies in m_values share their data with these, so they are laid out along with them.
    for (const QStaticText &text : std::as_const(m_valueTexts))
        painter.drawStaticText(QPointF(), text);
}

void DeskSeasonHeatmap::setGrid(const QVariant &grid)
{
    // A variant that holds no grid gives a default-constructed one.
    setGridValue(grid.value<SeasonalityGrid>());
}

void DeskSeasonHeatmap::setGridValue(SeasonalityGrid grid)
{
    m_grid = std::move(grid);
    m_months = m_grid.months();
    m_rows = m_grid.rows();
    m_cells.clear();
    m_cells.reserve(m_rows.size());
    for (const GridRow &row : std::as_const(m_rows))
        m_cells.append(row.cells());
    m_scale = m_grid.maxAbsAvg();
    // The old indices belong to the old grid, and paint() checks them only for being negative, so
    // they could mark a place the new grid doesn't have.
    m_hoverRow = m_hoverCell = -1;
    // Comes before the signal and the repaint, as paintGrid() reads m_values with the new cells'
    // indices.
    prepareTexts();
    Q_EMIT gridChanged();
    invalidate();
    updateAccessibleName();
}

void DeskSeasonHeatmap::componentComplete()
{
    SeasonCanvas::componentComplete();
    updateAccessibleName();
    // Does the layout that setGridValue() had to skip if the grid was set before the item was
    // complete.
    layOutTexts();
}

void DeskSeasonHeatmap::itemChange(ItemChange change, const ItemChangeData &data)
{
    SeasonCanvas::itemChange(change, data);
    // Either change can bring another pixel ratio, on which the text layouts depend; the image
    // follows through the check in sizeDrawn().
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        layOutTexts();
}

void DeskSeasonHeatmap::updateAccessibleName()
{
    setDeskAccessible(*this, QAccessible::Table,
        QStringLiteral("Seasonality heatmap of %1 rows by %2 months").arg(m_rows.size()).arg(m_months.size()));
}

double DeskSeasonHeatmap::contentHeight() const
{
    // Counts a gap after each row, the last one included.
    return DeskHeatGeometry::HeaderHeight
        + double(m_rows.size()) * (DeskHeatGeometry::CellHeight + DeskHeatGeometry::RowGap);
}

QColor DeskSeasonHeatmap::cellFill(std::optional<double> avg, double scale, QColor gain, QColor loss, QColor faint)
{
    if (!avg)
        return faint;
    const double t = seasonHeatIntensity(avg, scale);
    // The alpha runs from 0.08 at intensity 0 through 0.4 at 0.5 to 0.72 at 1, so an average near
    // zero still shows as a cell. An average of exactly zero takes the gain colour.
    return deskSeasonAlpha(*avg < 0 ? loss : gain, 0.64 * t + 0.08);
}

std::optional<std::pair<int, int>> DeskSeasonHeatmap::placeAt(double x, double y) const
{
    if (empty())
        return std::nullopt;
    const DeskHeatGeometry g = DeskHeatGeometry::forWidth(width(), int(m_months.size()), m_maxCell);
    const double rowStep = DeskHeatGeometry::CellHeight + DeskHeatGeometry::RowGap;
    const double cellStep = g.cellWidth + DeskHeatGeometry::Gap;
    // Refused before the division because int() truncates towards zero: a point just above the
    // first row would otherwise count as row 0.
    if (y < DeskHeatGeometry::HeaderHeight || x < DeskHeatGeometry::NameWidth)
        return std::nullopt;
    const int r = int((y - DeskHeatGeometry::HeaderHeight) / rowStep);
    const int c = int((x - DeskHeatGeometry::NameWidth) / cellStep);
    // The column is checked against this row's own cells, not the number of months, so a shorter
    // row has no hits past its end.
    if (r < 0 || r >= m_rows.size() || c < 0 || c >= m_cells.at(r).size())
        return std::nullopt;
    // What remains past the cell's own size lies in the gap after it. If a step were 40 with 36 of
    // it cell, an offset of 78 would be row 1, 38 in, and so in the gap.
    if (y - DeskHeatGeometry::HeaderHeight - r * rowStep > DeskHeatGeometry::CellHeight
        || x - DeskHeatGeometry::NameWidth - c * cellStep > g.cellWidth)
        return std::nullopt; // in a gap
    return std::pair {r, c};
}

QVariantMap DeskSeasonHeatmap::cellAt(double x, double y) const
{
    const auto place = placeAt(x, y);
    if (!place)
        return {};
    const GridRow &row = m_rows.at(place->first);
    const GridCell &cell = m_cells.at(place->first).at(place->second);
    return {{QStringLiteral("row"), QVariant::fromValue(row)}, {QStringLiteral("cell"), QVariant::fromValue(cell)},
        {QStringLiteral("rowIndex"), place->first}, {QStringLiteral("cellIndex"), place->second},
        {QStringLiteral("tooltip"),
            cell.monthName() + QStringLiteral(": ") + deskSeasonSigned(cell.avgPct()) + QStringLiteral(", hit rate ")
                + deskSeasonPlain(cell.hitRatePct())}};
}

void DeskSeasonHeatmap::hover(double x, double y)
{
    const auto place = placeAt(x, y);
    const int r = place ? place->first : -1;
    const int c = place ? place->second : -1;
    // Movement within one cell asks for no repaint.
    if (r == m_hoverRow && c == m_hoverCell)
        return;
    m_hoverRow = r;
    m_hoverCell = c;
    // m_dirty stays as it is, so the repaint reuses the finished image and only the wash moves.
    update();
}

void DeskSeasonHeatmap::leave()
{
    // The point lies off the grid, so placeAt() finds nothing and the mark is cleared.
    hover(-1, -1);
}

void DeskSeasonHeatmap::sizeDrawn()
{
    // Made as the size is known rather than in a frame: the first writes to
    // a new image's memory are most of what its first fill costs.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so that a fraction of a pixel at the right and bottom edges still has room: 333.5
    // units at ratio 1.25 are 416.875 pixels and take 417.
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (pixels.isEmpty() || (m_drawn.size() == pixels && qFuzzyCompare(m_drawn.devicePixelRatio(), ratio)))
        return;
    m_drawn = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_drawn.setDevicePixelRatio(ratio);
    m_drawn.fill(Qt::transparent);
    // m_blank tells paint() that no clearing is needed, and m_dirty that the new image has nothing
    // drawn on it yet.
    m_blank = true;
    m_dirty = true;
}

void DeskSeasonHeatmap::paint(QPainter *painter)
{
    if (empty() || width() <= 0 || height() <= 0)
        return;
    // Checked on each paint as well, since the pixel ratio can change without a resize and a size
    // may have been set before there was a grid.
    sizeDrawn();
    if (m_dirty) {
        m_dirty = false;
        // A new image is clear already; clearing it twice is a frame's worth of writes.
        if (!m_blank)
            m_drawn.fill(Qt::transparent);
        m_blank = false;
        stampCells();
        // Opened only after stampCells(), which writes to the image's memory directly and not
        // through a painter.
        QPainter grid(&m_drawn);
        paintGrid(grid);
    }
    QPainter &p = *painter;
    p.drawImage(QPointF(0, 0), m_drawn);
    if (m_hoverRow < 0 || m_hoverCell < 0)
        return;
    const DeskHeatGeometry g = DeskHeatGeometry::forWidth(width(), int(m_months.size()), m_maxCell);
    // Repeats the box computed in stampCells() and paintGrid(); a change to one must be made in
    // all three.
    const QRectF box(DeskHeatGeometry::NameWidth + m_hoverCell * (g.cellWidth + DeskHeatGeometry::Gap),
        DeskHeatGeometry::HeaderHeight + m_hoverRow * (DeskHeatGeometry::CellHeight + DeskHeatGeometry::RowGap),
        g.cellWidth, DeskHeatGeometry::CellHeight);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(deskSeasonAlpha(m_text, 0.12));
    p.drawRoundedRect(box, 6, 6);
}

void DeskSeasonHeatmap::stampCells()
{
    // The cells' fills first, on the clear image: nothing else meets them
    // there, and the frame, texts and dots then go over them as before.
    const DeskHeatGeometry g = DeskHeatGeometry::forWidth(width(), int(m_months.size()), m_maxCell);
    const double cellStep = g.cellWidth + DeskHeatGeometry::Gap;
    // The cells share one size, so their masks differ only by the place within a pixel; where both
    // steps are whole device pixels, one mask serves the entire grid.
    DeskCellStamps stamps(m_drawn);
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        const double top
            = DeskHeatGeometry::HeaderHeight + double(r) * (DeskHeatGeometry::CellHeight + DeskHeatGeometry::RowGap);
        const QList<GridCell> &cells = m_cells.at(r);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QRectF box(
                DeskHeatGeometry::NameWidth + double(c) * cellStep, top, g.cellWidth, DeskHeatGeometry::CellHeight);
            // Today's frame and the hover wash use the same radius of 6 and would not follow the
            // corners with another.
            stamps.add(box, 6, cellFill(cells.at(c).avgPct(), m_scale, m_gain, m_loss, m_faint));
        }
    }
    stamps.fill();
}

void DeskSeasonHeatmap::paintGrid(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const DeskHeatGeometry g = DeskHeatGeometry::forWidth(width(), int(m_months.size()), m_maxCell);
    const double cellStep = g.cellWidth + DeskHeatGeometry::Gap;
    const QFont header = deskSeasonFont(m_family, 12, 500);
    const QFont headerBold = deskSeasonFont(m_family, 12, 700);
    for (qsizetype i = 0; i < m_months.size(); ++i) {
        // A m_today of 0 or less highlights no month.
        const bool today = m_today > 0 && m_months.at(i).bsMonth() == m_today;
        p.setFont(today ? headerBold : header);
        p.setPen(today ? m_text : m_muted);
        // Full names appear from a cell width of 58; either form is still elided if it doesn't
        // fit.
        const QString name
            = g.cellWidth >= 58 ? m_months.at(i).monthName() : seasonShortMonth(m_months.at(i).monthName());
        const QRectF box(
            DeskHeatGeometry::NameWidth + double(i) * cellStep, 0, g.cellWidth, DeskHeatGeometry::HeaderHeight - 4);
        p.drawText(box, Qt::AlignCenter, QFontMetricsF(p.font()).elidedText(name, Qt::ElideRight, box.width()));
    }
    const QFont indexName = deskSeasonFont(m_family, 13, 600);
    const QFont sectorName = deskSeasonFont(m_family, 13, 500);
    const QFont value = deskSeasonValueFont(m_family);
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        const double top
            = DeskHeatGeometry::HeaderHeight + double(r) * (DeskHeatGeometry::CellHeight + DeskHeatGeometry::RowGap);
        const GridRow &row = m_rows.at(r);
        const bool index = row.isIndex();
        p.setFont(index ? indexName : sectorName);
        p.setPen(index ? m_text : m_secondary);
        const QString name = index ? row.name() : deskSectorName(row.name());
        p.drawText(QRectF(0, top, DeskHeatGeometry::NameWidth - 8, DeskHeatGeometry::CellHeight),
            Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetricsF(p.font()).elidedText(name, Qt::ElideRight, DeskHeatGeometry::NameWidth - 8));
        const QList<GridCell> &cells = m_cells.at(r);
        // Set again for each row because the row's name changed the font, and the labels must be
        // drawn in the one they were laid out for.
        p.setFont(value);
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const GridCell &cell = cells.at(c);
            const std::optional<double> avg = cell.avgPct();
            // The same measure that cellFill() uses, so the text colour follows the strength of
            // the fill.
            const double t = seasonHeatIntensity(avg, m_scale);
            const QRectF box(
                DeskHeatGeometry::NameWidth + double(c) * cellStep, top, g.cellWidth, DeskHeatGeometry::CellHeight);
            const bool today = m_today > 0 && cell.bsMonth() == m_today;
            p.setPen(Qt::NoPen);
            // Drawn before the label and the dot so that neither is covered by the frame.
            if (today) {
                p.setBrush(deskSeasonAlpha(m_text, 0.7));
                deskSeasonFillCell(p, box, 6, 1.2);
            }
            // At 0.45 the fill's alpha factor is 0.64 × 0.45 + 0.08 = 0.368; stronger fills take
            // white text and a white dot.
            const bool white = t > 0.45;
            p.setPen(white ? QColor(Qt::white) : m_secondary);
            const QStaticText &label = m_values.at(r).at(c);
            const QSizeF size = label.size();
            // drawStaticText() takes the top left corner, hence the centre less half the text's
            // size.
            p.drawStaticText(QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2), label);
            if (cell.significant()) {
                p.setPen(Qt::NoPen);
                p.setBrush(white ? QColor(Qt::white) : m_text);
                // A dot 4 across, 4 in from the cell's right edge and 3 below its top.
                p.drawEllipse(QRectF(box.right() - 4 - 4, box.top() + 3, 4, 4));
            }
        }
    }
}

} // namespace tessaron

#include "moc_deskseasoncharts.cpp"
