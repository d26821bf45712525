#include "features/smc/smcoverlay.h"

#include "features/chart/ohlcseries.h"
#include "features/smc/smckit.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>

namespace tessaron {

namespace {

// The calendar day of a date or date-time text, as the candles count days.
std::optional<QDate> smcOverlayDay(const QJsonValue &value)
{
    if (asString(value).isEmpty())
        return std::nullopt;
    return nepalDay(value);
}

std::optional<double> smcNumber(const QJsonObject &object, const char *key)
{
    return asDouble(object.value(QLatin1String(key)));
}

QString smcText(const QJsonObject &object, const char *key)
{
    return asString(object.value(QLatin1String(key)));
}

// The list's map entries in reply order; anything else counts as empty.
QList<QJsonObject> smcMaps(const QJsonObject &row, const char *key)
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

bool smcIsTrue(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

SmcTone smcSideTone(bool bullish)
{
    return bullish ? SmcTone::gain : SmcTone::loss;
}

SmcChartOverlay smcEvents(const SmcRow &row, const char *list, const char *dateKey)
{
    SmcChartOverlay overlay;
    for (const QJsonObject &event : smcMaps(row.raw, list)) {
        const auto level = smcNumber(event, "level");
        if (!level)
            continue;
        const bool bullish = smcText(event, "kind") == QLatin1String("bullish");
        const SmcTone tone = smcSideTone(bullish);
        if (overlay.lines.size() < SmcChartOverlay::maxEventLines) {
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

SmcChartOverlay smcZones(const SmcRow &row, const char *list)
{
    SmcChartOverlay overlay;
    for (const QJsonObject &item : smcMaps(row.raw, list)) {
        if (overlay.zones.size() >= SmcChartOverlay::maxZones)
            break;
        const auto low = smcNumber(item, "low");
        const auto high = smcNumber(item, "high");
        if (!low || !high)
            continue;
        const QString kind = smcText(item, "kind");
        const QString type = smcText(item, "type");
        const QString pattern = smcText(item, "pattern");
        SmcChartZone zone;
        zone.low = *low;
        zone.high = *high;
        zone.tone = smcSideTone(kind == QLatin1String("bullish") || type == QLatin1String("demand"));
        // Text values do not count: only a true boolean marks a band as spent.
        zone.faded = smcIsTrue(item, "mitigated") || smcIsTrue(item, "filled") || smcIsTrue(item, "tested");
        if (overlay.zones.size() < SmcChartOverlay::labelledZones)
            zone.label = !pattern.isEmpty() ? pattern : !kind.isEmpty() ? kind : type;
        overlay.zones.append(zone);
    }
    return overlay;
}

SmcChartOverlay smcPools(const SmcRow &row)
{
    SmcChartOverlay overlay;
    for (const QJsonObject &pool : smcMaps(row.raw, "pools")) {
        if (overlay.lines.size() >= SmcChartOverlay::maxPoolLines)
            break;
        const auto level = smcNumber(pool, "level");
        if (!level)
            continue;
        const QJsonValue flag = pool.value(QLatin1String("unswept"));
        const bool unswept = (flag.isBool() && flag.toBool()) || asString(flag) == QLatin1String("true");
        SmcChartLine line {*level, smcSideTone(smcText(pool, "side") == QLatin1String("buy")), {}, !unswept, unswept};
        if (overlay.lines.size() < SmcChartOverlay::labelledPools)
            line.label = smcLevelText(*level);
        overlay.lines.append(line);
    }
    return overlay;
}

SmcChartOverlay smcStructure(const SmcRow &row)
{
    SmcChartOverlay overlay;
    const QString event = row.bucket;
    const bool bullish = smcBucketSide(event) == SmcBucketSide::bullish;
    const SmcTone tone = smcSideTone(bullish);
    SmcChartZigZag zigzag;
    zigzag.tone = SmcTone::brand;
    for (const QJsonObject &swing : smcMaps(row.raw, "swings")) {
        const auto day = smcOverlayDay(swing.value(QLatin1String("date")));
        const auto price = smcNumber(swing, "price");
        if (day && price)
            zigzag.points.append({*day, *price});
    }
    if (zigzag.points.size() >= 2)
        overlay.zigzag = zigzag;
    const auto broken = smcNumber(row.raw, "brokenLevel");
    if (!broken)
        return overlay;
    overlay.lines.append({*broken, tone, event + QStringLiteral("  ") + smcLevelText(*broken), true, true});
    if (const auto day = smcOverlayDay(row.raw.value(QLatin1String("brokenLevelDate"))))
        overlay.markers.append({*day, *broken, tone, !bullish});
    return overlay;
}

} // namespace

QString smcLevelText(double price)
{
    return QString::number(price, 'f', price >= 1000 ? 0 : 1);
}

SmcChartOverlay buildSmcOverlay(const SmcRow &row)
{
    switch (row.kind) {
    case SmcConcept::structure: return smcStructure(row);
    case SmcConcept::liquidity: return smcPools(row);
    case SmcConcept::orderBlocks: return smcZones(row, "orderBlocks");
    case SmcConcept::fvg: return smcZones(row, "fvgs");
    case SmcConcept::zones: return smcZones(row, "zones");
    case SmcConcept::falseBreakout: return smcEvents(row, "traps", "pierceDate");
    case SmcConcept::sweep: return smcEvents(row, "sweeps", "sweepDate");
    }
    return {};
}

} // namespace tessaron
