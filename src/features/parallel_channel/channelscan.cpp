/*
 * Defines what the channel scan asks the server and how a row's direction is read. A ChannelQuery
 * starts from the built-in values, may take over the discovery's defaults, and is then flattened
 * into request parameters.
 */
#include "features/parallel_channel/channelscan.h"

#include "market/utils/jsonreaders.h"

namespace tessaron {

// The pairs map the server's error codes to the sentences shown for them.
ScanEndpoint channelEndpoint()
{
    return {QStringLiteral("Channel scanner"), QStringLiteral("/api/channel"), QStringLiteral("ParallelChannel"),
        {
            {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
            {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort.")},
            {QStringLiteral("invalid_direction"), QStringLiteral("Please choose highest or lowest first.")},
            {QStringLiteral("invalid_band"), QStringLiteral("Please choose a valid band.")},
            {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a smaller result limit.")},
        }};
}

QStringList channelBands()
{
    // ChannelNotifier opens on the first entry, so the list must not be empty. The keys must also
    // match those of the wording table in channelwords.cpp.
    return {QStringLiteral("lowerChannel"), QStringLiteral("middleChannel"), QStringLiteral("upperChannel")};
}

bool ChannelRow::isAscending() const
{
    // A named type outranks the trend: "Ascending" with a trend of -0.2 still rises. With any
    // other type, -0.2 falls and 0 rises.
    const QString type = channelType().toLower();
    if (type == u"ascending")
        return true;
    if (type == u"descending")
        return false;
    const QJsonValue trend = at(QStringLiteral("trend"));
    if (trend.isUndefined() || trend.isNull())
        return true;
    const auto value = asDouble(trend);
    return value && *value >= 0;
}

ChannelQuery ChannelQuery::builtIn()
{
    // The fit, swing and lookback keep their member defaults: 0.5, 8 and 365.
    ChannelQuery query;
    query.filters.sort = QStringLiteral("position");
    query.filters.direction = QStringLiteral("asc");
    query.filters.limit = 50;
    return query;
}

ChannelQuery ChannelQuery::fromDiscovery(const ScanDiscovery &discovery)
{
    const QJsonObject d = discovery.defaults();
    // Serves as the fallback, value by value: a discovery that gives only lookbackDays = 180
    // leaves minFit at 0.5 and minSwingPct at 8.
    const ChannelQuery base = builtIn();
    ChannelQuery query;
    query.filters = ScanFilters::fromDefaults(d, base.filters);
    query.minFit = scanDefaultNumber(d, QStringLiteral("minFit"), base.minFit);
    query.minSwingPct = scanDefaultWhole(d, QStringLiteral("minSwingPct"), base.minSwingPct);
    query.lookbackDays = scanDefaultWhole(d, QStringLiteral("lookbackDays"), base.lookbackDays);
    return query;
}

ScanFilters::Parameters ChannelQuery::toQueryParameters() const
{
    ScanFilters::Parameters p;
    p.append({QStringLiteral("minFit"), scanParameterReal(minFit)});
    p.append({QStringLiteral("minSwingPct"), QString::number(minSwingPct)});
    p.append({QStringLiteral("lookbackDays"), QString::number(lookbackDays)});
    filters.appendDate(p);
    filters.appendSector(p);
    filters.appendOrder(p);
    return p;
}

} // namespace tessaron

#include "moc_channelscan.cpp"
