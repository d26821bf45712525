#include "features/home/marketbreadth.h"

#include "core/time/formatnpr.h"
#include "features/models/stockmodel.h"

#include <cmath>

namespace tessaron {

namespace {

constexpr double CircuitPercent = 14.75;

} // namespace

MarketBreadth MarketBreadth::of(const QList<StockModel> &stocks)
{
    MarketBreadth breadth;
    for (const StockModel &stock : stocks) {
        // A change that is not a number counts in none of the three.
        if (stock.change > 0)
            ++breadth.advanced;
        else if (stock.change < 0)
            ++breadth.declined;
        else if (stock.change == 0)
            ++breadth.unchanged;
        if (!(stock.previousClose > 0))
            continue;
        const double percent = (stock.ltp - stock.previousClose) / stock.previousClose * 100;
        // The rounding of the division must not move a stock exactly at the
        // limit (114.75 on 100) out of its circuit.
        const double rounded = std::round(percent * 1e9) / 1e9;
        if (rounded >= CircuitPercent)
            ++breadth.positiveCircuit;
        else if (rounded <= -CircuitPercent)
            ++breadth.negativeCircuit;
    }
    return breadth;
}

namespace homesummary {

QString formatTurnover(double rupees)
{
    const auto text = [](double value, const char *unit) {
        return QStringLiteral("NPR ") + QString::number(value, 'f', 2) + QLatin1String(unit);
    };
    if (rupees >= 1e9)
        return text(rupees / 1e9, " B");
    if (rupees >= 1e6)
        return text(rupees / 1e6, " M");
    if (rupees >= 1e3)
        return text(rupees / 1e3, " K");
    return text(rupees, "");
}

QString formatNumber(qint64 value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    return (value < 0 ? QStringLiteral("-") : QString()) + groupIndian(digits);
}

} // namespace homesummary

} // namespace tessaron
