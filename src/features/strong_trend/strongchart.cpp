/*
 * Turns a price series and a row's swings into plans in item coordinates, then paints those plans
 * in two Quick items. The plan functions do the arithmetic and touch no painter. The run chart
 * takes its candles from a price notifier or from setCandles, and keeps two images, candles and
 * swings with axis text, which the frames of a reveal share. A change of series, row, size, colour
 * or margin must go through dropLayers, or a stale image stays on screen. The preview keeps no
 * image and works out its plan in each paint.
 */
#include "features/strong_trend/strongchart.h"

#include "core/state/statenotifier.h"
#include "core/ui/chartaxis.h"
#include "features/chart/chartcolour.h"
#include "features/chart/pricechartproviders.h"
#include "features/strong_trend/strongwords.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace tessaron {

// Positions in the result count complete candles only, so an index from strongCandleForDate fits
// this list and not the series it was picked from.
QList<StrongCandle> strongCompleteCandles(const QList<OhlcPoint> &points)
{
    QList<StrongCandle> candles;
    candles.reserve(points.size());
    for (const OhlcPoint &point : points) {
        // Tests that each price is present, not its value, so a price of 0 still makes a candle.
        if (point.open && point.high && point.low && point.close)
            candles.append({point.date, *point.open, *point.high, *point.low, *point.close});
    }
    return candles;
}

std::optional<int> strongCandleForDate(const QList<StrongCandle> &candles, const QString &day)
{
    // A day that does not read gives no candle at all, and strongCandlePlan then leaves that swing
    // out.
    const auto wanted = strongWallClockMs(day);
    if (!wanted)
        return std::nullopt;
    constexpr qint64 dayMs = 86400000;
    std::optional<int> best;
    qint64 bestGap = 0;
    for (int i = 0; i < candles.size(); ++i) {
        if (!candles[i].date.isValid())
            continue;
        // The subtraction needs strongWallClockMs to count from the same day zero as toJulianDay.
        // Division drops the part day: 15:00 is 15 hours after its own day's candle and 9 hours
        // before the next one, and both gaps come out as 0.
        const qint64 gap = std::llabs((*wanted - candles[i].date.toJulianDay() * dayMs) / dayMs);
        // The strict comparison keeps the earlier entry on a tie, which in a series sorted by date
        // settles the 15:00 case on the day itself.
        if (!best || gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

StrongCandlePlan strongCandlePlan(const QList<StrongCandle> &candles, const StrongRow &row, const QSizeF &size,
    double progress, double right, double top, double bottom)
{
    StrongCandlePlan plan;
    plan.plotWidth = size.width() - right;
    plan.top = top;
    plan.plotHeight = size.height() - top - bottom;
    const qsizetype n = candles.size();
    // Two candles are the least that can be spread, since x below divides by n - 1. The plan
    // returned here has no bodies, which is what isEmpty reports and paint stops on.
    if (plan.plotWidth <= 0 || plan.plotHeight <= 0 || n < 2)
        return plan;
    double hi = candles.first().high, lo = candles.first().low;
    // The scale covers the whole series, not just the candles shown at this progress, so prices
    // keep their height while the reveal runs.
    for (const StrongCandle &candle : candles) {
        hi = std::max(hi, candle.high);
        lo = std::min(lo, candle.low);
    }
    // A flat series would make the scale's span 0 and y would divide by it. With every price at
    // 100 the range becomes 99 to 101.
    if (hi <= lo) {
        hi = lo + 1;
        lo = lo - 1;
    }
    // Lows of 90 and highs of 110 give a pad of 2 and a scale from 88 to 112.
    const double pad = (hi - lo) * 0.1;
    plan.scaleBottom = lo - pad;
    plan.scaleTop = hi + pad;
    plan.topPrice = chartShortPrice(plan.scaleTop);
    plan.bottomPrice = chartShortPrice(plan.scaleBottom);
    const double pw = plan.plotWidth, ph = plan.plotHeight, t = top;
    // Canvas y grows downwards, hence the 1 minus: scaleBottom lands on t + ph and scaleTop on t.
    const auto y
        = [&](double price) { return t + ph * (1 - (price - plan.scaleBottom) / (plan.scaleTop - plan.scaleBottom)); };
    // The first candle is centred on 0 and the last on the plot's right edge, so half of each of
    // those bodies reaches past the plot.
    const auto x = [&](qsizetype i) { return pw * double(i) / double(n - 1); };
    for (int k = 0; k <= 3; ++k)
        plan.grid.append(t + ph * k / 3.0);

    // A body takes 60% of its slot within limits: on 300 units, 126 candles would give 1.43 and
    // get 1.5, while 20 candles get exactly 9.
    const double bw = std::clamp(pw / double(n) * 0.6, 1.5, 9.0);
    // Rounding up with a floor of 1 shows a candle even at progress 0; 126 candles at 0.5 show 63.
    // shownAt repeats this count and must change with it.
    const qsizetype m = std::clamp<qsizetype>(qsizetype(std::ceil(double(n) * progress)), 1, n);
    plan.bodies.reserve(m);
    for (qsizetype i = 0; i < m; ++i) {
        const StrongCandle &c = candles[i];
        const double yo = y(c.open), yc = y(c.close);
        // An open equal to the close would give a body of no height, so it is drawn at least 1
        // unit high.
        const double height = std::clamp(std::abs(yo - yc), 1.0, ph);
        plan.bodies.append({QRectF(x(i) - bw / 2, std::min(yo, yc), bw, height),
            QLineF(x(i), y(c.high), x(i), y(c.low)), c.open <= c.close});
    }
    // The English locale is fixed, so month names do not follow the system's language.
    if (candles.first().date.isValid())
        plan.firstDay = QLocale(QLocale::English).toString(candles.first().date, QStringLiteral("MMM d"));
    if (candles.last().date.isValid())
        plan.lastDay = QLocale(QLocale::English).toString(candles.last().date, QStringLiteral("MMM d"));
    // The same 0.55 stands in shownAt. If the two differed, setProgress could skip the repaint
    // that brings the swings in.
    if (progress < 0.55)
        return plan;
    plan.overlay = true;
    for (const StrongSwingLabel &label : row.swingSequence()) {
        const auto index = strongCandleForDate(candles, label.date);
        if (!index)
            continue;
        // The candle gives the point's x, but its y is the swing's own price, so a marker need not
        // touch the wick.
        const QPointF at(x(*index), y(label.price));
        plan.zigzag.append(at);
        plan.markers.append({at, label.label, label.tone(), label.isHigh()});
    }
    // One point makes no line. Its marker stays in the plan and is still drawn.
    if (plan.zigzag.size() < 2)
        plan.zigzag.clear();
    if (const auto high = row.lastHighPrice())
        plan.levels.append(y(*high));
    if (const auto low = row.lastLowPrice())
        plan.levels.append(y(*low));
    return plan;
}

// Both legs share one time axis and one price scale, so their heights and positions can be
// compared.
StrongPreviewPlan strongPreviewPlan(
    const QList<StrongPivot> &highs, const QList<StrongPivot> &lows, const QSizeF &size, double progress)
{
    StrongPreviewPlan plan;
    if (highs.isEmpty() && lows.isEmpty())
        return plan;
    double lo = 0, hi = 0;
    bool first = true;
    // A sorted set, so its first and last entries are the earliest and latest moments of both runs
    // together.
    std::set<qint64> times;
    for (const QList<StrongPivot> *run : {&highs, &lows}) {
        for (const StrongPivot &pivot : *run) {
            lo = first ? pivot.price : std::min(lo, pivot.price);
            hi = first ? pivot.price : std::max(hi, pivot.price);
            first = false;
            if (const auto moment = strongWallClockMs(pivot.date))
                times.insert(*moment);
        }
    }
    // With prices but no date that reads there is no time axis, and the plan stays empty.
    if (times.empty())
        return plan;
    if (hi - lo < 1e-9) {
        lo -= 1;
        hi += 1;
    }
    // Prices from 100 to 200 get a pad of 16 and a scale from 84 to 216, which puts the lowest
    // pivot at about 0.88 of the height.
    const double pad = (hi - lo) * 0.16;
    const double bottom = lo - pad, top = hi + pad;
    const double t0 = double(*times.begin());
    double span = double(*times.rbegin()) - t0;
    // When all pivots share one moment the span is 0. Setting it to 1 avoids dividing by 0 and
    // puts them all at x 0.
    if (std::abs(span) < 1)
        span = 1;
    const double w = size.width(), h = size.height();
    const auto leg = [&](const QList<StrongPivot> &run) {
        QList<QPointF> points;
        if (run.isEmpty())
            return points;
        const qsizetype k = run.size();
        // Each leg counts its own pivots, so at progress 0.5 a run of 4 shows 2 while a run of 3
        // also shows 2.
        const qsizetype m = std::clamp<qsizetype>(qsizetype(std::ceil(double(k) * progress)), 1, k);
        for (qsizetype i = 0; i < m; ++i) {
            const auto moment = strongWallClockMs(run[i].date);
            // A pivot whose date does not read is kept at the left edge, so the leg still has one
            // point for each pivot shown.
            const double px = moment ? w * (double(*moment) - t0) / span : 0;
            points.append(QPointF(px, h * (1 - (run[i].price - bottom) / (top - bottom))));
        }
        return points;
    };
    plan.lows = leg(lows);
    plan.highs = leg(highs);
    return plan;
}

namespace {

// The image has physical pixels, and its ratio lets painters go on using item units: 300 by 200 at
// ratio 2 makes 600 by 400. The floor of 1 by 1 keeps it from being a null image, which paint
// takes to mean not painted yet. The fill is needed because a new QImage's pixels are
// uninitialised.
QImage strongLayer(const QSizeF &size, qreal ratio)
{
    QImage layer((size * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    return layer;
}

} // namespace

StrongRunChart::StrongRunChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The colour and margin properties are plain members without setters, so this signal is the
    // one place that notices a change. The margins share it because they move everything in both
    // layers.
    connect(this, &StrongRunChart::coloursChanged, this, [this] {
        dropLayers();
        update();
    });
}

QObject *StrongRunChart::source() const
{
    return m_source.notifier();
}

void StrongRunChart::setSource(QObject *source)
{
    // Nothing is read or signalled when rebind returns false. Otherwise the source is read here at
    // once, so candles and body are up to date before sourceChanged goes out.
    if (!m_source.rebind(source, this, [this] { readSource(); }))
        return;
    readSource();
    Q_EMIT sourceChanged();
}

void StrongRunChart::setRow(const QVariant &row)
{
    StrongRow next = strongRowOf(row);
    if (next == m_row)
        return;
    m_row = std::move(next);
    m_sequence = m_row.swingSequence();
    dropLayers();
    update();
    Q_EMIT rowChanged();
}

void StrongRunChart::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    // Compared before m_progress is overwritten. With 126 candles, 0.498 and 0.5 both show 63, so
    // no repaint is asked for, though progressChanged is still emitted.
    const bool same = shownAt(progress) == shownAt(m_progress);
    m_progress = progress;
    if (!same)
        update();
    Q_EMIT progressChanged();
}

std::pair<qsizetype, bool> StrongRunChart::shownAt(double progress) const
{
    const qsizetype n = m_candles.size();
    // The upper bound is at least 1, because clamp needs its limits in order even when there are
    // no candles.
    return {std::clamp<qsizetype>(qsizetype(std::ceil(double(n) * progress)), 1, std::max<qsizetype>(n, 1)),
        progress >= 0.55};
}

void StrongRunChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // A move alone keeps the layers, since they hold the item's contents and not its position.
    if (newGeometry.size() != oldGeometry.size())
        dropLayers();
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
}

void StrongRunChart::dropLayers()
{
    m_candleLayer = QImage();
    m_overlayLayer = QImage();
}

void StrongRunChart::setCandles(QList<StrongCandle> candles)
{
    m_candles = std::move(candles);
    dropLayers();
    const QString body = m_candles.size() < 2 ? QStringLiteral("short") : QStringLiteral("chart");
    if (body != m_body) {
        m_body = body;
        Q_EMIT bodyChanged();
    }
    update();
}

// Runs on binding a source and on its later notices. A source that is not a price notifier leaves
// the chart as it was.
void StrongRunChart::readSource()
{
    auto *prices = qobject_cast<PriceChartNotifier *>(m_source.notifier());
    if (!prices)
        return;
    // The complete candles are picked once per answer; frames reuse them.
    QList<StrongCandle> candles = strongCompleteCandles(prices->series().points);
    QString body;
    // "failed" and "loading" need an empty notifier, so an error or a reload over existing data
    // keeps the candles on screen. The error is tested first and wins while a new attempt is
    // loading.
    if (!prices->error().isEmpty() && prices->isEmpty())
        body = QStringLiteral("failed");
    else if (prices->loading() && prices->isEmpty())
        body = QStringLiteral("loading");
    else
        body = candles.size() < 2 ? QStringLiteral("short") : QStringLiteral("chart");
    // Stored before bodyChanged, so a handler that asks for candles() gets the new ones.
    m_candles = std::move(candles);
    dropLayers();
    if (body != m_body) {
        m_body = body;
        Q_EMIT bodyChanged();
    }
    update();
}

void StrongRunChart::paint(QPainter *painter)
{
    // The plan at the current progress supplies the grid, the clip edge and the overlay flag; the
    // layers come from the settled plan at progress 1.
    const StrongCandlePlan plan
        = strongCandlePlan(m_candles, m_row, QSizeF(width(), height()), m_progress, m_right, m_top, m_bottom);
    // Past this point there are at least two candles and one body, which bodies.last() and the
    // division by n - 1 below rely on.
    if (plan.isEmpty())
        return;
    QPainter &p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withOpacity(m_grid, 0.35), 1));
    for (double gy : plan.grid)
        p.drawLine(QPointF(0, gy), QPointF(plan.plotWidth, gy));
    // The window's ratio: the painted item's target may carry it as a transform.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : p.device()->devicePixelRatioF();
    // A window moved to a screen with another ratio needs both layers painted again at the new
    // pixel size. A null image reports ratio 1, and dropping it changes nothing.
    if (m_candleLayer.devicePixelRatioF() != ratio)
        dropLayers();
    // Each layer is painted by the first frame that shows it: the candles at
    // the start of a reveal, the swings once they come in.
    const auto settled
        = [&] { return strongCandlePlan(m_candles, m_row, QSizeF(width(), height()), 1, m_right, m_top, m_bottom); };
    if (m_candleLayer.isNull()) {
        m_candleLayer = strongLayer(size(), ratio);
        QPainter candles(&m_candleLayer);
        candles.setRenderHint(QPainter::Antialiasing);
        paintCandles(candles, settled());
    }
    const QRectF box(QPointF(0, 0), size());
    const qsizetype n = m_candles.size();
    if (plan.bodies.size() < n) {
        // Up to halfway to the next candle, which the layer also holds.
        const double step = plan.plotWidth / double(n - 1);
        // Save and restore keep the clip to this one image; left in place it would also cut off
        // the overlay.
        p.save();
        p.setClipRect(QRectF(0, 0, plan.bodies.last().wick.x1() + step / 2, height()));
        p.drawImage(box, m_candleLayer);
        p.restore();
    } else {
        p.drawImage(box, m_candleLayer);
    }
    if (!plan.overlay)
        return;
    if (m_overlayLayer.isNull()) {
        m_overlayLayer = strongLayer(size(), ratio);
        QPainter overlay(&m_overlayLayer);
        overlay.setRenderHint(QPainter::Antialiasing);
        // A painter on an image starts with its own font, so the item painter's is handed over for
        // paintOverlay to derive its sizes from.
        overlay.setFont(p.font());
        paintOverlay(overlay, settled());
    }
    p.drawImage(box, m_overlayLayer);
}

void StrongRunChart::paintCandles(QPainter &p, const StrongCandlePlan &plan) const
{
    // One stroke and one fill per colour: 126 candles as 252 separate calls
    // cost more than the pixels they cover.
    for (const bool rising : {true, false}) {
        QList<QLineF> wicks;
        QPainterPath bodies;
        for (const StrongCandlePlan::Body &body : plan.bodies) {
            if (body.rising != rising)
                continue;
            // Wicks are stroked before the bodies are filled, so each opaque body hides the part
            // of its wick behind it.
            wicks.append(body.wick);
            bodies.addRoundedRect(body.rect, 1.5, 1.5);
        }
        if (wicks.isEmpty())
            continue;
        const QColor colour = rising ? m_gain : m_loss;
        p.setPen(QPen(withOpacity(colour, 0.85), 1.1));
        p.drawLines(wicks);
        p.fillPath(bodies, colour);
    }
}

void StrongRunChart::paintOverlay(QPainter &p, const StrongCandlePlan &plan) const
{
    const auto toneColour = [this](StrongSwingTone tone) {
        return tone == StrongSwingTone::rise ? m_gain : tone == StrongSwingTone::fall ? m_loss : m_muted;
    };
    QFont font = p.font();
    if (plan.overlay) {
        if (!plan.zigzag.isEmpty()) {
            const QColor trend = m_row.isUp() ? m_gain : m_row.trend() == strongDownClass ? m_loss : m_muted;
            p.setPen(QPen(withOpacity(trend, 0.45), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF(plan.zigzag));
        }
        QList<QLineF> dashes;
        for (double ly : plan.levels) {
            // Dashes of 5 with gaps of 4, gathered for both levels so that one drawLines call
            // draws them.
            for (double at = 0; at < plan.plotWidth; at += 9)
                dashes.append(QLineF(at, ly, at + 5, ly));
        }
        p.setPen(QPen(withOpacity(m_level, 0.8), 1.1));
        p.drawLines(dashes);
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        const QFontMetricsF metrics(font);
        for (const StrongCandlePlan::Marker &marker : plan.markers) {
            const QColor colour = toneColour(marker.tone);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(marker.at, 3.6, 3.6);
            p.setPen(QPen(m_ring, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(marker.at, 3.6, 3.6);
            // The label is centred on its point and then held inside the plot: on 300 units, a 12
            // wide label at x 300 moves from 294 to 288. The inner max keeps the limits in order
            // when the text is wider than the plot.
            const double textWidth = metrics.horizontalAdvance(marker.label);
            const double left
                = std::clamp(marker.at.x() - textWidth / 2, 0.0, std::max(0.0, plan.plotWidth - textWidth));
            const double topY = marker.above ? marker.at.y() - 16 : marker.at.y() + 8;
            p.setPen(colour);
            p.drawText(QRectF(left, topY, textWidth + 1, metrics.height()), Qt::AlignLeft | Qt::AlignTop, marker.label);
        }
        font.setBold(false);
        font.setWeight(QFont::Medium);
        p.setFont(font);
        const QFontMetricsF axis(font);
        p.setPen(m_label);
        // This is the text's top edge, while drawText at a point takes the baseline, hence the
        // ascent added in each call.
        const double textTop = plan.top + plan.plotHeight + 4;
        if (!plan.firstDay.isEmpty())
            p.drawText(QPointF(0, textTop + axis.ascent()), plan.firstDay);
        if (!plan.lastDay.isEmpty())
            p.drawText(
                QPointF(plan.plotWidth - axis.horizontalAdvance(plan.lastDay), textTop + axis.ascent()), plan.lastDay);
        // The scale's ends stand in the right gutter, raised by 5 so that the small text sits
        // about level with its grid line.
        p.drawText(QPointF(plan.plotWidth + 4, plan.top - 5 + axis.ascent()), plan.topPrice);
        p.drawText(QPointF(plan.plotWidth + 4, plan.top + plan.plotHeight - 5 + axis.ascent()), plan.bottomPrice);
    }
}

StrongRunPreview::StrongRunPreview(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &StrongRunPreview::colorChanged, this, [this] { update(); });
}

// The runs are taken from the row once here, so the frames of a reveal do not derive them again.
void StrongRunPreview::setRow(const QVariant &row)
{
    StrongRow next = strongRowOf(row);
    if (next == m_row)
        return;
    m_row = std::move(next);
    m_highs = m_row.highRun();
    m_lows = m_row.lowRun();
    update();
    Q_EMIT rowChanged();
}

void StrongRunPreview::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
    Q_EMIT progressChanged();
}

void StrongRunPreview::paint(QPainter *painter)
{
    const StrongPreviewPlan plan = strongPreviewPlan(m_highs, m_lows, QSizeF(width(), height()), m_progress);
    QPainter &p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    // A leg of one point has no line to draw and shows as a dot alone.
    const auto drawLeg = [&p](const QList<QPointF> &points, const QColor &colour, double radius) {
        if (points.isEmpty())
            return;
        QPen pen(colour, 2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF(points));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        for (const QPointF &point : points)
            p.drawEllipse(point, radius, radius);
    };
    // The lows go first at half opacity, so the highs stay on top where the legs cross.
    drawLeg(plan.lows, withOpacity(m_colour, 0.5), 2.6);
    drawLeg(plan.highs, m_colour, 3.0);
}

void StrongSeriesWatch::watchSymbol(const QString &symbol)
{
    watch(priceChartProvider, PriceChartRequest {symbol, QStringLiteral("1D"), QStringLiteral("6M")});
}

// Has to name the provider that watchSymbol watches, so the two change together.
QString StrongSeriesWatch::familyName() const
{
    return priceChartProvider.name();
}

} // namespace tessaron

#include "moc_strongchart.cpp"
