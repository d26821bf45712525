#pragma once

#include "features/broker_dominance/brokerdominancemodels.h"

#include <QString>
#include <QVariantMap>

namespace tessaron {

// Which theme colour a row's verdict takes.
enum class DominanceTone { gain, loss, neutral };

namespace brokerdominance {
// neutral when balanced, else the leading side's colour.
DominanceTone dominanceColor(const BrokerDominanceRow &row);
// "gain", "loss", "neutral"
QString toneName(DominanceTone tone);
// "on the day", "over the week", ... "over 3 months".
QString dominancePeriodPhrase(AccDistTimeframe timeframe);

// The verdict card: "2.35×" or "None"; "Buyers in control"; the sentence.
QString headline(const BrokerDominanceRow &row);
QString caption(const BrokerDominanceRow &row);
QString explanation(const BrokerDominanceRow &row, const QString &periodPhrase);
QString howToRead(const BrokerDominanceRow &row);
// Both top groups' units as a share of the volume: "50%", or "—" without volume.
QString topShare(const BrokerDominanceRow &row);
// "Strong dominance" and, with a sector, " · Hydro Power".
QString strengthLine(const BrokerDominanceRow &row);
// 12345.678 -> "12,345.68"
QString price(double value);
// -1.234 -> "-1.23%", 0 -> "0.00%", 2.5 -> "+2.50%"
QString signedPct(double value);

// Everything the breakdown cards show, in their order: verdict, balance
// bar, figures, the two broker lists and the reading hint. Lists hold maps
// of rank, name, quantity, parts (of 1000), other (the other side's units
// as "also sold …", or "") and bothSides.
QVariantMap brokerDominanceBreakdown(
    BrokerDominanceGroup group, const QString &periodPhrase, const BrokerDominanceRow &row);
} // namespace brokerdominance

} // namespace tessaron
