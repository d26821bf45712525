/*
 * Finds the NEPSE entry in a list of indices and picks the text that dates the market data.
 */
#include "market/models/marketasof.h"

#include "core/time/markettime.h"

#include <algorithm>

namespace tessaron {

const MarketIndexModel *nepseIndexIn(const QList<MarketIndexModel> &indices)
{
    const auto it = std::find_if(indices.cbegin(), indices.cend(), [](const MarketIndexModel &index) {
        const QString name = index.index.toUpper();
        return index.key.toUpper() == QLatin1String("NEPSE") || name == QLatin1String("NEPSE")
            || name == QLatin1String("NEPSE INDEX");
    });
    // The result points into the caller's list, so it is valid only while that list lives
    // unchanged.
    return it == indices.cend() ? nullptr : &*it;
}

std::optional<QString> marketAsOf(const MarketIndexModel *index, const std::optional<MarketSummary> &summary)
{
    // A null index is allowed and leads straight to the summary.
    if (index) {
        if (const std::optional<QDateTime> time = MarketTime::parse(index->generatedTime))
            return MarketTime::label(*time);
    }
    if (summary && summary->asOf && !summary->asOf->isEmpty())
        return *summary->asOf;
    return std::nullopt;
}

} // namespace tessaron
