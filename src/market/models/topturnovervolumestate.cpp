#include "market/models/topturnovervolumestate.h"

#include "core/errors/displaytext.h"

#include <algorithm>

namespace tessaron {

TopTurnoverVolumeState TopTurnoverVolumeState::fromStocks(const QList<StockModel> &stocks)
{
    TopTurnoverVolumeState state;
    state.topTurnover = stocks;
    std::sort(state.topTurnover.begin(), state.topTurnover.end(),
        [](const StockModel &a, const StockModel &b) { return a.totalTradeValue > b.totalTradeValue; });
    state.topVolume = stocks;
    std::sort(state.topVolume.begin(), state.topVolume.end(),
        [](const StockModel &a, const StockModel &b) { return a.totalTradeQuantity > b.totalTradeQuantity; });
    state.topTraded = stocks;
    std::sort(state.topTraded.begin(), state.topTraded.end(),
        [](const StockModel &a, const StockModel &b) { return a.totalTrades.value_or(0) > b.totalTrades.value_or(0); });
    return state;
}

QString TopTurnoverVolumeState::toString() const
{
    return QStringLiteral("TopTurnoverVolumeState(topTurnover: %1, topVolume: %2, topTraded: %3, isLoading: %4, "
                          "error: %5)")
        .arg(displayText(topTurnover), displayText(topVolume), displayText(topTraded), displayText(isLoading),
            displayText(error));
}

} // namespace tessaron
