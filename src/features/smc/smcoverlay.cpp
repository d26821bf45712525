/*
 * Turns one scan row into the price lines, bands, arrows and swing polyline drawn over a stock's
 * candles. buildSmcOverlay picks a builder by the row's concept, and the builder reads its list
 * from the row's raw JSON. Builders keep reply order, so caps and labels favour the entries that
 * come first in the reply. An entry without the numbers its drawing needs is skipped, not drawn at
 * zero. Nothing is kept between calls.
 */
#include "features/smc/smcoverlay.h"

#include "core/time/formatnpr.h"
#include "features/chart/ohlcseries.h"
#include "features/smc/smckit.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>

namespace tessaron {

namespace {

// The calendar day of a date or date-time text, as the candles count days.
std::optional<QDate> smcOverlayDay(const QJsonValue &value)
{
    // A value without text gives no day, so nepalDay is reached only with something to read.
    if (asString(value).isEmpty())
        return std::nullopt;
    return nepalDay(value);
}

std::optional<double> smcOverlayNumber(const QJsonObject &object, const char *key)
{
    return asDouble(object.value(QLatin1String(key)));
}

QString smcOverlayText(const QJsonObject &object, const char *key)
{
    return asString(object.value(QLatin1String(key)));
}

// The list's map entries in reply order; anything else counts as empty.
QList<QJsonObject> smcOverlayMaps(const QJsonObject &row, const char *key)
{
    const QJsonValue value = row.value(QLatin1String(key));
    QList<QJsonObject> maps;
    if (!value.isArray())
        return maps;
    for (const QJsonValue &entry : value.toArray()) {
        if (entry.isObject())
            maps.append(entry.toObject());
    }
    return maps;
}

// The text "true" and the number 1 both read as false here.
bool smcOverlayFlag(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

SmcTone smcOverlayTone(bool bullish)
{
    return bullish ? SmcTone::gain : SmcTone::loss;
}

SmcChartOverlay smcOverlayEvents(const SmcRow &row, const char *list, const char *dateKey)
{
    SmcChartOverlay overlay;
    for (const QJsonObject &event : smcOverlayMaps(row.raw, list)) {
        // An event without a level is dropped before the caps are checked, so it uses up neither a
        // line nor a marker.
        const auto level = smcOverlayNumber(event, "level");
        if (!level)
            continue;
        const bool bullish = smcOverlayText(event, "kind") == QLatin1String("bullish");
        const SmcTone tone = smcOverlayTone(bullish);
        // Lines and markers are capped separately, so the loop runs on after the fifth line. With
        // six events of which the first has no day, the sixth gets a marker but no line.
        if (overlay.lines.size() < SmcChartOverlay::maxEventLines) {
            // The last value is worked out before the append, so just the first line is strong,
            // and it alone gets a label.
            SmcChartLine line {*level, tone, {}, true, overlay.lines.isEmpty()};
            if (line.strong)
                line.label = smcLevelText(*level);
            overlay.lines.append(line);
        }
        const auto day = smcOverlayDay(event.value(QLatin1String(dateKey)));
        if (day && overlay.markers.size() < SmcChartOverlay::maxEventMarkers)
            overlay.markers.append({*day, *level, tone, !bullish});
    }
    return overlay;
}

SmcChartOverlay smcOverlayZones(const SmcRow &row, const char *list)
{
    SmcChartOverlay overlay;
    for (const QJsonObject &item : smcOverlayMaps(row.raw, list)) {
        // The cap counts bands kept, not entries read: one without both ends does not use up a
        // place.
        if (overlay.zones.size() >= SmcChartOverlay::maxZones)
            break;
        const auto low = smcOverlayNumber(item, "low");
        const auto high = smcOverlayNumber(item, "high");
        if (!low || !high)
            continue;
        const QString kind = smcOverlayText(item, "kind");
        const QString type = smcOverlayText(item, "type");
        const QString pattern = smcOverlayText(item, "pattern");
        SmcChartZone zone;
        zone.low = *low;
        zone.high = *high;
        // An entry may name its side in either field. Whatever is neither "bullish" nor "demand",
        // a missing side included, takes the loss tone.
        zone.tone = smcOverlayTone(kind == QLatin1String("bullish") || type == QLatin1String("demand"));
        // Text values do not count: only a true boolean marks a band as spent.
        zone.faded
            = smcOverlayFlag(item, "mitigated") || smcOverlayFlag(item, "filled") || smcOverlayFlag(item, "tested");
        // The size is read before the append, so the first four bands are labelled. The pattern
        // wins over the kind, and the kind over the type.
        if (overlay.zones.size() < SmcChartOverlay::labelledZones)
            zone.label = !pattern.isEmpty() ? pattern : !kind.isEmpty() ? kind : type;
        overlay.zones.append(zone);
    }
    return overlay;
}

SmcChartOverlay smcOverlayPools(const SmcRow &row)
{
    SmcChartOverlay overlay;
    for (const QJsonObject &pool : smcOverlayMaps(row.raw, "pools")) {
        if (overlay.lines.size() >= SmcChartOverlay::maxPoolLines)
            break;
        const auto level = smcOverlayNumber(pool, "level");
        if (!level)
            continue;
        const QJsonValue flag = pool.value(QLatin1String("unswept"));
        // Unlike the flags of a band, the text "true" counts here too. A missing flag reads as
        // swept, which makes the line dashed and not strong.
        const bool unswept = (flag.isBool() && flag.toBool()) || asString(flag) == QLatin1String("true");
        SmcChartLine line {
            *level, smcOverlayTone(smcOverlayText(pool, "side") == QLatin1String("buy")), {}, !unswept, unswept};
        if (overlay.lines.size() < SmcChartOverlay::labelledPools)
            line.label = smcLevelText(*level);
        overlay.lines.append(line);
    }
    return overlay;
}

SmcChartOverlay smcOverlayStructure(const SmcRow &row)
{
    SmcChartOverlay overlay;
    const QString event = row.bucket;
    const bool bullish = smcBucketSide(event) == SmcBucketSide::bullish;
    const SmcTone tone = smcOverlayTone(bullish);
    SmcChartZigZag zigzag;
    zigzag.tone = SmcTone::brand;
    for (const QJsonObject &swing : smcOverlayMaps(row.raw, "swings")) {
        const auto day = smcOverlayDay(swing.value(QLatin1String("date")));
        const auto price = smcOverlayNumber(swing, "price");
        if (day && price)
            zigzag.points.append({*day, *price});
    }
    // A polyline needs two points; with fewer the zigzag stays unset instead of holding an empty
    // or single-point line.
    if (zigzag.points.size() >= 2)
        overlay.zigzag = zigzag;
    const auto broken = smcOverlayNumber(row.raw, "brokenLevel");
    // Without a broken level the swings found so far are still returned.
    if (!broken)
        return overlay;
    // The line needs just the level; the arrow below also needs a readable date.
    overlay.lines.append({*broken, tone, event + QStringLiteral("  ") + smcLevelText(*broken), true, true});
    if (const auto day = smcOverlayDay(row.raw.value(QLatin1String("brokenLevelDate"))))
        overlay.markers.append({*day, *broken, tone, !bullish});
    return overlay;
}

} // namespace

QString smcLevelText(double price)
{
    // 999.96 is below 1000 and so keeps its one decimal, even though it rounds to 1000.0 there.
    return groupedDecimals(price, price >= 1000 ? 0 : 1);
}

SmcChartOverlay buildSmcOverlay(const SmcRow &row)
{
    // There is no default case, so a compiler can warn when a new concept is not handled. A value
    // outside the enumerators gets the empty overlay at the end.
    switch (row.kind) {
    case SmcConcept::structure: return smcOverlayStructure(row);
    case SmcConcept::liquidity: return smcOverlayPools(row);
    case SmcConcept::orderBlocks: return smcOverlayZones(row, "orderBlocks");
    case SmcConcept::fvg: return smcOverlayZones(row, "fvgs");
    case SmcConcept::zones: return smcOverlayZones(row, "zones");
    case SmcConcept::falseBreakout: return smcOverlayEvents(row, "traps", "pierceDate");
    case SmcConcept::sweep: return smcOverlayEvents(row, "sweeps", "sweepDate");
    }
    return {};
}

} // namespace tessaron
