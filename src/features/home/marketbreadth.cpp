#include "features/home/marketbreadth.h"

#include "core/time/figureformat.h"
#include "market/models/stockmodel.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessaron {

namespace {

constexpr double CircuitPercent = 14.75;

std::optional<double> movePercent(const StockModel &stock)
{
    if (!(stock.previousClose > 0))
        return std::nullopt;
    const double percent = (stock.ltp - stock.previousClose) / stock.previousClose * 100;
    // The division's rounding must not move a stock exactly at the limit
    // (114.75 on 100) out of its circuit.
    return std::round(percent * 1e9) / 1e9;
}

} // namespace

bool isPositiveCircuit(const StockModel &stock)
{
    const std::optional<double> percent = movePercent(stock);
    return percent && *percent >= CircuitPercent;
}

bool isNegativeCircuit(const StockModel &stock)
{
    const std::optional<double> percent = movePercent(stock);
    return percent && *percent <= -CircuitPercent;
}

MarketBreadth MarketBreadth::of(const QList<StockModel> &stocks)
{
    MarketBreadth breadth;
    for (const StockModel &stock : stocks) {
        // By the change's sign itself; one that is not a number counts in none of the three.
        breadth.advanced += stock.change > 0 ? 1 : 0;
        breadth.declined += stock.change < 0 ? 1 : 0;
        breadth.unchanged += stock.change == 0 ? 1 : 0;
        breadth.positiveCircuit += isPositiveCircuit(stock) ? 1 : 0;
        breadth.negativeCircuit += isNegativeCircuit(stock) ? 1 : 0;
    }
    return breadth;
}

namespace changesummary {

int clampTab(int index)
{
    return std::clamp(index, 0, TabCount - 1);
}

QList<StockModel> stocksOf(int tab, const QList<StockModel> &stocks)
{
    const int group = clampTab(tab);
    QList<StockModel> kept;
    for (const StockModel &stock : stocks) {
        // By the change's sign itself; a change that is not a number is in none.
        const bool in = group == 0 ? stock.change > 0
            : group == 1           ? stock.change < 0
            : group == 2           ? stock.change == 0
            : group == 3           ? isPositiveCircuit(stock)
                                   : isNegativeCircuit(stock);
        if (in)
            kept.append(stock);
    }
    return kept;
}

} // namespace changesummary

namespace homesummary {

QString formatTurnover(double rupees)
{
    return FigureFormat::rupees(rupees);
}

QString formatNumber(qint64 value)
{
    return FigureFormat::whole(double(value));
}

} // namespace homesummary

} // namespace tessaron
