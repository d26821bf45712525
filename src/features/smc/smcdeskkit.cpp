#include "features/smc/smcdeskkit.h"

#include "features/scanner_kit/deskscanformat.h"
#include "features/scanner_kit/mobilescannerkit.h"
#include "kits/desk/deskformat.h"
#include "market/utils/jsonreaders.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tessaron {

namespace {

// Tab positions.
enum SmcDeskConcept { DeskStructure, DeskLiquidity, DeskOrderBlocks, DeskFvg, DeskZones, DeskFalseBreakout, DeskSweep };

std::optional<double> smcDeskNumber(const QVariantMap &map, const QString &key)
{
    return asDouble(map.value(key));
}

QString smcDeskText(const QVariantMap &map, const QString &key)
{
    return asString(map.value(key));
}

QString smcDeskCapitalised(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// Only the boolean true: a text "true" does not count as used.
bool smcDeskIsTrue(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool && value.toBool();
}

QString smcDeskDecimals(double value, int decimals)
{
    return QString::number(value, 'f', decimals) + QLatin1Char('%');
}

// The nearer of two maps by the size of their distance, the first on a tie;
// without distances, the first unless it is empty.
QVariantMap smcDeskNearer(const QVariantMap &first, const QVariantMap &second)
{
    const std::optional<double> a = smcDeskNumber(first, QStringLiteral("distancePct"));
    const std::optional<double> b = smcDeskNumber(second, QStringLiteral("distancePct"));
    if (a && (!b || std::fabs(*a) <= std::fabs(*b)))
        return first;
    if (b)
        return second;
    return first.isEmpty() ? second : first;
}

QVariantMap smcDeskSided(
    const QVariantMap &row, const QString &bucket, const char *bullish, const char *bearish, const char *list)
{
    const QString key = QLatin1String(smcDeskLean(bucket) == SmcDeskLean::Bearish ? bearish : bullish);
    const QVariantMap chosen = asMap(row.value(key));
    return chosen.isEmpty() ? smcDeskFirstOf(row, QLatin1String(list)) : chosen;
}

// The maps of the list under `key`; anything else in it is skipped.
QList<QVariantMap> smcDeskMaps(const QVariantMap &row, const QString &key)
{
    QList<QVariantMap> maps;
    const QVariant list = row.value(key);
    if (list.typeId() != QMetaType::QVariantList && list.typeId() != QMetaType::QStringList)
        return maps;
    for (const QVariant &item : list.toList()) {
        if (item.typeId() == QMetaType::QVariantMap || item.typeId() == QMetaType::QVariantHash)
            maps.append(asMap(item));
    }
    return maps;
}

QVariantMap smcDeskFact(const QString &label, const QString &value, const QString &tone = {})
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("tone"), tone}};
}

SmcDeskColumn smcDeskFixed(
    const char *id, const char *label, double width, int priority, bool numeric = true, const char *tooltip = "")
{
    return {QLatin1String(id), QLatin1String(label), width, priority, numeric, QLatin1String(tooltip)};
}

const char *const kSmcDeskAboveTip = "Plus means it sits above price";

} // namespace

SmcDeskLean smcDeskLean(const QString &bucket)
{
    static const QStringList bullish {
        QStringLiteral("BOS"), QStringLiteral("bullish"), QStringLiteral("demand"), QStringLiteral("buy")};
    static const QStringList bearish {
        QStringLiteral("CHoCH"), QStringLiteral("bearish"), QStringLiteral("supply"), QStringLiteral("sell")};
    if (bullish.contains(bucket))
        return SmcDeskLean::Bullish;
    if (bearish.contains(bucket))
        return SmcDeskLean::Bearish;
    return SmcDeskLean::Neither;
}

QString smcDeskBucketTone(const QString &bucket)
{
    switch (smcDeskLean(bucket)) {
    case SmcDeskLean::Bullish: return QStringLiteral("gain");
    case SmcDeskLean::Bearish: return QStringLiteral("loss");
    case SmcDeskLean::Neither: break;
    }
    return QStringLiteral("brand");
}

QString smcDeskSignTone(std::optional<double> value)
{
    if (!value || std::isnan(*value) || *value == 0)
        return QStringLiteral("neutral");
    return *value > 0 ? QStringLiteral("gain") : QStringLiteral("loss");
}

QVariantMap smcDeskFirstOf(const QVariantMap &row, const QString &key)
{
    const QList<QVariantMap> maps = smcDeskMaps(row, key);
    return maps.isEmpty() ? QVariantMap() : maps.first();
}

QVariantMap smcDeskFocus(int kind, const QVariantMap &row, const QString &bucket)
{
    switch (kind) {
    case DeskStructure: return row;
    case DeskLiquidity:
        return smcDeskNearer(
            asMap(row.value(QStringLiteral("nearestBuy"))), asMap(row.value(QStringLiteral("nearestSell"))));
    case DeskOrderBlocks: return smcDeskSided(row, bucket, "nearestBullish", "nearestBearish", "orderBlocks");
    case DeskFvg: return smcDeskSided(row, bucket, "nearestUnfilledBelow", "nearestUnfilledAbove", "fvgs");
    case DeskZones: return smcDeskSided(row, bucket, "nearestDemand", "nearestSupply", "zones");
    case DeskFalseBreakout:
    case DeskSweep: return asMap(row.value(QStringLiteral("latest")));
    default: break;
    }
    return {};
}

QString smcDeskBand(const QVariantMap &record)
{
    const std::optional<double> low = smcDeskNumber(record, QStringLiteral("low"));
    const std::optional<double> high = smcDeskNumber(record, QStringLiteral("high"));
    if (!low && !high)
        return DeskFormat::placeholder;
    const auto end = [](std::optional<double> value) {
        if (!value)
            return DeskFormat::placeholder;
        return *value >= 1000 ? DeskFormat::whole(value) : DeskFormat::price(value);
    };
    return end(low) + QStringLiteral(" to ") + end(high);
}

QString smcDeskPct0(std::optional<double> value)
{
    return value && std::isfinite(*value) ? smcDeskDecimals(*value, 0) : DeskFormat::placeholder;
}

QString smcDeskInt(std::optional<double> value)
{
    return value && std::isfinite(*value) ? QString::number(qint64(std::trunc(*value))) : DeskFormat::placeholder;
}

QList<SmcDeskColumn> smcDeskColumns(int kind)
{
    QList<SmcDeskColumn> columns {
        {QStringLiteral("stock"), QStringLiteral("Stock"), std::nullopt, 0, false, {}},
        smcDeskFixed("ltp", "LTP", 92, 0),
        smcDeskFixed("change", "Change", 92, 2),
        smcDeskFixed("signal", "Signal", 108, 0),
    };
    const auto distance = [] { return smcDeskFixed("distance", "Distance", 90, 1, true, kSmcDeskAboveTip); };
    switch (kind) {
    case DeskStructure:
        columns << smcDeskFixed("brokenLevel", "Broken level", 104, 1) << smcDeskFixed("distance", "Distance", 90, 1)
                << smcDeskFixed("days", "Days", 90, 2) << smcDeskFixed("trendGap", "", 16, 3, false)
                << smcDeskFixed("trend", "Trend", 90, 3, false);
        break;
    case DeskLiquidity:
        columns << smcDeskFixed("pool", "Nearest pool", 108, 1) << distance()
                << smcDeskFixed("touches", "Touches", 80, 2);
        break;
    case DeskOrderBlocks:
        columns << smcDeskFixed("band", "Block", 130, 1) << distance() << smcDeskFixed("impulse", "Impulse", 84, 2);
        break;
    case DeskFvg:
        columns << smcDeskFixed("band", "Gap", 130, 1) << distance() << smcDeskFixed("filled", "Filled", 80, 2);
        break;
    case DeskZones:
        columns << smcDeskFixed("band", "Zone", 130, 1) << distance() << smcDeskFixed("patternGap", "", 16, 2, false)
                << smcDeskFixed("pattern", "Pattern", 140, 2, false);
        break;
    case DeskFalseBreakout:
        columns << smcDeskFixed("level", "Level", 96, 1) << smcDeskFixed("pierce", "Pierce", 80, 1)
                << smcDeskFixed("days", "Days", 84, 2);
        break;
    case DeskSweep:
        columns << smcDeskFixed("level", "Level", 96, 1) << smcDeskFixed("wick", "Wick", 72, 1)
                << smcDeskFixed("pierce", "Pierce", 80, 3) << smcDeskFixed("days", "Days", 84, 2);
        break;
    default: break;
    }
    columns << smcDeskFixed("sectorGap", "", 16, 4, false) << smcDeskFixed("sector", "Sector", 130, 4, false);
    return columns;
}

QStringList smcDeskFittedColumns(int kind, double width)
{
    const QList<SmcDeskColumn> columns = smcDeskColumns(kind);
    QList<DeskFitColumn> fit;
    for (const SmcDeskColumn &column : columns)
        fit.append({column.width, column.priority});
    QStringList ids;
    for (int i : deskFitColumns(width, fit, smcDeskMinFlexWidth))
        ids.append(columns[i].id);
    return ids;
}

SmcDeskCell smcDeskCell(int kind, const QString &columnId, const QVariantMap &row, const QString &bucket)
{
    const QVariantMap focus = smcDeskFocus(kind, row, bucket);
    const auto numberCell = [](std::optional<double> value, const QString &text, const QString &tone = {}) {
        return SmcDeskCell {value ? QVariant(*value) : QVariant(), text, tone};
    };
    const auto textCell = [](const QString &text) {
        return SmcDeskCell {
            text.isEmpty() ? QVariant() : QVariant(text), text.isEmpty() ? DeskFormat::placeholder : text, {}};
    };
    if (columnId == QLatin1String("brokenLevel") || columnId == QLatin1String("pool")
        || columnId == QLatin1String("level")) {
        const std::optional<double> level
            = smcDeskNumber(focus, QLatin1String(columnId == QLatin1String("brokenLevel") ? "brokenLevel" : "level"));
        return numberCell(level, deskPriceC(level));
    }
    if (columnId == QLatin1String("distance")) {
        const std::optional<double> distance = smcDeskNumber(focus, QStringLiteral("distancePct"));
        return numberCell(distance, deskPct1(distance), smcDeskSignTone(distance));
    }
    if (columnId == QLatin1String("days")) {
        const std::optional<double> days
            = smcDeskNumber(focus, QLatin1String(kind == DeskStructure ? "barsSinceBreak" : "barsAgo"));
        return numberCell(days ? std::optional<double>(std::trunc(*days)) : std::nullopt, smcDeskInt(days));
    }
    if (columnId == QLatin1String("touches")) {
        const std::optional<double> touches = smcDeskNumber(focus, QStringLiteral("touches"));
        return numberCell(touches ? std::optional<double>(std::trunc(*touches)) : std::nullopt, smcDeskInt(touches));
    }
    if (columnId == QLatin1String("trend"))
        return textCell(smcDeskCapitalised(smcDeskText(focus, QStringLiteral("trend"))));
    if (columnId == QLatin1String("pattern"))
        return textCell(smcDeskText(focus, QStringLiteral("pattern")));
    if (columnId == QLatin1String("band"))
        return numberCell(smcDeskNumber(focus, QStringLiteral("low")), smcDeskBand(focus));
    if (columnId == QLatin1String("impulse") || columnId == QLatin1String("filled")) {
        const std::optional<double> value
            = smcDeskNumber(focus, QLatin1String(columnId == QLatin1String("impulse") ? "impulsePct" : "fillPct"));
        return numberCell(value, smcDeskPct0(value));
    }
    if (columnId == QLatin1String("pierce")) {
        const std::optional<double> pierce = smcDeskNumber(focus, QStringLiteral("piercePct"));
        return numberCell(pierce, pierce ? smcDeskDecimals(*pierce, 2) : DeskFormat::placeholder);
    }
    if (columnId == QLatin1String("wick")) {
        const std::optional<double> wick = smcDeskNumber(focus, QStringLiteral("wickFrac"));
        const std::optional<double> percent = wick ? std::optional<double>(*wick * 100) : std::nullopt;
        return numberCell(percent, smcDeskPct0(percent));
    }
    return {};
}

QString smcDeskCountPhrase(int kind)
{
    static const char *const phrases[] = {"broke their structure", "near a liquidity pool", "near an order block",
        "near a fair value gap", "near a supply or demand zone", "with a false breakout", "with a liquidity sweep"};
    return kind >= 0 && kind < int(std::size(phrases)) ? QLatin1String(phrases[kind]) : QString();
}

QString smcDeskResultTitle(int kind, int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" stock ") : QStringLiteral(" stocks "))
        + smcDeskCountPhrase(kind);
}

int smcDeskTotal(const QVariantMap &counts, const QStringList &bucketKeys, int rowCount)
{
    if (counts.isEmpty())
        return rowCount;
    int total = 0;
    for (const QString &key : bucketKeys)
        total += int(asInt(counts.value(key)).value_or(0));
    return total;
}

QStringList smcDeskBiasValues(const QStringList &biases)
{
    QStringList values {QString()};
    for (const char *bias : {"bullish", "bearish"}) {
        if (biases.contains(QLatin1String(bias)))
            values.append(QLatin1String(bias));
    }
    return values;
}

QString smcDeskFreshLabel(int kind)
{
    switch (kind) {
    case DeskOrderBlocks:
    case DeskZones: return QStringLiteral("Fresh only");
    case DeskFvg: return QStringLiteral("Unfilled only");
    default: break;
    }
    return {};
}

QString smcDeskSortLabel(const QString &key, const QString &label)
{
    return key == QLatin1String("ltp") ? QStringLiteral("LTP") : label;
}

QVariantList smcDeskStructureFacts(const QVariantMap &row)
{
    const QString trend = smcDeskCapitalised(smcDeskText(row, QStringLiteral("trend")));
    const std::optional<double> distance = smcDeskNumber(row, QStringLiteral("distancePct"));
    return {
        smcDeskFact(QStringLiteral("Trend"), trend.isEmpty() ? DeskFormat::placeholder : trend),
        smcDeskFact(QStringLiteral("Broken level"), deskPriceC(smcDeskNumber(row, QStringLiteral("brokenLevel")))),
        smcDeskFact(QStringLiteral("Distance"), deskPct1(distance), smcDeskSignTone(distance)),
        smcDeskFact(QStringLiteral("Days since"), smcDeskInt(smcDeskNumber(row, QStringLiteral("barsSinceBreak")))),
        smcDeskFact(QStringLiteral("Last swing high"), deskPriceC(smcDeskNumber(row, QStringLiteral("lastSwingHigh"))),
            QStringLiteral("gain")),
        smcDeskFact(QStringLiteral("Last swing low"), deskPriceC(smcDeskNumber(row, QStringLiteral("lastSwingLow"))),
            QStringLiteral("loss")),
    };
}

QVariantList smcDeskLevels(const QVariantMap &row, const QString &key, bool pool)
{
    QList<QVariantMap> levels = smcDeskMaps(row, key);
    const auto nearness = [](const QVariantMap &level) {
        const std::optional<double> distance = smcDeskNumber(level, QStringLiteral("distancePct"));
        return distance ? std::fabs(*distance) : 1e9;
    };
    std::stable_sort(levels.begin(), levels.end(),
        [&](const QVariantMap &a, const QVariantMap &b) { return nearness(a) < nearness(b); });
    QVariantList shown;
    for (const QVariantMap &level : levels.mid(0, 6)) {
        const double distance = smcDeskNumber(level, QStringLiteral("distancePct")).value_or(0);
        const QString side = smcDeskText(level, QStringLiteral("side"));
        const bool above = distance >= 0 || (pool && side == QLatin1String("buy"));
        QString caption;
        bool used = false;
        if (pool) {
            QStringList parts;
            if (!side.isEmpty())
                parts << (side == QLatin1String("buy") ? QStringLiteral("Buy-side") : QStringLiteral("Sell-side"));
            const QVariant touches = level.value(QStringLiteral("touches"));
            const std::optional<double> count = asDouble(touches);
            if (touches.typeId() != QMetaType::QString && count)
                parts << formatNumber(*count) + QStringLiteral(" touches");
            caption = parts.join(QStringLiteral(", "));
            const QVariant unswept = level.value(QStringLiteral("unswept"));
            used = (unswept.typeId() == QMetaType::Bool && !unswept.toBool())
                || (unswept.typeId() == QMetaType::QString && unswept.toString() == QLatin1String("false"));
        } else {
            for (const char *field : {"pattern", "kind", "type"}) {
                caption = smcDeskText(level, QLatin1String(field));
                if (!caption.isEmpty())
                    break;
            }
            used = smcDeskIsTrue(level.value(QStringLiteral("mitigated")))
                || smcDeskIsTrue(level.value(QStringLiteral("filled")))
                || smcDeskIsTrue(level.value(QStringLiteral("tested")));
        }
        shown.append(QVariantMap {
            {QStringLiteral("value"),
                pool ? DeskFormat::price(smcDeskNumber(level, QStringLiteral("level"))) : smcDeskBand(level)},
            {QStringLiteral("caption"), deskSentence(smcDeskCapitalised(caption))},
            {QStringLiteral("used"), used},
            {QStringLiteral("above"), above},
            {QStringLiteral("pct"), deskPct1(distance)},
            {QStringLiteral("tone"), above ? QStringLiteral("loss") : QStringLiteral("gain")},
        });
    }
    return shown;
}

QVariantList smcDeskEvents(const QVariantMap &row, const QString &key, bool sweeps)
{
    QVariantList events;
    for (const QVariantMap &event : smcDeskMaps(row, key).mid(0, 4)) {
        const bool bullish = smcDeskText(event, QStringLiteral("kind")) == QLatin1String("bullish");
        const char *label = sweeps ? (bullish ? "Low swept" : "High swept") : (bullish ? "Bear trap" : "Bull trap");
        QVariantList facts {
            smcDeskFact(QLatin1String(label), deskPriceC(smcDeskNumber(event, QStringLiteral("level"))),
                bullish ? QStringLiteral("gain") : QStringLiteral("loss")),
            smcDeskFact(QStringLiteral("Pierce"),
                smcDeskDecimals(smcDeskNumber(event, QStringLiteral("piercePct")).value_or(0), 2)),
        };
        if (sweeps) {
            facts << smcDeskFact(QStringLiteral("Wick"),
                smcDeskDecimals(smcDeskNumber(event, QStringLiteral("wickFrac")).value_or(0) * 100, 0));
        } else {
            const std::optional<double> reclaim = smcDeskNumber(event, QStringLiteral("reclaimBars"));
            facts << smcDeskFact(QStringLiteral("Reclaimed"), smcDeskInt(reclaim) + QLatin1Char('d'));
        }
        facts << smcDeskFact(QStringLiteral("Days ago"), smcDeskInt(smcDeskNumber(event, QStringLiteral("barsAgo"))));
        events.append(QVariant(facts));
    }
    return events;
}

QString smcDeskOverlayLabel(const QString &label, const QString &bucket, const QString &bucketLabel)
{
    if (label.isEmpty())
        return label;
    if (!bucket.isEmpty() && label.startsWith(bucket))
        return deskSentence(bucketLabel) + label.mid(bucket.size());
    return deskSentence(smcDeskCapitalised(label));
}

QString smcDeskCaptionTip(const QString &caption)
{
    QString tip = caption;
    return plainCopy(tip.replace(QStringLiteral(" \u00B7 "), QStringLiteral(": ")));
}

QString SmcDeskKit::lean(const QString &bucket)
{
    switch (smcDeskLean(bucket)) {
    case SmcDeskLean::Bullish: return QStringLiteral("bullish");
    case SmcDeskLean::Bearish: return QStringLiteral("bearish");
    case SmcDeskLean::Neither: break;
    }
    return {};
}

QString SmcDeskKit::bucketTone(const QString &bucket)
{
    return smcDeskBucketTone(bucket);
}

QString SmcDeskKit::signTone(const QVariant &value)
{
    return smcDeskSignTone(asDouble(value));
}

QVariantMap SmcDeskKit::focus(int kind, const QVariantMap &row, const QString &bucket)
{
    return smcDeskFocus(kind, row, bucket);
}

QString SmcDeskKit::band(const QVariantMap &record)
{
    return smcDeskBand(record);
}

QVariantList SmcDeskKit::columns(int kind)
{
    QVariantList list;
    for (const SmcDeskColumn &column : smcDeskColumns(kind)) {
        list.append(QVariantMap {{QStringLiteral("id"), column.id}, {QStringLiteral("label"), column.label},
            {QStringLiteral("width"), column.width.value_or(-1)}, {QStringLiteral("priority"), column.priority},
            {QStringLiteral("numeric"), column.numeric}, {QStringLiteral("tooltip"), column.tooltip}});
    }
    return list;
}

QStringList SmcDeskKit::fittedColumns(int kind, double width)
{
    return smcDeskFittedColumns(kind, width);
}

QVariantMap SmcDeskKit::cell(int kind, const QString &columnId, const QVariantMap &row, const QString &bucket)
{
    const SmcDeskCell cell = smcDeskCell(kind, columnId, row, bucket);
    return {{QStringLiteral("sortKey"), cell.sortKey}, {QStringLiteral("text"), cell.text},
        {QStringLiteral("tone"), cell.tone}};
}

QVariantList SmcDeskKit::structureFacts(const QVariantMap &row)
{
    return smcDeskStructureFacts(row);
}

QVariantList SmcDeskKit::levels(const QVariantMap &row, const QString &key, bool pool)
{
    return smcDeskLevels(row, key, pool);
}

QVariantList SmcDeskKit::events(const QVariantMap &row, const QString &key, bool sweeps)
{
    return smcDeskEvents(row, key, sweeps);
}

QString SmcDeskKit::overlayLabel(const QString &label, const QString &bucket, const QString &bucketLabel)
{
    return smcDeskOverlayLabel(label, bucket, bucketLabel);
}

QString SmcDeskKit::captionTip(const QString &caption)
{
    return smcDeskCaptionTip(caption);
}

QString SmcDeskKit::sentence(const QString &text)
{
    return deskSentence(smcDeskCapitalised(text));
}

} // namespace tessaron

#include "moc_smcdeskkit.cpp"
