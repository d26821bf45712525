/*
 * Reads one dividend from JSON, giving unreadable percentages the value 0 and keeping an absent
 * closure date apart from an empty one.
 */
#include "market/models/dividendentry.h"

#include "market/utils/jsonreaders.h"

#include <QJsonValue>

namespace tessaron {

namespace {

std::optional<QString> dividendText(const QJsonValue &value)
{
    // Null and a missing key both mean no date; any other value goes through asString().
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return asString(value);
}

} // namespace

DividendEntry DividendEntry::fromJson(const QJsonObject &json)
{
    DividendEntry entry;
    entry.fiscalYearAd = asString(json.value(u"fiscalYearAd"));
    entry.fiscalYearBs = asString(json.value(u"fiscalYearBs"));
    entry.bonusPct = asDouble(json.value(u"bonusPct")).value_or(0.0);
    entry.cashPct = asDouble(json.value(u"cashPct")).value_or(0.0);
    // Read as its own figure, not summed from bonus and cash.
    entry.totalDividendPct = asDouble(json.value(u"totalDividendPct")).value_or(0.0);
    entry.bookClosureDateAd = dividendText(json.value(u"bookClosureDateAd"));
    return entry;
}

} // namespace tessaron

#include "moc_dividendentry.cpp"
