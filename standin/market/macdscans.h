#pragma once

#include "standin/market/signalseries.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tessaron::standin {

// The MACD reads of the MACD scan, its per-stock snapshot and the signal
// document's "macd" section, so a stock reads the same on every page.

// The signal keys in the order the discovery lists them.
const QStringList &macdSignalKeys();
// What the scan takes: those, and "bullish" / "bearish" (MACD above or below
// its signal line, whenever it crossed), which strategy rules ask for.
const QStringList &macdScanSignalKeys();
// The divergence keys, "none" last (a filter for no divergence).
const QStringList &macdDivergenceKeys();

// The bar from which MACD 12/26/9 counts as settled.
inline constexpr std::size_t kMacdFirstBar = 26 + 9 - 2;
// A crossing counts this many bars back from the last.
inline constexpr std::size_t kMacdCrossBars = 9;

struct MacdRead {
    bool enough = false; // the averages have settled
    double macd = 0, signal = 0, histogram = 0;
    std::optional<std::size_t> crossAt; // the last bar within kMacdCrossBars where MACD crossed its signal
    bool bullishCross = false; // that crossing took MACD above the signal
    QString divergence; // empty for none
    bool expanding = false, contracting = false; // the histogram bar against the one before

    // Whether a signal key holds now; false for an unknown key.
    bool holds(const QString &key) const;
    // {"bullish_crossover": bool, ...} over every signal key.
    QJsonObject signalFlags() const;
};
// The divergence of bar i: divergenceAt's, else "bullish_confirmation" (a new
// high of the 20 closes before with a new MACD high) or "bearish_confirmation"
// (the same for lows); empty for none.
QString macdDivergenceAt(const std::vector<double> &closes, const std::vector<double> &macd, std::size_t i);

// The bars before the one a divergence is read on.
inline constexpr std::size_t kMacdLookback = 20;
// MACD 12/26/9 run over closes one at a time, holding what a read of the last
// needs: a run over the days that stay put is kept and only the closes after
// it are taken.
struct MacdRun {
    MacdAverages averages;
    std::array<double, kMacdLookback + 1> recentMacd {}; // the line, by bar index modulo its size
    double histogram = 0, histogramBefore = 0; // the last two, to four decimals
    bool above = false; // MACD's side of its signal once settled; a tie keeps it
    std::optional<std::size_t> lastCross; // the last bar where MACD went to the other side
    std::size_t count() const { return averages.count; }
    void take(double close);
};
// The run over the first count closes.
MacdRun macdRun(const std::vector<double> &closes, std::size_t count);
// MACD 12/26/9 of closes on their last bar.
MacdRead macdRead(const std::vector<double> &closes);
// The same read, taking on run, which has taken the first closes.
MacdRead macdRead(const std::vector<double> &closes, MacdRun run);

// The signal document's "macd" section; days holds the closes' days (ISO).
QJsonObject macdSection(const std::vector<double> &closes, const QStringList &days);

} // namespace tessaron::standin
