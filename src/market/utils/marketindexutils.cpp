#include "market/utils/marketindexutils.h"

#include "core/base/clock.h"
#include "core/time/markettime.h"

#include <array>
#include <cmath>

namespace tessaron {

namespace {

struct Step {
    double threshold; // also the divisor
    const char *unit; // nullptr: no step at this threshold
};

QString compact(double value, const std::array<Step, 4> &steps)
{
    if (value == 0)
        return QStringLiteral("N/A");
    for (const Step &step : steps) {
        if (step.unit && value >= step.threshold) {
            const double quotient = value / step.threshold;
            return QString::number(quotient, 'f', quotient < 100 ? 2 : 0) + QLatin1String(step.unit);
        }
    }
    return QString::number(value, 'f', 0);
}

constexpr std::array<Step, 4> kTurnover {{{1e9, " Arab"}, {1e7, " Cr"}, {1e5, " L"}, {1e3, nullptr}}};
constexpr std::array<Step, 4> kVolume {{{1e9, " Arab"}, {1e7, " Cr"}, {1e5, " L"}, {1e3, "K"}}};
constexpr std::array<Step, 4> kTransactions {{{1e9, nullptr}, {1e7, " Cr"}, {1e5, " L"}, {1e3, "K"}}};

} // namespace

QString MarketIndexUtils::formatChange(double value)
{
    // -0.0 is treated as zero so it never reads "+-0.00".
    if (value == 0)
        value = 0.0;
    return (value >= 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 2);
}

QString MarketIndexUtils::formatTurnover(double value)
{
    return compact(value, kTurnover);
}

QString MarketIndexUtils::formatVolume(double value)
{
    return compact(value, kVolume);
}

QString MarketIndexUtils::formatTransactions(double value)
{
    return compact(value, kTransactions);
}

QString MarketIndexUtils::getDisplayValue(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("N/A");
    return QString::number(value, 'f', 2);
}

QString MarketIndexUtils::getMarketStatus(const QDateTime &now)
{
    // The market keeps Nepal hours and trades Sunday to Thursday, whatever
    // zone the device is set to.
    const QDateTime nepal = MarketTime::toNepal(now);
    const int weekday = nepal.date().dayOfWeek();
    const bool tradingDay = weekday == Qt::Sunday || weekday <= Qt::Thursday;
    const int minutes = nepal.time().hour() * 60 + nepal.time().minute();
    return tradingDay && minutes >= 660 && minutes <= 899 ? QStringLiteral("Market Open")
                                                          : QStringLiteral("Market Closed");
}

QString MarketIndexUtils::getMarketStatus(const Clock &clock)
{
    return getMarketStatus(clock.now());
}

} // namespace tessaron
