/*
 * Ranks one stock list by turnover, volume and trade count and packs the three results into a
 * state. leadersBy() picks the figure and leaves the sorting to rankedStocks().
 */
#include "market/models/topturnovervolumestate.h"

#include "core/errors/displaytext.h"
#include "market/models/rankedstocks.h"

namespace tessaron {

QList<StockModel> leadersBy(const QList<StockModel> &stocks, LeaderFigure figure)
{
    switch (figure) {
    case LeaderFigure::turnover: return rankedStocks(stocks, [](const StockModel &s) { return s.totalTradeValue; });
    case LeaderFigure::volume:
        // Whole numbers are exact as doubles up to 2^53, so rounding cannot change the order of
        // counts below that.
        return rankedStocks(stocks, [](const StockModel &s) { return double(s.totalTradeQuantity); });
    case LeaderFigure::trades:
        return rankedStocks(stocks, [](const StockModel &s) { return double(s.totalTrades.value_or(0)); });
    }
    // Reached only with a value outside the enum.
    return {};
}

TopTurnoverVolumeState TopTurnoverVolumeState::fromStocks(const QList<StockModel> &stocks)
{
    // isLoading stays false and error empty, which marks the state as loaded.
    TopTurnoverVolumeState state;
    state.topTurnover = leadersBy(stocks, LeaderFigure::turnover);
    state.topVolume = leadersBy(stocks, LeaderFigure::volume);
    state.topTraded = leadersBy(stocks, LeaderFigure::trades);
    return state;
}

QString TopTurnoverVolumeState::toString() const
{
    // One arg() call fills all places in a single pass, so a "%2" inside a stock's text is not
    // replaced.
    return QStringLiteral("TopTurnoverVolumeState(topTurnover: %1, topVolume: %2, topTraded: %3, isLoading: %4, "
                          "error: %5)")
        .arg(displayText(topTurnover), displayText(topVolume), displayText(topTraded), displayText(isLoading),
            displayText(error));
}

} // namespace tessaron
