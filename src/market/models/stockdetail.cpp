/*
 * Reads one security's profile from a JSON reply into plain structs of optionals.
 * StockDetail::fromJson takes each nested part as an object, or as an empty one when it is
 * something else, so the same field reads run either way and simply find nothing. The helpers
 * separate absent from present values, and latestDividendPct and hasAnyData later rely on that
 * difference.
 */
#include "market/models/stockdetail.h"

#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonValue>

namespace tessaron {

namespace {

QJsonObject detailPart(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

// A text as sent; any other value in its text form (5 gives "5").
std::optional<QString> detailText(const QJsonValue &value)
{
    // Absence is settled first, so asString at the end is left with numbers, booleans, arrays and
    // objects.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (value.isString())
        return value.toString();
    return asString(value);
}

std::optional<double> detailReal(const QJsonObject &json, const char16_t *key)
{
    // A key that is missing reaches asDouble as an undefined value, the same path as an unreadable
    // one.
    return asDouble(json.value(QStringView(key)));
}

} // namespace

bool StockDetailGeneral::hasAnyData() const
{
    // Presence is tested, not value: a faceValue of 0 still counts as data.
    const std::optional<double> figures[]
        = {marketCapitalization, marketCapitalizationFloat, paidUpCapital, faceValue, fiftyTwoWeekHigh, fiftyTwoWeekLow,
            fiftyTwoWeekHighAdj, fiftyTwoWeekLowAdj, average120Days, average180Days, allTimeHigh, allTimeLow};
    for (const auto &figure : figures) {
        if (figure)
            return true;
    }
    return (listingDate && !listingDate->isEmpty()) || (unlockingDate && !unlockingDate->isEmpty());
}

StockDetailGeneral StockDetailGeneral::fromJson(const QJsonObject &json)
{
    StockDetailGeneral g;
    g.companyName = detailText(json.value(u"companyName"));
    g.sector = detailText(json.value(u"sector"));
    g.marketCapitalization = detailReal(json, u"marketCapitalization");
    g.marketCapitalizationFloat = detailReal(json, u"marketCapitalizationFloat");
    g.paidUpCapital = detailReal(json, u"paidUpCapital");
    g.faceValue = detailReal(json, u"faceValue");
    g.fiftyTwoWeekHigh = detailReal(json, u"fiftyTwoWeekHigh");
    g.fiftyTwoWeekLow = detailReal(json, u"fiftyTwoWeekLow");
    g.fiftyTwoWeekHighAdj = detailReal(json, u"fiftyTwoWeekHighAdj");
    g.fiftyTwoWeekLowAdj = detailReal(json, u"fiftyTwoWeekLowAdj");
    g.average120Days = detailReal(json, u"average120Days");
    g.average180Days = detailReal(json, u"average180Days");
    g.allTimeHigh = detailReal(json, u"allTimeHigh");
    g.allTimeLow = detailReal(json, u"allTimeLow");
    g.listingDate = detailText(json.value(u"listingDate"));
    g.unlockingDate = detailText(json.value(u"unlockingDate"));
    return g;
}

std::optional<double> StockDetail::latestDividendPct() const
{
    // front() may not be called on an empty list, so the emptiness test has to come first.
    return recentDividends.isEmpty() ? std::nullopt : std::optional<double>(recentDividends.front().totalDividendPct);
}

StockDetail StockDetail::fromJson(const QJsonObject &json)
{
    StockDetail d;
    d.symbol = detailText(json.value(u"symbol")).value_or(QString());
    d.today.totalTrades = asInt(detailPart(json.value(u"today")).value(u"totalTrades"));

    const QJsonObject performance = detailPart(json.value(u"performance"));
    // Filled by position, so the reads must follow the declaration order of
    // StockDetailPerformance. Its members share one type, and a swapped pair would still compile.
    d.performance = {detailReal(performance, u"oneYearYield"), detailReal(performance, u"eps"),
        detailReal(performance, u"peRatio"), detailReal(performance, u"bookValue"), detailReal(performance, u"pbv")};

    const QJsonObject ownership = detailPart(json.value(u"ownership"));
    // Also filled by position: counts first, then percentages, as StockDetailOwnership declares
    // them.
    d.ownership = {detailReal(ownership, u"publicShares"), detailReal(ownership, u"promoterShares"),
        detailReal(ownership, u"totalListedShares"), detailReal(ownership, u"publicPercentage"),
        detailReal(ownership, u"promoterPercentage")};

    d.general = StockDetailGeneral::fromJson(detailPart(json.value(u"general")));

    // toArray() gives an empty array for any other value, so the loop then does nothing. Rows that
    // are not objects are dropped: from [5, {...}] the object becomes the first entry, the one
    // latestDividendPct reads.
    for (const QJsonValue &item : json.value(u"recentDividends").toArray()) {
        if (item.isObject())
            d.recentDividends.append(DividendEntry::fromJson(item.toObject()));
    }
    return d;
}

} // namespace tessaron
