#include "standin/market/strongtrendsection.h"

#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>

namespace tessaron::standin {

namespace {

constexpr std::size_t kLookback = 120;
constexpr std::size_t kStrength = 3; // bars either side of a swing
constexpr int kMinSteps = 2; // rises (or falls) in a row that make a strong run

// Bars of the window whose value at `at` is a swing of `values`: no earlier
// neighbour beats it and every later one falls short, so a flat top counts once.
std::vector<std::size_t> swingsOf(const std::vector<double> &values, bool high)
{
    const std::size_t n = values.size();
    const auto beats = [high](double a, double b) { return high ? a > b : a < b; };
    std::vector<std::size_t> out;
    for (std::size_t i = std::max(kStrength, n > kLookback ? n - kLookback : 0); i + kStrength < n; ++i) {
        bool swing = true;
        for (std::size_t d = 1; d <= kStrength && swing; ++d)
            swing = !beats(values[i - d], values[i]) && beats(values[i], values[i + d]);
        if (swing)
            out.push_back(i);
    }
    return out;
}

// How many of the last swings in a row rose or fell; an equal swing ends both runs.
int stepsAtEnd(const std::vector<double> &values, const std::vector<std::size_t> &swings, bool rising)
{
    int steps = 0;
    for (std::size_t j = swings.size(); j > 1; --j, ++steps) {
        const double now = values[swings[j - 1]], before = values[swings[j - 2]];
        if (rising ? now <= before : now >= before)
            break;
    }
    return steps;
}

QJsonArray runOf(
    const SignalSeries &series, const std::vector<double> &values, const std::vector<std::size_t> &swings, int steps)
{
    QJsonArray run;
    const std::size_t count = std::min(swings.size(), std::size_t(steps) + 1);
    for (std::size_t j = swings.size() - count; j < swings.size(); ++j) {
        const std::size_t at = swings[j];
        run.append(QJsonObject {{QStringLiteral("date"), series.day(at)}, {QStringLiteral("price"), values[at]}});
    }
    return run;
}

} // namespace

QJsonObject strongTrendSection(const SignalSeries &series)
{
    const std::vector<std::size_t> highs = swingsOf(series.high, true), lows = swingsOf(series.low, false);
    const int risingHighs = stepsAtEnd(series.high, highs, true);
    const int fallingHighs = stepsAtEnd(series.high, highs, false);
    const int risingLows = stepsAtEnd(series.low, lows, true);
    const int fallingLows = stepsAtEnd(series.low, lows, false);
    const double close = series.size() > 0 ? series.close.back() : 0;

    QString trend = QStringLiteral("none");
    if (risingHighs >= kMinSteps && risingLows >= kMinSteps && close >= series.low[lows.back()])
        trend = QStringLiteral("strongUp");
    else if (fallingHighs >= kMinSteps && fallingLows >= kMinSteps && close <= series.high[highs.back()])
        trend = QStringLiteral("strongDown");

    // One of the two counts of a side is always 0, so their sum is the current run.
    return {{QStringLiteral("trend"), trend}, {QStringLiteral("risingHighs"), risingHighs},
        {QStringLiteral("risingLows"), risingLows}, {QStringLiteral("fallingHighs"), fallingHighs},
        {QStringLiteral("fallingLows"), fallingLows},
        {QStringLiteral("highRun"), runOf(series, series.high, highs, risingHighs + fallingHighs)},
        {QStringLiteral("lowRun"), runOf(series, series.low, lows, risingLows + fallingLows)}};
}

} // namespace tessaron::standin
