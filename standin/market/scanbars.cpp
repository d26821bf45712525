/*
 * Puts together the bars of one security for a scan: the finished days kept by the market service,
 * with the current session's bar on top where the scan wants it. scanBars copies the kept bars and
 * works on the copy, so the kept ones stay as finishedScanBarsOf built them. The MACD and
 * crossover runs are worked out on first request and stay with the finished bars.
 */
#include "standin/market/scanbars.h"

#include "standin/market/signalseries.h"

namespace tessaron::standin {

namespace {

std::vector<double> closesOf(const std::vector<ChartBar> &bars)
{
    std::vector<double> closes;
    closes.reserve(bars.size() + 1);
    for (const ChartBar &bar : bars)
        closes.push_back(bar.close);
    return closes;
}

} // namespace

ScanBars scanBars(MarketService &market, int security, ChartPeriod period, bool live)
{
    MarketData &data = market.data();
    const FinishedScanBars &finished = market.finishedScanBars(security, period);
    ScanBars result;
    // Room for one more is reserved before copying, so adding the session's bar does not
    // reallocate.
    result.daily.bars.reserve(finished.daily.size() + 1);
    result.daily.bars.assign(finished.daily.begin(), finished.daily.end());
    result.bars.reserve(finished.bars.size() + 1);
    result.bars.assign(finished.bars.begin(), finished.bars.end());
    result.closes.reserve(finished.closes.size() + 1);
    result.closes.assign(finished.closes.begin(), finished.closes.end());
    // A settled read still takes in the session once it has closed, and also when there are no
    // finished days, so the result is not left without a bar.
    const bool open = market.isOpen();
    // A settled answer leaves out the session while it runs.
    if (!live && open && !finished.daily.empty())
        return result;
    const DailyBar today = market.sessionBar(security);
    result.daily.bars.push_back(today);
    result.daily.live = open;
    result.daily.sessionShare = market.sessionShare();
    const std::size_t last = result.daily.bars.size() - 1;
    // The date is looked up by position, so the finished days must match the trading days one for
    // one from the first.
    const SignalSeries day({today}, {data.days()[last]});
    addChartDay(
        result.bars, {day.days[0], day.open[0], day.high[0], day.low[0], day.close[0], qint64(day.volume[0])}, period);
    // addChartDay either starts a new bar or merges the day into the last one. If ten weekly bars
    // become eleven, a close is added; if they stay ten, the tenth close is replaced.
    if (result.closes.size() < result.bars.size())
        result.closes.push_back(result.bars.back().close);
    else
        result.closes.back() = result.bars.back().close;
    return result;
}

FinishedScanBars finishedScanBarsOf(
    std::vector<DailyBar> days, const std::vector<QDate> &tradingDays, ChartPeriod period)
{
    FinishedScanBars finished;
    finished.daily = std::move(days);
    // The days have been moved by now, so they are read from their new place.
    finished.bars = chartBars(SignalSeries(finished.daily, tradingDays), period);
    finished.closes = closesOf(finished.bars);
    return finished;
}

const MacdRun &FinishedScanBars::macdRun() const
{
    if (!m_macdRun)
        m_macdRun = standin::macdRun(closes, keptCloses());
    return *m_macdRun;
}

const CrossRun &FinishedScanBars::crossRun(const QString &indicator, int fast, int slow) const
{
    // The key holds just whether the indicator is "sma", so all other names share one entry for
    // the same lengths. The map's nodes stay put, so a returned reference survives later
    // additions.
    CrossRun &run = m_crossRuns
                        .try_emplace({indicator == QLatin1String("sma"), fast, slow},
                            standin::crossRun(indicator, fast, slow, std::size_t(slow - 1)))
                        .first->second;
    // A run found in the map has already reached this count and is returned as it is.
    while (run.count() < keptCloses())
        run.take(closes);
    return run;
}

std::optional<ChartPeriod> timeframePeriod(const QString &timeframe)
{
    // Lower case makes "1M" and "1m" the same, and both mean a month.
    const QString key = timeframe.trimmed().toLower();
    if (key == QLatin1String("daily") || key == QLatin1String("1d"))
        return ChartPeriod::Day;
    if (key == QLatin1String("weekly") || key == QLatin1String("1w"))
        return ChartPeriod::Week;
    if (key == QLatin1String("monthly") || key == QLatin1String("1m"))
        return ChartPeriod::Month;
    return std::nullopt;
}

} // namespace tessaron::standin
