/*
 * Describes the consolidation scan to the shared scanner code: its endpoint and error sentences,
 * its band keys, its query and the reading of its sector counts. A query starts from the built-in
 * values, may be overlaid with the discovery's defaults, and is flattened to parameters just
 * before it is sent. Sector counts go the other way, from JSON through listOf to busiest, which
 * picks the ones to show.
 */
#include "features/consolidation/consolidationscan.h"

#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace tessaron {

ScanEndpoint consolidationEndpoint()
{
    // The pairs at the end match an error code to the sentence shown for it.
    return {QStringLiteral("Consolidation scanner"), QStringLiteral("/api/consolidation"),
        QStringLiteral("Consolidation"),
        {
            {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
            {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort.")},
            {QStringLiteral("invalid_direction"), QStringLiteral("Please choose highest or lowest first.")},
            {QStringLiteral("invalid_band"), QStringLiteral("Please choose a valid band.")},
            {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a smaller result limit.")},
        }};
}

QStringList consolidationBands()
{
    // The first entry is also the band that ConsolidationNotifier starts on, so reordering the
    // list changes the opening view.
    return {QStringLiteral("lowerBand"), QStringLiteral("midBand"), QStringLiteral("upperBand")};
}

QList<SectorPressure> SectorPressure::listOf(const QJsonValue &list)
{
    QList<SectorPressure> sectors;
    for (const QJsonValue &item : list.toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject o = item.toObject();
        // The values fill the struct in its declared order: sector, total, lowerBand, upperBand.
        // The three counts share a type, so swapping two members would still compile and mix them
        // up. A missing count becomes 0.
        sectors.append(
            {asString(o.value(QStringLiteral("sector"))), asInt(o.value(QStringLiteral("total"))).value_or(0),
                asInt(o.value(QStringLiteral("lowerBand"))).value_or(0),
                asInt(o.value(QStringLiteral("upperBand"))).value_or(0)});
    }
    return sectors;
}

QList<SectorPressure> SectorPressure::busiest(const QList<SectorPressure> &all, qsizetype most)
{
    QList<SectorPressure> busy;
    std::copy_if(all.begin(), all.end(), std::back_inserter(busy), [](const SectorPressure &s) { return s.total > 0; });
    // Totals 4, 0, 9, 4 with a limit of 2 give 9 and then the first 4: the zero is already gone,
    // and the stable sort keeps equal totals in the answer's order.
    std::stable_sort(
        busy.begin(), busy.end(), [](const SectorPressure &a, const SectorPressure &b) { return a.total > b.total; });
    // The cut comes after the sort so that it removes the smallest totals. The size test matters
    // because resize would pad a shorter list with blank sectors.
    if (busy.size() > most)
        busy.resize(most);
    return busy;
}

ConsolidationQuery ConsolidationQuery::builtIn()
{
    // Window 20, width 5.0, 3 bars and 120 days come from the member initialisers.
    ConsolidationQuery query;
    query.filters.sort = QStringLiteral("score");
    query.filters.direction = QStringLiteral("desc");
    query.filters.limit = 50;
    return query;
}

ConsolidationQuery ConsolidationQuery::fromDiscovery(const ScanDiscovery &discovery)
{
    const QJsonObject d = discovery.defaults();
    const ConsolidationQuery base = builtIn();
    ConsolidationQuery query;
    // Each setting falls back by itself: defaults holding only a window of 45 give 45 with the
    // built-in width of 5.
    query.filters = ScanFilters::fromDefaults(d, base.filters);
    query.window = scanDefaultWhole(d, QStringLiteral("window"), base.window);
    query.maxWidthPct = scanDefaultNumber(d, QStringLiteral("maxWidthPct"), base.maxWidthPct);
    query.minIndecisionBars = scanDefaultWhole(d, QStringLiteral("minIndecisionBars"), base.minIndecisionBars);
    query.lookbackDays = scanDefaultWhole(d, QStringLiteral("lookbackDays"), base.lookbackDays);
    return query;
}

ScanFilters::Parameters ConsolidationQuery::toQueryParameters() const
{
    ScanFilters::Parameters p;
    p.append({QStringLiteral("window"), QString::number(window)});
    p.append({QStringLiteral("maxWidthPct"), scanParameterReal(maxWidthPct)});
    p.append({QStringLiteral("minIndecisionBars"), QString::number(minIndecisionBars)});
    p.append({QStringLiteral("lookbackDays"), QString::number(lookbackDays)});
    filters.appendSector(p);
    filters.appendOrder(p);
    return p;
}

} // namespace tessaron

#include "moc_consolidationscan.cpp"
