/*
 * Places one stock's swing analysis on the bars of its candles and paints it behind and above
 * them. A changed property leads to rebuild(), which makes a new drawing; its constructor indexes
 * the candles by day, writes the notes and then ties the analysis dates to bars in place().
 * Painting is const and only maps those bars and prices to pixels through Frame, so a frame looks
 * up no dates. pinnedPrices() reads the same placed data to tell the chart which prices its scale
 * should keep.
 */
#include "features/swing/swingchartoverlay.h"

#include "core/theme/appcolors.h"
#include "core/theme/apptextstyle.h"
#include "features/chart/candlechartlayout.h"
#include "features/chart/chartpaintthread.h"
#include "features/swing/swinglanguage.h"
#include "features/swing/swingpainters.h"
#include "features/swing/swingzigzag.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// How near the last visible close a price must lie to stretch the scale.
constexpr double PinReach = 0.15;
// How many of the newest breaks are drawn.
constexpr int DrawnMoves = 6;

// Replaces the colour's alpha instead of scaling it, so a colour that is already translucent loses
// its own alpha.
QColor faded(QColor colour, double a)
{
    colour.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return colour;
}

// A failed break takes the brand colour whichever way it went; the direction counts only for the
// others.
QColor moveColour(const SwingEvent &move, const QColor &brand, const SwingChartColors &colors)
{
    return move.failed ? brand : move.isBullish ? colors.rise : colors.fall;
}

// Bar and price positions of one frame.
struct Frame {
    // Held by reference, so a Frame must not outlive the geometry it was made from. With
    // firstIndex 100 and slots 8 px wide, bar 102 has its centre at x 20 and its slot runs from 16
    // to 24.
    const CandleChartGeometry &g;

    double x(int index) const { return (index - g.firstIndex) * g.slotWidth + g.slotWidth / 2; }
    double left(int index) const { return x(index) - g.slotWidth / 2; }
    double right(int index) const { return x(index) + g.slotWidth / 2; }
    // Pixels grow downwards while prices grow upwards, hence the 1 - share. For prices 100 to 200
    // between y 10 and 210, a price of 150 lands on 110. A price outside the scale is not clamped
    // and lands outside the band, so callers do their own cutting. A flat scale gives the middle,
    // since its span cannot divide.
    double y(double price) const
    {
        const double span = g.maxPrice - g.minPrice;
        if (span == 0)
            return (g.priceBottom + g.priceTop) / 2;
        return g.priceTop + (g.priceBottom - g.priceTop) * (1 - (price - g.minPrice) / span);
    }
};

// Dashed pens draw dashes 5 px long with 4 px gaps from the start of each
// line, the last cut at its end.
void pen(QPainter &painter, const QColor &colour, double width, Qt::PenCapStyle cap = Qt::FlatCap, bool dashed = false)
{
    QPen p(colour, width);
    p.setCapStyle(cap);
    p.setJoinStyle(Qt::RoundJoin);
    if (dashed)
        p.setDashPattern({5 / width, 4 / width});
    painter.setPen(p);
    // Clears the brush as well: the rounded rects drawn after a call to pen(), in pill() and round
    // the break's candle, must come out as outlines and not as filled boxes.
    painter.setBrush(Qt::NoBrush);
}

// A level across the chart: horizontal or vertical, solid or in dashes of 5
// with gaps of 4 from its start, the last cut at its end. Drawn as pixel
// rectangles, which the rasteriser fills far faster than stroked dashes.
void axisLine(QPainter &painter, QPointF from, QPointF to, const QColor &colour, double width, bool dashed,
    double visibleFrom = -1e9, double visibleTo = 1e9)
{
    const bool horizontal = std::abs(to.y() - from.y()) < std::abs(to.x() - from.x());
    const double start = horizontal ? from.x() : from.y();
    const double length = horizontal ? to.x() - from.x() : to.y() - from.y();
    const double across = horizontal ? from.y() : from.x();
    // Distances are counted from `from` whichever way the line runs, so dashes start at that end.
    // A line going left from x 100 has its first dash from 95 to 100.
    const double sign = length < 0 ? -1 : 1;
    const double span = std::abs(length);
    if (span <= 0)
        return;
    QVarLengthArray<QRectF, 256> dashes;
    const auto add = [&](double a, double b) {
        const double lo = start + sign * a;
        const double hi = start + sign * b;
        const double first = std::min(lo, hi);
        const double extent = std::abs(hi - lo);
        dashes.append(horizontal ? QRectF(first, across - width / 2, extent, width)
                                 : QRectF(across - width / 2, first, width, extent));
    };
    // Only what lies in view: a level from far left of the window has many
    // dashes nobody sees.
    double lo = 0;
    double hi = span;
    // The visible limits are x positions, so only horizontal lines are cut to them; a vertical
    // line keeps its full span.
    if (horizontal) {
        const double a = (visibleFrom - start) * sign;
        const double b = (visibleTo - start) * sign;
        lo = std::max(lo, std::min(a, b));
        hi = std::min(hi, std::max(a, b));
    }
    if (hi <= lo)
        return;
    if (!dashed) {
        add(lo, hi);
    } else {
        // Starts at the last whole 5 + 4 step at or before the visible edge, so the dashes keep
        // their places on the line while the chart scrolls. With lo at 995 the first dash begins
        // at 110 * 9 = 990. Cutting at span and not at hi leaves a dash at the edge whole.
        for (double along = std::floor(lo / 9) * 9; along < hi; along += 9)
            add(along, std::min(along + 5, span));
    }
    // The caller's pen, brush and antialiasing are put back afterwards, as lines are drawn in the
    // midst of other strokes.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRects(dashes.constData(), int(dashes.size()));
    painter.restore();
}

// A sloping line in dashes of 5 with gaps of 4 from its start, the last cut
// at its end, as separate solid strokes of the current pen: much faster to
// rasterise with antialiasing than a dashed pen.
// The stretch [lo, hi] (distances from `from`) of a line that lies between
// two x positions; empty when none does.
std::pair<double, double> visibleStretch(QPointF from, QPointF to, double xFrom, double xTo)
{
    // For a line from (0, 0) to (30, 40) the length is 50, and x limits of 6 and 15 give the
    // stretch [10, 25]. The min and max of the two distances let a line that runs leftwards work
    // the same way. A vertical line has no x slope to divide by, so it is wholly in or wholly out;
    // {1, 0} is the empty answer, as its end lies before its start.
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const double dx = to.x() - from.x();
    if (dx == 0)
        return from.x() >= xFrom && from.x() <= xTo ? std::pair {0.0, length} : std::pair {1.0, 0.0};
    const double a = (xFrom - from.x()) / dx * length;
    const double b = (xTo - from.x()) / dx * length;
    return {std::max(0.0, std::min(a, b)), std::min(length, std::max(a, b))};
}

// Needs a pen with flat caps: round ones would add half the pen's width to both ends of a dash and
// eat into the 4 px gaps.
void slopedDashes(QPainter &painter, QPointF from, QPointF to, double xFrom, double xTo)
{
    const QPointF step = to - from;
    const double length = std::hypot(step.x(), step.y());
    const auto [lo, hi] = visibleStretch(from, to, xFrom, xTo);
    // Ends that coincide leave here, before the division by length below.
    if (length <= 0 || hi <= lo)
        return;
    const QPointF unit = step / length;
    QVarLengthArray<QLineF, 256> dashes;
    for (double along = std::floor(lo / 9) * 9; along < hi; along += 9)
        dashes.append(QLineF(from + unit * along, from + unit * std::min(along + 5, length)));
    painter.drawLines(dashes.constData(), int(dashes.size()));
}

// A solid line, only the part between two x positions.
void visibleLine(QPainter &painter, QPointF from, QPointF to, double xFrom, double xTo)
{
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const auto [lo, hi] = visibleStretch(from, to, xFrom, xTo);
    if (length <= 0 || hi <= lo)
        return;
    const QPointF unit = (to - from) / length;
    painter.drawLine(from + unit * lo, from + unit * hi);
}

// A price tag left of (or, near the left edge, right of) its anchor, kept
// inside the plot and under the top inset.
void pill(QPainter &painter, const Frame &frame, QPointF anchor, const QString &text, const QColor &colour,
    const QColor &card)
{
    // The tag sits 6 px left of the anchor and flips to its right when that would pass the left
    // edge: 50 px wide at anchor x 40 it would start at -16, so it starts at 46.
    const SwingPaintText label(text, 9.5, 700, AppTextStyle::text10Medium());
    const double w = label.width() + 10;
    const double h = label.height() + 6;
    double left = anchor.x() - w - 6;
    if (left < 2)
        left = anchor.x() + 6;
    // The inner max keeps the upper bound from falling below 2 in a very narrow plot, as
    // std::clamp needs its bounds in order.
    left = std::clamp(left, 2.0, std::max(frame.g.plotWidth - w - 2, 2.0));
    // The tag's normal place is 6 px above the anchor. The outer max has the last word, so in a
    // very low plot the 12 px top inset wins over the bottom limit.
    const double top = std::max(12.0, std::min(anchor.y() - h - 6, frame.g.priceBottom - h - 2));
    const QRectF box(left, top, w, h);
    painter.setPen(Qt::NoPen);
    // The card colour goes down first so that the faint tint over it is not mixed directly with
    // the candles and lines behind the tag.
    painter.setBrush(card);
    painter.drawRoundedRect(box, h / 2, h / 2);
    painter.setBrush(faded(colour, 0.16));
    painter.drawRoundedRect(box, h / 2, h / 2);
    pen(painter, faded(colour, 0.6), 1);
    painter.drawRoundedRect(box, h / 2, h / 2);
    label.draw(painter, QPointF(left + 5, top + 3), colour);
}

} // namespace

// The order of the body matters: indexOf() needs m_byDay and the sorted m_days, the notes need
// indexOf() and m_moves, and place() needs them all. Candles are expected oldest first, since the
// last one is taken as the latest bar. If two share a day, the later index wins.
SwingChartDrawing::SwingChartDrawing(SwingAnalysis analysis, QList<Candle> candles, SwingChartLayers layers,
    std::optional<double> keyLevel, SwingChartColors colors)
    : m_analysis(std::move(analysis)),
      m_candles(std::move(candles)),
      m_layers(layers),
      m_keyLevel(keyLevel),
      m_colors(std::move(colors))
{
    for (int i = 0; i < m_candles.size(); ++i)
        m_byDay.insert(swingCandleDayKey(m_candles.at(i).time), i);
    m_days = m_byDay.keys();
    std::sort(m_days.begin(), m_days.end());
    m_moves = m_analysis.allEvents();

    // A date before the first candle has no bar, so its note is dropped. A date without a candle
    // of its own falls on an earlier bar, so one bar can gather several notes: turns first, then
    // breaks, then zones.
    const auto note = [this](std::optional<QDate> date, const QString &text) {
        if (const std::optional<int> bar = indexOf(date))
            m_notes[*bar].append(text);
    };
    for (const SwingPoint &turn : std::as_const(m_analysis.swings)) {
        QString text = turn.plainName();
        // The confirmation is mentioned only when it came on another day than the turn itself.
        if (turn.confirmedOn && turn.confirmedOn != turn.date)
            text += QStringLiteral(", confirmed ") + swingShortDate(turn.confirmedOn);
        note(turn.date, text);
    }
    for (const SwingEvent &move : std::as_const(m_moves))
        note(move.brokenOn, SwingLanguage::eventLine(move));
    for (const SwingZone &zone : std::as_const(m_analysis.activeZones))
        note(zone.formedOn,
            (zone.isDemand ? QStringLiteral("Buying zone") : QStringLiteral("Selling zone"))
                + QStringLiteral(" starts here"));
    place();
}

// Must run once per drawing, as it appends to the lists without clearing them.
void SwingChartDrawing::place()
{
    // Without candles nothing is placed; the painters and pinnedPrices() return early on the same
    // condition.
    if (m_candles.isEmpty())
        return;
    const int last = int(m_candles.size()) - 1;
    // An old zone without a break date runs to the last bar, so its end is set in every case;
    // drawZone() dereferences it for faded zones. A zone formed before the first candle is left
    // out.
    for (const SwingZone &zone : std::as_const(m_analysis.historicalZones)) {
        if (const std::optional<int> start = indexOf(zone.formedOn))
            m_oldZones.append({zone, *start, indexOf(zone.brokenOn).value_or(last)});
    }
    // An active zone has no end bar: it is drawn to the right edge of the plot.
    for (const SwingZone &zone : std::as_const(m_analysis.activeZones)) {
        if (const std::optional<int> start = indexOf(zone.formedOn))
            m_activeZones.append({zone, *start, std::nullopt});
    }
    if (m_analysis.range) {
        const std::optional<int> from = indexOf(m_analysis.range->fromDate);
        const std::optional<int> to = indexOf(m_analysis.range->toDate);
        if (from && to)
            m_rangeBars = {*from, *to};
    }
    // Both anchors need bars of their own, since two on one bar give no slope. These checks match
    // those in lineAt(), so its result can be dereferenced at the end.
    const auto placeLine = [this, last](const SwingTrendline &line) -> std::optional<PlacedLine> {
        const std::optional<int> a = indexOf(line.anchorADate);
        const std::optional<int> b = indexOf(line.anchorBDate);
        if (!a || !b || *a == *b)
            return std::nullopt;
        // With 61 candles the last bar is 60: a line broken at bar 40 ends at 43, one broken at 59
        // ends at 60. A line that is still valid, or whose break has no bar, runs to the last bar.
        int end = last;
        // A broken line stops a little after its break.
        if (const std::optional<int> broke = indexOf(line.brokenOn); !line.valid && broke)
            end = std::min(*broke + 3, last);
        return PlacedLine {line, *a, *b, end, *lineAt(line, end)};
    };
    for (const SwingTrendline &line : std::as_const(m_analysis.trendlines)) {
        if (std::optional<PlacedLine> placed = placeLine(line))
            m_lines.append(*placed);
    }
    // Placed apart from m_lines because the two serve different ends: m_lines is painted,
    // m_liveLines only feeds the scale in pinnedPrices().
    for (const SwingTrendline &line : m_analysis.liveTrendlines()) {
        if (std::optional<PlacedLine> placed = placeLine(line))
            m_liveLines.append(*placed);
    }
    // Keeps the order of the analysis, which is also the order in which paintAbove() joins the
    // turns into a zigzag.
    for (const SwingPoint &turn : std::as_const(m_analysis.swings)) {
        if (const std::optional<int> bar = indexOf(turn.date))
            m_turns.append({*bar, turn.price, turn.isHigh, turn.isHigher(), turn.isLower()});
    }
    // Counts on allEvents() running newest first. The limit tests the place in that list, so a
    // recent break without a bar is not replaced by an older one. Each break with a bar still
    // enters m_moveLevels, drawn or not.
    for (qsizetype i = 0; i < m_moves.size(); ++i) {
        const SwingEvent &move = m_moves.at(i);
        const std::optional<int> bar = indexOf(move.brokenOn);
        if (!bar)
            continue;
        m_moveLevels.append({*bar, move.level});
        // When the level's own date has no bar, its line starts 10 bars before the break, but not
        // before the first candle: a break at 30 gives 20, one at 4 gives 0.
        if (i < DrawnMoves)
            m_drawnMoves.append({move, *bar, indexOf(move.levelDate).value_or(std::max(*bar - 10, 0))});
    }
    // Of the first zone above, the lower edge is kept, and of the first below, the upper: the
    // edges that face the price. Zones the price is in give both edges.
    const QList<SwingZone> above = m_analysis.zonesAbove();
    if (!above.isEmpty())
        m_pinAbove = above.first().bottom;
    const QList<SwingZone> below = m_analysis.zonesBelow();
    if (!below.isEmpty())
        m_pinBelow = below.first().top;
    for (const SwingZone &zone : m_analysis.zonesHere())
        m_pinHere << zone.top << zone.bottom;
}

std::optional<int> SwingChartDrawing::indexOf(std::optional<QDate> date) const
{
    if (!date || !date->isValid() || m_candles.isEmpty())
        return std::nullopt;
    // Days are compared as integer keys, so swingDayKey() here and swingCandleDayKey() in the
    // constructor have to give the same key for the same day.
    const int key = swingDayKey(*date);
    if (const auto found = m_byDay.constFind(key); found != m_byDay.constEnd())
        return *found;
    // Also guarantees that upper_bound() finds a place past the first day, so std::prev() has
    // something to step back to. With candles on Monday, Tuesday and Thursday, a Wednesday finds
    // Thursday and steps back to Tuesday.
    if (key < m_days.first())
        return std::nullopt;
    // The latest trading day not after the date.
    const auto after = std::upper_bound(m_days.begin(), m_days.end(), key);
    return m_byDay.value(*std::prev(after));
}

// Compares with a tolerance, as exact equality of doubles would miss levels that differ by
// rounding: for a key level of 512.5, 512.504 matches and 512.51 does not. Without a key level
// nothing is in focus.
bool SwingChartDrawing::inFocus(double price) const
{
    return m_keyLevel && std::abs(price - *m_keyLevel) < 0.005;
}

// The slope is per bar, not per calendar day, so weekends do not bend the line. Anchors of 100 at
// bar 10 and 120 at bar 20 give 130 at bar 25; bars beyond the anchors are extrapolated.
std::optional<double> SwingChartDrawing::lineAt(const SwingTrendline &line, int index) const
{
    const std::optional<int> a = indexOf(line.anchorADate);
    const std::optional<int> b = indexOf(line.anchorBDate);
    if (!a || !b || *a == *b)
        return std::nullopt;
    return line.anchorAPrice + (line.anchorBPrice - line.anchorAPrice) / double(*b - *a) * double(index - *a);
}

QList<double> SwingChartDrawing::pinnedPrices(int first, int end) const
{
    QList<double> pinned;
    if (m_candles.isEmpty())
        return pinned;
    const int last = int(m_candles.size()) - 1;
    // The window's end is exclusive and may lie past the candles, so the reference is the last bar
    // that exists: an end of 80 with 60 candles gives bar 59.
    const int reference = std::clamp(end - 1, 0, last);
    const double close = m_candles.at(reference).close;
    // Keeps a far-off level from squashing the candles. At a close of 200 a price of 229 counts as
    // near and 235 does not. A close that is zero, negative or not finite makes no price near.
    const auto near = [close](double price) {
        return close > 0 && std::isfinite(close) && std::abs(price - close) / close <= PinReach;
    };

    if (m_layers.zones) {
        if (m_pinAbove && near(*m_pinAbove))
            pinned.append(*m_pinAbove);
        if (m_pinBelow && near(*m_pinBelow))
            pinned.append(*m_pinBelow);
        // Added without the nearness test, unlike the zones above and below.
        pinned.append(m_pinHere);
        // The range is pinned whole or not at all: one far edge leaves out both.
        if (m_analysis.range && near(m_analysis.range->top) && near(m_analysis.range->bottom))
            pinned << m_analysis.range->top << m_analysis.range->bottom;
    }
    if (m_layers.moves) {
        // Here the test is whether the break's bar is in the window, not how near its price is,
        // and breaks too old to be drawn count as well.
        for (const auto &[bar, level] : m_moveLevels) {
            if (bar >= first && bar < end)
                pinned.append(level);
        }
    }
    if (m_layers.lines) {
        for (const PlacedLine &placed : m_liveLines) {
            const SwingTrendline &line = placed.line;
            // The same sum as in lineAt(), but from the stored bars, which saves looking up two
            // dates per line on every call. placeLine() has made sure that a and b differ. The
            // value is taken at the reference bar, so it follows the window as it scrolls.
            const double value = line.anchorAPrice
                + (line.anchorBPrice - line.anchorAPrice) / double(placed.b - placed.a) * double(reference - placed.a);
            if (near(value))
                pinned.append(value);
        }
    }
    // Belongs to no layer, so the key level is pinned even with all layers off.
    if (m_keyLevel && near(*m_keyLevel))
        pinned.append(*m_keyLevel);
    return pinned;
}

void SwingChartDrawing::paintBehind(QPainter &painter, const CandleChartGeometry &geometry) const
{
    if (m_candles.isEmpty())
        return;
    const Frame frame {geometry};
    const double xFrom = -geometry.slotWidth;
    const double xTo = geometry.plotWidth + geometry.slotWidth;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Draws an old zone up to its last bar and an active one to the plot's edge. Zones wholly
    // outside the window are skipped before any painting.
    const auto drawZone = [&](const PlacedZone &placed, bool isFaded) {
        const SwingZone &zone = placed.zone;
        const double left = frame.left(placed.start);
        const double right = isFaded ? frame.right(*placed.end) : geometry.plotWidth;
        const double top = frame.y(zone.top);
        double bottom = frame.y(zone.bottom);
        if (right < 0 || left > geometry.plotWidth || bottom < geometry.priceTop || top > geometry.priceBottom)
            return;
        // A very thin zone is still given 2 px of height, so that it can be seen.
        bottom = std::max(bottom, top + 2);
        const QColor colour = zone.isDemand ? m_colors.rise : m_colors.fall;
        const bool focus = inFocus(zone.top) || inFocus(zone.bottom);
        const bool fresh = zone.status == SwingZoneStatus::fresh;
        // These values are for an active zone that is neither fresh nor in focus. Focus
        // strengthens fill and edge, and a solid edge marks a fresh zone with or without focus. An
        // old zone stays faint and dashed; focus only thickens its edges.
        double fill = 0.07;
        double edge = 0.35;
        double width = 1;
        bool dashed = true;
        if (isFaded) {
            fill = 0.05;
            edge = 0.25;
            width = focus ? 1.4 : 1;
        } else if (focus) {
            fill = 0.2;
            edge = 0.8;
            width = 1.4;
            dashed = !fresh;
        } else if (fresh) {
            fill = 0.13;
            edge = 0.55;
            dashed = false;
        }
        // Only the fill is cut to the plot here. The edges below get the true left, so their
        // dashes are counted from the zone's own start and axisLine() does the cutting.
        const double from = std::max(left, 0.0);
        const double to = std::min(right, geometry.plotWidth);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(QPointF(from, top), QPointF(to, bottom)), faded(colour, fill));
        painter.setRenderHint(QPainter::Antialiasing);
        axisLine(painter, QPointF(left, top), QPointF(right, top), faded(colour, edge), width, dashed, xFrom, xTo);
        axisLine(
            painter, QPointF(left, bottom), QPointF(right, bottom), faded(colour, edge), width, dashed, xFrom, xTo);
    };

    // Zone and range fills span many rows: from the pool thread Qt keeps
    // each fill on the thread that paints it.
    paintOnPoolThread(painter, [&] {
        // Painted from the bottom up: old zones, then the range, then the active zones over both.
        if (m_layers.oldZones) {
            for (const PlacedZone &old : m_oldZones)
                drawZone(old, true);
        }
        if (m_layers.zones) {
            // m_rangeBars is set only when the analysis has a range, so the range can be
            // dereferenced here.
            if (m_rangeBars) {
                const QColor brand = AppColors::brandGreen();
                const QRectF box(QPointF(frame.left(m_rangeBars->first), frame.y(m_analysis.range->top)),
                    QPointF(frame.right(m_rangeBars->second), frame.y(m_analysis.range->bottom)));
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.fillRect(box, faded(brand, 0.06));
                painter.setRenderHint(QPainter::Antialiasing);
                const QColor side = faded(brand, 0.55);
                axisLine(painter, box.topLeft(), box.topRight(), side, 1, true, xFrom, xTo);
                axisLine(painter, box.topRight(), box.bottomRight(), side, 1, true);
                axisLine(painter, box.bottomRight(), box.bottomLeft(), side, 1, true, xFrom, xTo);
                axisLine(painter, box.bottomLeft(), box.topLeft(), side, 1, true);
                // Past its last bar the range's top and bottom go on to the plot's right edge in a
                // fainter colour, without a fill.
                const QColor onward = faded(brand, 0.3);
                axisLine(painter, box.topRight(), QPointF(geometry.plotWidth, box.top()), onward, 1, true, xFrom, xTo);
                axisLine(
                    painter, box.bottomRight(), QPointF(geometry.plotWidth, box.bottom()), onward, 1, true, xFrom, xTo);
            }
            for (const PlacedZone &active : m_activeZones)
                drawZone(active, false);
        }
    });
    painter.restore();
}

void SwingChartDrawing::paintAbove(QPainter &painter, const CandleChartGeometry &geometry) const
{
    if (m_candles.isEmpty())
        return;
    const Frame frame {geometry};
    const int last = int(m_candles.size()) - 1;
    const QColor brand = AppColors::brandGreen();
    // Drawing is kept to the window (and a bar either side): a stroke that
    // runs far outside it costs as much to rasterise as one in view.
    const double xFrom = -geometry.slotWidth;
    const double xTo = geometry.plotWidth + geometry.slotWidth;
    // Tests the centre of a mark; the extra 8 px leave room for its half width, so a dot or
    // pointer does not vanish while part of it still shows.
    const auto inView = [&](double x) { return x >= xFrom - 8 && x <= xTo + 8; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The breaks, newest on top, down to the next one with a price tag; the
    // tag's text is drawn on this thread, in its turn.
    qsizetype nextMove = m_layers.moves ? m_drawnMoves.size() - 1 : -1;
    std::optional<std::pair<QPointF, const PlacedMove *>> tag;
    const auto drawMoves = [&] {
        // Runs from the oldest drawn break to the newest and stops after one that needs a tag;
        // nextMove then already names the next to draw. With six breaks and the focus on index 3,
        // the first pass draws 5, 4 and 3, the tag follows, and the second pass draws 2, 1 and 0
        // over it.
        for (; nextMove >= 0 && !tag; --nextMove) {
            const PlacedMove &placed = m_drawnMoves.at(nextMove);
            const SwingEvent &move = placed.move;
            const QColor colour = moveColour(move, brand, m_colors);
            const bool focus = inFocus(move.level);
            const double levelY = frame.y(move.level);
            // One and a half slots past the centre of the break's bar is the right edge of the bar
            // after it.
            const QPointF end(frame.x(placed.bar) + 1.5 * geometry.slotWidth, levelY);
            axisLine(painter, QPointF(frame.x(placed.start), levelY), end, faded(colour, focus ? 0.95 : 0.7),
                focus ? 1.8 : 1.2, true, xFrom, xTo);
            // The level's line may cross the window even when its break lies outside, so only the
            // box and the tag are skipped.
            if (!inView(frame.x(placed.bar)))
                continue;
            const Candle &candle = m_candles.at(placed.bar);
            // The frame keeps a usable size when bars get thin: slots of 4 px give a half width of
            // 5, slots of 12 px give 8.
            const double half = std::max(geometry.slotWidth / 2, 3.0) + 2;
            const QRectF box(QPointF(frame.x(placed.bar) - half, frame.y(candle.high) - 4),
                QPointF(frame.x(placed.bar) + half, frame.y(candle.low) + 4));
            pen(painter, faded(colour, focus ? 1.0 : 0.8), focus ? 1.8 : 1.3);
            painter.drawRoundedRect(box, 4, 4);
            if (focus)
                tag.emplace(end, &placed);
        }
    };

    // The trend lines, the turns and the breaks are many thin antialiased
    // strokes.
    paintOnPoolThread(painter, [&] {
        if (m_layers.lines) {
            for (const PlacedLine &placed : m_lines) {
                const SwingTrendline &trend = placed.line;
                const QColor colour = trend.isAscending ? m_colors.rise : m_colors.fall;
                const bool focus = trend.projected && inFocus(*trend.projected);
                // A broken line stays at 0.4 even in focus; for it, focus shows in the width
                // alone.
                const double opacity = !trend.valid ? 0.4 : focus ? 1.0 : 0.85;
                const QPointF from(frame.x(placed.a), frame.y(trend.anchorAPrice));
                // The line is drawn from its first anchor to the end bar and price worked out in
                // place(); the second anchor lies on the way.
                const QPointF to(frame.x(placed.end), frame.y(placed.endValue));
                if (trend.valid) {
                    pen(painter, faded(colour, opacity), focus ? 2.2 : 1.6, Qt::RoundCap);
                    visibleLine(painter, from, to, xFrom, xTo);
                } else {
                    pen(painter, faded(colour, opacity), focus ? 2.2 : 1.6, Qt::FlatCap);
                    slopedDashes(painter, from, to, xFrom, xTo);
                }
                painter.setPen(Qt::NoPen);
                for (const auto &[bar, price] :
                    {std::pair {placed.a, trend.anchorAPrice}, std::pair {placed.b, trend.anchorBPrice}}) {
                    const QPointF centre(frame.x(bar), frame.y(price));
                    if (!inView(centre.x()))
                        continue;
                    // A disc in the card colour under a smaller one leaves a 1 px ring that sets
                    // the anchor off from the line.
                    painter.setBrush(m_colors.card);
                    painter.drawEllipse(centre, 4, 4);
                    painter.setBrush(colour);
                    painter.drawEllipse(centre, 3, 3);
                }
            }
        }

        if (m_layers.turns && !m_turns.isEmpty()) {
            QPolygonF path;
            path.reserve(m_turns.size());
            // Holds all turns, also those out of view, so that path.at(i) belongs to m_turns.at(i)
            // and a leg with both ends outside the window can still cross it.
            for (const PlacedTurn &turn : m_turns)
                path.append(QPointF(frame.x(turn.bar), frame.y(turn.price)));
            pen(painter, faded(m_colors.muted, 0.45), 1.2, Qt::RoundCap);
            // The segments in view in one stroke; round caps join them.
            QVarLengthArray<QLineF, 64> legs;
            for (qsizetype i = 1; i < path.size(); ++i) {
                const QPointF from = path.at(i - 1);
                const QPointF to = path.at(i);
                const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
                const auto [lo, hi] = visibleStretch(from, to, xFrom, xTo);
                if (length > 0 && hi > lo)
                    legs.append(QLineF(from + (to - from) * (lo / length), from + (to - from) * (hi / length)));
            }
            drawSwingZigzag(painter, legs.constData(), int(legs.size()));
            pen(painter, faded(brand, 0.85), 1.4);
            // The open leg from the last turn to the latest close is dashed, to set it apart from
            // the legs between turns.
            slopedDashes(painter, path.last(), QPointF(frame.x(last), frame.y(m_candles.at(last).close)), xFrom, xTo);
            // The pointers, one fill per colour.
            QPainterPath rising;
            QPainterPath falling;
            QPainterPath plain;
            for (qsizetype i = 0; i < m_turns.size(); ++i) {
                const PlacedTurn &turn = m_turns.at(i);
                const QPointF at = path.at(i);
                if (!inView(at.x()))
                    continue;
                // A high's pointer sits over it pointing down, a low's under it pointing up.
                const double tip = turn.isHigh ? at.y() - 5 : at.y() + 5;
                // With the turn at y 100, a high's pointer has its tip at 95 and its base at 88.7,
                // a low's has them at 105 and 111.3. A turn that is neither higher nor lower goes
                // to the muted path.
                const double base = turn.isHigh ? tip - 6.3 : tip + 6.3;
                QPainterPath &into = turn.higher ? rising : turn.lower ? falling : plain;
                into.addPolygon(
                    QPolygonF {QPointF(at.x(), tip), QPointF(at.x() - 4.5, base), QPointF(at.x() + 4.5, base)});
                into.closeSubpath();
            }
            painter.fillPath(rising, m_colors.rise);
            painter.fillPath(falling, m_colors.fall);
            painter.fillPath(plain, m_colors.muted);
        }

        drawMoves();
    });
    // Reading tag here relies on paintOnPoolThread() returning only when the passed function has
    // finished. The tag has to be reset before drawMoves runs again, as its loop does nothing
    // while one is set. `move` refers into m_drawnMoves, so the reset leaves it valid.
    while (tag) {
        const SwingEvent &move = tag->second->move;
        pill(painter, frame, tag->first, swingPrice(move.level), moveColour(move, brand, m_colors), m_colors.card);
        tag.reset();
        if (nextMove >= 0)
            paintOnPoolThread(painter, drawMoves);
    }
    painter.restore();
}

// The colours are set before rebuild() because the drawing takes copies of them. Building here
// means m_drawing holds a value from the start, which the methods that dereference it depend on.
SwingChartOverlay::SwingChartOverlay(QObject *parent) : CandleChartOverlay(parent)
{
    const AppColors &colors = AppColors::instance();
    m_rise = colors.gain();
    m_fall = colors.loss();
    m_muted = colors.textSecondary();
    m_card = colors.card();
    rebuild();
}

SwingChartOverlay::~SwingChartOverlay() = default;

// Rebuilds on every call without comparing. A variant that holds no analysis gives an empty one,
// which clears the drawing; setSeries() treats its candles the same way.
void SwingChartOverlay::setAnalysis(const QVariant &analysis)
{
    m_analysis = analysis.value<SwingAnalysis>();
    rebuild();
}

void SwingChartOverlay::setSeries(const QVariant &series)
{
    m_series = series.value<CandleSeries>();
    rebuild();
}

QVariant SwingChartOverlay::keyLevel() const
{
    return m_keyLevel ? QVariant(*m_keyLevel) : QVariant();
}

// Anything that does not convert to a number, such as an undefined or null value from QML, removes
// the key level. An unchanged level returns early and spares the rebuild.
void SwingChartOverlay::setKeyLevel(const QVariant &level)
{
    bool ok = false;
    const double value = level.toDouble(&ok);
    const std::optional<double> next = level.isValid() && !level.isNull() && ok ? std::optional(value) : std::nullopt;
    if (next == m_keyLevel)
        return;
    m_keyLevel = next;
    rebuild();
}

// Takes the flag by reference so that all the layer setters share one check for change; setColor()
// does the same for the colours.
void SwingChartOverlay::setLayer(bool &layer, bool on)
{
    if (layer == on)
        return;
    layer = on;
    rebuild();
}

void SwingChartOverlay::setColor(QColor &member, const QColor &color)
{
    if (member == color)
        return;
    member = color;
    rebuild();
}

// Replaces the whole drawing, so a reference got from drawing() ends with the next change. The
// signals come last: whoever answers them by asking for prices, notes or a repaint already meets
// the new drawing.
void SwingChartOverlay::rebuild()
{
    m_drawing.emplace(
        m_analysis, m_series.candles(), m_layers, m_keyLevel, SwingChartColors {m_rise, m_fall, m_muted, m_card});
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

const SwingChartDrawing &SwingChartOverlay::drawing() const
{
    return *m_drawing;
}

QList<double> SwingChartOverlay::pinnedPrices(int first, int end) const
{
    return m_drawing->pinnedPrices(first, end);
}

// A bar without notes gives an empty list.
QStringList SwingChartOverlay::notesAt(int index) const
{
    return m_drawing->notesAt(index);
}

void SwingChartOverlay::paintBehind(QPainter *painter, const CandleChartGeometry &geometry) const
{
    m_drawing->paintBehind(*painter, geometry);
}

void SwingChartOverlay::paintAbove(QPainter *painter, const CandleChartGeometry &geometry) const
{
    m_drawing->paintAbove(*painter, geometry);
}

} // namespace tessaron

#include "moc_swingchartoverlay.cpp"
