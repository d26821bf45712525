/*
 * Condenses a list of stocks into counts, traded money and a leading sector, in one pass plus a
 * scan of the sector tallies. The mood text and its colour role are then derived from those counts
 * on demand, and toVariantMap() gathers everything for QML.
 */
#include "features/trending_stocks/trendingpulse.h"

#include "features/trending_stocks/trendingformat.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tessaron {

TrendingPulse TrendingPulse::of(const QList<TrendingStock> &stocks)
{
    TrendingPulse pulse;
    // A vector rather than a sorted map, because the tie rule depends on the order of first
    // appearance.
    std::vector<std::pair<QString, int>> sectors; // in the order first met
    for (const TrendingStock &stock : stocks) {
        if (stock.changePct > 0)
            ++pulse.rising;
        else if (stock.changePct < 0)
            ++pulse.falling;
        else
            ++pulse.flat;
        pulse.moneyTraded += stock.turnover;
        // A stock without a sector still counts towards the direction and money totals; it is only
        // kept out of the sector tally.
        if (stock.sector.isEmpty())
            continue;
        auto found = std::find_if(
            sectors.begin(), sectors.end(), [&](const auto &entry) { return entry.first == stock.sector; });
        if (found == sectors.end())
            sectors.emplace_back(stock.sector, 1);
        else
            ++found->second;
    }
    for (const auto &[sector, count] : sectors) {
        // Strictly greater keeps the earlier sector on a tie: with tallies A 2, B 3, C 3, B wins.
        if (count > pulse.busiestCount) {
            pulse.busiestCount = count;
            pulse.busiestSector = sector;
        }
    }
    return pulse;
}

QString TrendingPulse::mood() const
{
    const int all = total();
    // Returns before the division, which would have a zero divisor for an empty list.
    if (all == 0)
        return QStringLiteral("No activity yet");
    const double share = double(rising) / all;
    // Flat stocks are part of the divisor. Of 20 stocks, 13 rising give 0.65 and "Mostly rising",
    // 8 give 0.40 and "Mixed day", and 7 give 0.35, which is not above the lower limit, so "Mostly
    // falling".
    if (share >= 0.65)
        return QStringLiteral("Mostly rising");
    if (share > 0.35)
        return QStringLiteral("Mixed day");
    return QStringLiteral("Mostly falling");
}

// Repeats the limits of mood(); change both together, or the colour will contradict the text.
QString TrendingPulse::moodTone() const
{
    const int all = total();
    if (all == 0)
        return QStringLiteral("tertiary");
    const double share = double(rising) / all;
    if (share >= 0.65)
        return QStringLiteral("gain");
    if (share > 0.35)
        return QStringLiteral("amber");
    return QStringLiteral("loss");
}

QVariantMap TrendingPulse::toVariantMap() const
{
    // Without a leading sector, both sector entries are present but hold an invalid QVariant, not
    // an empty text.
    return {{QStringLiteral("rising"), rising}, {QStringLiteral("falling"), falling}, {QStringLiteral("flat"), flat},
        {QStringLiteral("total"), total()}, {QStringLiteral("moneyTraded"), moneyTraded},
        {QStringLiteral("busiestSector"), busiestSector ? QVariant(*busiestSector) : QVariant()},
        {QStringLiteral("busiestShort"), busiestSector ? QVariant(trendingShortSector(*busiestSector)) : QVariant()},
        {QStringLiteral("busiestCount"), busiestCount}, {QStringLiteral("mood"), mood()},
        {QStringLiteral("moodTone"), moodTone()}};
}

} // namespace tessaron
