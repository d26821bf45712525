#include "features/swing/swingchartoverlay.h"

#include "core/theme/appcolors.h"
#include "core/theme/apptextstyle.h"
#include "features/chart/candlechartlayout.h"
#include "features/chart/chartdashes.h"
#include "features/swing/swinglanguage.h"
#include "features/swing/swingpainters.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// How near the last visible close a price must lie to stretch the scale.
constexpr double PinReach = 0.15;
// How many of the newest breaks are drawn.
constexpr int DrawnMoves = 6;

QColor faded(QColor colour, double a)
{
    colour.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return colour;
}

// Bar and price positions of one frame.
struct Frame {
    const CandleChartGeometry &g;

    double x(int index) const { return (index - g.firstIndex) * g.slotWidth + g.slotWidth / 2; }
    double left(int index) const { return x(index) - g.slotWidth / 2; }
    double right(int index) const { return x(index) + g.slotWidth / 2; }
    double y(double price) const
    {
        const double span = g.maxPrice - g.minPrice;
        if (span == 0)
            return (g.priceBottom + g.priceTop) / 2;
        return g.priceTop + (g.priceBottom - g.priceTop) * (1 - (price - g.minPrice) / span);
    }
};

void pen(QPainter &painter, const QColor &colour, double width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPen p(colour, width);
    p.setCapStyle(cap);
    p.setJoinStyle(Qt::RoundJoin);
    painter.setPen(p);
    painter.setBrush(Qt::NoBrush);
}

void line(QPainter &painter, QPointF from, QPointF to, bool dashed)
{
    if (dashed)
        drawDashedLine(painter, from, to, 5, 4);
    else
        painter.drawLine(from, to);
}

// A price tag left of (or, near the left edge, right of) its anchor, kept
// inside the plot and under the top inset.
void pill(QPainter &painter, const Frame &frame, QPointF anchor, const QString &text, const QColor &colour,
    const QColor &card)
{
    const SwingPaintText label(text, 9.5, 700, AppTextStyle::text10Medium());
    const double w = label.width() + 10;
    const double h = label.height() + 6;
    double left = anchor.x() - w - 6;
    if (left < 2)
        left = anchor.x() + 6;
    left = std::clamp(left, 2.0, std::max(frame.g.plotWidth - w - 2, 2.0));
    const double top = std::max(12.0, std::min(anchor.y() - h - 6, frame.g.priceBottom - h - 2));
    const QRectF box(left, top, w, h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(card);
    painter.drawRoundedRect(box, h / 2, h / 2);
    painter.setBrush(faded(colour, 0.16));
    painter.drawRoundedRect(box, h / 2, h / 2);
    pen(painter, faded(colour, 0.6), 1);
    painter.drawRoundedRect(box, h / 2, h / 2);
    label.draw(painter, QPointF(left + 5, top + 3), colour);
}

} // namespace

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

    const auto note = [this](std::optional<QDate> date, const QString &text) {
        if (const std::optional<int> bar = indexOf(date))
            m_notes[*bar].append(text);
    };
    for (const SwingPoint &turn : std::as_const(m_analysis.swings)) {
        QString text = turn.plainName();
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
}

std::optional<int> SwingChartDrawing::indexOf(std::optional<QDate> date) const
{
    if (!date || !date->isValid() || m_candles.isEmpty())
        return std::nullopt;
    const int key = swingDayKey(*date);
    if (const auto found = m_byDay.constFind(key); found != m_byDay.constEnd())
        return *found;
    if (key < m_days.first())
        return std::nullopt;
    // The latest trading day not after the date.
    const auto after = std::upper_bound(m_days.begin(), m_days.end(), key);
    return m_byDay.value(*std::prev(after));
}

bool SwingChartDrawing::inFocus(double price) const
{
    return m_keyLevel && std::abs(price - *m_keyLevel) < 0.005;
}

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
    const int reference = std::clamp(end - 1, 0, last);
    const double close = m_candles.at(reference).close;
    const auto near = [close](double price) {
        return close > 0 && std::isfinite(close) && std::abs(price - close) / close <= PinReach;
    };

    if (m_layers.zones) {
        const QList<SwingZone> above = m_analysis.zonesAbove();
        if (!above.isEmpty() && near(above.first().bottom))
            pinned.append(above.first().bottom);
        const QList<SwingZone> below = m_analysis.zonesBelow();
        if (!below.isEmpty() && near(below.first().top))
            pinned.append(below.first().top);
        for (const SwingZone &zone : m_analysis.zonesHere())
            pinned << zone.top << zone.bottom;
        if (m_analysis.range && near(m_analysis.range->top) && near(m_analysis.range->bottom))
            pinned << m_analysis.range->top << m_analysis.range->bottom;
    }
    if (m_layers.moves) {
        for (const SwingEvent &move : m_moves) {
            const std::optional<int> bar = indexOf(move.brokenOn);
            if (bar && *bar >= first && *bar < end)
                pinned.append(move.level);
        }
    }
    if (m_layers.lines) {
        for (const SwingTrendline &line : m_analysis.liveTrendlines()) {
            const std::optional<double> value = lineAt(line, reference);
            if (value && near(*value))
                pinned.append(*value);
        }
    }
    if (m_keyLevel && near(*m_keyLevel))
        pinned.append(*m_keyLevel);
    return pinned;
}

void SwingChartDrawing::paintBehind(QPainter &painter, const CandleChartGeometry &geometry) const
{
    if (m_candles.isEmpty())
        return;
    const Frame frame {geometry};
    const int last = int(m_candles.size()) - 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const auto drawZone = [&](const SwingZone &zone, bool isFaded) {
        const std::optional<int> start = indexOf(zone.formedOn);
        if (!start)
            return;
        const double left = frame.left(*start);
        double right = geometry.plotWidth;
        if (isFaded)
            right = frame.right(indexOf(zone.brokenOn).value_or(last));
        const double top = frame.y(zone.top);
        double bottom = frame.y(zone.bottom);
        if (right < 0 || left > geometry.plotWidth || bottom < geometry.priceTop || top > geometry.priceBottom)
            return;
        bottom = std::max(bottom, top + 2);
        const QColor colour = zone.isDemand ? m_colors.rise : m_colors.fall;
        const bool focus = inFocus(zone.top) || inFocus(zone.bottom);
        const bool fresh = zone.status == SwingZoneStatus::fresh;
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
        painter.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), faded(colour, fill));
        pen(painter, faded(colour, edge), width);
        line(painter, QPointF(left, top), QPointF(right, top), dashed);
        line(painter, QPointF(left, bottom), QPointF(right, bottom), dashed);
    };

    if (m_layers.oldZones) {
        for (const SwingZone &old : m_analysis.historicalZones)
            drawZone(old, true);
    }
    if (m_layers.zones) {
        if (m_analysis.range) {
            const std::optional<int> from = indexOf(m_analysis.range->fromDate);
            const std::optional<int> to = indexOf(m_analysis.range->toDate);
            if (from && to) {
                const QColor brand = AppColors::brandGreen();
                const QRectF box(QPointF(frame.left(*from), frame.y(m_analysis.range->top)),
                    QPointF(frame.right(*to), frame.y(m_analysis.range->bottom)));
                painter.fillRect(box, faded(brand, 0.06));
                pen(painter, faded(brand, 0.55), 1);
                line(painter, box.topLeft(), box.topRight(), true);
                line(painter, box.topRight(), box.bottomRight(), true);
                line(painter, box.bottomRight(), box.bottomLeft(), true);
                line(painter, box.bottomLeft(), box.topLeft(), true);
                pen(painter, faded(brand, 0.3), 1);
                line(painter, box.topRight(), QPointF(geometry.plotWidth, box.top()), true);
                line(painter, box.bottomRight(), QPointF(geometry.plotWidth, box.bottom()), true);
            }
        }
        for (const SwingZone &active : m_analysis.activeZones)
            drawZone(active, false);
    }
    painter.restore();
}

void SwingChartDrawing::paintAbove(QPainter &painter, const CandleChartGeometry &geometry) const
{
    if (m_candles.isEmpty())
        return;
    const Frame frame {geometry};
    const int last = int(m_candles.size()) - 1;
    const QColor brand = AppColors::brandGreen();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    if (m_layers.lines) {
        for (const SwingTrendline &trend : m_analysis.trendlines) {
            const std::optional<int> a = indexOf(trend.anchorADate);
            const std::optional<int> b = indexOf(trend.anchorBDate);
            if (!a || !b || *a == *b)
                continue;
            int endBar = last;
            if (const std::optional<int> broke = indexOf(trend.brokenOn); !trend.valid && broke)
                endBar = std::min(*broke + 3, last);
            const QColor colour = trend.isAscending ? m_colors.rise : m_colors.fall;
            const bool focus = trend.projected && inFocus(*trend.projected);
            const double opacity = !trend.valid ? 0.4 : focus ? 1.0 : 0.85;
            pen(painter, faded(colour, opacity), focus ? 2.2 : 1.6, Qt::RoundCap);
            line(painter, QPointF(frame.x(*a), frame.y(trend.anchorAPrice)),
                QPointF(frame.x(endBar), frame.y(*lineAt(trend, endBar))), !trend.valid);
            for (const auto &[bar, price] : {std::pair {*a, trend.anchorAPrice}, std::pair {*b, trend.anchorBPrice}}) {
                const QPointF centre(frame.x(bar), frame.y(price));
                painter.setPen(Qt::NoPen);
                painter.setBrush(m_colors.card);
                painter.drawEllipse(centre, 4, 4);
                painter.setBrush(colour);
                painter.drawEllipse(centre, 3, 3);
            }
        }
    }

    if (m_layers.turns) {
        QList<std::pair<QPointF, const SwingPoint *>> points;
        for (const SwingPoint &turn : std::as_const(m_analysis.swings)) {
            if (const std::optional<int> bar = indexOf(turn.date))
                points.append({QPointF(frame.x(*bar), frame.y(turn.price)), &turn});
        }
        if (!points.isEmpty()) {
            QPolygonF path;
            for (const auto &point : std::as_const(points))
                path.append(point.first);
            pen(painter, faded(m_colors.muted, 0.45), 1.2, Qt::RoundCap);
            painter.drawPolyline(path);
            pen(painter, faded(brand, 0.85), 1.4);
            line(painter, points.last().first, QPointF(frame.x(last), frame.y(m_candles.at(last).close)), true);
            for (const auto &[at, turn] : std::as_const(points)) {
                QColor colour = m_colors.muted;
                if (turn->isHigher())
                    colour = m_colors.rise;
                else if (turn->isLower())
                    colour = m_colors.fall;
                // A high's pointer sits over it pointing down, a low's under it pointing up.
                const double tip = turn->isHigh ? at.y() - 5 : at.y() + 5;
                const double base = turn->isHigh ? tip - 6.3 : tip + 6.3;
                const QPolygonF triangle {
                    QPointF(at.x(), tip), QPointF(at.x() - 4.5, base), QPointF(at.x() + 4.5, base)};
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawPolygon(triangle);
            }
        }
    }

    if (m_layers.moves) {
        const int drawn = std::min<int>(DrawnMoves, int(m_moves.size()));
        for (int i = drawn - 1; i >= 0; --i) {
            const SwingEvent &move = m_moves.at(i);
            const std::optional<int> broke = indexOf(move.brokenOn);
            if (!broke)
                continue;
            const int start = indexOf(move.levelDate).value_or(std::max(*broke - 10, 0));
            const QColor colour = move.failed ? brand : move.isBullish ? m_colors.rise : m_colors.fall;
            const bool focus = inFocus(move.level);
            const double levelY = frame.y(move.level);
            const QPointF end(frame.x(*broke) + 1.5 * geometry.slotWidth, levelY);
            pen(painter, faded(colour, focus ? 0.95 : 0.7), focus ? 1.8 : 1.2);
            line(painter, QPointF(frame.x(start), levelY), end, true);
            const Candle &candle = m_candles.at(*broke);
            const double half = std::max(geometry.slotWidth / 2, 3.0) + 2;
            const QRectF box(QPointF(frame.x(*broke) - half, frame.y(candle.high) - 4),
                QPointF(frame.x(*broke) + half, frame.y(candle.low) + 4));
            pen(painter, faded(colour, focus ? 1.0 : 0.8), focus ? 1.8 : 1.3);
            painter.drawRoundedRect(box, 4, 4);
            if (focus)
                pill(painter, frame, end, swingPrice(move.level), colour, m_colors.card);
        }
    }
    painter.restore();
}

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
