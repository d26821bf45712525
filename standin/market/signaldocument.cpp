#include "standin/market/signaldocument.h"

#include "standin/market/bollingerscans.h"
#include "standin/market/channelfit.h"
#include "standin/market/consolidationbox.h"
#include "standin/market/crossscans.h"
#include "standin/market/dowsignals.h"
#include "standin/market/levelscans.h"
#include "standin/market/macdscans.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/patternscans.h"
#include "standin/market/rsiscans.h"
#include "standin/market/scanroutes.h"
#include "standin/market/seasonalitysection.h"
#include "standin/market/signalextras.h"
#include "standin/market/signalseries.h"
#include "standin/market/strongtrendsection.h"
#include "standin/market/trendread.h"
#include "standin/market/volumescans.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessaron::standin {

namespace {

double r2(double value)
{
    return std::round(value * 100.0) / 100.0;
}

QJsonArray tail(const std::vector<double> &values, std::size_t count)
{
    QJsonArray out;
    for (std::size_t i = values.size() > count ? values.size() - count : 0; i < values.size(); ++i)
        out.append(r2(values[i]));
    return out;
}

} // namespace

QJsonObject signalDocument(MarketData &data, int security, const BarsAsOf &asOf, const QString &fetchedAt)
{
    const Security &info = data.universe().securities()[std::size_t(security)];
    const std::vector<DailyBar> &bars = asOf.bars;
    const Quote quote = asOf.quote();
    const bool live = asOf.live;
    const std::size_t n = bars.size();
    const SignalSeries history(bars, data.days());
    const auto day = [&](std::size_t i) { return history.day(i); };
    const std::vector<double> &closes = history.close, &highs = history.high, &lows = history.low;
    const double close = closes.back();
    const double previous = n > 1 ? closes[n - 2] : close;

    // RSI(14) and its divergence on the last bar, as the RSI scans read them.
    const QJsonObject rsiDoc = rsiSection(closes);
    const double rsiNow = rsiSeries(closes, 14).back();

    // MACD(12, 26, 9), as the MACD scan reads it.
    QStringList dayTexts;
    for (std::size_t i = 0; i < n; ++i)
        dayTexts.append(day(i));
    const QJsonObject macd = macdSection(closes, dayTexts);
    const std::vector<double> histogram = macdLines(closes).histogram;

    // Bollinger(20, 2) and EMA 20/50, as the Bollinger and crossover scans read them.
    const QJsonObject bollinger = bollingerSection(closes, day(n - 1));
    const bool squeeze = bollinger[QLatin1String("squeeze")].toBool();
    const QJsonObject emaDoc = emaSection(history);
    const bool golden = emaDoc[QLatin1String("direction")].toString() == QLatin1String("bullish");
    const double ema20 = emaSeries(closes, 20).back();

    // Volume against its 20-day average, as the volume scans read it.
    const QJsonObject volume = volumeSection(history);
    const double ratio = volumeReadAt(history, n - 1, 20).ratio;

    // The 52-week range; the level sections read as the level scans read them by default.
    const std::size_t yearFrom = n > 250 ? n - 250 : 0;
    const double yearHigh = *std::max_element(highs.begin() + long(yearFrom), highs.end());
    const double yearLow = *std::min_element(lows.begin() + long(yearFrom), lows.end());

    // Candles of the last days, as the pattern scans find them.
    const DailyBar &last = bars.back();
    const double body = std::abs(rupees(last.close) - rupees(last.open));
    const double full = std::max(0.1, rupees(last.high) - rupees(last.low));
    const QJsonArray hits = candlestickSection(history), patterns = lastCandlePatterns(history);
    const QJsonObject lastCandle {{QStringLiteral("open"), rupees(last.open)},
        {QStringLiteral("high"), rupees(last.high)}, {QStringLiteral("low"), rupees(last.low)},
        {QStringLiteral("close"), rupees(last.close)},
        {QStringLiteral("changePct"), r2((close - previous) / previous * 100)},
        {QStringLiteral("bodyPct"), r2(body / full * 100)},
        {QStringLiteral("upperWickPct"),
            r2((rupees(last.high) - std::max(rupees(last.open), rupees(last.close))) / full * 100)},
        {QStringLiteral("lowerWickPct"),
            r2((std::min(rupees(last.open), rupees(last.close)) - rupees(last.low)) / full * 100)},
        {QStringLiteral("direction"), last.close >= last.open ? QStringLiteral("bullish") : QStringLiteral("bearish")},
        {QStringLiteral("patterns"), patterns}};

    // Next-day odds from how often the history rose after a day like the last.
    int ups = 0, samples = 0;
    const bool lastUp = closes[n - 1] >= closes[n - 2];
    for (std::size_t i = 2; i + 1 < n; ++i) {
        if ((closes[i - 1] >= closes[i - 2]) != lastUp)
            continue;
        ++samples;
        ups += closes[i] >= closes[i - 1] ? 1 : 0;
    }
    const double upPct = samples > 0 ? 100.0 * ups / samples : 50;
    const bool headlineUp = upPct >= 50;
    const double prob = headlineUp ? upPct : 100 - upPct;
    const double half = samples > 0 ? 196.0 * std::sqrt(prob / 100 * (1 - prob / 100) / samples) : 50;
    const QJsonObject candlePredict {
        {QStringLiteral("headlineDirection"), headlineUp ? QStringLiteral("up") : QStringLiteral("down")},
        {QStringLiteral("trust"), samples >= 100 ? QStringLiteral("high") : QStringLiteral("low")},
        {QStringLiteral("source"), QStringLiteral("history")}, {QStringLiteral("headlineProbPct"), r2(prob)},
        {QStringLiteral("ciHalfWidthPct"), r2(half)}, {QStringLiteral("baseRatePct"), 50.0},
        {QStringLiteral("edgePct"), r2(prob - 50)},
        {QStringLiteral("targetChangePct"), r2((headlineUp ? 1 : -1) * 0.8)},
        {QStringLiteral("targetClose"), r2(close * (headlineUp ? 1.008 : 0.992))},
        {QStringLiteral("sampleSize"), samples}, {QStringLiteral("insufficient"), samples < 30},
        {QStringLiteral("setup"),
            QJsonObject {{QStringLiteral("pattern"), lastUp ? QStringLiteral("up_day") : QStringLiteral("down_day")},
                {QStringLiteral("emaSide"), close > ema20 ? QStringLiteral("above") : QStringLiteral("below")},
                {QStringLiteral("emaPeriod"), 20}}}};

    // The verdict weighs the reads above.
    QJsonArray reads;
    int score = 50;
    const auto lean = [&](const QString &label, bool bullish, bool bearish, double weight) {
        const QString word = bullish ? QStringLiteral("bullish")
            : bearish                ? QStringLiteral("bearish")
                                     : QStringLiteral("neutral");
        score += int(bullish ? 8 * weight : bearish ? -8 * weight : 0);
        reads.append(QJsonObject {
            {QStringLiteral("label"), label}, {QStringLiteral("lean"), word}, {QStringLiteral("weight"), weight}});
        return word;
    };
    const QString momentum = lean(QStringLiteral("RSI"), rsiNow > 55, rsiNow < 45, 1.0);
    lean(QStringLiteral("MACD"), histogram.back() > 0, histogram.back() < 0, 1.0);
    const QString trendLean = lean(QStringLiteral("EMA 20/50"), golden, !golden, 1.5);
    const QString volumeLean
        = lean(QStringLiteral("Volume"), ratio > 1.2 && close > previous, ratio > 1.2 && close < previous, 0.5);
    score = std::clamp(score, 0, 100);
    double atr = 0;
    for (std::size_t i = n - 14; i < n; ++i)
        atr += std::max({highs[i] - lows[i], std::abs(highs[i] - closes[i - 1]), std::abs(lows[i] - closes[i - 1])})
            / 14.0;
    const double atrPct = atr / close * 100;
    const QString bias = score >= 60 ? QStringLiteral("bullish")
        : score <= 40                ? QStringLiteral("bearish")
                                     : QStringLiteral("neutral");
    const QJsonObject summary {{QStringLiteral("signals"), reads}, {QStringLiteral("bias"), bias},
        {QStringLiteral("biasLabel"), bias.left(1).toUpper() + bias.mid(1)}, {QStringLiteral("score"), score},
        {QStringLiteral("contributingCount"), reads.size()},
        {QStringLiteral("components"),
            QJsonObject {{QStringLiteral("momentum"), momentum}, {QStringLiteral("trend"), trendLean},
                {QStringLiteral("volume"), volumeLean},
                {QStringLiteral("volatility"),
                    atrPct > 4         ? QStringLiteral("high")
                        : atrPct > 2.5 ? QStringLiteral("elevated")
                                       : QStringLiteral("normal")},
                {QStringLiteral("bands"), squeeze ? QStringLiteral("squeeze") : QStringLiteral("expansion")}}},
        {QStringLiteral("weekPosition"),
            QJsonObject {{QStringLiteral("high"), yearHigh}, {QStringLiteral("low"), yearLow},
                {QStringLiteral("percentOfRange"),
                    r2(yearHigh > yearLow ? (close - yearLow) / (yearHigh - yearLow) * 100 : 50)}}},
        {QStringLiteral("atr"),
            QJsonObject {{QStringLiteral("atrPct"), r2(atrPct)},
                {QStringLiteral("volatility"), atrPct > 4 ? QStringLiteral("high") : QStringLiteral("normal")}}}};

    const QString sectorName = data.universe().sectorOf(info).name;
    const QJsonObject rowBase {{QStringLiteral("symbol"), info.symbol},
        {QStringLiteral("companyName"), info.companyName}, {QStringLiteral("sector"), sectorName},
        {QStringLiteral("ltp"), quote.ltp}, {QStringLiteral("changePct"), r2(quote.percentChange())}};
    // The price-volume scan's row of the stock, with its defaults.
    const QJsonObject pva = pvaRow(history, scanRowBase(data, security, quote), asOf);
    const QJsonObject liveSection {{QStringLiteral("isLive"), live}, {QStringLiteral("stale"), !live},
        {QStringLiteral("fetchedAt"), fetchedAt}, {QStringLiteral("ltp"), quote.ltp},
        {QStringLiteral("changePct"), r2(quote.percentChange())}, {QStringLiteral("rsi"), rsiDoc},
        {QStringLiteral("bollinger"), bollinger}, {QStringLiteral("pva"), pva}};
    const QJsonObject series {{QStringLiteral("rsi"), tail(rsiSeries(closes, 14), 60)},
        {QStringLiteral("macd"), QJsonObject {{QStringLiteral("histogram"), tail(histogram, 60)}}},
        {QStringLiteral("bollinger"), bollingerSeriesSection(closes, 60)}};
    return {{QStringLiteral("symbol"), info.symbol}, {QStringLiteral("companyName"), info.companyName},
        {QStringLiteral("sector"), sectorName}, {QStringLiteral("asOfDate"), day(n - 1)},
        {QStringLiteral("ltp"), quote.ltp}, {QStringLiteral("changePct"), r2(quote.percentChange())},
        {QStringLiteral("prevClose"), quote.previousClose}, {QStringLiteral("dow"), dowSection(history, rowBase)},
        {QStringLiteral("pva"), pva}, {QStringLiteral("seasonality"), seasonalitySection(history, sectorName)},
        {QStringLiteral("capitalization"),
            capitalizationSection(info, data.universe().sectorOf(info), quote.ltp, data.seed())},
        {QStringLiteral("technicalSummary"), summary}, {QStringLiteral("live"), liveSection},
        {QStringLiteral("rsi"), rsiDoc}, {QStringLiteral("macd"), macd}, {QStringLiteral("bollinger"), bollinger},
        {QStringLiteral("ema"), emaDoc}, {QStringLiteral("volume"), volume}, {QStringLiteral("series"), series},
        {QStringLiteral("sr"), srSection(history)}, {QStringLiteral("pivot"), pivotSection(history)},
        {QStringLiteral("fibonacci"), fibonacciSection(history)},
        {QStringLiteral("channel"), channelSection(history, channelFit(history))},
        {QStringLiteral("trend"), trendSection(history)}, {QStringLiteral("strongTrend"), strongTrendSection(history)},
        {QStringLiteral("consolidation"), consolidationSection(consolidationBox(history))},
        {QStringLiteral("candlestick"), hits}, {QStringLiteral("lastCandle"), lastCandle},
        {QStringLiteral("candlePredict"), candlePredict}};
}

} // namespace tessaron::standin
