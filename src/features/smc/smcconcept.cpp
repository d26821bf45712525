/*
 * Describes the smart-money concepts in one table and builds the request parameters from it. The
 * small lookup functions each read a field of a concept's row through smcInfo(), so paths, labels,
 * sort keys and filter names are changed there and nowhere else. A query usually begins in
 * SmcQuery::fromDiscovery(), which fills in defaults, and ends in toQueryParameters(), which gives
 * the general fields the names that the chosen concept uses.
 */
#include "features/smc/smcconcept.h"

#include "features/smc/smcmodels.h"
#include "market/utils/jsonreaders.h"

#include <QMetaEnum>

namespace tessaron {

namespace {

// One concept's row. The strings point at literals, so nothing owns or frees them, and freshParam
// is the only one that may be null: the other lookups convert theirs without a check.
struct SmcConceptInfo {
    const char *segment;
    const char *title;
    const char *tabLabel;
    const char *icon;
    const char *bucketParam;
    const char *freshParam; // nullptr: none
    QList<SmcSortOption> sorts;
    QList<SmcBucket> buckets;
};

// Puts a concept's own sorts ahead of the two that all concepts share. The order matters beyond
// display, because fromDiscovery() takes the first one as the default.
QList<SmcSortOption> smcSorts(std::initializer_list<std::pair<const char *, const char *>> own)
{
    QList<SmcSortOption> sorts;
    for (const auto &[key, label] : own)
        sorts.append({QString::fromLatin1(key), QString::fromLatin1(label)});
    sorts.append({QStringLiteral("ltp"), QStringLiteral("Price")});
    sorts.append({QStringLiteral("change"), QStringLiteral("Change")});
    return sorts;
}

const SmcConceptInfo &smcInfo(SmcConcept kind)
{
    // Rows are picked by the enum's numeric value, so they must stand in the enum's order; a
    // swapped pair would compile and give each concept the other's path and labels. A row missing
    // at the end would be filled with null pointers and an empty sort list, on which constFirst()
    // in fromDiscovery() must not be called. The table is built once, on first use.
    static const SmcConceptInfo infos[smcConceptCount] = {
        {"structure", "Market Structure", "Structure", "git-branch", "event", nullptr,
            smcSorts({{"barsSince", "Freshest"}, {"distance", "Nearest"}}),
            {{QStringLiteral("BOS"), QStringLiteral("BOS"), QStringLiteral("Break of Structure · continuation")},
                {QStringLiteral("CHoCH"), QStringLiteral("CHoCH"), QStringLiteral("Change of Character · reversal")},
                {QStringLiteral("rangeBreak"), QStringLiteral("Range Break"),
                    QStringLiteral("Break with no clean trend")}}},
        {"liquidity", "Liquidity Pools", "Liquidity", "droplets", "side", nullptr,
            smcSorts({{"nearestDistance", "Nearest"}, {"touches", "Most touches"}}),
            {{QStringLiteral("buy"), QStringLiteral("Buy-side"), QStringLiteral("Equal highs above price")},
                {QStringLiteral("sell"), QStringLiteral("Sell-side"), QStringLiteral("Equal lows below price")}}},
        {"order-blocks", "Order Blocks", "Order Blocks", "boxes", "kind", "freshOnly",
            smcSorts({{"nearestDistance", "Nearest"}, {"impulse", "Strongest"}}),
            {{QStringLiteral("bullish"), QStringLiteral("Bullish"), QStringLiteral("Demand block below price")},
                {QStringLiteral("bearish"), QStringLiteral("Bearish"), QStringLiteral("Supply block above price")}}},
        {"fvg", "Fair Value Gaps", "Fair Value Gaps", "separator-horizontal", "kind", "unfilledOnly",
            smcSorts({{"nearestDistance", "Nearest"}, {"gap", "Biggest gap"}}),
            {{QStringLiteral("bullish"), QStringLiteral("Bullish"), QStringLiteral("Demand gap below price")},
                {QStringLiteral("bearish"), QStringLiteral("Bearish"), QStringLiteral("Supply gap above price")}}},
        {"zones", "Supply & Demand Zones", "S/D Zones", "layers-2", "type", "freshOnly",
            smcSorts({{"nearestDistance", "Nearest"}, {"width", "Tightest"}}),
            {{QStringLiteral("demand"), QStringLiteral("Demand"), QStringLiteral("Support below price")},
                {QStringLiteral("supply"), QStringLiteral("Supply"), QStringLiteral("Resistance above price")}}},
        {"false-breakout", "False Breakouts", "False Breakouts", "shield-alert", "kind", nullptr,
            smcSorts({{"barsAgo", "Freshest"}, {"pierce", "Deepest pierce"}}),
            {{QStringLiteral("bullish"), QStringLiteral("Bear Trap"), QStringLiteral("Failed breakdown")},
                {QStringLiteral("bearish"), QStringLiteral("Bull Trap"), QStringLiteral("Failed breakout")}}},
        {"sweep", "Liquidity Sweep", "Liquidity Sweep", "wind", "kind", nullptr,
            smcSorts({{"barsAgo", "Freshest"}, {"wickFrac", "Strongest wick"}, {"pierce", "Deepest pierce"}}),
            {{QStringLiteral("bullish"), QStringLiteral("Low Swept"), QStringLiteral("Closed back above")},
                {QStringLiteral("bearish"), QStringLiteral("High Swept"), QStringLiteral("Closed back below")}}},
    };
    // There is no range check: kind must be a real enumerator, not an integer cast from outside
    // the range.
    return infos[int(kind)];
}

} // namespace

const QList<SmcConcept> &smcConcepts()
{
    // Written out by hand, apart from the table: a concept left out here could not be found by
    // smcConceptFromName().
    static const QList<SmcConcept> all {SmcConcept::structure, SmcConcept::liquidity, SmcConcept::orderBlocks,
        SmcConcept::fvg, SmcConcept::zones, SmcConcept::falseBreakout, SmcConcept::sweep};
    return all;
}

// Gives the enumerator's own spelling, which is not the path segment: SmcConcept::orderBlocks is
// "orderBlocks" here and "order-blocks" in smcSegment(). Renaming an enumerator therefore changes
// the names that smcConceptFromName() accepts.
QString smcConceptName(SmcConcept kind)
{
    return QString::fromLatin1(QMetaEnum::fromType<SmcConcept>().valueToKey(int(kind)));
}

std::optional<SmcConcept> smcConceptFromName(const QString &name)
{
    for (const SmcConcept kind : smcConcepts()) {
        // The match is exact and case-sensitive; an empty or unknown name gives nullopt.
        if (smcConceptName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

QString smcSegment(SmcConcept kind)
{
    return QString::fromLatin1(smcInfo(kind).segment);
}

QString smcApiBase(SmcConcept kind)
{
    return QStringLiteral("/api/smc/") + smcSegment(kind);
}

QString smcTitle(SmcConcept kind)
{
    return QString::fromUtf8(smcInfo(kind).title);
}

QString smcTabLabel(SmcConcept kind)
{
    return QString::fromUtf8(smcInfo(kind).tabLabel);
}

QString smcIcon(SmcConcept kind)
{
    return QString::fromLatin1(smcInfo(kind).icon);
}

bool smcUsesListsShape(SmcConcept kind)
{
    return kind == SmcConcept::structure;
}

QString smcBucketParam(SmcConcept kind)
{
    return QString::fromLatin1(smcInfo(kind).bucketParam);
}

std::optional<QString> smcFreshParam(SmcConcept kind)
{
    const char *param = smcInfo(kind).freshParam;
    // Keeps "no such filter" apart from an empty name, so that toQueryParameters() can leave the
    // parameter out.
    return param ? std::optional(QString::fromLatin1(param)) : std::nullopt;
}

const QList<SmcSortOption> &smcSortOptions(SmcConcept kind)
{
    return smcInfo(kind).sorts;
}

QString smcSortLabel(SmcConcept kind, const QString &key)
{
    for (const SmcSortOption &option : smcSortOptions(kind)) {
        if (option.key == key)
            return option.label;
    }
    // An unknown key is shown as it is, so the label does not come out blank.
    return key;
}

const QList<SmcBucket> &smcBuckets(SmcConcept kind)
{
    return smcInfo(kind).buckets;
}

QList<QPair<QString, QString>> SmcQuery::toQueryParameters(SmcConcept kind) const
{
    QList<QPair<QString, QString>> parameters;
    if (sector)
        parameters.append({QStringLiteral("sector"), *sector});
    // The name depends on the concept: a bucket "buy" goes out as side=buy for liquidity, and
    // "demand" as type=demand for zones.
    if (bucket)
        parameters.append({smcBucketParam(kind), *bucket});
    // A bias set for another concept is dropped without notice.
    if (kind == SmcConcept::structure && bias)
        parameters.append({QStringLiteral("bias"), *bias});
    if (!sort.isEmpty())
        parameters.append({QStringLiteral("sort"), sort});
    parameters.append({QStringLiteral("direction"), direction});
    if (lookbackDays)
        parameters.append({QStringLiteral("lookbackDays"), QString::number(*lookbackDays)});
    // Sent only to switch the filter on: fvg gets unfilledOnly=true, and with freshOnly off the
    // parameter is absent, not "false". Concepts without such a filter ignore freshOnly.
    if (const auto fresh = smcFreshParam(kind); fresh && freshOnly)
        parameters.append({*fresh, QStringLiteral("true")});
    parameters.append({QStringLiteral("limit"), QString::number(limit)});
    // There is no paging.
    parameters.append({QStringLiteral("offset"), QStringLiteral("0")});
    return parameters;
}

// Takes each default from the discovery and falls back to a local one where it is missing. With no
// defaults at all, orderBlocks gets sort "nearestDistance", direction "asc" and limit 50. Sector,
// bucket, bias and freshOnly are left as SmcQuery initialises them.
SmcQuery SmcQuery::fromDiscovery(SmcConcept kind, const SmcDiscovery &discovery)
{
    const QJsonObject defaults = discovery.defaults();
    SmcQuery query;
    query.sort = asString(defaults.value(QLatin1String("sort")));
    if (query.sort.isEmpty())
        query.sort = smcSortOptions(kind).constFirst().key;
    query.direction = asString(defaults.value(QLatin1String("direction")));
    if (query.direction.isEmpty())
        query.direction = QStringLiteral("asc");
    // Has no fallback: when absent it stays unset, and toQueryParameters() then sends no
    // lookbackDays.
    query.lookbackDays = asInt(defaults.value(QLatin1String("lookbackDays")));
    query.limit = asInt(defaults.value(QLatin1String("limit"))).value_or(50);
    return query;
}

} // namespace tessaron

#include "moc_smcconcept.cpp"
