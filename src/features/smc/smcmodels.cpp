/*
 * Reads the scan and discovery replies into rows, sectors and counts, and settles which bucket a
 * row belongs to. SmcDiscovery and SmcRow keep their reply object and look most fields up on
 * request, so a missing field shows as an empty string or 0 at the getter. SmcResponse::fromJson
 * handles two shapes: named lists, whose rows carry their bucket as "event", and a single results
 * array, whose rows go through inferBucket. Bucket wording comes from smckit, and
 * smcRowFromVariant takes back a row that has passed through QML.
 */
#include "features/smc/smcmodels.h"

#include "features/smc/smckit.h"
#include "market/models/replyrows.h"
#include "market/utils/jsonreaders.h"
#include "market/utils/ondemandjson.h"

#include <QJsonArray>
#include <QVariantMap>

#include <cmath>
#include <functional>

namespace tessaron {

namespace {

// Anything but an array, a missing member included, reads as an empty list, so callers can loop
// without a check.
QJsonArray smcArrayOf(const QJsonValue &value)
{
    return value.isArray() ? value.toArray() : QJsonArray();
}

// |distancePct| of the map under the field, none when it is no number.
std::optional<double> smcAbsDistanceOf(const QJsonObject &row, const QString &field)
{
    const auto distance = asDouble(asMap(row.value(field)).value(QLatin1String("distancePct")));
    // Only nearness counts, so the side of the price is dropped: -1.2 and 0.8 are compared as 1.2
    // and 0.8.
    return distance ? std::optional(std::abs(*distance)) : std::nullopt;
}

} // namespace

SmcSector SmcSector::fromJson(const QJsonObject &json)
{
    SmcSector sector;
    sector.slug = asString(json.value(QLatin1String("slug")));
    sector.displayName = asString(json.value(QLatin1String("displayName")));
    // With no slug either, both stay empty, and SmcDiscovery::fromJson drops the sector.
    if (sector.displayName.isEmpty())
        sector.displayName = sector.slug;
    return sector;
}

SmcDiscovery SmcDiscovery::fromJson(const QJsonObject &json)
{
    SmcDiscovery discovery;
    discovery.raw = json;
    const QJsonArray sectors = smcArrayOf(json.value(QLatin1String("sectors")));
    // The check sees the size of the array as it came, so entries skipped below count towards it.
    checkReplyRows(sectors.size(), QStringLiteral("sectors"));
    for (const QJsonValue &entry : sectors) {
        if (!entry.isObject())
            continue;
        SmcSector sector = SmcSector::fromJson(entry.toObject());
        if (!sector.slug.isEmpty())
            discovery.sectors.append(std::move(sector));
    }
    return discovery;
}

QJsonObject SmcDiscovery::defaults() const
{
    return asMap(raw.value(QLatin1String("defaults")));
}

QStringList SmcDiscovery::biases() const
{
    const QJsonArray list = smcArrayOf(raw.value(QLatin1String("biases")));
    QStringList biases;
    for (const QJsonValue &entry : list) {
        const QString bias = asString(entry);
        if (!bias.isEmpty())
            biases.append(bias);
    }
    return biases;
}

QString SmcRow::symbol() const
{
    return asString(raw.value(QLatin1String("symbol")));
}

QString SmcRow::companyName() const
{
    return asString(raw.value(QLatin1String("companyName")));
}

QString SmcRow::sector() const
{
    return asString(raw.value(QLatin1String("sector")));
}

QString SmcRow::subtitle() const
{
    const QString name = companyName();
    return name.isEmpty() ? sector() : name;
}

double SmcRow::ltp() const
{
    // Only a missing or null "ltp" moves on to "price". One that is present but can't be read as a
    // number gives 0 without trying "price".
    QJsonValue value = raw.value(QLatin1String("ltp"));
    if (value.isUndefined() || value.isNull())
        value = raw.value(QLatin1String("price"));
    return asDouble(value).value_or(0);
}

double SmcRow::changePct() const
{
    return asDouble(raw.value(QLatin1String("changePct"))).value_or(0);
}

QString SmcRow::bucketLabel() const
{
    return smcBucketLabel(kind, bucket);
}

QString SmcRow::bucketTone() const
{
    return smcBucketTone(bucket);
}

QString SmcRow::bucketIcon() const
{
    return smcBucketIcon(bucket);
}

SmcResponse SmcResponse::fromJson(SmcConcept kind, const QJsonObject &json, QByteArrayView reply)
{
    SmcResponse response;
    for (const auto &[key, value] : ondemandjson::orderedMembers(reply, {"counts"})) {
        // A count that can't be read as an integer is left out, so count() gives none for that
        // key, not 0.
        if (const auto count = asInt(value))
            response.counts.append({key, *count});
    }
    // Shared by both shapes, which differ only in where the bucket comes from. A bad entry is
    // skipped alone and the rest still load. The bucket is worked out from row.raw, so raw has to
    // be filled first.
    const auto add = [&](const QJsonArray &list, const QString &name,
                         const std::function<QString(const QJsonObject &)> &bucketOf) {
        checkReplyRows(list.size(), name);
        for (const QJsonValue &entry : list) {
            if (!entry.isObject())
                continue;
            SmcRow row;
            row.kind = kind;
            row.raw = entry.toObject();
            row.bucket = bucketOf(row.raw);
            response.rows.append(std::move(row));
        }
    };
    if (smcUsesListsShape(kind)) {
        // Rows are appended list after list, in the order the reply's text gives the lists. The
        // list's key serves only as the name for the row check; the bucket is the row's own
        // "event".
        for (const auto &[key, list] : ondemandjson::orderedMembers(reply, {"lists"}))
            add(smcArrayOf(list), key,
                [](const QJsonObject &row) { return asString(row.value(QLatin1String("event"))); });
    } else {
        add(smcArrayOf(json.value(QLatin1String("results"))), QStringLiteral("results"),
            [kind](const QJsonObject &row) { return inferBucket(kind, row); });
    }
    return response;
}

QString SmcResponse::inferBucket(SmcConcept kind, const QJsonObject &row)
{
    switch (kind) {
    case SmcConcept::structure: return asString(row.value(QLatin1String("event")));
    case SmcConcept::liquidity: {
        const auto buy = smcAbsDistanceOf(row, QStringLiteral("nearestBuy"));
        const auto sell = smcAbsDistanceOf(row, QStringLiteral("nearestSell"));
        // A tie goes to buy: distances of -0.5 and 0.5 are both 0.5. A side without a distance
        // loses to one that has it, and with neither the bucket stays empty, which smcBucketSide
        // reads as neutral.
        if (buy && (!sell || *buy <= *sell))
            return QStringLiteral("buy");
        if (sell)
            return QStringLiteral("sell");
        return {};
    }
    case SmcConcept::orderBlocks:
        return nearestKind(row, QStringLiteral("nearestBullish"), QStringLiteral("nearestBearish"),
            QStringLiteral("bullish"), QStringLiteral("bearish"), QStringLiteral("orderBlocks"));
    case SmcConcept::fvg:
        // A gap below the price is the bullish side and one above the bearish, so the order of
        // these two fields must match the order of the keys.
        return nearestKind(row, QStringLiteral("nearestUnfilledBelow"), QStringLiteral("nearestUnfilledAbove"),
            QStringLiteral("bullish"), QStringLiteral("bearish"), QStringLiteral("fvgs"));
    case SmcConcept::zones:
        return nearestKind(row, QStringLiteral("nearestDemand"), QStringLiteral("nearestSupply"),
            QStringLiteral("demand"), QStringLiteral("supply"), QStringLiteral("zones"));
    case SmcConcept::falseBreakout:
    case SmcConcept::sweep: return asString(asMap(row.value(QLatin1String("latest"))).value(QLatin1String("kind")));
    }
    return {};
}

QString SmcResponse::nearestKind(const QJsonObject &row, const QString &firstField, const QString &secondField,
    const QString &firstKey, const QString &secondKey, const QString &listField)
{
    const auto first = smcAbsDistanceOf(row, firstField);
    const auto second = smcAbsDistanceOf(row, secondField);
    // Distances of -2.0 and 1.5 compare as 2.0 and 1.5, so the second key wins; at 1.5 each the
    // first does.
    if (first && (!second || *first <= *second))
        return firstKey;
    if (second)
        return secondKey;
    // Returns at the first entry that is an object, so later ones are not looked at. Its "kind",
    // or "type" when that is missing or null, is passed on unchecked and may be a key outside the
    // two given.
    for (const QJsonValue &entry : smcArrayOf(row.value(listField))) {
        if (!entry.isObject())
            continue;
        const QJsonObject item = entry.toObject();
        QJsonValue kindValue = item.value(QLatin1String("kind"));
        if (kindValue.isUndefined() || kindValue.isNull())
            kindValue = item.value(QLatin1String("type"));
        return asString(kindValue);
    }
    // Reached when there is no distance and no object in the list; an order block row then reads
    // as bullish.
    return firstKey;
}

std::optional<qint64> SmcResponse::count(const QString &bucket) const
{
    // None means the reply had no such count, which callers can tell from a counted 0.
    for (const auto &[key, value] : counts) {
        if (key == bucket)
            return value;
    }
    return std::nullopt;
}

SmcRow smcRowFromVariant(const QVariant &value)
{
    // The type has to match exactly; other values are read as a map. One that doesn't convert
    // gives an empty map, and so a structure row with no bucket and an empty reply object.
    if (value.metaType() == QMetaType::fromType<SmcRow>())
        return value.value<SmcRow>();
    const QVariantMap map = value.toMap();
    SmcRow row;
    row.kind = smcConceptFromName(map.value(QStringLiteral("concept")).toString()).value_or(SmcConcept::structure);
    row.raw = QJsonObject::fromVariantMap(map.value(QStringLiteral("json")).toMap());
    row.bucket = map.value(QStringLiteral("bucket")).toString();
    return row;
}

} // namespace tessaron

#include "moc_smcmodels.cpp"
