/*
 * Defines the ready-made company filters for the trending list and finds which of them a given set
 * of filters corresponds to. Both work from one list, whose filter keys are a base name plus Min
 * or Max, the same form TrendingQuery::withRange writes. The other functions turn a sector name or
 * a rank into short display text. No call here changes shared data, so they can come in any order.
 */
#include "features/trending_stocks/trendingformat.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

const QList<TrendingPreset> &TrendingPreset::presets()
{
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid.
    static const QList<TrendingPreset> list {
        {QStringLiteral("all"), QStringLiteral("All stocks"), QStringLiteral("grid-3-x-3"), {},
            QStringLiteral("Every actively traded company, ranked by activity.")},
        {QStringLiteral("profitable"), QStringLiteral("Profitable"), QStringLiteral("badge-check"),
            {{QStringLiteral("epsMin"), 0.01}},
            QStringLiteral("Only companies that made a profit in their latest report.")},
        {QStringLiteral("big"), QStringLiteral("Big companies"), QStringLiteral("building-2"),
            {{QStringLiteral("marketCapMin"), 30000000000.0}},
            QStringLiteral("Market value above Rs 30 Arba. Usually steadier names.")},
        {QStringLiteral("fairPe"), QStringLiteral("Fair P/E"), QStringLiteral("scale"),
            {{QStringLiteral("epsMin"), 0.01}, {QStringLiteral("peMax"), 25}},
            QStringLiteral("Earning companies priced at 25\u00d7 profit or less.")},
        {QStringLiteral("small"), QStringLiteral("Small companies"), QStringLiteral("sprout"),
            {{QStringLiteral("marketCapMax"), 5000000000.0}},
            QStringLiteral("Market value under Rs 5 Arba. Can move fast both ways.")},
    };
    return list;
}

std::optional<TrendingPreset> TrendingPreset::matching(const QMap<QString, double> &filters)
{
    for (const TrendingPreset &preset : presets()) {
        // Equal sizes plus every preset entry found means the two maps are the same. Without this
        // test {epsMin 0.01, peMax 25} would match "profitable", whose single entry it contains.
        // Empty filters match "all", because all_of holds for an empty range.
        if (preset.filters.size() != filters.size())
            continue;
        const bool same
            = std::all_of(preset.filters.keyValueBegin(), preset.filters.keyValueEnd(), [&](const auto &entry) {
                  const auto found = filters.constFind(entry.first);
                  return found != filters.cend() && *found == entry.second;
              });
        if (same)
            return preset;
    }
    return std::nullopt;
}

QString trendingShortSector(const QString &sector)
{
    static const QMap<QString, QString> names {{QStringLiteral("Commercial Banks"), QStringLiteral("Banks")},
        {QStringLiteral("Development Banks"), QStringLiteral("Dev Banks")},
        {QStringLiteral("Manufacturing And Processing"), QStringLiteral("Manufacturing")},
        {QStringLiteral("Hotels And Tourism"), QStringLiteral("Hotels")},
        {QStringLiteral("Life Insurance"), QStringLiteral("Life Ins.")},
        {QStringLiteral("Non Life Insurance"), QStringLiteral("Non-Life Ins.")},
        {QStringLiteral("Microfinance"), QStringLiteral("Microfinance")},
        {QStringLiteral("Hydro Power"), QStringLiteral("Hydro")},
        {QStringLiteral("Finance"), QStringLiteral("Finance")},
        {QStringLiteral("Investment"), QStringLiteral("Investment")},
        {QStringLiteral("Tradings"), QStringLiteral("Trading")}};
    return names.value(sector, sector);
}

std::optional<QString> trendingBusierThanLabel(int rank, int total)
{
    if (total < 2 || rank < 1)
        return std::nullopt;
    const double share = double(total - rank) / total * 100;
    // Rank 3 of 40 gives 37 / 40 * 100 = 92.5, shown as 92, so the label never overstates. A rank
    // beyond the total gives a negative share, which is raised to 0.
    const int p = std::clamp(int(std::floor(share)), 0, 99);
    return QStringLiteral("Busier than %1%").arg(p);
}

} // namespace tessaron
