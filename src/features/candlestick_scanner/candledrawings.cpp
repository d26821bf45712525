/*
 * Draws candlestick pictures for QML in three painted items: the idealised candles of a named
 * pattern, a single candle from four prices, and a window of real daily candles with a pattern
 * marked. The first looks its candles up in a constant table by key, the second works from its
 * properties alone. The chart filters its source's series in rebuild(), which stores the shown
 * candles and the highlight indices that paint() later reads without touching the source. Input
 * changes reach the screen through a signal connected to update(), so state has to be complete
 * before that signal is emitted. Small free functions choose the window and format the price, and
 * a watcher supplies the daily series.
 */
#include "features/candlestick_scanner/candledrawings.h"

#include "core/ui/chartaxis.h"
#include "features/chart/pricechartproviders.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

using Candles = QList<SchematicCandle>;

const QColor brandGreen {0x00, 0x9E, 0x72};
// Seconds east of UTC: 5 h 45 min is 20700.
constexpr int nepalOffset = 5 * 3600 + 45 * 60;

// Values run open, close, high, low, doji, measured downwards, so a close smaller than the open is
// a rising candle. The lists are static because the hash stores their addresses and callers keep
// the returned reference for as long as they like.
const Candles &candlesOf(const QString &key)
{
    // One constant list per picture; shared pictures share the list object.
    static const Candles doji {{0.5, 0.5, 0.16, 0.84, true}};
    // Open and close meet at 0.28, near the high at 0.22, which leaves a long wick down to 0.88.
    static const Candles dragonfly {{0.28, 0.28, 0.22, 0.88, true}};
    static const Candles gravestone {{0.72, 0.72, 0.12, 0.78, true}};
    static const Candles hammer {{0.36, 0.27, 0.2, 0.9}};
    static const Candles invertedHammer {{0.68, 0.58, 0.12, 0.75}};
    static const Candles marubozu {{0.78, 0.18, 0.18, 0.78}};
    // The first candle falls from 0.3 to 0.56. The second opens lower at 0.72 and closes higher at
    // 0.18, so its body covers the first one's whole body.
    static const Candles bullishEngulfing {{0.3, 0.56, 0.24, 0.62}, {0.72, 0.18, 0.14, 0.78}};
    static const Candles bearishEngulfing {{0.58, 0.3, 0.24, 0.64}, {0.18, 0.72, 0.12, 0.78}};
    static const Candles piercing {{0.22, 0.68, 0.18, 0.76}, {0.78, 0.42, 0.36, 0.84}};
    static const Candles darkCloud {{0.72, 0.22, 0.16, 0.78}, {0.16, 0.52, 0.1, 0.6}};
    static const Candles bullishHarami {{0.18, 0.74, 0.12, 0.8}, {0.58, 0.38, 0.32, 0.64}};
    static const Candles bearishHarami {{0.74, 0.18, 0.12, 0.8}, {0.38, 0.58, 0.32, 0.64}};
    static const Candles tweezerBottom {{0.28, 0.64, 0.2, 0.82}, {0.66, 0.34, 0.28, 0.82}};
    static const Candles risingWindow {{0.72, 0.42, 0.36, 0.78}, {0.4, 0.16, 0.1, 0.46}};
    static const Candles soldiers {{0.78, 0.5, 0.45, 0.84}, {0.6, 0.32, 0.27, 0.66}, {0.42, 0.14, 0.09, 0.48}};
    static const Candles fallback {{0.72, 0.24, 0.18, 0.78}};
    static const QHash<QString, const Candles *> byKey {
        {QStringLiteral("doji"), &doji},
        {QStringLiteral("dragonfly_doji"), &dragonfly},
        {QStringLiteral("gravestone_doji"), &gravestone},
        {QStringLiteral("hammer"), &hammer},
        {QStringLiteral("hanging_man"), &hammer},
        {QStringLiteral("inverted_hammer"), &invertedHammer},
        {QStringLiteral("shooting_star"), &invertedHammer},
        {QStringLiteral("bullish_marubozu"), &marubozu},
        {QStringLiteral("bullish_engulfing"), &bullishEngulfing},
        {QStringLiteral("bearish_engulfing"), &bearishEngulfing},
        {QStringLiteral("piercing"), &piercing},
        {QStringLiteral("dark_cloud"), &darkCloud},
        {QStringLiteral("bullish_harami"), &bullishHarami},
        {QStringLiteral("bearish_harami"), &bearishHarami},
        {QStringLiteral("tweezer_bottom"), &tweezerBottom},
        {QStringLiteral("rising_window"), &risingWindow},
        {QStringLiteral("three_white_soldiers"), &soldiers},
    };
    // An unknown key yields the address of the fallback list, so the dereference has a list for
    // every key.
    return *byKey.value(key, &fallback);
}

// Scales the alpha the colour already has instead of replacing it: a colour at 0.5 with opacity
// 0.12 ends at 0.06.
QColor withAlpha(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// Tests that the four prices are present, not what they are. The chart's paint() dereferences them
// unchecked and relies on rebuild() having filtered with this.
bool isComplete(const OhlcPoint &point)
{
    return point.open && point.high && point.low && point.close;
}

} // namespace

namespace candlestick {

const QList<SchematicCandle> &previewCandlesFor(const QString &key)
{
    return candlesOf(key);
}

QString shortPrice(double value)
{
    // Formats through a one-element axis, so the chip and the axis labels share one set of rules.
    // value(0) gives an empty string if no label comes back.
    return chartAxisLabels({value}).value(0);
}

std::optional<int> matchIndex(const QList<OhlcPoint> &candles, const std::optional<QDate> &date)
{
    // Two invalid QDate values compare equal, so validity is tested as well as equality; otherwise
    // an undated pattern could match an undated candle.
    if (!date || !date->isValid())
        return std::nullopt;
    for (int i = 0; i < candles.size(); ++i) {
        if (candles.at(i).date.isValid() && candles.at(i).date == *date)
            return i;
    }
    return std::nullopt;
}

CandleWindow candleWindow(const QList<OhlcPoint> &candles, const std::optional<QDate> &date, int span)
{
    const int n = int(candles.size());
    // The last start that still fills 18 places; 0 when there are 18 candles or fewer, in which
    // case all of them are shown.
    const int latest = std::max(0, n - 18);
    CandleWindow window;
    const auto match = matchIndex(candles, date);
    // With 40 candles, latest is 22. A match at 30 starts the window at 17 and lands on index 13.
    // A match at 38 is held at 22 and lands on 16, and a match at 5 starts at 0 and stays on 5.
    window.start = match ? std::clamp(*match - 13, 0, latest) : latest;
    window.end = std::min(n, window.start + 18);
    if (match) {
        const int k = std::clamp(span, 1, 3);
        window.highlightEnd = *match - window.start;
        // Counts back from the pattern's day and stops at the window's first candle: day index 13
        // with three candles gives 11 to 13, while index 1 gives 0 to 1.
        window.highlightStart = std::clamp(*window.highlightEnd - k + 1, 0, *window.highlightEnd);
    }
    return window;
}

} // namespace candlestick

// The candle pointer is set here, before any key arrives, because candleCount() and paint()
// dereference it without a null check.
CandleSchematicPainter::CandleSchematicPainter(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_candles(&candlestick::previewCandlesFor(QString()))
{
    setAntialiasing(true);
    connect(this, &CandleSchematicPainter::inputsChanged, this, [this] { update(); });
}

void CandleSchematicPainter::setPatternKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    // Updated before the signal, since candleCount is announced by the same signal and reads this
    // list.
    m_candles = &candlestick::previewCandlesFor(key);
    emit inputsChanged();
}

void CandleSchematicPainter::paint(QPainter *painter)
{
    const double w = width(), h = height();
    const Candles &candles = *m_candles;
    if (w <= 0 || h <= 0 || candles.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const double baseY = 0.82 * h;
    painter->setPen(QPen(withAlpha(m_biasColor, 0.12), 1.0));
    painter->drawLine(QPointF(0, baseY), QPointF(w, baseY));

    const double slot = w / double(candles.size());
    // Three candles in a width of 60 get slots of 20 and bodies of 8.4. A single candle there
    // would get 25.2 and is held at 9.
    const double bodyWidth = std::clamp(0.42 * slot, 5.0, 9.0);
    for (int i = 0; i < candles.size(); ++i) {
        const SchematicCandle &c = candles.at(i);
        const double x = i * slot + slot / 2;
        // Fractions grow downwards, so close < open means the price rose.
        const QColor color = c.doji ? m_biasColor : (c.close < c.open ? m_bullishColor : m_bearishColor);
        QPen wick(withAlpha(m_wickColor, 0.75), 1.3);
        wick.setCapStyle(Qt::RoundCap);
        painter->setPen(wick);
        painter->drawLine(QPointF(x, c.high * h), QPointF(x, c.low * h));

        const double yOpen = c.open * h, yClose = c.close * h;
        const double bodyHeight = std::abs(yOpen - yClose);
        // A doji, or a body under two pixels, is drawn as a short stroke with a dot at the close,
        // because a filled rectangle that thin would hardly show.
        if (!c.doji && bodyHeight >= 2) {
            const QRectF body(x - bodyWidth / 2, std::min(yOpen, yClose), bodyWidth, std::clamp(bodyHeight, 3.0, h));
            painter->setPen(QPen(color, 1.1));
            painter->setBrush(color);
            painter->drawRoundedRect(body, 1.8, 1.8);
        } else {
            painter->setPen(QPen(color, 1.1));
            painter->drawLine(QPointF(x - bodyWidth / 2, yClose), QPointF(x + bodyWidth / 2, yClose));
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            painter->drawEllipse(QPointF(x, yClose), 1.2, 1.2);
        }
        painter->setBrush(Qt::NoBrush);
    }
}

CandleGlyphPainter::CandleGlyphPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &CandleGlyphPainter::inputsChanged, this, [this] { update(); });
}

void CandleGlyphPainter::paint(QPainter *painter)
{
    const double w = width(), h = height();
    const double range = m_high - m_low;
    // Also covers the initial state, where high and low are both 0, and keeps the division in y()
    // away from zero.
    if (range <= 0 || w <= 0 || h <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Turns a price into a distance from the top: with low 100, high 110 and height 50, a price of
    // 107.5 lands at 12.5.
    const auto y = [&](double p) { return (1 - (p - m_low) / range) * h; };
    QPen wick(withAlpha(m_color, 0.75), 1.6);
    wick.setCapStyle(Qt::RoundCap);
    painter->setPen(wick);
    painter->drawLine(QPointF(w / 2, y(m_high)), QPointF(w / 2, y(m_low)));
    // The higher of open and close gives the body's upper edge whichever way the candle went;
    // direction shows only through the colour the caller sets.
    const double top = y(std::max(m_open, m_close));
    const double bodyHeight = std::clamp(std::abs(y(std::min(m_open, m_close)) - top), 1.5, h);
    const double bodyWidth = 0.62 * w;
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawRoundedRect(QRectF(w / 2 - bodyWidth / 2, top, bodyWidth, bodyHeight), 1.5, 1.5);
}

CandleChartPainter::CandleChartPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // A change of colours alone keeps the picture (the window is what is compared).
    connect(this, &CandleChartPainter::windowChanged, this, [this] { update(); });
}

CandleChartPainter::~CandleChartPainter() = default;

QObject *CandleChartPainter::source() const
{
    return m_source.data();
}

void CandleChartPainter::setSource(QObject *source)
{
    // An object of another type casts to null and so acts like clearing the source.
    auto *notifier = qobject_cast<StateNotifier *>(source);
    if (notifier == m_source)
        return;
    // Without this the previous source would go on triggering rebuilds after being replaced.
    disconnect(m_sourceConnection);
    m_source = notifier;
    if (notifier)
        m_sourceConnection = connect(notifier, &StateNotifier::stateChanged, this, &CandleChartPainter::rebuild);
    emit sourceChanged();
    // The new source may already hold a series, so it is read now and not only at its next state
    // change.
    rebuild();
}

QVariant CandleChartPainter::patternDate() const
{
    return m_date ? QVariant(*m_date) : QVariant();
}

void CandleChartPainter::setPatternDate(const QVariant &date)
{
    std::optional<QDate> day;
    // Handled before the plain date case because toDate() would take the day in the value's own
    // time zone. 18:30 UTC is 00:15 in Nepal, so the candle to match is the next day's.
    if (date.metaType().id() == QMetaType::QDateTime)
        day = date.toDateTime().toOffsetFromUtc(nepalOffset).date(); // the market's calendar day
    else if (date.isValid() && !date.isNull() && date.toDate().isValid())
        day = date.toDate();
    if (day == m_date)
        return;
    m_date = day;
    rebuild();
}

void CandleChartPainter::setSpan(int span)
{
    if (span == m_span)
        return;
    // Stored as given and limited only in candleWindow(): a span of 5 reads back as 5 but
    // highlights at most three candles.
    m_span = span;
    rebuild();
}

bool CandleChartPainter::loading() const
{
    // Once a usable candle has arrived, a reload or an error no longer counts as loading or
    // failed, so a chart already drawn can stay up. A single usable candle therefore gives neither
    // state, though nothing is drawn.
    return m_source && m_source->loading() && m_usable == 0;
}

bool CandleChartPainter::failed() const
{
    return m_source && !m_source->loading() && !m_source->error().isEmpty() && m_usable == 0;
}

// Recomputes everything derived from the source, date and span. Incomplete candles are dropped
// before the window is chosen, so indices and the 18 places count usable candles only.
void CandleChartPainter::rebuild()
{
    QList<OhlcPoint> kept;
    if (auto *prices = qobject_cast<PriceChartNotifier *>(m_source.data())) {
        const OhlcSeries series = prices->series();
        for (const OhlcPoint &point : series.points) {
            if (isComplete(point))
                kept.append(point);
        }
    }
    m_usable = int(kept.size());
    // Cleared first so that a series with fewer than two usable candles leaves no old picture or
    // highlight behind.
    m_window.clear();
    m_highlightStart.reset();
    m_highlightEnd.reset();
    if (kept.size() >= 2) {
        const auto window = candlestick::candleWindow(kept, m_date, m_span);
        m_window = kept.mid(window.start, window.end - window.start);
        m_highlightStart = window.highlightStart;
        m_highlightEnd = window.highlightEnd;
    }
    // Emitted last, because bindings on the counts, highlight and loading state read the new
    // values at once, and this signal also schedules the repaint.
    emit windowChanged();
}

void CandleChartPainter::paint(QPainter *painter)
{
    const int n = int(m_window.size());
    if (n == 0)
        return;
    const double u = m_unit;
    const double plotWidth = width() - 42 * u;
    const bool highlighted = m_highlightStart && m_highlightEnd;
    // The extra room above the plot is for the name pill, needed only with a highlight. The right
    // gutter holds the price chip and the strip below holds the dates.
    const double top = highlighted ? 22 * u : 8 * u;
    const double plotHeight = height() - top - 16 * u;
    if (plotWidth <= 0 || plotHeight <= 0)
        return;
    const double bottom = top + plotHeight;
    painter->setRenderHint(QPainter::Antialiasing);

    double lo = *m_window.first().low, hi = *m_window.first().high;
    for (const OhlcPoint &p : m_window) {
        lo = std::min(lo, *p.low);
        hi = std::max(hi, *p.high);
    }
    // A flat window would divide by zero in y(). With every price at 500 the range becomes 499 to
    // 501, which puts the candles at mid-height; hi is set first because it needs the unchanged
    // lo.
    if (hi <= lo) {
        hi = lo + 1;
        lo = lo - 1;
    }
    const double pad = (hi - lo) * 0.08;
    const double minValue = lo - pad;
    const double spanValue = hi + pad - minValue;
    const auto y = [&](double p) { return top + (1 - (p - minValue) / spanValue) * plotHeight; };
    const double slot = plotWidth / n;
    const double bodyWidth = std::clamp(0.58 * slot, 3.0, 12.0);
    const auto inBand = [&](int i) { return highlighted && *m_highlightStart <= i && i <= *m_highlightEnd; };

    painter->setPen(QPen(withAlpha(m_baseline, 0.35), 1.0));
    painter->drawLine(QPointF(0, bottom), QPointF(plotWidth, bottom));
    if (highlighted) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(withAlpha(brandGreen, 0.10));
        // Spans whole slots, less 1.5 at each side: slots of 20 with candles 11 to 13 give 221.5
        // to 278.5.
        const QRectF band(
            QPointF(*m_highlightStart * slot + 1.5, top), QPointF((*m_highlightEnd + 1) * slot - 1.5, bottom));
        painter->drawRoundedRect(band, 6 * u, 6 * u);
    }
    for (int i = 0; i < n; ++i) {
        const OhlcPoint &p = m_window.at(i);
        const bool marked = inBand(i);
        QColor color = p.isBullish() ? m_up : m_down;
        if (!marked)
            color.setAlphaF(0.42f);
        const double x = i * slot + slot / 2;
        QPen wick(color, marked ? 1.6 : 1.2);
        wick.setCapStyle(Qt::RoundCap);
        painter->setPen(wick);
        painter->drawLine(QPointF(x, y(*p.high)), QPointF(x, y(*p.low)));
        const double bodyTop = std::min(y(*p.open), y(*p.close));
        // At least two pixels high, so a candle that closes where it opened stays visible.
        const QRectF body(x - bodyWidth / 2, bodyTop, bodyWidth, std::max(2.0, std::abs(y(*p.open) - y(*p.close))));
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRoundedRect(body, 1.5, 1.5);
        if (marked) {
            color.setAlphaF(1.0f);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(color, 1.4));
            painter->drawRoundedRect(body, 1.5, 1.5);
        }
    }

    QFont bold = painter->font();
    // At unit 1 this gives 12 pixels. The floor of 1 is there because QFont accepts only sizes
    // above zero.
    bold.setPixelSize(std::max(1, int(std::lround(9 * u * 4.0 / 3.0))));
    bold.setWeight(QFont::Bold);
    if (highlighted) {
        // Finds the highest high among the highlighted candles, which the pointer line aims at; on
        // a tie the earliest is kept.
        int anchor = *m_highlightStart;
        for (int i = *m_highlightStart; i <= *m_highlightEnd; ++i) {
            if (*m_window.at(i).high > *m_window.at(anchor).high)
                anchor = i;
        }
        const double anchorX = anchor * slot + slot / 2;
        const double tipY = y(*m_window.at(anchor).high) - 4 * u;
        const QFontMetricsF metrics(bold);
        const double tw = metrics.horizontalAdvance(m_label), th = metrics.height();
        const double pillWidth = tw + 12, pillHeight = th + 6;
        const double half = pillWidth / 2;
        // Keeps the pill inside the plot: in a plot 200 wide, a pill of 80 over x 190 is centred
        // at 160. std::clamp needs its bounds in order, so a pill wider than the plot is simply
        // centred.
        const double centreX = half <= plotWidth - half ? std::clamp(anchorX, half, plotWidth - half) : plotWidth / 2;
        const double pillTop = std::max(0.0, top - pillHeight - 3 * u);
        const QRectF pill(centreX - half, pillTop, pillWidth, pillHeight);
        painter->setPen(QPen(withAlpha(brandGreen, 0.7), 1.3));
        // Ends just above the highest wick, but no higher than the pill's lower edge, so the line
        // cannot run back up into the label.
        painter->drawLine(QPointF(centreX, pill.bottom()), QPointF(anchorX, std::max(tipY, pill.bottom())));
        painter->setPen(Qt::NoPen);
        painter->setBrush(brandGreen);
        painter->drawRoundedRect(pill, 6, 6);
        painter->setFont(bold);
        painter->setPen(Qt::white);
        painter->drawText(QRectF(pill.left(), pillTop + 3, pillWidth, th), Qt::AlignHCenter | Qt::AlignTop, m_label);
    }

    // This is the last candle shown, not necessarily the newest in the series: for an older
    // pattern the window ends earlier, and the chip with it.
    const double lastClose = *m_window.last().close;
    const QString chip = candlestick::shortPrice(lastClose);
    const QFontMetricsF chipMetrics(bold);
    const double cw = chipMetrics.horizontalAdvance(chip), ch = chipMetrics.height();
    const double low = top + 7 * u, high = bottom - 7 * u;
    // Holds the chip near the plot's edges at most; when the plot is too short for that range, the
    // middle is used, since the clamp bounds would be reversed.
    const double chipY = low <= high ? std::clamp(y(lastClose), low, high) : (top + bottom) / 2;
    const double chipX = plotWidth + 4;
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_chipColor);
    painter->drawRoundedRect(QRectF(chipX - 2, chipY - ch / 2 - 1.5, cw + 6, ch + 3), 4, 4);
    painter->setFont(bold);
    painter->setPen(Qt::white);
    painter->drawText(QRectF(chipX + 1, chipY - ch / 2, cw + 2, ch), Qt::AlignLeft | Qt::AlignTop, chip);

    // The painter still carries the bold font here, so both size and weight are set again.
    QFont small = painter->font();
    small.setPixelSize(std::max(1, int(std::lround(8 * u * 4.0 / 3.0))));
    small.setWeight(QFont::Medium);
    painter->setFont(small);
    painter->setPen(m_dateColor);
    // A fixed locale keeps the month names English whatever the system language.
    const QLocale english(QLocale::English);
    const double dateHeight = QFontMetricsF(small).height();
    if (m_window.first().date.isValid())
        painter->drawText(QRectF(0, bottom + 3, plotWidth / 2, dateHeight), Qt::AlignLeft | Qt::AlignTop,
            english.toString(m_window.first().date, QStringLiteral("MMM d")));
    if (m_window.last().date.isValid())
        painter->drawText(QRectF(plotWidth / 2, bottom + 3, plotWidth / 2, dateHeight), Qt::AlignRight | Qt::AlignTop,
            english.toString(m_window.last().date, QStringLiteral("MMM d")));
}

void CandleSeriesWatch::watchSymbol(const QString &symbol)
{
    // Interval and range are fixed, so the symbol alone tells one request from another.
    watch(priceChartProvider, PriceChartRequest {symbol, QStringLiteral("1D"), QStringLiteral("6M")});
}

QString CandleSeriesWatch::familyName() const
{
    return priceChartProvider.name();
}

} // namespace tessaron

#include "moc_candledrawings.cpp"
