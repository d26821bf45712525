/*
 * Builds a candle series from a reply that holds one array per field. Each array is first read
 * into optional numbers that keep their positions, then equal positions are joined into candles,
 * gaps are filled, and the result is put in time order. Intraday series are cut to the last day at
 * the end, because the cut relies on that order.
 */
#include "features/chart/udfbars.h"

#include "core/time/markettime.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Treats a position past the end, a missing number and a NaN or infinity alike. The last check
// matters because texts such as "nan" convert successfully in udfNumbers.
std::optional<double> finite(const QList<std::optional<double>> &list, qsizetype i)
{
    if (i >= list.size() || !list.at(i) || !std::isfinite(*list.at(i)))
        return std::nullopt;
    return list.at(i);
}

} // namespace

QList<std::optional<double>> udfNumbers(const QJsonValue &value)
{
    QList<std::optional<double>> numbers;
    if (!value.isArray())
        return numbers;
    const QJsonArray array = value.toArray();
    numbers.reserve(array.size());
    for (const QJsonValue element : array) {
        if (element.isDouble()) {
            numbers.append(element.toDouble());
        } else if (element.isString()) {
            bool ok = false;
            const double number = element.toString().trimmed().toDouble(&ok);
            numbers.append(ok ? std::optional<double>(number) : std::nullopt);
        } else {
            // Keeps the place of an unreadable element; skipping it would shift later values onto
            // other bars.
            numbers.append(std::nullopt);
        }
    }
    return numbers;
}

QList<Candle> trimToLastSession(const QList<Candle> &candles)
{
    if (candles.size() < 2)
        return candles;
    const QDate day = MarketTime::toNepal(candles.last().time).date();
    // Walks back from the end and stops at the first bar of another day. Nepal is 5:45 ahead of
    // UTC, so a bar at 18:15 UTC already belongs to the next day.
    qsizetype first = candles.size() - 1;
    while (first > 0 && MarketTime::toNepal(candles.at(first - 1).time).date() == day)
        --first;
    if (first == 0)
        return candles;
    return candles.mid(first);
}

CandleSeries parseUdfBars(const QJsonObject &reply, const QString &symbol, CandleTimeframe timeframe)
{
    const QString &label = info(timeframe).label;
    if (reply.value(QLatin1String("s")).toString() != QLatin1String("ok"))
        return {symbol, label};

    const auto t = udfNumbers(reply.value(QLatin1String("t")));
    const auto o = udfNumbers(reply.value(QLatin1String("o")));
    const auto h = udfNumbers(reply.value(QLatin1String("h")));
    const auto l = udfNumbers(reply.value(QLatin1String("l")));
    const auto c = udfNumbers(reply.value(QLatin1String("c")));
    const auto v = udfNumbers(reply.value(QLatin1String("v")));
    // The shortest array sets the length; volume is left out because a missing one becomes 0.
    const qsizetype count = std::min({t.size(), o.size(), h.size(), l.size(), c.size()});

    QList<Candle> candles;
    candles.reserve(count);
    bool sorted = true;
    for (qsizetype i = 0; i < count; ++i) {
        const auto time = finite(t, i);
        const auto close = finite(c, i);
        if (!time || !close)
            continue;
        const double open = finite(o, i).value_or(*close);
        const double high = finite(h, i).value_or(std::max(open, *close));
        const double low = finite(l, i).value_or(std::min(open, *close));
        // Times come in seconds and are rounded to whole milliseconds.
        const double ms = std::round(*time * 1000);
        // Beyond what a date can hold the bar has no usable time.
        if (std::abs(ms) > 8.64e15)
            continue;
        // High and low are widened to include open and close: open 98, close 101 and high 99 give
        // a high of 101.
        Candle candle {QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC), open, std::max({high, open, *close}),
            std::min({low, open, *close}), *close, finite(v, i).value_or(0), false};
        if (!candles.isEmpty() && candle.time < candles.last().time)
            sorted = false;
        candles.append(std::move(candle));
    }
    if (!sorted) {
        // A stable sort keeps bars with equal times in reply order; none are merged.
        std::stable_sort(
            candles.begin(), candles.end(), [](const Candle &a, const Candle &b) { return a.time < b.time; });
    }
    if (isIntraday(timeframe))
        candles = trimToLastSession(candles);
    return {symbol, label, std::move(candles)};
}

} // namespace tessaron
