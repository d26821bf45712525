/*
 * Fetches a stock's daily candles, works out a moving average and paints both as a chart that
 * grows with a progress value. WatchlistCandles::load hands QML two plain lists lined up by index,
 * with incomplete candles already dropped; the chart item turns them back into a PriceChartSpec,
 * while PriceChartSpec::of builds one straight from a series. priceRange decides both whether
 * there is a chart and how it is scaled, so painting and the drawn check can't disagree. The item
 * keeps its grid as an image and paints the series over it.
 */
#include "features/ai_watchlist/aiwatchlistchart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaron {

namespace {

constexpr int kWindow = 50;
// The average needs 50 points before its first value, so of 140 candles at most 91 carry one.
constexpr int kCandles = 140;

// Tests presence, not value: a price of 0 still counts. The painting code dereferences all four
// prices unchecked, so whatever fills a spec must hold to this.
bool complete(const OhlcPoint &p)
{
    return p.open && p.high && p.low && p.close;
}

// The symbol comes by value because the coroutine outlives the caller's string. A failure ends as
// ok false, so QML needs no exception handling.
QCoro::Task<QVariant> loadTask(WatchlistCandles *self, QString symbol)
{
    // Turns null if the object is deleted during the wait.
    QPointer<WatchlistCandles> alive(self);
    std::optional<OhlcSeries> series;
    try {
        QCoro::Task<OhlcSeries> call = self->candles(std::move(symbol));
        series = co_await std::move(call);
    } catch (...) {
    }
    if (!alive || !series)
        co_return QVariantMap {{QStringLiteral("ok"), false}};
    // Averaged over the whole series before incomplete candles are dropped, so a point lacking
    // only its open still counts in the window.
    const std::vector<std::optional<double>> sma = simpleMovingAverage(*series);
    QVariantList candles, average;
    for (qsizetype i = 0; i < series->points.size(); ++i) {
        const OhlcPoint &p = series->points[i];
        if (!complete(p))
            continue;
        candles.append(QVariantMap {{QStringLiteral("open"), *p.open}, {QStringLiteral("high"), *p.high},
            {QStringLiteral("low"), *p.low}, {QStringLiteral("close"), *p.close}, {QStringLiteral("live"), p.live}});
        // i indexes the series, not the shorter candle list; both lists skip the same points and
        // so stay in step.
        const std::optional<double> value = std::size_t(i) < sma.size() ? sma[std::size_t(i)] : std::nullopt;
        // A gap goes in as an invalid QVariant, to keep one entry per candle.
        average.append(value ? QVariant(*value) : QVariant());
    }
    co_return QVariantMap {
        {QStringLiteral("ok"), true}, {QStringLiteral("candles"), candles}, {QStringLiteral("average"), average}};
}

} // namespace

std::vector<std::optional<double>> simpleMovingAverage(const OhlcSeries &series)
{
    std::vector<std::optional<double>> out;
    out.reserve(std::size_t(series.points.size()));
    std::vector<double> window;
    // window[first] is the oldest value still in sum; older ones stay in the vector but no longer
    // count.
    std::size_t first = 0;
    double sum = 0;
    for (const OhlcPoint &p : series.points) {
        const std::optional<double> value = p.close ? p.close : p.high;
        // A point without a price starts the window over, so no average spans the gap.
        if (!value) {
            window.clear();
            first = 0;
            sum = 0;
            out.emplace_back();
            continue;
        }
        window.push_back(*value);
        sum += *value;
        // At the 51st value the count is 51: window[0] leaves the sum, first becomes 1 and the
        // count is 50 again.
        if (window.size() - first == kWindow + 1)
            sum -= window[first++];
        out.push_back(window.size() - first == kWindow ? std::optional(sum / kWindow) : std::nullopt);
    }
    return out;
}

PriceChartSpec PriceChartSpec::of(const OhlcSeries &series)
{
    PriceChartSpec spec;
    const std::vector<std::optional<double>> sma = simpleMovingAverage(series);
    for (qsizetype i = 0; i < series.points.size(); ++i)
        if (complete(series.points[i])) {
            spec.candles.append(series.points[i]);
            spec.average.push_back(std::size_t(i) < sma.size() ? sma[std::size_t(i)] : std::nullopt);
        }
    return spec;
}

namespace {

// The lowest and highest price drawn, candles and average; none when there
// is nothing to scale.
std::optional<std::pair<double, double>> priceRange(const PriceChartSpec &spec)
{
    if (spec.candles.size() < 3)
        return std::nullopt;
    // Starting at the infinities lets the first candle set both ends.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const OhlcPoint &c : spec.candles) {
        lo = std::min(lo, *c.low);
        hi = std::max(hi, *c.high);
    }
    // The average can run outside the candles' prices, so it widens the scale too.
    for (const std::optional<double> &a : spec.average)
        if (a) {
            lo = std::min(lo, *a);
            hi = std::max(hi, *a);
        }
    // Equal ends would make the scale divide by zero, so a flat series draws nothing.
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi <= lo)
        return std::nullopt;
    return std::pair(lo, hi);
}

} // namespace

bool priceChartDrawn(const PriceChartSpec &spec)
{
    return priceRange(spec).has_value();
}

void paintPriceChart(QPainter &painter, QSizeF size, const PriceChartSpec &spec)
{
    if (!priceChartDrawn(spec))
        return;
    // The grid goes first, so that the candles cover it.
    paintPriceChartGrid(painter, size, spec.grid);
    paintPriceChartSeries(painter, size, spec);
}

void paintPriceChartGrid(QPainter &painter, QSizeF size, const QColor &colour)
{
    const double W = size.width(), H = size.height();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor grid = colour;
    grid.setAlphaF(0.4f);
    painter.setPen(QPen(grid, 1));
    for (const double f : {0.0, 0.25, 0.5, 0.75, 1.0})
        painter.drawLine(QPointF(0, H * f), QPointF(W, H * f));
}

void paintPriceChartSeries(QPainter &painter, QSizeF size, const PriceChartSpec &spec)
{
    const std::optional<std::pair<double, double>> range = priceRange(spec);
    if (!range)
        return;
    const qsizetype n = spec.candles.size();
    const double W = size.width(), H = size.height();
    const double p = std::clamp(spec.progress, 0.0, 1.0);
    const auto [lo, hi] = *range;
    // Leaves 6 % of the range free above and below: for prices 100 to 200 the scale runs from 94
    // to 206.
    const double pad = 0.06 * (hi - lo);
    const double low = lo - pad, high = hi + pad;
    const auto y = [&](double v) { return H * (1 - (v - low) / (high - low)); };
    painter.setRenderHint(QPainter::Antialiasing);

    // Keeps 2 units free at each side: the first candle is centred at 2, the last at W - 2.
    const double c = W - 4;
    const auto x = [&](qsizetype j) { return 2 + double(j) / double(std::max<qsizetype>(n - 1, 1)) * c; };
    // A body takes 60 % of its slot but at least 1.6: 50 candles over 300 give 3.6, 140 over 280
    // would give 1.2 and get 1.6.
    const double body = std::max(1.6, c / double(n) * 0.6);
    // One batch per colour and kind: a frame of the growing chart stays a few calls.
    struct Batch {
        QList<QLineF> wicks;
        QPainterPath filled, hollow;
    };
    Batch rise, fall;
    Batch riseLive, fallLive;
    for (qsizetype j = 0; j < n; ++j) {
        const OhlcPoint &k = spec.candles[j];
        // A close equal to the open counts as a rise.
        const bool up = *k.close >= *k.open;
        Batch &batch = k.live ? (up ? riseLive : fallLive) : (up ? rise : fall);
        const double mid = (*k.open + *k.close) / 2;
        // Candles grow out of their body's middle: with open 100, close 110 and high 120 the
        // middle is 105, so at progress 0.5 the high is drawn at 112.5.
        const auto at = [&](double v) { return y(mid + (v - mid) * p); };
        batch.wicks.append(QLineF(x(j), at(*k.high), x(j), at(*k.low)));
        const double top = at(std::max(*k.open, *k.close));
        // y grows downwards, so bottom is the larger value; the 0.8 keeps a candle with equal open
        // and close visible.
        const double bottom = std::max(at(std::min(*k.open, *k.close)), top + 0.8);
        (k.live ? batch.hollow : batch.filled)
            .addRoundedRect(QRectF(x(j) - body / 2, top, body, bottom - top), 1.4, 1.4);
    }
    // Live candles are outlined with a fainter wick, finished ones filled.
    const auto drawBatch = [&](const Batch &batch, const QColor &colour, bool live) {
        if (batch.wicks.isEmpty())
            return;
        QColor wick = colour;
        wick.setAlphaF(live ? 0.6f : 0.9f);
        painter.setPen(QPen(wick, 1.1));
        painter.drawLines(batch.wicks);
        if (!batch.filled.isEmpty())
            painter.fillPath(batch.filled, colour);
        if (!batch.hollow.isEmpty()) {
            painter.setPen(QPen(colour, 1.1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(batch.hollow);
        }
    };
    drawBatch(rise, spec.rise, false);
    drawBatch(fall, spec.fall, false);
    drawBatch(riseLive, spec.rise, true);
    drawBatch(fallLive, spec.fall, true);

    QPainterPath line;
    bool pen = false;
    // The average is revealed from left to right while the candles all grow together: at progress
    // 0.5, 70 of 140 points show.
    const qsizetype shown = qsizetype(std::ceil(double(n) * p));
    // The item sets candles and average separately, so the average may for a moment be shorter.
    for (qsizetype j = 0; j < shown && std::size_t(j) < spec.average.size(); ++j) {
        const std::optional<double> &a = spec.average[std::size_t(j)];
        // Lifts the pen, so the line breaks at a gap instead of bridging it.
        if (!a) {
            pen = false;
            continue;
        }
        if (pen)
            line.lineTo(x(j), y(*a));
        else
            line.moveTo(x(j), y(*a));
        pen = true;
    }
    QColor averageColor = spec.averageColor;
    averageColor.setAlphaF(0.9f);
    QPen averagePen(averageColor, 2);
    averagePen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(averagePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    // There is a last candle, since priceRange asks for at least three.
    const double last = *spec.candles.last().close;
    QColor guide = spec.guide;
    guide.setAlphaF(float(0.5 * p));
    QPen dashes(guide, 1);
    dashes.setDashPattern({5, 4}); // in pen widths: 5 on, 4 off
    dashes.setCapStyle(Qt::FlatCap);
    painter.setPen(dashes);
    painter.drawLine(QPointF(0, y(last)), QPointF(W, y(last)));
    QColor dot = spec.dot;
    dot.setAlphaF(float(p));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    painter.drawEllipse(QPointF(x(n - 1), y(last)), 2.6, 2.6);
}

WatchlistCandles::WatchlistCandles(PriceChartRepository &repository, Clock &clock, QObject *parent)
    : QObject(parent), m_repository(repository), m_clock(clock)
{
}

QCoro::Task<OhlcSeries> WatchlistCandles::candles(QString symbol)
{
    const QString key = symbol.trimmed().toUpper();
    const auto found = m_kept.constFind(key);
    // At exactly 180 s the entry is too old and the series is fetched again.
    if (found != m_kept.constEnd() && found->at.secsTo(m_clock.now()) < kKeep.count())
        co_return found->series;
    QPointer<WatchlistCandles> alive(this);
    // Taken before the request, so the time spent waiting counts towards the entry's age.
    const QDateTime asked = m_clock.now();
    QCoro::Task<OhlcSeries> call = m_repository.fetchSeries(key, QStringLiteral("1D"), std::nullopt, kCandles);
    // A failure leaves here as an exception, before the insert, so it is never kept.
    OhlcSeries series = co_await std::move(call);
    // Members may be touched after the wait only if the object still exists; the caller gets the
    // series either way.
    if (alive)
        m_kept.insert(key, {series, asked});
    co_return series;
}

QCoro::QmlTask WatchlistCandles::load(const QString &symbol)
{
    return loadTask(this, symbol);
}

WatchlistPriceChartItem::WatchlistPriceChartItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The colour properties write straight to their members, so this handler is where they reach
    // the spec. It also schedules the repaint for each setter.
    connect(this, &WatchlistPriceChartItem::changed, this, [this] {
        m_spec.rise = m_rise;
        m_spec.fall = m_fall;
        m_spec.grid = m_grid;
        m_spec.guide = m_guide;
        m_spec.dot = m_dot;
        m_spec.averageColor = QColor(0xFF009E72);
        update();
    });
}

// A missing price reads as 0 rather than absent, so the list should hold complete candles only, as
// load returns them.
void WatchlistPriceChartItem::setCandles(const QVariantList &candles)
{
    m_candleList = candles;
    m_spec.candles.clear();
    for (const QVariant &item : candles) {
        const QVariantMap c = item.toMap();
        OhlcPoint p;
        p.open = c.value(QStringLiteral("open")).toDouble();
        p.high = c.value(QStringLiteral("high")).toDouble();
        p.low = c.value(QStringLiteral("low")).toDouble();
        p.close = c.value(QStringLiteral("close")).toDouble();
        p.live = c.value(QStringLiteral("live")).toBool();
        m_spec.candles.append(p);
    }
    Q_EMIT changed();
}

void WatchlistPriceChartItem::setAverage(const QVariantList &average)
{
    m_averageList = average;
    m_spec.average.clear();
    for (const QVariant &v : average)
        m_spec.average.push_back(v.isValid() && !v.isNull() ? std::optional(v.toDouble()) : std::nullopt);
    Q_EMIT changed();
}

void WatchlistPriceChartItem::setProgress(double progress)
{
    // An unchanged value causes no signal and no repaint.
    if (progress == m_spec.progress)
        return;
    m_spec.progress = progress;
    Q_EMIT changed();
}

void WatchlistPriceChartItem::paint(QPainter *painter)
{
    // The grid stays put while the candles grow: stroked once per look, not
    // each frame (the raster engine hands long lines to its thread pool, and
    // on a busy machine the wait for it makes the slowest frames).
    if (!priceChartDrawn(m_spec))
        return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // Names all the grid depends on: size, pixel ratio and colour. Anything new that alters the
    // grid must join the key, or the old image stays.
    const QString key
        = QStringLiteral("%1x%2@%3 %4").arg(width()).arg(height()).arg(ratio).arg(m_grid.name(QColor::HexArgb));
    if (key != m_gridKey) {
        // Sized in device pixels, to stay sharp: 300 by 150 at ratio 2 makes a 600 by 300 image,
        // still painted in item units.
        m_gridLayer = QImage((size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_gridLayer.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels until it is filled.
        m_gridLayer.fill(Qt::transparent);
        QPainter gridPainter(&m_gridLayer);
        paintPriceChartGrid(gridPainter, size(), m_grid);
        m_gridKey = key;
    }
    painter->drawImage(QPointF(0, 0), m_gridLayer);
    paintPriceChartSeries(*painter, size(), m_spec);
}

} // namespace tessaron

#include "moc_aiwatchlistchart.cpp"
