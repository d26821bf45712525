/*
 * Reads a floor-sheet reply body into totals, paging data and a list of trades, and turns the
 * totals and paging data into JSON, text and hashes. FloorSheetResult::fromResponse drives the
 * reading: it takes the two small objects first, checks the row count, then hands each row object
 * to FloorSheetItem::fromBackendJson. Missing or wrongly shaped parts become defaults, while too
 * many rows stop the read.
 */
#include "market/models/floorsheetpage.h"

#include "market/models/lenientjson.h"
#include "market/models/modeljson.h"
#include "market/models/replyrows.h"

#include <QJsonArray>

namespace tessaron {

using namespace lenientjson;

FloorSheetSummary FloorSheetSummary::fromJson(const QJsonObject &json)
{
    // Values are matched to the members by position, so their order must follow the struct's
    // declaration.
    return FloorSheetSummary {decimal(json.value(QLatin1String("totalAmount"))),
        integer(json.value(QLatin1String("totalQuantity"))), integer(json.value(QLatin1String("totalTrades")))};
}

QJsonObject FloorSheetSummary::toJson() const
{
    return {{QStringLiteral("totalAmount"), totalAmount}, {QStringLiteral("totalQuantity"), totalQuantity},
        {QStringLiteral("totalTrades"), totalTrades}};
}

QString FloorSheetSummary::toString() const
{
    return QStringLiteral("FloorSheetSummary(totalAmount: %1, totalQuantity: %2, totalTrades: %3)")
        .arg(modeljson::describe(totalAmount), QString::number(totalQuantity), QString::number(totalTrades));
}

FloorSheetPagination FloorSheetPagination::fromJson(const QJsonObject &json)
{
    // The fallbacks 1, 1, 0 and 100 repeat the member defaults in the header; keep both in step.
    return FloorSheetPagination {integer(json.value(QLatin1String("currentPage")), 1),
        integer(json.value(QLatin1String("totalPages")), 1), integer(json.value(QLatin1String("totalItems")), 0),
        integer(json.value(QLatin1String("pageSize")), 100)};
}

QJsonObject FloorSheetPagination::toJson() const
{
    return {{QStringLiteral("currentPage"), currentPage}, {QStringLiteral("totalPages"), totalPages},
        {QStringLiteral("totalItems"), totalItems}, {QStringLiteral("pageSize"), pageSize}};
}

QString FloorSheetPagination::toString() const
{
    return QStringLiteral("FloorSheetPagination(currentPage: %1, totalPages: %2, totalItems: %3, pageSize: %4)")
        .arg(QString::number(currentPage), QString::number(totalPages), QString::number(totalItems),
            QString::number(pageSize));
}

FloorSheetResult FloorSheetResult::fromResponse(const QJsonObject &body)
{
    FloorSheetResult result;
    // toObject() gives an empty object for a missing or non-object value, so the summary then
    // reads as zeros.
    result.summary = FloorSheetSummary::fromJson(body.value(QLatin1String("summary")).toObject());
    result.pagination = FloorSheetPagination::fromJson(body.value(QLatin1String("pagination")).toObject());
    const QJsonArray content = body.value(QLatin1String("content")).toArray();
    // Checked before reserve(), so an oversized list fails before memory is set aside for it.
    checkReplyRows(content.size(), QStringLiteral("content"));
    result.items.reserve(content.size());
    for (const QJsonValue &row : content) {
        // Entries that are not objects are skipped: three entries with one null give two items, so
        // an item's index need not match its place in "content".
        if (row.isObject())
            result.items.append(FloorSheetItem::fromBackendJson(row.toObject()));
    }
    return result;
}

size_t qHash(const FloorSheetSummary &summary, size_t seed)
{
    return qHashMulti(modeljson::hashDouble(summary.totalAmount, seed), summary.totalQuantity, summary.totalTrades);
}

size_t qHash(const FloorSheetPagination &pagination, size_t seed)
{
    return qHashMulti(seed, pagination.currentPage, pagination.totalPages, pagination.totalItems, pagination.pageSize);
}

} // namespace tessaron

#include "moc_floorsheetpage.cpp"
