/*
 * Turns query text into checked numbers, day indices and page counts for the market routes, and
 * throws ApiError where the text cannot be used.
 */
#include "standin/market/routeparams.h"

#include "standin/core/apiroutes.h"
#include "standin/market/marketdata.h"

#include <algorithm>

namespace tessaron::standin::routeparams {

int integer(const Request &request, const QString &name, int fallback, int low, int high)
{
    if (!request.hasQuery(name))
        return fallback;
    bool ok = false;
    // Text that is present but empty does not parse, so it is refused and does not take the
    // fallback.
    const int value = request.queryValue(name).trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        throw ApiError(400, QStringLiteral("\"%1\" must be a whole number from %2 to %3").arg(name).arg(low).arg(high));
    return value;
}

int periodDays(const QString &period)
{
    // Counted in trading days, so a week is 5. The names must match in case.
    static const std::pair<const char *, int> periods[]
        = {{"1D", 1}, {"3D", 3}, {"1W", 5}, {"1M", 21}, {"3M", 63}, {"6M", 125}, {"1Y", 250}};
    for (const auto &[name, days] : periods) {
        if (period == QLatin1String(name))
            return days;
    }
    // Only the first 16 characters are repeated, which keeps the message short.
    throw ApiError(400, QStringLiteral("unknown period \"%1\"").arg(period.left(16)));
}

std::pair<int, int> window(const MarketData &data, const QString &period)
{
    const int last = data.lastDayIndex();
    // Both ends count: with last = 300, "1W" gives 296 to 300. A short history starts at 0.
    return {std::max(0, last - periodDays(period) + 1), last};
}

int day(const MarketData &data, const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid())
        throw ApiError(400, QStringLiteral("\"date\" must be a day as yyyy-mm-dd"));
    const int index = data.dayIndex(date);
    if (index < 0)
        throw ApiError(404, QStringLiteral("no trading on %1").arg(date.toString(Qt::ISODate)));
    return index;
}

QJsonObject pagination(int page, int size, qint64 total)
{
    // Rounds up: 41 items at 20 a page make 3 pages. No items still make one page; size must not
    // be 0.
    const qint64 pages = std::max<qint64>(1, (total + size - 1) / size);
    return {{QStringLiteral("currentPage"), page}, {QStringLiteral("totalPages"), pages},
        {QStringLiteral("totalItems"), total}, {QStringLiteral("pageSize"), size}};
}

} // namespace tessaron::standin::routeparams
