/*
 * Turns the discovery's defaults into a query, the query into request parameters, and the swing
 * fields of an answer row into words. A TrendQuery starts from built-in values, takes the
 * discovery's over them and is flattened by toQueryParameters. TrendRow reads its sequence codes
 * through optionalText, so an empty text counts as absent, and the tag and the peak and dip words
 * all derive from those codes.
 */
#include "features/trend_continuation/trendscan.h"

#include <QHash>

namespace tessaron {

ScanEndpoint trendEndpoint()
{
    static const QHash<QString, QString> codes {
        {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
        {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort.")},
        {QStringLiteral("invalid_direction"), QStringLiteral("Please choose highest or lowest first.")},
        {QStringLiteral("invalid_trend"), QStringLiteral("Please choose a valid trend.")},
        {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a smaller result limit.")},
    };
    return {QStringLiteral("Trend scanner"), QStringLiteral("/api/trend"), QStringLiteral("TrendContinuation"), codes};
}

QStringList trendClasses()
{
    return {QStringLiteral("uptrend"), QStringLiteral("downtrend"), QStringLiteral("sideways")};
}

std::optional<QString> TrendRow::optionalText(const QString &key) const
{
    const QString value = text(key);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

// Tests presence, not value, so a price of 0 still counts. trendSparkPoints dereferences the four
// prices on the strength of this result, so all four must stay in the test.
bool TrendRow::hasSwings() const
{
    return highSeq() && lowSeq() && highOld() && highNew() && lowOld() && lowNew();
}

QString TrendRow::sequenceTag() const
{
    const auto high = highSeq();
    const auto low = lowSeq();
    return high && low ? *high + QStringLiteral(" + ") + *low : QString();
}

// The first letter alone decides, case included: "HH" gives "Higher peak", "LH" gives "Lower
// peak", and any other start, such as "EH", gives "Same peak".
std::optional<QString> TrendRow::peakWord() const
{
    const auto code = highSeq();
    if (!code)
        return std::nullopt;
    return code->startsWith(u'H') ? QStringLiteral("Higher peak")
        : code->startsWith(u'L')  ? QStringLiteral("Lower peak")
                                  : QStringLiteral("Same peak");
}

// Here too only the first letter counts, so "HL" is a "higher dip" although it ends in L.
std::optional<QString> TrendRow::dipWord() const
{
    const auto code = lowSeq();
    if (!code)
        return std::nullopt;
    return code->startsWith(u'H') ? QStringLiteral("higher dip")
        : code->startsWith(u'L')  ? QStringLiteral("lower dip")
                                  : QStringLiteral("same dip");
}

QString TrendRow::swingsText() const
{
    const QString tag = sequenceTag();
    // replace() edits in place, so it works on a copy of the const tag.
    return tag.isEmpty() ? QStringLiteral("-")
                         : QString(tag).replace(QStringLiteral(" + "), QStringLiteral(" \u00b7 "));
}

TrendQuery TrendQuery::fromDiscovery(const ScanDiscovery &discovery)
{
    const TrendQuery fallback = builtIn();
    const QJsonObject defaults = discovery.defaults();
    TrendQuery query;
    query.filters = ScanFilters::fromDefaults(defaults, fallback.filters);
    query.minSwingPct = scanDefaultWhole(defaults, QStringLiteral("minSwingPct"), fallback.minSwingPct);
    query.minConsecutive = scanDefaultWhole(defaults, QStringLiteral("minConsecutive"), fallback.minConsecutive);
    query.lookbackDays = scanDefaultWhole(defaults, QStringLiteral("lookbackDays"), fallback.lookbackDays);
    return query;
}

// The three swing numbers are always sent; the filters then append their own parts to the same
// parameters.
ScanFilters::Parameters TrendQuery::toQueryParameters() const
{
    ScanFilters::Parameters parameters {
        {QStringLiteral("minSwingPct"), QString::number(minSwingPct)},
        {QStringLiteral("minConsecutive"), QString::number(minConsecutive)},
        {QStringLiteral("lookbackDays"), QString::number(lookbackDays)},
    };
    filters.appendDate(parameters);
    filters.appendSector(parameters);
    filters.appendOrder(parameters);
    return parameters;
}

} // namespace tessaron
