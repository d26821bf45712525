#include "market/models/dividendentry.h"

#include "market/utils/jsonreaders.h"

#include <QJsonValue>

namespace tessaron {

DividendEntry DividendEntry::fromJson(const QJsonObject &json)
{
    DividendEntry entry;
    entry.fiscalYearAd = asString(json.value(QLatin1String("fiscalYearAd")));
    entry.fiscalYearBs = asString(json.value(QLatin1String("fiscalYearBs")));
    entry.bonusPct = asDouble(json.value(QLatin1String("bonusPct"))).value_or(0.0);
    entry.cashPct = asDouble(json.value(QLatin1String("cashPct"))).value_or(0.0);
    entry.totalDividendPct = asDouble(json.value(QLatin1String("totalDividendPct"))).value_or(0.0);
    const QJsonValue closure = json.value(QLatin1String("bookClosureDateAd"));
    if (!closure.isNull() && !closure.isUndefined())
        entry.bookClosureDateAd = asString(closure);
    return entry;
}

} // namespace tessaron

#include "moc_dividendentry.cpp"
