/*
 * Builds, filters and converts the result of one list load. The two factories fix the outcome, the
 * filters split the rows by the sign of bought minus sold, and the remaining methods give the same
 * fields as JSON, text, a property list or a hash. A new field has to be added to each of these by
 * hand, while the defaulted comparison picks it up by itself.
 */
#include "market/models/accdistresponse.h"

#include "core/errors/displaytext.h"
#include "market/models/modeljson.h"

#include <QJsonArray>
#include <QVariant>

namespace tessaron {

using modeljson::describe;

AccDistResponse AccDistResponse::failure(const QString &timeframeKey, const QString &error)
{
    AccDistResponse response;
    response.success = false;
    response.timeframe = timeframeKey;
    response.error = error;
    return response;
}

// Success without rows: differs from a failure by the flag and by having no error.
AccDistResponse AccDistResponse::empty(const QString &timeframeKey)
{
    AccDistResponse response;
    response.success = true;
    response.timeframe = timeframeKey;
    return response;
}

// Keeps the order of `entries`. A broker who bought and sold the same quantity is in neither this
// list nor distributors.
QList<AccDistEntry> AccDistResponse::accumulators() const
{
    QList<AccDistEntry> result;
    for (const AccDistEntry &entry : entries) {
        if (entry.isAccumulator())
            result.append(entry);
    }
    return result;
}

QList<AccDistEntry> AccDistResponse::distributors() const
{
    QList<AccDistEntry> result;
    for (const AccDistEntry &entry : entries) {
        if (entry.isDistributor())
            result.append(entry);
    }
    return result;
}

QJsonObject AccDistResponse::toJson() const
{
    QJsonArray rows;
    for (const AccDistEntry &entry : entries)
        rows.append(entry.toJson());
    // updatedAt is written as null whatever the field holds; toString does show it.
    return QJsonObject {
        {QStringLiteral("success"), success},
        {QStringLiteral("timeframe"), timeframe},
        {QStringLiteral("entries"), rows},
        {QStringLiteral("error"), modeljson::toJson(error)},
        {QStringLiteral("updatedAt"), QJsonValue::Null},
        {QStringLiteral("hasMore"), hasMore},
        {QStringLiteral("lastDocId"), modeljson::toJson(lastDocId)},
        {QStringLiteral("totalCount"), totalCount},
        {QStringLiteral("currentPage"), currentPage},
        {QStringLiteral("dateRange"), modeljson::toJson(dateRange)},
    };
}

QString AccDistResponse::toString() const
{
    const QString updated = updatedAt ? updatedAt->toString(Qt::ISODateWithMs) : QStringLiteral("null");
    // The first format uses up %1 to %9, so dateRange gets a second format with its own %1. Each
    // arg call binds to its own literal before the two are joined.
    return QStringLiteral("AccDistResponse(success: %1, timeframe: %2, entries: %3, error: %4, updatedAt: %5, "
                          "hasMore: %6, lastDocId: %7, totalCount: %8, currentPage: %9, ")
               .arg(describe(success), timeframe, displayText(entries), describe(error), updated, describe(hasMore),
                   describe(lastDocId), QString::number(totalCount), QString::number(currentPage))
        + QStringLiteral("dateRange: %1)").arg(describe(dateRange));
}

// Each variant holds a copy, so changes to the returned list do not reach `entries`.
QVariantList AccDistResponse::entriesList() const
{
    QVariantList list;
    list.reserve(entries.size());
    for (const AccDistEntry &entry : entries)
        list.append(QVariant::fromValue(entry));
    return list;
}

// updatedAt is compared but not hashed: responses that differ only there share a hash, and equal
// ones still hash alike.
size_t qHash(const AccDistResponse &response, size_t seed)
{
    using ::qHash;
    seed = qHashMulti(
        seed, response.success, response.timeframe, response.hasMore, response.totalCount, response.currentPage);
    // Chaining the seed makes the order of rows count, as it does in the comparison. The entry's
    // qHash is found through its namespace, since the using above hides it from plain lookup.
    for (const AccDistEntry &entry : response.entries)
        seed = qHash(entry, seed);
    seed = modeljson::hashOptional(response.error, seed);
    seed = modeljson::hashOptional(response.lastDocId, seed);
    return modeljson::hashOptional(response.dateRange, seed);
}

} // namespace tessaron

#include "moc_accdistresponse.cpp"
