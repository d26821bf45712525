#pragma once

#include "standin/market/chartbars.h"
#include "standin/market/crossscans.h"
#include "standin/market/macdscans.h"
#include "standin/market/marketservice.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace tessaron::standin {

// The bars an indicator scan reads of one security: a live answer reads the
// days as of now (while the session runs, the last is the session so far), a
// settled one the finished days only, so it stays put during the session.
struct ScanBars {
    BarsAsOf daily;
    std::vector<ChartBar> bars; // by the timeframe
    std::vector<double> closes; // of bars

    Quote quote() const { return daily.quote(); }
    // The session runs and the security has not traded in it yet.
    bool stale() const { return daily.live && daily.quote().volume == 0; }
};
// Built of the finished days kept for the market day, with the market day's
// bar as of now on top.
ScanBars scanBars(MarketService &market, int security, ChartPeriod period, bool live);

// The days before the market day of one security, as ScanBars holds them.
struct FinishedScanBars {
    std::vector<DailyBar> daily;
    std::vector<ChartBar> bars;
    std::vector<double> closes;
    // MACD's run and the crossover runs (by their lines) over the closes but
    // the last, which a week or month so far may still take the market day
    // into; kept as scans ask for them.
    const MacdRun &macdRun() const;
    const CrossRun &crossRun(const QString &indicator, int fast, int slow) const;

private:
    std::size_t keptCloses() const { return closes.empty() ? 0 : closes.size() - 1; }
    mutable std::optional<MacdRun> m_macdRun;
    mutable std::map<std::tuple<bool, int, int>, CrossRun> m_crossRuns;
};
FinishedScanBars finishedScanBarsOf(
    std::vector<DailyBar> days, const std::vector<QDate> &tradingDays, ChartPeriod period);

// "daily", "weekly", "monthly" or "1D", "1W", "1M"; none for anything else.
std::optional<ChartPeriod> timeframePeriod(const QString &timeframe);

} // namespace tessaron::standin
