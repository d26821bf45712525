#pragma once

#include "market/models/dowkind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace tessaron {

class StockSignals;
class DowSignal;
struct DowMetric;

enum class EdgeTone { bullish, bearish, neutral };

// One plain-language sentence about the document, with its lean.
struct EdgeRead {
    QString sentence;
    EdgeTone tone = EdgeTone::neutral;
    bool operator==(const EdgeRead &) const = default;
};

// A price in the one money style: "Rs 1,234.50".
QString edgeRs(double price);
// "+1.50%", "+0.00%", "-2.30%".
QString edgeSignedPct(double value);
// "Mar 5"; an unparsable day as it came.
QString edgeDateLabel(const QString &day);

std::optional<QString> edgeTrendPhrase(const StockSignals &doc);
EdgeTone edgeTrendTone(const StockSignals &doc);
std::optional<QString> edgeBreakoutPhrase(const StockSignals &doc);
EdgeTone edgeBreakoutTone(const StockSignals &doc);
std::optional<QString> edgePvaPhrase(const StockSignals &doc);
EdgeTone edgePvaTone(const StockSignals &doc);
std::optional<QString> edgeChannelPhrase(const StockSignals &doc);
std::optional<QString> edgeSrPhrase(const StockSignals &doc);
std::optional<QString> edgeFibPhrase(const StockSignals &doc);
std::optional<QString> edgeSwingTargetPhrase(const StockSignals &doc);
// The reads in their fixed order: trend, breakout, volume, channel, levels,
// Fibonacci, swing target.
QList<EdgeRead> edgeReads(const StockSignals &doc);
// "Hit upper circuit (+9.80%)" from a change of 9.5 % up, the lower one from
// 9.5 % down; none between.
std::optional<QString> edgeCircuitPhrase(double changePct);

// The tab's blocks, top to bottom: "summary", "verdict", "capitalization",
// "live", "proof", "indicators", "candles", "levels", "volume", "dow-level",
// "dow-swing", "dow-trendline", "dow-range", "seasonality", "predict".
QStringList edgeSections(const StockSignals &doc);
bool edgeHasLevels(const StockSignals &doc);
bool edgeHasVolume(const StockSignals &doc);
// The summary header's signals stat: "3 active", or "None".
QString edgeSignalsStat(const StockSignals &doc);

// The text that goes with the share picture; `link` closes it.
QString edgeShareSummary(const StockSignals &doc, const QString &link);

// A Dow section's title ("Swing breakout") and a row's badge word.
QString edgeDowTitle(DowKind kind);
QString edgeDowLabel(const QString &code);
// The three figures of one Dow row tile.
QList<DowMetric> edgeDowMetrics(DowKind kind, const DowSignal &row);

// The error state's sentence for a failed document load.
QString edgeErrorMessage(const std::exception_ptr &failure);

} // namespace tessaron
