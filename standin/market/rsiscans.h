#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tessaron::standin {

// The RSI reads of the RSI scans, their live summary and the signal
// document: one security's RSI on a bar, its zone, today's crossing and its
// divergence signal, so a stock reads the same on every page.

// "overbought" above 70, "bullish_zone" from 50, "bearish_zone" from 30,
// "oversold" below 30, of the RSI to two decimals as the rows show it.
QString rsiZoneOf(double rsi);
// The zone keys, highest first.
const QStringList &rsiZoneKeys();
// The bounds the discovery offers for a zone.
struct RsiZoneBounds {
    double min = 0, max = 100;
};
RsiZoneBounds rsiZoneBounds(const QString &zone);

// The move between the close before and now: "into_overbought",
// "out_of_overbought", "into_oversold", "out_of_oversold", "above_50",
// "below_50"; empty for none. The first that applies.
QString rsiCrossingOf(double previous, double now);
const QStringList &rsiCrossingKeys();

// "bullish_divergence" and "bearish_divergence" as divergenceAt reads them;
// "bullish_confirmation" (a new high of the 20 closes before with a new RSI
// high) and "bearish_confirmation" (the same for lows); "none" as a filter.
const QStringList &rsiDivergenceKeys();

struct RsiRead {
    double rsi = 50, previousRsi = 50;
    QString zone;
    QString crossing; // empty for none
    QString divergence; // empty for none
    // With a divergence signal: the close against the extreme close of the
    // 20 bars before in percent, the RSI against its own extreme there, and
    // how strong the disagreement is (0 to 100).
    double pricePct = 0, rsiDelta = 0, divStrength = 0;
};
// The move since the close before between the two RSIs as sent (to two
// decimals), so a row's change never contradicts its own two figures.
double rsiShownChange(const RsiRead &read);

// The read of the last close; closes must hold at least two.
RsiRead rsiRead(const std::vector<double> &closes, int period);

// The signal document's "rsi" section: the 14-bar read of the last close.
QJsonObject rsiSection(const std::vector<double> &closes);

} // namespace tessaron::standin
