/*
 * Holds the logic of the swing list: a SwingQuery carries the choices, toQueryParameters writes
 * the part the server needs, and the fromJson functions read its replies leniently, skipping
 * entries they cannot use. swingVisibleRows then joins query and result, filtering and sorting the
 * rows on the device. The with functions return changed copies, so a query is never altered in
 * place here. Chips and sorts are kept per section, which lets each section remember its own
 * choice.
 */
#include "features/swing/swingscan.h"

#include "features/swing/swingorder.h"

#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// A real always shows its point (8.0), as the server reads it.
QString realParameter(double value)
{
    // The shortest text that reads back as the same double: 8.0 gives "8" and becomes "8.0", while
    // 2.5 stays as it is. Exponent forms, infinity and NaN get no suffix, since ".0" would spoil
    // them.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && std::isfinite(value))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

SwingSort swingDefaultSort(SwingSection section)
{
    return section == SwingSection::zones || section == SwingSection::lines ? SwingSort::nearest : SwingSort::newest;
}

QList<SwingSort> swingSectionSorts(SwingSection section)
{
    // Strongest is offered for breakouts and shifts only, and name stays last in both cases.
    QList<SwingSort> sorts {SwingSort::newest, SwingSort::nearest, SwingSort::biggestMove};
    if (section == SwingSection::breakouts || section == SwingSection::shifts)
        sorts.append(SwingSort::strongest);
    sorts.append(SwingSort::name);
    return sorts;
}

SwingSetup SwingQuery::setup() const
{
    // The fallback is evaluated even when a chip is stored, so swingSectionSetups must give at
    // least one setup for every section; first() on an empty list is invalid.
    return chips.value(section, swingSectionSetups(section).first());
}

SwingSort SwingQuery::sort() const
{
    return sorts.value(section, swingDefaultSort(section));
}

SwingBreakType SwingQuery::effectiveBreakType() const
{
    // The stored break type is left alone while another section is open, so it applies again when
    // the user returns to breakouts.
    return section == SwingSection::breakouts ? breakType : SwingBreakType::all;
}

SwingSide SwingQuery::effectiveSide() const
{
    return section == SwingSection::shifts ? side : SwingSide::both;
}

QList<QPair<QString, QString>> SwingQuery::toQueryParameters() const
{
    // The order matters beyond this function: SwingRepository::fetchSymbol picks entries 0 and 1
    // by position from a query without a sector.
    QList<QPair<QString, QString>> parameters;
    if (sector && !sector->isEmpty())
        parameters.append({QStringLiteral("sector"), *sector});
    parameters.append({QStringLiteral("thresholdPct"), realParameter(thresholdPct)});
    parameters.append({QStringLiteral("maxBarsSince"), QString::number(maxBarsSince)});
    parameters.append({QStringLiteral("nearZonePct"), realParameter(nearZonePct)});
    parameters.append({QStringLiteral("nearLinePct"), realParameter(nearLinePct)});
    parameters.append({QStringLiteral("limit"), QString::number(scanLimit)});
    return parameters;
}

SwingQuery SwingQuery::withSort(SwingSort chosen) const
{
    SwingQuery next = *this;
    next.sorts.insert(section, chosen);
    return next;
}

SwingQuery SwingQuery::withChip(SwingSetup chosen) const
{
    SwingQuery next = *this;
    // The section follows the chip, so setup() on the returned query gives the chosen setup at
    // once; chips of other sections stay stored.
    next.section = swingSectionOf(chosen);
    next.chips.insert(next.section, chosen);
    return next;
}

bool SwingQuery::sameScan(const SwingQuery &other) const
{
    // Section, chips, sorts, break type and side are left out because they only rearrange rows
    // already received. The limit is a constant and cannot differ.
    return sector == other.sector && thresholdPct == other.thresholdPct && maxBarsSince == other.maxBarsSince
        && nearZonePct == other.nearZonePct && nearLinePct == other.nearLinePct;
}

SwingBound SwingBound::fromJson(const QJsonObject &json)
{
    // An edge that swingDouble cannot read becomes 0.
    return {swingDouble(json[u"min"]).value_or(0), swingDouble(json[u"max"]).value_or(0)};
}

SwingSector SwingSector::fromJson(const QJsonObject &json)
{
    SwingSector sector;
    sector.slug = swingStr(json[u"slug"]);
    const QString name = swingStr(json[u"displayName"]);
    sector.displayName = name.isEmpty() ? sector.slug : name;
    return sector;
}

SwingDiscovery SwingDiscovery::fromJson(const QJsonObject &json)
{
    SwingDiscovery discovery;
    const QJsonValue sectors = json[u"sectors"];
    if (sectors.isArray()) {
        for (const QJsonValue &item : sectors.toArray()) {
            // Entries that are not objects, or that have no slug, are dropped one by one, so the
            // rest of the sectors survive.
            if (!item.isObject())
                continue;
            SwingSector sector = SwingSector::fromJson(item.toObject());
            if (!sector.slug.isEmpty())
                discovery.sectors.append(sector);
        }
    }
    const QJsonObject bounds = swingMap(json[u"bounds"]);
    for (auto it = bounds.begin(); it != bounds.end(); ++it) {
        if (it.value().isObject())
            discovery.bounds.insert(it.key(), SwingBound::fromJson(it.value().toObject()));
    }
    // Stays empty when no number is found at tuning, zones, minDeparturePct;
    // swingStrongZoneDeparturePct then uses its fixed value.
    discovery.minDeparturePct = swingDouble(swingMap(swingMap(json[u"tuning"])[u"zones"])[u"minDeparturePct"]);
    return discovery;
}

std::optional<SwingBound> SwingDiscovery::bound(const QString &setting) const
{
    const auto found = bounds.constFind(setting);
    if (found == bounds.cend())
        return std::nullopt;
    return *found;
}

SwingScanResult SwingScanResult::fromJson(const QJsonObject &json)
{
    SwingScanResult result;
    const QJsonObject lists = swingMap(json[u"lists"]);
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        // A key that names no known setup is skipped, so additional lists in the reply do no harm.
        const auto setup = swingSetupFromKey(it.key());
        if (!setup)
            continue;
        QList<SwingRow> rows;
        if (it.value().isArray()) {
            for (const QJsonValue &item : it.value().toArray()) {
                if (item.isObject())
                    rows.append(SwingRow::fromJson(*setup, item.toObject()));
            }
        }
        // A known setup is stored even when its value is not an array; it then has an empty list.
        result.lists.insert(*setup, rows);
    }
    const QJsonObject counts = swingMap(json[u"counts"]);
    // Walks the known setups rather than the reply's keys. A count that cannot be read is not
    // stored, which lets countFor tell "no count" from a count of 0.
    for (const SwingSetup setup : swingSetups()) {
        if (const auto count = swingInt(counts[swingSetupKey(setup)]))
            result.counts.insert(setup, *count);
    }
    result.asOf = swingDate(json[u"asOf"]);
    return result;
}

QList<SwingRow> SwingScanResult::rowsFor(SwingSetup setup) const
{
    return lists.value(setup);
}

qint64 SwingScanResult::countFor(SwingSetup setup) const
{
    // The reply's count wins even when it differs from the rows held: a count of 620 with 500 rows
    // gives 620, and a count of 0 gives 0.
    const auto found = counts.constFind(setup);
    return found != counts.cend() ? *found : lists.value(setup).size();
}

std::optional<SwingRow> SwingScanResult::rowFor(SwingSetup setup, const QString &symbol) const
{
    // The first row with exactly this symbol wins; the comparison is case-sensitive.
    for (const SwingRow &row : lists.value(setup)) {
        if (row.symbol == symbol)
            return row;
    }
    return std::nullopt;
}

qint64 SwingScanResult::trendTotal() const
{
    return countFor(SwingSetup::uptrend) + countFor(SwingSetup::downtrend) + countFor(SwingSetup::sideways)
        + countFor(SwingSetup::transition);
}

QList<SwingRow> swingVisibleRows(const SwingScanResult &result, const SwingQuery &query)
{
    const SwingBreakType type = query.effectiveBreakType();
    const SwingSide side = query.effectiveSide();
    QList<SwingRow> rows;
    for (const SwingRow &row : result.lists.value(query.setup())) {
        if (row.matches(side, type))
            rows.append(row);
    }
    // Side and type go to the sort as well as to the filter, and both must be the effective
    // values, or a filter stored for another section would take part here.
    sortSwingRows(rows, query.sort(), side, type);
    return rows;
}

QList<int> swingSideCounts(const SwingScanResult &result, SwingSetup setup)
{
    QList<int> counts;
    const QList<SwingRow> rows = result.lists.value(setup);
    // Callers read the counts by position, so this order is part of the result. Each side is
    // counted over all break types, whatever the query has chosen.
    for (const SwingSide side : {SwingSide::both, SwingSide::up, SwingSide::down}) {
        counts.append(int(std::count_if(
            rows.begin(), rows.end(), [side](const SwingRow &row) { return row.matches(side, SwingBreakType::all); })));
    }
    return counts;
}

QList<int> swingBreakTypeCounts(const SwingScanResult &result, SwingSetup setup)
{
    QList<int> counts;
    const QList<SwingRow> rows = result.lists.value(setup);
    for (const SwingBreakType type :
        {SwingBreakType::all, SwingBreakType::level, SwingBreakType::range, SwingBreakType::line}) {
        counts.append(int(std::count_if(
            rows.begin(), rows.end(), [type](const SwingRow &row) { return row.matches(SwingSide::both, type); })));
    }
    return counts;
}

SwingQuery swingWithFirstUsefulChip(const SwingQuery &query, SwingSection section, const SwingScanResult *result)
{
    // A stored chip is respected even if its setup has no stocks. Without a result nothing is
    // stored, so a later call can still choose.
    if (query.chips.contains(section) || !result)
        return query;
    const QList<SwingSetup> setups = swingSectionSetups(section);
    // With counts 0, 0 and 4 the third setup is chosen; if all are 0 the first one stays and is
    // stored all the same. The query's current section does not change.
    SwingSetup chosen = setups.first();
    for (const SwingSetup setup : setups) {
        if (result->countFor(setup) > 0) {
            chosen = setup;
            break;
        }
    }
    SwingQuery next = query;
    next.chips.insert(section, chosen);
    return next;
}

double swingStrongZoneDeparturePct(const SwingDiscovery *discovery)
{
    // A least departure of 3 gives 6. Without discovery data, or without that number in it, the
    // limit is 10.
    if (discovery && discovery->minDeparturePct)
        return *discovery->minDeparturePct * 2;
    return 10;
}

} // namespace tessaron
