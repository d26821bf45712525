#include "market/models/topturnovervolumestate.h"

#include "core/errors/displaytext.h"
#include "market/models/rankedstocks.h"

namespace tessaron {

TopTurnoverVolumeState TopTurnoverVolumeState::fromStocks(const QList<StockModel> &stocks)
{
    TopTurnoverVolumeState state;
    state.topTurnover = rankedStocks(stocks, [](const StockModel &s) { return s.totalTradeValue; });
    state.topVolume = rankedStocks(stocks, [](const StockModel &s) { return double(s.totalTradeQuantity); });
    state.topTraded = rankedStocks(stocks, [](const StockModel &s) { return double(s.totalTrades.value_or(0)); });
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
