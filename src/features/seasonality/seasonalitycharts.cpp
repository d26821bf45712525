/*
 * Paints a year wheel, month bars, a drift line and a heatmap with QPainter inside Qt Quick items,
 * and answers which month or cell lies under a point. The setters store their data and emit a
 * change signal; a connection made in the base or chart constructor turns that signal into
 * update(), and the next paint() draws from the stored members. Wheel and bars measure a month by
 * its headline move against the largest absolute move in the list, so lengths compare within one
 * chart, not between two. Drawing and hit testing rest on the same constants, slot arithmetic or
 * layout(), so a change to one side of a pair has to be made on the other.
 */
#include "features/seasonality/seasonalitycharts.h"

#include "features/seasonality/seasonalitykit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaron {

namespace {

// Both shares are of half the wheel's side: the hub's radius and the distance of the month labels
// from the centre. With a side of 200 they give 34 and 80.
constexpr double kInnerShare = 0.34;
constexpr double kLabelShare = 0.8;
constexpr double kSlotDegrees = 30;
// Less than kSlotDegrees, so 3.6 degrees stay open after each wedge.
constexpr double kSweepDegrees = 26.4;

// Replaces the colour's own alpha rather than multiplying it. The clamp keeps a computed alpha
// within what setAlphaF accepts.
QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

bool monthIsFaint(const SeasonalMonth &month)
{
    return isFaint(parseSeasonalReliability(month.reliabilityRaw()));
}

} // namespace

// A month without a headline counts as 0 here, so it still takes its slot and is drawn at the
// smallest size. Code that must tell missing from zero has to read headlinePct() itself, as the
// wheel's hub does.
double seasonChartValue(const SeasonalMonth &month)
{
    return month.headlinePct().value_or(0);
}

// The result is above zero for an empty list and for all-zero months too, because callers divide
// by it. Moves of +2, -5 and 3 give 5.
double seasonChartScale(const QList<SeasonalMonth> &months)
{
    double m = 0;
    for (const SeasonalMonth &month : months)
        m = std::max(m, std::abs(seasonChartValue(month)));
    return m > 0 ? m : 1;
}

double seasonWedgeRadius(double value, double scale, double side, double fontFactor)
{
    const double half = side / 2;
    const double e = kInnerShare * half;
    const double o = kLabelShare * half;
    const double f = std::clamp(std::abs(value) / scale, 0.12, 1.0);
    return e + f * (o - 9 * fontFactor - e);
}

// Tests the ring between hub and outer edge, not the drawn wedge: a point beyond a short wedge, on
// a label or in the gap after a wedge still answers that slot's month. The hub, the corners
// outside the circle and slots past the end of the list answer nothing.
std::optional<int> seasonWheelMonthAt(const QList<SeasonalMonth> &months, QPointF p, double side)
{
    const double dx = p.x() - side / 2;
    const double dy = p.y() - side / 2;
    const double d = std::hypot(dx, dy);
    if (d > side / 2 || d < kInnerShare * side / 2)
        return std::nullopt;
    // Turns atan2's angle, clockwise on screen because y grows downwards, into degrees from twelve
    // o'clock. A point straight right of the centre gives 0 + 90 = 90, which is slot 3. The upper
    // left quarter comes out negative and is wrapped.
    double a = std::atan2(dy, dx) * 180 / std::numbers::pi + 90;
    if (a < 0)
        a += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which would be slot 12; the clamp
    // holds it at 11.
    const int slot = std::clamp(int(std::floor(a / kSlotDegrees)), 0, 11);
    if (slot >= months.size())
        return std::nullopt;
    return int(months[slot].bsMonth());
}

// The index must be valid, which also rules out an empty list and the division by zero it would
// bring. The bottom 15 units are kept for month names, and the zero line halves the rest. With 12
// months in 240 by 115, a slot is 20 wide, the bar 11.2, the zero line is at 50 and the largest
// move is 42 long. Gains grow up from the line, losses down, and a zero month still gets a sliver
// 1.5 high.
QRectF seasonBarRect(const QList<SeasonalMonth> &months, int i, double width, double height)
{
    const double m = seasonChartScale(months);
    const double n = double(months.size());
    const double b = width / n;
    const double c = std::min(0.56 * b, 22.0);
    const double y0 = (height - 15) / 2;
    const double v = seasonChartValue(months[i]);
    // The 8 left free at either end holds the significance dot that paint() puts 5 beyond the bar:
    // at full length its centre is 3 from the edge, with a radius of 2.
    const double t = std::abs(v) / m * (y0 - 8);
    const double centre = i * b + b / 2;
    const double top = v >= 0 ? y0 - t : y0;
    return {centre - c / 2, top, c, std::max(t, 1.5)};
}

// Points off either side go to the nearest slot, and x equal to the width, which divides to count,
// goes to the last one. An empty chart also gives 0, so the caller must check for an empty list
// before indexing.
int seasonBarSlotAt(int count, double x, double width)
{
    if (count <= 0 || width <= 0)
        return 0;
    return std::clamp(int(std::floor(x / (width / count))), 0, count - 1);
}

// Goes through points because QFont's pixel size is a whole number, while the charts ask for sizes
// such as 8.5. At 96 dpi, 12 pixels become 9 points. The dpi has to be that of the device painted
// on, or the text comes out at another size. Both bounds keep the point size above zero.
void seasonSetFontPixels(QFont &font, double pixels, int logicalDpi)
{
    font.setPointSizeF(std::max(1.0, pixels) * 72.0 / std::max(1, logicalDpi));
}

// Subclasses name lookChanged as the NOTIFY signal of their look properties, so a changed colour
// or font repaints without a setter of its own.
SeasonCanvas::SeasonCanvas(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &SeasonCanvas::lookChanged, this, [this] { update(); });
}

// Leaves its font and pen set on the painter. Size, weight and spacing are set anew on every call,
// so one text's spacing does not reach the next, but a caller drawing shapes afterwards must set
// its own pen.
void SeasonCanvas::centredText(QPainter &p, const QString &text, QPointF centre, double size, bool bold,
    const QColor &colour, double spacing) const
{
    QFont font = p.font();
    seasonSetFontPixels(font, size, p.device()->logicalDpiY());
    font.setWeight(bold ? QFont::Bold : QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    p.setFont(font);
    p.setPen(colour);
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(text);
    // drawText takes the baseline, not the middle. With an ascent of 10 and a descent of 2 the
    // baseline goes 4 below the centre, so the text reaches 6 above and 6 below it.
    p.drawText(QPointF(centre.x() - w / 2, centre.y() + (metrics.ascent() - metrics.descent()) / 2), text);
}

SeasonMonthCanvas::SeasonMonthCanvas(QQuickItem *parent) : SeasonCanvas(parent)
{
    connect(this, &SeasonMonthCanvas::monthsChanged, this, [this] { update(); });
}

// An entry that cannot be converted to a SeasonalMonth becomes a default-constructed one, not a
// skipped one, so the later months keep their slots.
void SeasonMonthCanvas::setMonths(const QVariantList &months)
{
    QList<SeasonalMonth> list;
    for (const QVariant &month : months)
        list.append(month.value<SeasonalMonth>());
    setMonthList(std::move(list));
}

// Emits without comparing, so setting an equal list repaints as well.
void SeasonMonthCanvas::setMonthList(QList<SeasonalMonth> months)
{
    m_months = std::move(months);
    Q_EMIT monthsChanged();
}

// The wheel fills the square at the item's top left, sized by the shorter side, and monthAt()
// measures in that same square; centring the drawing alone would shift the hits. Order matters:
// wedges run from the centre, and the hub drawn after them covers their tips.
void SeasonYearWheel::paint(QPainter *painter)
{
    QPainter &p = *painter;
    const double side = std::min(width(), height());
    if (side <= 0)
        return;
    const double s = m_fontFactor;
    const double m = seasonChartScale(m_months);
    const QPointF c(side / 2, side / 2);
    const double half = side / 2;
    const double e = kInnerShare * half;
    const double o = kLabelShare * half;
    p.setRenderHint(QPainter::Antialiasing);
    const int slotCount = int(std::min<qsizetype>(m_months.size(), 12));
    for (int i = 0; i < slotCount; ++i) {
        const SeasonalMonth &month = m_months[i];
        const double v = seasonChartValue(month);
        const double r = seasonWedgeRadius(v, m, side, s);
        // Slot 0 starts at twelve o'clock, -90 degrees, and slot 3 at 0, three o'clock, in step
        // with the slots of seasonWheelMonthAt.
        const double start = i * kSlotDegrees - 90;
        QPainterPath wedge(c);
        // Qt's angles run anticlockwise from three o'clock; ours clockwise.
        wedge.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -start, -kSweepDegrees);
        wedge.closeSubpath();
        const bool faint = monthIsFaint(month);
        const QColor sign = signColour(v);
        p.fillPath(wedge, withAlpha(sign, faint ? 0.2 : 0.78));
        // Months of weak reliability get a pale fill with diagonal hatching. The 45-degree lines
        // start from -side so that they cover the whole square, and the clip trims them to the
        // wedge. Without the restore, that clip would cut off the following wedges and labels.
        if (faint) {
            p.save();
            p.setClipPath(wedge);
            p.setPen(QPen(withAlpha(sign, 0.25), 1));
            for (double x = -side; x < side; x += 5)
                p.drawLine(QPointF(x, 0), QPointF(x + side, side));
            p.restore();
        }
        const bool isToday = month.bsMonth() == m_today;
        // 0 stands for no selection, matching monthAt(), which returns 0 when nothing is hit.
        // Today's outline wins when a month is both today and selected.
        const bool isSelected = m_selected > 0 && month.bsMonth() == m_selected;
        if (isToday)
            p.strokePath(wedge, QPen(m_primary, 2));
        else if (isSelected)
            p.strokePath(wedge, QPen(m_selection, 1.6));
        // The label sits at the middle of the drawn sweep, not of the 30-degree slot: for slot 0
        // at -76.8 degrees, a little right of the top.
        const double mid = (start + kSweepDegrees / 2) * std::numbers::pi / 180;
        centredText(p, seasonShortMonth(month.monthName()),
            QPointF(c.x() + o * std::cos(mid), c.y() + o * std::sin(mid)), 9 * s, isToday || isSelected,
            isToday || isSelected ? m_primary : m_secondary);
    }
    p.setPen(QPen(m_border, 1));
    p.setBrush(m_card);
    p.drawEllipse(c, e, e);
    p.setBrush(Qt::NoBrush);
    centredText(p, QStringLiteral("NOW"), QPointF(c.x(), c.y() - 12 * s), 8 * s, true, m_tertiary, 1);
    std::optional<SeasonalMonth> today;
    for (const SeasonalMonth &month : m_months) {
        if (month.bsMonth() == m_today) {
            today = month;
            break;
        }
    }
    // Without a month equal to m_today the hub shows the first in the list. With an empty list it
    // keeps just the NOW caption.
    if (!today && !m_months.isEmpty())
        today = m_months.front();
    if (!today)
        return;
    centredText(p, today->monthName(), c, 11 * s, true, m_primary);
    // The optional is passed on as it is, so a missing headline is not shown as a zero move here.
    // A tone other than gain or loss takes the neutral colour.
    const std::optional<double> headline = today->headlinePct();
    const QString tone = seasonPctTone(headline);
    const QColor colour = tone == QLatin1String("gain") ? m_gain : tone == QLatin1String("loss") ? m_loss : m_tertiary;
    centredText(p, seasonPctSigned(headline), QPointF(c.x(), c.y() + 13 * s), 10 * s, true, colour);
}

int SeasonYearWheel::monthAt(double x, double y) const
{
    return seasonWheelMonthAt(m_months, QPointF(x, y), std::min(width(), height())).value_or(0);
}

// Needs more than 15 units of height, the strip seasonBarRect reserves for names. The zero line
// and slot width are worked out again here and must follow that function's arithmetic, or dots and
// labels drift away from the bars.
void SeasonMonthBars::paint(QPainter *painter)
{
    QPainter &p = *painter;
    const double w = width(), h = height();
    if (m_months.isEmpty() || w <= 0 || h <= 15)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const double y0 = (h - 15) / 2;
    p.setPen(QPen(m_border, 1));
    p.drawLine(QPointF(0, y0), QPointF(w, y0));
    const double b = w / double(m_months.size());
    for (int i = 0; i < m_months.size(); ++i) {
        const SeasonalMonth &month = m_months[i];
        const double v = seasonChartValue(month);
        const QRectF bar = seasonBarRect(m_months, i, w, h);
        const bool faint = monthIsFaint(month);
        const QColor sign = signColour(v);
        p.setPen(faint ? QPen(withAlpha(sign, 0.5), 1) : Qt::NoPen);
        p.setBrush(withAlpha(sign, faint ? 0.22 : 0.85));
        p.drawRoundedRect(bar, 3, 3);
        const double centre = i * b + b / 2;
        if (month.significant()) {
            const double t = bar.height() == 1.5 && std::abs(v) == 0 ? 0 : bar.height();
            // The dot goes beyond the bar's far end: above a gain, below a loss.
            const double y = v >= 0 ? bar.top() - 5 : y0 + t + 5;
            p.setPen(Qt::NoPen);
            p.setBrush(m_selection);
            p.drawEllipse(QPointF(centre, y), 2, 2);
        }
        const bool isToday = month.bsMonth() == m_today;
        const bool isSelected = m_selected > 0 && month.bsMonth() == m_selected;
        if (isToday || isSelected) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(isToday ? m_primary : m_selection, 1.2));
            // The frame spans the full plot height, so a month with a very short bar can still be
            // seen as marked.
            p.drawRoundedRect(QRectF(bar.left() - 2, 0, bar.width() + 4, h - 15), 4, 4);
        }
        QFont font = p.font();
        seasonSetFontPixels(font, 8.5, p.device()->logicalDpiY());
        font.setWeight(isToday ? QFont::Bold : QFont::Medium);
        p.setFont(font);
        p.setPen(isToday ? m_primary : m_tertiary);
        const QString label = seasonShortMonth(month.monthName());
        const QFontMetricsF metrics(font);
        // h - 12 is the top of the name; adding the ascent gives the baseline drawText expects.
        p.drawText(QPointF(centre - metrics.horizontalAdvance(label) / 2, h - 12 + metrics.ascent()), label);
    }
}

// The height is ignored, so a click anywhere in a month's column picks it, its label included. 0
// means there are no months.
int SeasonMonthBars::monthAt(double x, double) const
{
    if (m_months.isEmpty())
        return 0;
    return int(m_months[seasonBarSlotAt(int(m_months.size()), x, width())].bsMonth());
}

SeasonDriftChart::SeasonDriftChart(QQuickItem *parent) : SeasonCanvas(parent)
{
    connect(this, &SeasonDriftChart::driftChanged, this, [this] { update(); });
}

void SeasonDriftChart::setDrift(const QVariant &drift)
{
    m_drift = drift.value<MonthDrift>();
    Q_EMIT driftChanged();
}

// Draws nothing for fewer than two observed eras, since one point makes no line. The bottom 26
// units hold the two caption rows, and the zero line halves what is above them.
void SeasonDriftChart::paint(QPainter *painter)
{
    QPainter &p = *painter;
    const QList<DriftEra> eras = m_drift.observedEras();
    const double w = width(), h = height();
    const qsizetype k = eras.size();
    if (k < 2 || w <= 0 || h <= 26)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    double m = 0;
    for (const DriftEra &era : eras)
        m = std::max(m, std::abs(era.avgPct().value_or(0)));
    // Averages that are all zero or missing would otherwise divide by zero; with 1 the line lies
    // flat on the zero line.
    if (!(m > 0))
        m = 1;
    const double y0 = (h - 26) / 2;
    p.setPen(QPen(m_border, 1));
    p.drawLine(QPointF(0, y0), QPointF(w, y0));
    QList<QPointF> points;
    for (qsizetype i = 0; i < k; ++i) {
        const double avg = eras[i].avgPct().value_or(0);
        // Points stand in the middle of equal columns: three eras in a width of 300 give x = 50,
        // 150 and 250. With a height of 126 the zero line is at 50 and the largest average, if
        // positive, lands at 10.
        points.append(QPointF(double(i) * w / double(k) + w / (2.0 * double(k)), y0 - avg / m * (y0 - 10)));
    }
    // The line's colour compares the last era with the first and ignores those between; equal
    // averages count as rising.
    const bool rising = eras.back().avgPct().value_or(0) >= eras.front().avgPct().value_or(0);
    p.setPen(QPen(withAlpha(rising ? m_gain : m_loss, 0.75), 2));
    p.drawPolyline(points.constData(), int(points.size()));
    SeasonKit kit;
    for (qsizetype i = 0; i < k; ++i) {
        const double avg = eras[i].avgPct().value_or(0);
        const QColor sign = signColour(avg);
        p.setPen(Qt::NoPen);
        // A disc in the card colour, half a unit larger, goes under the dot and sets it off from
        // the line drawn before.
        p.setBrush(m_card);
        p.drawEllipse(points[i], 5, 5);
        p.setBrush(sign);
        p.drawEllipse(points[i], 4.5, 4.5);
        centredText(p, (avg > 0 ? QStringLiteral("+") : QString()) + seasonFixed(avg, 1) + QLatin1Char('%'),
            QPointF(points[i].x(), points[i].y() - 12), 9.5, true, sign);
        centredText(p, kit.eraLabel(eras[i].label()), QPointF(points[i].x(), h - 18), 8.5, false, m_tertiary);
        centredText(p, kit.eraLine(eras[i].years(), MapView::variantOf(eras[i].hitRatePct())),
            QPointF(points[i].x(), h - 7), 8, false, m_tertiary);
    }
}

SeasonHeatmap::SeasonHeatmap(QQuickItem *parent) : SeasonCanvas(parent)
{
    connect(this, &SeasonHeatmap::gridChanged, this, [this] { update(); });
}

void SeasonHeatmap::setGrid(const QVariant &grid)
{
    setGridValue(grid.value<SeasonalityGrid>());
}

// Takes the months, rows and cells out of the grid once, so painting and hit tests do not ask for
// them again. m_cells runs parallel to m_rows, and both are indexed by the same row number. The
// signal comes last, so its receivers find the new grid complete.
void SeasonHeatmap::setGridValue(SeasonalityGrid grid)
{
    m_grid = std::move(grid);
    m_months = m_grid.months();
    m_rows = m_grid.rows();
    m_cells.clear();
    for (const GridRow &row : m_rows)
        m_cells.append(row.cells());
    m_scale = m_grid.maxAbsAvg();
    Q_EMIT gridChanged();
}

// The one source of the heatmap's measures, with m_unit scaling them all alike. The content size,
// cellAt() and paint() take their numbers from here.
SeasonHeatLayout SeasonHeatmap::layout() const
{
    SeasonHeatLayout l;
    l.nameWidth *= m_unit;
    l.cellWidth *= m_unit;
    l.cellHeight *= m_unit;
    l.gap *= m_unit;
    l.headerHeight *= m_unit;
    l.rowGap *= m_unit;
    return l;
}

// Rows may hold more cells than there are months, so the widest of them decides. The gap after the
// last column is included, just as contentHeight() includes the one after the last row.
double SeasonHeatmap::contentWidth() const
{
    if (empty())
        return 0;
    const SeasonHeatLayout l = layout();
    qsizetype columns = m_months.size();
    for (const auto &cells : m_cells)
        columns = std::max(columns, cells.size());
    return l.nameWidth + double(columns) * (l.cellWidth + l.gap);
}

double SeasonHeatmap::contentHeight() const
{
    if (empty())
        return 0;
    const SeasonHeatLayout l = layout();
    return l.headerHeight + double(m_rows.size()) * (l.cellHeight + l.rowGap);
}

QVariantMap SeasonHeatmap::cellAt(double x, double y) const
{
    if (empty())
        return {};
    const SeasonHeatLayout l = layout();
    // Needed before the divisions: int() cuts towards zero, so a point slightly left of the first
    // column, at -0.5 of a step, would otherwise land in column 0.
    if (x < l.nameWidth || y < l.headerHeight)
        return {};
    const int row = int((y - l.headerHeight) / (l.cellHeight + l.rowGap));
    const int column = int((x - l.nameWidth) / (l.cellWidth + l.gap));
    // The column is checked against this row's own cells, as rows can differ in length.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_cells[row].size())
        return {};
    // The gaps between cells answer nothing.
    if (x - l.nameWidth - column * (l.cellWidth + l.gap) > l.cellWidth
        || y - l.headerHeight - row * (l.cellHeight + l.rowGap) > l.cellHeight)
        return {};
    return {{QStringLiteral("row"), QVariant::fromValue(m_rows[row])},
        {QStringLiteral("cell"), QVariant::fromValue(m_cells[row][column])}};
}

// Strength shows as opacity: an intensity of 0.5 gives an alpha of 0.41, and zero still gives 0.1,
// so a flat month differs from a missing one, which gets the plain card colour. Zero takes the
// gain colour.
QColor SeasonHeatmap::cellColour(std::optional<double> value, double scale, QColor gain, QColor loss, QColor card)
{
    if (!value)
        return card;
    const double t = seasonHeatIntensity(value, scale);
    return withAlpha(*value >= 0 ? gain : loss, 0.62 * t + 0.1);
}

void SeasonHeatmap::paint(QPainter *painter)
{
    if (empty())
        return;
    QPainter &p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const SeasonHeatLayout l = layout();
    QFont font = p.font();
    // setPixelSize takes a whole number above zero, hence the rounding and the lower bound of 1.
    font.setPixelSize(std::max(1, int(std::lround(10 * m_fontFactor))));
    const QFontMetricsF metrics(font);
    for (qsizetype i = 0; i < m_months.size(); ++i) {
        // A highlight of 0 means none, so it must not match a month even if that month's number
        // were 0.
        const bool lit = m_months[i].bsMonth() == m_highlight && m_highlight > 0;
        font.setWeight(lit ? QFont::Bold : QFont::Normal);
        p.setFont(font);
        p.setPen(lit ? m_primary : m_tertiary);
        p.drawText(QRectF(l.nameWidth + double(i) * (l.cellWidth + l.gap), 0, l.cellWidth, l.headerHeight),
            Qt::AlignCenter, seasonShortMonth(m_months[i].monthName()));
    }
    const double radius = 4 * m_unit;
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        const double top = l.headerHeight + double(r) * (l.cellHeight + l.rowGap);
        const bool index = m_rows[r].isIndex();
        font.setWeight(index ? QFont::Bold : QFont::Normal);
        p.setFont(font);
        p.setPen(index ? m_primary : m_secondary);
        const QString name = metrics.elidedText(m_rows[r].name(), Qt::ElideRight, l.nameWidth - 4);
        p.drawText(QRectF(0, top, l.nameWidth - 4, l.cellHeight), Qt::AlignVCenter | Qt::AlignLeft, name);
        const QList<GridCell> &cells = m_cells[r];
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const GridCell &cell = cells[c];
            const std::optional<double> v = cell.avgPct();
            const QRectF box(l.nameWidth + double(c) * (l.cellWidth + l.gap), top, l.cellWidth, l.cellHeight);
            // Matches the cell's own month, not its column number, so the frame follows the month
            // in rows whose cells are placed differently.
            const bool lit = m_highlight > 0 && cell.bsMonth() == m_highlight;
            p.setBrush(cellColour(v, m_scale, m_gain, m_loss, m_card));
            p.setPen(lit ? QPen(m_primary, 1.2) : Qt::NoPen);
            p.drawRoundedRect(box, radius, radius);
            font.setWeight(QFont::DemiBold);
            p.setFont(font);
            // The text colour follows the same value and scale as the fill, so it stays in step
            // with how strong the cell is.
            p.setPen(seasonHeatTextWhite(v, m_scale) ? QColor(Qt::white) : m_secondary);
            p.drawText(box, Qt::AlignCenter, v ? seasonFixed(*v, 1) : QStringLiteral("--"));
            if (cell.significant()) {
                const double d = 3.5 * m_unit;
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                // The dot marks a significant cell. It is placed from the top right corner, 3
                // units in and 2 down, clear of the centred value.
                p.drawEllipse(QRectF(box.right() - 3 * m_unit - d, box.top() + 2 * m_unit, d, d));
            }
        }
    }
}

} // namespace tessaron

#include "moc_seasonalitycharts.cpp"
