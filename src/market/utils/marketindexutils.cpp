#include "market/utils/marketindexutils.h"

#include "core/base/clock.h"
#include "core/time/figureformat.h"
#include "core/time/markettime.h"

#include <cmath>

namespace tessaron {

namespace {

// An index list shows "N/A" for a figure it has none of.
QString compactOrNone(double value)
{
    return value == 0 || !std::isfinite(value) ? QStringLiteral("N/A") : FigureFormat::compact(value);
}

} // namespace

QString MarketIndexUtils::formatChange(double value)
{
    return FigureFormat::plusFromZero(value);
}

QString MarketIndexUtils::formatTurnover(double value)
{
    return compactOrNone(value);
}

QString MarketIndexUtils::formatVolume(double value)
{
    return compactOrNone(value);
}

QString MarketIndexUtils::formatTransactions(double value)
{
    return compactOrNone(value);
}

QString MarketIndexUtils::getDisplayValue(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("N/A");
    return FigureFormat::price(value);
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
