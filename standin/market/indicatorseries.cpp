/*
 * Builds the RSI, MACD and moving average lines of one security as JSON, one entry per daily,
 * weekly or monthly bar. Each reply reads the bars through readBars, computes its indicator over
 * all of them and only then leaves out the bars before the asked start. That order matters: a
 * later start shortens the series but does not change the values of the days that remain. The
 * replies share one frame, to which RSI and the averages add their own settings.
 */
#include "standin/market/indicatorseries.h"

#include "standin/core/apiroutes.h"
#include "standin/market/chartbars.h"
#include "standin/market/crossscans.h"
#include "standin/market/macdscans.h"
#include "standin/market/marketservice.h"
#include "standin/market/routeparams.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>

namespace tessaron::standin {

namespace {

// closes[i] belongs to bars[i], and the indicator arrays are read with the same index, so neither
// vector may be filtered alone. An invalid from means no start was asked.
struct Bars {
    std::vector<ChartBar> bars;
    std::vector<double> closes;
    QDate from;
    QString timeframe;
};

// Both parameters are checked before the bars are loaded, so a bad timeframe or date costs no
// chart work.
Bars readBars(MarketService &market, const Request &request, int security)
{
    Bars result;
    // The text is kept as asked for the reply, while a lower-case copy picks the period: "1W"
    // selects weeks and is echoed as "1W". Note that "1m" means a month, not a minute.
    result.timeframe = request.queryValue(QStringLiteral("timeframe"), QStringLiteral("daily"));
    const QString key = result.timeframe.toLower();
    ChartPeriod period = ChartPeriod::Day;
    if (key == QLatin1String("weekly") || key == QLatin1String("1w"))
        period = ChartPeriod::Week;
    else if (key == QLatin1String("monthly") || key == QLatin1String("1m"))
        period = ChartPeriod::Month;
    else if (key != QLatin1String("daily") && key != QLatin1String("1d"))
        throw ApiError(400, QStringLiteral("invalid_timeframe"));
    // An empty from counts as absent; any other text must be a valid ISO date.
    if (const QString text = request.queryValue(QStringLiteral("from")); !text.isEmpty()) {
        result.from = QDate::fromString(text, Qt::ISODate);
        if (!result.from.isValid())
            throw ApiError(400, QStringLiteral("invalid_range"));
    }
    // The start date is deliberately not applied here, because the averages and divergences of the
    // first days shown need the bars before them.
    result.bars = chartBars(market, security, period);
    result.closes.reserve(result.bars.size());
    for (const ChartBar &bar : result.bars)
        result.closes.push_back(bar.close);
    return result;
}

// The divergence of bar i, null for none.
QJsonValue divergenceValue(
    const std::vector<double> &closes, const std::vector<double> &indicator, std::size_t i, std::size_t firstValid)
{
    const QString divergence = divergenceAt(closes, indicator, i, firstValid);
    return divergence.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(divergence);
}

// Sends an empty text as null, so that "no divergence" is not an empty string in the reply.
QJsonValue seriesOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonObject reply(MarketService &market, int security, const Bars &bars, QJsonArray series)
{
    return {{QStringLiteral("symbol"), market.data().universe().securities()[std::size_t(security)].symbol},
        {QStringLiteral("timeframe"), bars.timeframe}, {QStringLiteral("series"), series}};
}

// The start day itself is included. For weeks and months the comparison uses the single day the
// bar carries, so a bar is kept or dropped whole.
bool kept(const Bars &bars, std::size_t i)
{
    return !bars.from.isValid() || bars.bars[i].day >= bars.from;
}

} // namespace

QJsonObject rsiSeriesReply(MarketService &market, const Request &request, int security)
{
    const int period = routeparams::integer(request, QStringLiteral("period"), 14, 2, 100);
    const Bars bars = readBars(market, request, security);
    const std::vector<double> rsi = rsiSeries(bars.closes, period);
    QJsonArray series;
    // RSI works on changes between closes, and 14 changes need 15 closes, so with the default
    // period the first entry is index 14. With too few bars the loop never runs and the series is
    // empty.
    for (std::size_t i = std::size_t(period); i < bars.bars.size(); ++i) {
        if (!kept(bars, i))
            continue;
        // The divergence is read from the full, unrounded RSI line, with the period as first valid
        // index, so it can't rest on values from before the line filled.
        series.append(QJsonObject {{QStringLiteral("date"), bars.bars[i].day.toString(Qt::ISODate)},
            {QStringLiteral("rsi"), round2dp(rsi[i])},
            {QStringLiteral("divergence"), divergenceValue(bars.closes, rsi, i, std::size_t(period))}});
    }
    QJsonObject result = reply(market, security, bars, series);
    result.insert(QStringLiteral("period"), period);
    return result;
}

// Takes no periods from the request; the lines and their first usable bar are fixed by macdLines
// and kMacdFirstBar.
QJsonObject macdSeriesReply(MarketService &market, const Request &request, int security)
{
    const Bars bars = readBars(market, request, security);
    const MacdLines lines = macdLines(bars.closes);
    const std::size_t first = kMacdFirstBar;
    QJsonArray series;
    // Bars before the first usable one are left out altogether, not sent as null.
    for (std::size_t i = first; i < bars.bars.size(); ++i) {
        if (!kept(bars, i))
            continue;
        series.append(QJsonObject {{QStringLiteral("date"), bars.bars[i].day.toString(Qt::ISODate)},
            {QStringLiteral("macd"), round4dp(lines.macd[i])}, {QStringLiteral("signal"), round4dp(lines.signal[i])},
            {QStringLiteral("histogram"), round4dp(lines.histogram[i])},
            {QStringLiteral("divergence"), seriesOrNull(macdDivergenceAt(bars.closes, lines.macd, i))}});
    }
    return reply(market, security, bars, series);
}

QJsonObject emaSeriesReply(MarketService &market, const Request &request, int security)
{
    // Lower-cased before the check, so "SMA" is accepted, and the same text then picks the kind of
    // average and is echoed in the reply.
    const QString indicator = request.queryValue(QStringLiteral("indicator"), QStringLiteral("ema")).toLower();
    if (indicator != QLatin1String("ema") && indicator != QLatin1String("sma"))
        throw ApiError(400, QStringLiteral("invalid_indicator"));
    const int fastPeriod = routeparams::integer(request, QStringLiteral("fast"), 9, 2, 200);
    const int slowPeriod = routeparams::integer(request, QStringLiteral("slow"), 21, 2, 400);
    const Bars bars = readBars(market, request, security);
    const auto average = [&](int period) { return movingAverage(bars.closes, indicator, period); };
    const std::vector<double> fast = average(fastPeriod);
    const std::vector<double> slow = average(slowPeriod);
    // An average over n bars first fills at index n - 1: with a period of 9, index 7 gives null
    // and index 8 the first number.
    const auto value = [](const std::vector<double> &values, std::size_t i, int period) -> QJsonValue {
        return i + 1 >= std::size_t(period) ? QJsonValue(round2dp(values[i])) : QJsonValue(QJsonValue::Null);
    };
    QJsonArray series;
    // Starts at the first bar, unlike RSI and MACD, because each entry also carries the close. The
    // two averages fill at their own pace, so fast can hold a number while slow is still null.
    for (std::size_t i = 0; i < bars.bars.size(); ++i) {
        if (!kept(bars, i))
            continue;
        series.append(QJsonObject {{QStringLiteral("date"), bars.bars[i].day.toString(Qt::ISODate)},
            {QStringLiteral("close"), bars.closes[i]}, {QStringLiteral("fast"), value(fast, i, fastPeriod)},
            {QStringLiteral("slow"), value(slow, i, slowPeriod)}});
    }
    QJsonObject result = reply(market, security, bars, series);
    result.insert(QStringLiteral("indicator"), indicator);
    result.insert(QStringLiteral("fast"), fastPeriod);
    result.insert(QStringLiteral("slow"), slowPeriod);
    return result;
}

} // namespace tessaron::standin
