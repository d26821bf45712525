#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace tessaron::standin {

struct SignalSeries;

// Moving-average crossings for the crossover scan, a stock's crossing
// state, the average history and the signal document's "ema" section.

// "ema" (seeded with the first value) or "sma" (over the values so far
// until the period fills).
std::vector<double> movingAverage(const std::vector<double> &values, const QString &indicator, int period);

// A crossing scan only lists crossings this recent, in bars.
inline constexpr std::size_t kCrossRecentBars = 30;

// The lines are compared as sent, to two decimals: a bar where they read the
// same keeps the side before, so a cross is the first bar strictly across.
struct CrossRead {
    bool bullish = false; // the fast line's side on the last bar
    bool apart = false; // the lines read differently on the last bar
    std::optional<std::size_t> crossAt; // the last bar where the fast line crossed to its side
};
// The lines from the bar both have filled (first) to the last.
CrossRead crossRead(const std::vector<double> &fast, const std::vector<double> &slow, std::size_t first);
// The gap of the fast line over the slow one in percent, of the lines as sent.
double crossGapPct(double fast, double slow);

// The signal document's "ema" section: EMA 20 against EMA 50.
QJsonObject emaSection(const SignalSeries &series);

} // namespace tessaron::standin
