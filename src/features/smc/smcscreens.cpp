/*
 * Shapes scan rows and filter choices into variant maps and lists that a view can show without
 * knowing the JSON. tileStats and detailSection switch on the row's concept and read its raw JSON
 * through the small helpers above them; the remaining functions build sector and bias options and
 * settle what a tap or a toolbar state means. SmcScreens converts a variant to a row and passes it
 * to the first two. No state is kept between calls. A missing figure becomes a dash, a zero or
 * empty text depending on the helper used, so swapping helpers changes what is shown.
 */
#include "features/smc/smcscreens.h"

#include "features/smc/smcconcept.h"
#include "features/smc/smckit.h"
#include "features/smc/smcmodels.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessaron::smcscreens {

namespace {

const QString screensDash = QStringLiteral("\u2014");

std::optional<double> screensNumber(const QJsonObject &object, const char *key)
{
    return asDouble(object.value(QLatin1String(key)));
}

// For figures where a missing value may be shown as zero. Use screensNumber where the two must
// stay apart.
double screensNumberOr0(const QJsonObject &object, const char *key)
{
    return screensNumber(object, key).value_or(0);
}

QString screensText(const QJsonObject &object, const char *key)
{
    return asString(object.value(QLatin1String(key)));
}

// A whole number, or a dash when the row has none.
QString screensWhole(const QJsonObject &object, const char *key)
{
    const std::optional<qint64> value = asInt(object.value(QLatin1String(key)));
    // A zero is a value and prints as "0"; the dash is for a missing one.
    return value ? QString::number(*value) : screensDash;
}

// The value is already a percentage: 37.4 with no decimals gives "37%". Callers holding a fraction
// multiply by 100 first.
QString screensPct(double value, int decimals)
{
    return QString::number(value, 'f', decimals) + QLatin1Char('%');
}

bool screensIsTrue(const QJsonValue &value)
{
    return value.isBool() && value.toBool();
}

// A bucket with no bearish side gives false, so callers then use the bullish, demand or below
// choice.
bool screensBearish(const QString &bucket)
{
    return smcBucketSide(bucket) == SmcBucketSide::bearish;
}

QList<QJsonObject> screensMaps(const QJsonObject &raw, const char *list)
{
    QList<QJsonObject> maps;
    // A missing key or a value that is not a list yields an empty array, so the result is simply
    // empty.
    for (const QJsonValue item : raw.value(QLatin1String(list)).toArray()) {
        if (item.isObject())
            maps.append(item.toObject());
    }
    return maps;
}

// The chosen nearest map, or the first map of the list when it is missing or empty.
QJsonObject screensNearest(const QJsonObject &raw, const char *chosen, const char *list)
{
    const QJsonObject nearest = asMap(raw.value(QLatin1String(chosen)));
    if (!nearest.isEmpty())
        return nearest;
    // The fallback is the first map in reply order; distances are not compared and its side is not
    // checked.
    const QList<QJsonObject> maps = screensMaps(raw, list);
    return maps.isEmpty() ? QJsonObject() : maps.first();
}

// The buy-side pool unless the sell-side one is nearer; by presence when
// neither distance is known.
QJsonObject screensNearestPool(const QJsonObject &raw)
{
    const QJsonObject buy = asMap(raw.value(QLatin1String("nearestBuy")));
    const QJsonObject sell = asMap(raw.value(QLatin1String("nearestSell")));
    const std::optional<double> b = screensNumber(buy, "distancePct");
    const std::optional<double> s = screensNumber(sell, "distancePct");
    // Distances are signed, so their sizes are compared: buy 2.5 against sell -1.8 gives the sell
    // pool. A tie goes to the buy pool, and so does a sell pool without a distance.
    if (b && (!s || std::fabs(*b) <= std::fabs(*s)))
        return buy;
    if (s)
        return sell;
    return buy.isEmpty() ? sell : buy;
}

// The tone is "gain", "loss" or empty for no colouring.
QVariantMap screensStat(const QString &label, const QString &value, const QString &tone = {})
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("tone"), tone}};
}

QVariantMap screensDistance(const QJsonObject &source)
{
    const std::optional<double> distance = screensNumber(source, "distancePct");
    // A missing distance shows the same figure as zero but has no tone, while a real zero counts
    // as a gain.
    const QString tone = !distance ? QString() : *distance >= 0 ? QStringLiteral("gain") : QStringLiteral("loss");
    return screensStat(QStringLiteral("Distance"), smcSignedPct(distance.value_or(0)), tone);
}

// An end that is missing is formatted as 0, so an empty source still gives a range.
QString screensRange(const QJsonObject &source)
{
    return smcFmt(screensNumberOr0(source, "low")) + QStringLiteral("\u2013")
        + smcFmt(screensNumberOr0(source, "high"));
}

// The keys are tried in the order given, so the preferred one goes first.
QString screensFirstText(const QJsonObject &object, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const QString text = screensText(object, key);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// The common form of a band and a pool, which lets one sort and one formatter serve both.
struct ScreensLevel {
    double low = 0, high = 0, distance = 0;
    bool above = false, spent = false, hasLabel = false;
    QString label;
};

ScreensLevel screensZoneLevel(const QJsonObject &zone)
{
    ScreensLevel level;
    level.low = screensNumberOr0(zone, "low");
    level.high = screensNumberOr0(zone, "high");
    level.distance = screensNumberOr0(zone, "distancePct");
    // A distance of zero, or a missing one, counts as above.
    level.above = level.distance >= 0;
    level.label = screensFirstText(zone, {"pattern", "kind", "type"});
    level.hasLabel = !level.label.isEmpty();
    // One true flag is enough, whichever of the three the entry carries.
    level.spent = screensIsTrue(zone.value(QLatin1String("mitigated")))
        || screensIsTrue(zone.value(QLatin1String("filled"))) || screensIsTrue(zone.value(QLatin1String("tested")));
    return level;
}

ScreensLevel screensPoolLevel(const QJsonObject &pool)
{
    ScreensLevel level;
    // Equal ends make screensLevelItem print one price instead of a range.
    level.low = level.high = screensNumberOr0(pool, "level");
    level.distance = screensNumberOr0(pool, "distancePct");
    const QString side = screensText(pool, "side");
    // A buy-side pool is above even when its distance is negative, as with -0.4. Another pool is
    // below when its distance is negative.
    level.above = level.distance >= 0 || side == QLatin1String("buy");
    level.label = side;
    // Side "buy" with 3 touches reads "buy · 3 touches"; without a count the side stands alone.
    if (const std::optional<qint64> touches = asInt(pool.value(QLatin1String("touches"))))
        level.label += QStringLiteral(" \u00b7 ") + QString::number(*touches) + QStringLiteral(" touches");
    // A pool always has its label line, empty or not.
    level.hasLabel = true;
    const QJsonValue unswept = pool.value(QLatin1String("unswept"));
    // Only an explicit false, as a boolean or as text, marks the pool as spent. A missing flag
    // leaves it unspent.
    level.spent = (unswept.isBool() && !unswept.toBool()) || asString(unswept) == QLatin1String("false");
    return level;
}

QVariantMap screensLevelItem(const ScreensLevel &level)
{
    // The ends are compared exactly and before formatting, so a band with identical ends also
    // shows a single price.
    const QString price = level.low != level.high ? smcFmt(level.low) + QStringLiteral(" \u2013 ") + smcFmt(level.high)
                                                  : smcFmt(level.low);
    return {{QStringLiteral("price"), price}, {QStringLiteral("label"), level.label},
        {QStringLiteral("hasLabel"), level.hasLabel}, {QStringLiteral("spent"), level.spent},
        {QStringLiteral("distance"), smcSignedPct(level.distance)}, {QStringLiteral("above"), level.above}};
}

// Shared by the level and event lists of the detail section.
constexpr int screensMaxItems = 6;

QString screensEmpty(const QString &title)
{
    // The title goes in as it stands, capitals included: "No TRAPS found for this stock."
    return QStringLiteral("No ") + title + QStringLiteral(" found for this stock.");
}

QVariantMap screensLevels(const QJsonObject &raw, const char *list, const QString &title, bool pools)
{
    QList<ScreensLevel> levels;
    for (const QJsonObject &item : screensMaps(raw, list))
        levels.append(pools ? screensPoolLevel(item) : screensZoneLevel(item));
    // Sorting comes before the cap, so the six shown are the nearest and not the first six of the
    // reply. Distances -3, 1 and 2 come out as 1, 2, -3. The stable sort keeps reply order among
    // equal distances.
    std::stable_sort(levels.begin(), levels.end(),
        [](const ScreensLevel &a, const ScreensLevel &b) { return std::fabs(a.distance) < std::fabs(b.distance); });
    QVariantList items;
    for (const ScreensLevel &level : levels.mid(0, screensMaxItems))
        items.append(screensLevelItem(level));
    return {{QStringLiteral("kind"), QStringLiteral("levels")}, {QStringLiteral("title"), title},
        {QStringLiteral("items"), items}, {QStringLiteral("emptyMessage"), screensEmpty(title)}};
}

QVariantMap screensEvents(const QJsonObject &raw, const char *list, const QString &title, bool sweeps)
{
    QVariantList items;
    // Events are not sorted: the first six of the reply are shown in its order. A shorter list is
    // used whole.
    for (const QJsonObject &event : screensMaps(raw, list).mid(0, screensMaxItems)) {
        // A kind other than exactly "bullish", a missing one included, is shown on the loss side.
        const bool bullish = screensText(event, "kind") == QLatin1String("bullish");
        const QString side = bullish ? QStringLiteral("gain") : QStringLiteral("loss");
        // The level is passed on as an optional, so a missing one is left to smcFmt, while a
        // missing pierce shows as 0.00%.
        QVariantList stats {screensStat(QStringLiteral("LEVEL"), smcFmt(screensNumber(event, "level")), side),
            screensStat(QStringLiteral("PIERCE"), screensPct(screensNumberOr0(event, "piercePct"), 2))};
        // The third figure depends on the list. The wick is a fraction, so 0.62 becomes 62%; a
        // trap shows its reclaim bars instead.
        if (sweeps)
            stats.append(screensStat(QStringLiteral("WICK"), screensPct(screensNumberOr0(event, "wickFrac") * 100, 0)));
        else
            stats.append(
                screensStat(QStringLiteral("RECLAIM"), screensWhole(event, "reclaimBars") + QStringLiteral(" bar")));
        stats.append(screensStat(QStringLiteral("AGO"), screensWhole(event, "barsAgo")));
        items.append(QVariantMap {{QStringLiteral("bullish"), bullish}, {QStringLiteral("stats"), stats}});
    }
    return {{QStringLiteral("kind"), QStringLiteral("events")}, {QStringLiteral("title"), title},
        {QStringLiteral("items"), items}, {QStringLiteral("emptyMessage"), screensEmpty(title)}};
}

// This section has fixed facts and swings in place of items and an empty message, so a view must
// check "kind" before it reads the other keys.
QVariantMap screensStructure(const QJsonObject &raw)
{
    const QVariantList facts {screensStat(QStringLiteral("TREND"), titleCase(screensText(raw, "trend"))),
        screensStat(QStringLiteral("BROKEN LEVEL"), smcFmt(screensNumber(raw, "brokenLevel"))),
        screensStat(QStringLiteral("BARS SINCE"), screensWhole(raw, "barsSinceBreak"))};
    const QVariantList swings {screensStat(QStringLiteral("LAST SWING HIGH"),
                                   smcFmt(screensNumber(raw, "lastSwingHigh")), QStringLiteral("gain")),
        screensStat(
            QStringLiteral("LAST SWING LOW"), smcFmt(screensNumber(raw, "lastSwingLow")), QStringLiteral("loss"))};
    return {{QStringLiteral("kind"), QStringLiteral("structure")},
        {QStringLiteral("title"), QStringLiteral("STRUCTURE")}, {QStringLiteral("facts"), facts},
        {QStringLiteral("swings"), swings}};
}

// An entry without a slug gives empty text, which sectorOptions skips and sectorLabel can't match.
QString screensSlug(const QVariant &sector)
{
    return asString(asMap(sector).value(QStringLiteral("slug")));
}

} // namespace

QVariantList tileStats(const SmcRow &row)
{
    const QJsonObject &raw = row.raw;
    // Picks which nearest map the block, gap and zone tiles read.
    const bool bearish = screensBearish(row.bucket);
    const SmcConcept kind = row.kind;
    switch (kind) {
    case SmcConcept::structure:
        return {screensStat(QStringLiteral("Broken level"), smcFmt(screensNumber(raw, "brokenLevel"))),
            screensDistance(raw), screensStat(QStringLiteral("Bars since"), screensWhole(raw, "barsSinceBreak"))};
    case SmcConcept::liquidity: {
        // All three figures must come from this one pool, or the distance and touches would not
        // belong to the level shown.
        const QJsonObject pool = screensNearestPool(raw);
        return {screensStat(QStringLiteral("Nearest pool"), smcFmt(screensNumber(pool, "level"))),
            screensDistance(pool), screensStat(QStringLiteral("Touches"), screensWhole(pool, "touches"))};
    }
    case SmcConcept::orderBlocks: {
        // When the nearest block for this side is absent, the first of the list stands in,
        // whatever its side.
        const QJsonObject block = screensNearest(raw, bearish ? "nearestBearish" : "nearestBullish", "orderBlocks");
        return {screensStat(QStringLiteral("Zone"), screensRange(block)), screensDistance(block),
            screensStat(QStringLiteral("Impulse"), screensPct(screensNumberOr0(block, "impulsePct"), 0))};
    }
    case SmcConcept::fvg: {
        // A bearish row looks at the unfilled gap above the price, other rows at the one below.
        const QJsonObject gap = screensNearest(raw, bearish ? "nearestUnfilledAbove" : "nearestUnfilledBelow", "fvgs");
        return {screensStat(QStringLiteral("Gap"), screensRange(gap)), screensDistance(gap),
            screensStat(QStringLiteral("Fill"), screensPct(screensNumberOr0(gap, "fillPct"), 0))};
    }
    case SmcConcept::zones: {
        const QJsonObject zone = screensNearest(raw, bearish ? "nearestSupply" : "nearestDemand", "zones");
        const QString pattern = screensText(zone, "pattern");
        return {screensStat(QStringLiteral("Zone"), screensRange(zone)), screensDistance(zone),
            screensStat(QStringLiteral("Pattern"), pattern.isEmpty() ? screensDash : pattern)};
    }
    case SmcConcept::falseBreakout:
    case SmcConcept::sweep: {
        // Both concepts describe their latest event and differ just in the middle figure: the wick
        // as a scaled fraction for a sweep, the pierce percentage for a false breakout.
        const QJsonObject latest = asMap(raw.value(QLatin1String("latest")));
        const QVariantMap middle = kind == SmcConcept::sweep
            ? screensStat(QStringLiteral("Wick"), screensPct(screensNumberOr0(latest, "wickFrac") * 100, 0))
            : screensStat(QStringLiteral("Pierce"), screensPct(screensNumberOr0(latest, "piercePct"), 2));
        return {screensStat(QStringLiteral("Level"), smcFmt(screensNumber(latest, "level"))), middle,
            screensStat(QStringLiteral("Bars ago"), screensWhole(latest, "barsAgo"))};
    }
    }
    return {};
}

QVariantMap detailSection(const SmcRow &row)
{
    const QJsonObject &raw = row.raw;
    // The last argument of screensLevels selects the pool reader over the band reader; that of
    // screensEvents selects the wick figure over the reclaim bars. Each must match the list named
    // beside it, since the entries have different keys.
    switch (row.kind) {
    case SmcConcept::structure: return screensStructure(raw);
    case SmcConcept::liquidity: return screensLevels(raw, "pools", QStringLiteral("LIQUIDITY POOLS"), true);
    case SmcConcept::orderBlocks: return screensLevels(raw, "orderBlocks", QStringLiteral("ORDER BLOCKS"), false);
    case SmcConcept::fvg: return screensLevels(raw, "fvgs", QStringLiteral("FAIR VALUE GAPS"), false);
    case SmcConcept::zones: return screensLevels(raw, "zones", QStringLiteral("SUPPLY & DEMAND ZONES"), false);
    case SmcConcept::falseBreakout: return screensEvents(raw, "traps", QStringLiteral("TRAPS"), false);
    case SmcConcept::sweep: return screensEvents(raw, "sweeps", QStringLiteral("SWEEPS"), true);
    }
    return {};
}

QVariantList sectorOptions(const QVariantList &sectors, const QVariant &selected)
{
    // The leading null stands for all sectors and is there even when the discovery has none.
    QVariantList options {QVariant::fromValue(nullptr)};
    QStringList slugs;
    for (const QVariant &sector : sectors) {
        const QString slug = screensSlug(sector);
        if (!slug.isEmpty() && !slugs.contains(slug))
            slugs.append(slug);
    }
    // A selected slug the discovery does not list is added at the end, so the current choice
    // remains among the options. Slugs a and b with c selected give null, a, b, c.
    const QString chosen = asString(selected);
    if (!chosen.isEmpty() && !slugs.contains(chosen))
        slugs.append(chosen);
    for (const QString &slug : slugs)
        options.append(slug);
    return options;
}

// The slug itself is the label when its sector has no display name or is not in the list.
QString sectorLabel(const QVariantList &sectors, const QVariant &slug)
{
    const QString wanted = asString(slug);
    if (wanted.isEmpty())
        return QStringLiteral("All sectors");
    for (const QVariant &sector : sectors) {
        if (screensSlug(sector) != wanted)
            continue;
        const QString name = asString(asMap(sector).value(QStringLiteral("displayName")));
        return name.isEmpty() ? wanted : name;
    }
    return wanted;
}

QVariantList biasSegments(const QStringList &biases)
{
    // The "Both" segment is there whatever the discovery lists; its null value is the one that
    // clears the bias. The two sides follow in a fixed order, not that of the given list, and any
    // other bias gets no segment.
    QVariantList segments {QVariantMap {{QStringLiteral("value"), QVariant::fromValue(nullptr)},
        {QStringLiteral("label"), QStringLiteral("Both")}, {QStringLiteral("tone"), QString()}}};
    if (biases.contains(QLatin1String("bullish")))
        segments.append(QVariantMap {{QStringLiteral("value"), QStringLiteral("bullish")},
            {QStringLiteral("label"), QStringLiteral("Bullish")}, {QStringLiteral("tone"), QStringLiteral("gain")}});
    if (biases.contains(QLatin1String("bearish")))
        segments.append(QVariantMap {{QStringLiteral("value"), QStringLiteral("bearish")},
            {QStringLiteral("label"), QStringLiteral("Bearish")}, {QStringLiteral("tone"), QStringLiteral("loss")}});
    return segments;
}

// Tapping the selected side again clears it, as does tapping "Both". With "bullish" current, a tap
// on "bullish" gives null and a tap on "bearish" gives "bearish".
QVariant biasAfterTap(const QVariant &current, const QVariant &tapped)
{
    const QString side = asString(tapped);
    if (side.isEmpty() || asString(current) == side)
        return QVariant::fromValue(nullptr);
    return side;
}

// Any direction other than "asc" counts as a change, an empty one included. Sector, bucket, bias
// and sort play no part.
bool toolbarActive(const QString &direction, bool freshOnly)
{
    return freshOnly || direction != QLatin1String("asc");
}

// Only the first character is raised and the rest is left alone: "strong up" becomes "Strong up".
QString titleCase(const QString &text)
{
    if (text.isEmpty())
        return screensDash;
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace tessaron::smcscreens

namespace tessaron {

// The namespace must be spelled out: inside this member the bare name would find the member itself
// and not the free function that takes a row.
QVariantList SmcScreens::tileStats(const QVariant &row) const
{
    return smcscreens::tileStats(smcRowFromVariant(row));
}

QVariantMap SmcScreens::detailSection(const QVariant &row) const
{
    return smcscreens::detailSection(smcRowFromVariant(row));
}

} // namespace tessaron

#include "moc_smcscreens.cpp"
