/*
 * Turns a price history into daily candles and paints them over volume bars. A change in the
 * history model runs through readHistory, setRows and setCandles, which stores the full sorted
 * list in m_candles and the part to paint in m_shown. A new timeframe enters at setCandles and
 * cuts a new part from the same candles. Colours only cause a repaint. The span helpers rely on
 * candles sorted by day, oldest first.
 */
#include "desktop/shell/deskquickviewchart.h"

#include "core/state/gadgetlist.h"
#include "features/models/pricehistorymodel.h"

#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tessaron {

QList<DeskCandle> deskQuickCandles(const QList<PriceHistoryModel> &rows)
{
    QList<DeskCandle> candles;
    QSet<QDate> seen;
    for (const PriceHistoryModel &row : rows) {
        // The first ten characters are the date part of an ISO timestamp, so several rows with
        // different times on one day fall together.
        const QDate day = QDate::fromString(row.date.left(10), Qt::ISODate);
        // Written as a negated test so that a NaN close is dropped too. Of several rows for a day
        // the first usable one wins, so the order of the input matters.
        if (!day.isValid() || !(row.close > 0) || seen.contains(day))
            continue;
        seen.insert(day);
        // A day without its other prices is drawn flat at its close.
        const double open = row.open > 0 ? row.open : row.close;
        // The high is widened to cover open and close, which also fills in a missing one: open 0,
        // high 0 and close 100 give 100 for all three.
        const double high = std::max({row.high, open, row.close});
        // A missing low must stay out of the minimum, or its 0 would stretch the candle and the
        // whole price scale down to zero.
        const double low = row.low > 0 ? std::min({row.low, open, row.close}) : std::min(open, row.close);
        candles.append({day, open, high, low, row.close, std::max<qint64>(0, row.volume)});
    }
    // spanStart takes the last candle as the latest and the slicing counts from the end, so both
    // need this order.
    std::sort(candles.begin(), candles.end(), [](const DeskCandle &a, const DeskCandle &b) { return a.day < b.day; });
    return candles;
}

int deskQuickSpanDays(const QString &timeframe)
{
    if (timeframe == QLatin1String("1M"))
        return 30;
    if (timeframe == QLatin1String("3M"))
        return 91;
    if (timeframe == QLatin1String("1Y"))
        return 365;
    // Any other timeframe counts as a single day, the latest candle's own.
    return 1;
}

namespace {

// The first day after the span that ends on the latest candle.
QDate spanStart(const QList<DeskCandle> &candles, const QString &timeframe)
{
    // Counts calendar days with both ends included: 1M adds 1 - 30 = -29 days, which makes 30 with
    // the latest. last() needs a candle, so both callers return early on an empty list.
    return candles.last().day.addDays(1 - deskQuickSpanDays(timeframe));
}

} // namespace

QList<DeskCandle> deskQuickShownCandles(const QList<DeskCandle> &candles, const QString &timeframe)
{
    if (candles.isEmpty())
        return {};
    const QDate start = spanStart(candles, timeframe);
    const auto first = std::find_if(
        candles.begin(), candles.end(), [&start](const DeskCandle &candle) { return candle.day >= start; });
    // The list is sorted, so everything from the first match on lies in the span. The latest
    // candle always does, so this is at least 1.
    const qsizetype inSpan = candles.end() - first;
    // A short span is filled up with older candles to deskQuickMinCandles, but never beyond what
    // exists.
    const qsizetype count = std::min(candles.size(), std::max<qsizetype>(inSpan, deskQuickMinCandles));
    return candles.sliced(candles.size() - count);
}

bool deskQuickNeedsOlder(const QList<DeskCandle> &candles, const QString &timeframe)
{
    if (candles.isEmpty())
        return false;
    // True while there are too few candles or the oldest is later than the span's first day. An
    // empty list has no latest day to measure from and gives false.
    return candles.size() < deskQuickMinCandles || candles.first().day > spanStart(candles, timeframe);
}

DeskQuickViewChart::DeskQuickViewChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

DeskQuickViewChart::~DeskQuickViewChart() = default;

void DeskQuickViewChart::setHistory(GadgetListModel *history)
{
    if (history == m_history)
        return;
    // Without this the previous model would go on triggering reads after it was replaced.
    for (const auto &connection : std::as_const(m_historyConnections))
        disconnect(connection);
    m_historyConnections.clear();
    m_history = history;
    if (history) {
        const auto changed = [this] { readHistory(); };
        m_historyConnections = {connect(history, &QAbstractItemModel::modelReset, this, changed),
            connect(history, &QAbstractItemModel::rowsInserted, this, changed),
            connect(history, &QAbstractItemModel::rowsRemoved, this, changed),
            connect(history, &QAbstractItemModel::rowsMoved, this, changed),
            connect(history, &QAbstractItemModel::dataChanged, this, changed)};
    }
    // Also runs when the history is set to null, which empties the chart.
    readHistory();
    emit historyChanged();
}

void DeskQuickViewChart::readHistory()
{
    // A null model or one with another row type gives a null pointer here, and so an empty chart
    // instead of a failure.
    const auto *list = dynamic_cast<const GadgetList<PriceHistoryModel> *>(m_history.data());
    setRows(list ? list->rows() : QList<PriceHistoryModel>());
}

void DeskQuickViewChart::setRows(const QList<PriceHistoryModel> &rows)
{
    setCandles(deskQuickCandles(rows));
}

void DeskQuickViewChart::setCandles(QList<DeskCandle> candles)
{
    // Takes over the list as it is; callers must pass it sorted by day and without duplicates, as
    // deskQuickCandles returns it.
    m_candles = std::move(candles);
    m_shown = deskQuickShownCandles(m_candles, m_timeframe);
    emit candlesChanged();
    update();
}

void DeskQuickViewChart::setTimeframe(const QString &timeframe)
{
    if (timeframe == m_timeframe)
        return;
    m_timeframe = timeframe;
    emit timeframeChanged();
    // Moves the member out and straight back in to cut m_shown again, without reading the history.
    // m_timeframe must be set by then, as the cut depends on it.
    setCandles(std::move(m_candles));
}

// `field` is one of the members, changed in place, so the three setters share one comparison, one
// signal and one repaint.
void DeskQuickViewChart::setColour(QColor &field, const QColor &colour)
{
    if (field == colour)
        return;
    field = colour;
    emit colorsChanged();
    update();
}

void DeskQuickViewChart::setGainColor(const QColor &colour)
{
    setColour(m_gain, colour);
}

void DeskQuickViewChart::setLossColor(const QColor &colour)
{
    setColour(m_loss, colour);
}

void DeskQuickViewChart::setGridColor(const QColor &colour)
{
    setColour(m_grid, colour);
}

void DeskQuickViewChart::paint(QPainter *painter)
{
    // An item without size would give empty or negative areas, and no candles would mean a
    // division by zero for the slot width.
    if (m_shown.isEmpty() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);

    // Prices over the top three quarters, volume along the bottom fifth; the
    // sides keep clear of the box's rounded corners.
    const double side = 8;
    // For a height of 200 the prices run from 6 to 144 and the volumes from 156 to 196.
    const QRectF plot(side, 6, width() - 2 * side, height() * 0.72 - 6);
    const QRectF volumes(side, height() * 0.78, width() - 2 * side, height() * 0.22 - 4);

    // The scale comes from the shown candles alone, so a new timeframe stretches the prices
    // afresh.
    double low = m_shown.first().low;
    double high = m_shown.first().high;
    qint64 topVolume = 0;
    for (const DeskCandle &candle : m_shown) {
        low = std::min(low, candle.low);
        high = std::max(high, candle.high);
        topVolume = std::max(topVolume, candle.volume);
    }
    // A flat series sits in the middle.
    const double pad = high > low ? (high - low) * 0.06 : std::max(1.0, high * 0.01);
    // The padding also keeps high above low, so yOf never divides by zero. A series flat at 500
    // gets a pad of 5 and a range of 495 to 505.
    low -= pad;
    high += pad;
    // Painter coordinates grow downwards, so low maps to the bottom edge of the plot and high to
    // its top.
    const auto yOf = [&](double price) { return plot.bottom() - (price - low) / (high - low) * plot.height(); };

    QPen grid(m_grid, 1, Qt::DashLine);
    painter->setPen(grid);
    for (int i = 1; i <= 3; ++i) {
        // The half pixel centres the one-pixel line on a pixel row, which keeps it sharp under
        // antialiasing.
        const double y = std::round(plot.top() + plot.height() * i / 4.0) + 0.5;
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }

    const double slot = plot.width() / double(m_shown.size());
    // With 300 of plot width and 30 candles a slot is 10 and a body 6.2 wide; the limits keep
    // crowded candles visible and sparse ones slim.
    const double body = std::clamp(slot * 0.62, 1.0, 12.0);
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
        const DeskCandle &candle = m_shown.at(i);
        // An unchanged day, such as one drawn flat at its close, takes the gain colour.
        const QColor colour = candle.close >= candle.open ? m_gain : m_loss;
        const double x = plot.left() + slot * (double(i) + 0.5);

        if (topVolume > 0 && candle.volume > 0) {
            QColor faded = colour;
            faded.setAlphaF(0.35);
            // Bars are relative to the largest shown volume, which fills the band; a tiny volume
            // still gets one pixel. The check above keeps the divisor positive.
            const double h = std::max(1.0, volumes.height() * double(candle.volume) / double(topVolume));
            painter->fillRect(QRectF(x - body / 2, volumes.bottom() - h, body, h), faded);
        }

        painter->setPen(QPen(colour, 1));
        // The wick goes first so that the body painted next covers its middle.
        painter->drawLine(QPointF(x, yOf(candle.high)), QPointF(x, yOf(candle.low)));
        const double top = yOf(std::max(candle.open, candle.close));
        // Equal open and close would give no height at all, so the body is at least one pixel.
        const double height = std::max(1.0, yOf(std::min(candle.open, candle.close)) - top);
        painter->fillRect(QRectF(x - body / 2, top, body, height), colour);
    }
}

} // namespace tessaron
