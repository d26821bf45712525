#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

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
// MACD 12/26/9 of closes on their last bar.
MacdRead macdRead(const std::vector<double> &closes);

// The signal document's "macd" section; days holds the closes' days (ISO).
QJsonObject macdSection(const std::vector<double> &closes, const QStringList &days);

} // namespace tessaron::standin
