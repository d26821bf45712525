/*
 * Holds the timeframe table and the rules that assign an instant to a bar, and folds live prices
 * into a series. A tick passes through applyLiveTick, which looks up the timeframe's resolution,
 * finds the bar start of both the last candle and the tick, and then either appends a candle or
 * replaces the last one. Intraday bars are cut in fixed lengths from the epoch, daily and weekly
 * ones at Nepal midnight. Series are changed by building new ones, so a caller has to keep the
 * returned value.
 */
#include "features/chart/candleseries.h"

#include "core/time/markettime.h"

#include <array>

namespace tessaron {

namespace {

using std::chrono::days;

// The rows must stay in the order of the CandleTimeframe enumerators, because info() uses the
// enumerator's value as the index: oneWeek is 1 and reads the second row.
const std::array<CandleTimeframeInfo, 6> Timeframes {{
    {QStringLiteral("1D"), QStringLiteral("5"), days(2), 60},
    {QStringLiteral("1W"), QStringLiteral("D"), days(40), 40},
    {QStringLiteral("1M"), QStringLiteral("D"), days(120), 120},
    {QStringLiteral("3M"), QStringLiteral("D"), days(250), 200},
    {QStringLiteral("6M"), QStringLiteral("W"), days(730), 110},
    {QStringLiteral("1Y"), QStringLiteral("W"), days(1825), 260},
}};

// The price always becomes the close and moves high or low only when it passes them: a bar with
// high 105 and low 98 hit by 107 ends with high 107, low 98 and close 107.
Candle grow(const Candle &candle, const LiveTick &tick)
{
    return candle.copyWith(tick.price > candle.high ? tick.price : candle.high,
        tick.price < candle.low ? tick.price : candle.low, tick.price);
}

// The bar start of an instant at the resolution; none when it has no bars.
std::optional<QDateTime> barStart(const QDateTime &time, const QString &resolution)
{
    if (const auto bucket = intradayBucket(resolution))
        return bucketStart(time, *bucket);
    return periodStart(time, resolution);
}

} // namespace

Candle Candle::copyWith(double newHigh, double newLow, double newClose) const
{
    // The values follow the field order of Candle; the final true sets isLive.
    return {time, open, newHigh, newLow, newClose, volume, true};
}

const CandleTimeframeInfo &info(CandleTimeframe timeframe)
{
    // The reference points into the constant table, so callers may keep it; a value outside the
    // enum makes at() throw.
    return Timeframes.at(std::size_t(timeframe));
}

QList<CandleTimeframe> candleTimeframes()
{
    return {CandleTimeframe::oneDay, CandleTimeframe::oneWeek, CandleTimeframe::oneMonth, CandleTimeframe::threeMonths,
        CandleTimeframe::sixMonths, CandleTimeframe::oneYear};
}

std::optional<CandleTimeframe> candleTimeframeOfLabel(const QString &label)
{
    // The match is exact and case-sensitive, so "1d" finds nothing.
    for (CandleTimeframe timeframe : candleTimeframes()) {
        if (info(timeframe).label == label)
            return timeframe;
    }
    return std::nullopt;
}

bool isIntradayResolution(const QString &resolution)
{
    return intradayBucket(resolution).has_value();
}

std::optional<std::chrono::seconds> intradayBucket(const QString &resolution)
{
    if (resolution == QLatin1String("1"))
        return std::chrono::seconds(60);
    if (resolution == QLatin1String("5"))
        return std::chrono::seconds(300);
    if (resolution == QLatin1String("15"))
        return std::chrono::seconds(900);
    if (resolution == QLatin1String("30"))
        return std::chrono::seconds(1800);
    if (resolution == QLatin1String("60"))
        return std::chrono::seconds(3600);
    return std::nullopt;
}

CandleSeries::CandleSeries(QString symbol, QString label, QList<Candle> candles)
    : m_symbol(std::move(symbol)), m_label(std::move(label)), m_candles(std::move(candles))
{
}

std::optional<Candle> CandleSeries::last() const
{
    if (m_candles.isEmpty())
        return std::nullopt;
    return m_candles.last();
}

bool CandleSeries::hasVolume() const
{
    for (const Candle &candle : m_candles) {
        if (candle.volume > 0)
            return true;
    }
    return false;
}

CandleSeries CandleSeries::withAppended(const Candle &candle) const
{
    QList<Candle> candles;
    candles.reserve(m_candles.size() + 1);
    candles.append(m_candles);
    candles.append(candle);
    return {m_symbol, m_label, std::move(candles)};
}

CandleSeries CandleSeries::withReplacedLast(const Candle &candle) const
{
    if (m_candles.isEmpty())
        return *this;
    QList<Candle> candles = m_candles; // detaches on the write below
    candles.last() = candle;
    return {m_symbol, m_label, std::move(candles)};
}

QDateTime bucketStart(const QDateTime &time, std::chrono::seconds length)
{
    const qint64 lengthMs = qint64(length.count()) * 1000;
    const qint64 ms = time.toMSecsSinceEpoch();
    // Floor, so that instants before the epoch fall in the bar that holds them.
    qint64 start = ms / lengthMs * lengthMs;
    // Integer division rounds towards zero: at five-minute bars -1 ms gives 0, which is later than
    // the instant, so the start steps back to -300000. The length must not be zero.
    if (start > ms)
        start -= lengthMs;
    return QDateTime::fromMSecsSinceEpoch(start, Qt::UTC);
}

std::optional<QDateTime> periodStart(const QDateTime &time, const QString &resolution)
{
    if (!time.isValid())
        return std::nullopt;
    // The day is taken on the Nepal clock before cutting: 18:30 UTC on Monday is already 00:15 on
    // Tuesday there, so "D" gives Tuesday's midnight, which is 18:15 UTC on Monday.
    QDate day = MarketTime::toNepal(time).date();
    if (resolution == QLatin1String("W")) {
        // The trading week runs from Sunday.
        day = day.addDays(-(day.dayOfWeek() % 7));
    } else if (resolution != QLatin1String("D")) {
        return std::nullopt;
    }
    return QDateTime(day, QTime(0, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds).toUTC();
}

CandleSeries applyLiveTick(const CandleSeries &series, CandleTimeframe timeframe, const LiveTick &tick)
{
    const std::optional<Candle> last = series.last();
    if (!last)
        return series;
    const QString &resolution = info(timeframe).resolution;
    // The last candle's time is cut to its bar too, so the comparison holds even if the source's
    // times are not aligned. With five-minute bars and a last bar at 11:00, a tick at 11:04 grows
    // it and one at 11:17 opens 11:15; the bars between are not filled in. A tick from an earlier
    // bar, or one without a bar start, also lands in the last candle.
    const std::optional<QDateTime> lastStart = barStart(last->time, resolution);
    const std::optional<QDateTime> tickStart = barStart(tick.time, resolution);
    // A session left open overnight opens the new day's (or week's) bar too.
    if (lastStart && tickStart && *tickStart > *lastStart)
        return series.withAppended({*tickStart, tick.price, tick.price, tick.price, tick.price, 0, true});
    return series.withReplacedLast(grow(*last, tick));
}

} // namespace tessaron
