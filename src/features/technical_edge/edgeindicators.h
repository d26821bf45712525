#pragma once

#include <QString>

#include <optional>

namespace tessaron {

class BollingerRead;
class EmaRead;
class LiveRead;
class MacdRead;
class RsiRead;

// One indicator row's words. tone is "loss", "gain", "neutral" (secondary
// text) or "muted" (no value); change is set only on a live RSI row.
struct EdgeIndicatorRow {
    QString title;
    QString value;
    QString tone;
    QString status;
    QString interpretation;
    QString warning;
    bool live = false;
    std::optional<double> change;
    bool operator==(const EdgeIndicatorRow &) const = default;
};

// The RSI and Bollinger rows prefer the live section's read while the market
// is live and the read has its figure; the period stays the settled one.
EdgeIndicatorRow edgeRsiRow(const RsiRead &settled, const std::optional<LiveRead> &live);
EdgeIndicatorRow edgeMacdRow(const MacdRead &read);
EdgeIndicatorRow edgeBollRow(const BollingerRead &settled, const std::optional<LiveRead> &live);
EdgeIndicatorRow edgeEmaRow(const EmaRead &read);

} // namespace tessaron
