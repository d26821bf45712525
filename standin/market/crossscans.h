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
// The same average taken one value at a time.
struct MovingAverageRun {
    bool simple = false; // "sma"
    int period = 1;
    std::size_t count = 0; // the values taken
    double sum = 0, value = 0; // value: the average after the last
    // Takes values[count].
    void take(const std::vector<double> &values);
};
MovingAverageRun movingAverageRun(const QString &indicator, int period);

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

// Two lines' sides read one bar at a time, as crossRead reads them.
struct CrossSides {
    int side = 0; // the side so far, a tie taking the one before
    int last = 0; // the last bar's own
    std::optional<std::size_t> crossAt;
    void take(std::size_t i, double fast, double slow);
    CrossRead read() const;
};
// A fast and a slow average run over values one at a time, with their sides
// from the bar first on: a run over the days that stay put is kept and only
// the values after it are taken.
struct CrossRun {
    MovingAverageRun fast, slow;
    std::size_t first = 0;
    CrossSides sides;
    std::size_t count() const { return fast.count; }
    // Takes values[count()].
    void take(const std::vector<double> &values);
};
CrossRun crossRun(const QString &indicator, int fast, int slow, std::size_t first);
// Takes the values from the run's count on and reads the last.
CrossRead crossRead(const std::vector<double> &values, CrossRun &run);
// The gap of the fast line over the slow one in percent, of the lines as sent.
double crossGapPct(double fast, double slow);

// The signal document's "ema" section: EMA 20 against EMA 50.
QJsonObject emaSection(const SignalSeries &series);

} // namespace tessaron::standin
