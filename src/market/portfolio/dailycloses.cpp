/*
 * Turns date-text keys into a list sorted by day, because a hash yields its entries in no set
 * order.
 */
#include "market/portfolio/dailycloses.h"

#include <algorithm>

namespace tessaron {

CloseSeries closeSeriesFromDayKeys(const QHash<QString, Decimal> &closes)
{
    CloseSeries series;
    series.reserve(closes.size());
    for (auto it = closes.constBegin(); it != closes.constEnd(); ++it) {
        // Qt's ISO parser also accepts a date followed by a time, so the length is checked first.
        if (it.key().size() != 10)
            continue;
        const QDate day = QDate::fromString(it.key(), Qt::ISODate);
        if (day.isValid())
            series.append({day, it.value()});
    }
    std::sort(series.begin(), series.end(), [](const DailyClose &a, const DailyClose &b) { return a.day < b.day; });
    return series;
}

} // namespace tessaron
