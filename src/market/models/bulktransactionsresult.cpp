/*
 * Turns a bulk-transactions reply body into one page of trades with its paging figures, totals and
 * date. A section that is absent or of another kind becomes an empty object or array through Qt's
 * conversions, so its fields take their defaults. The row count is checked before space is
 * reserved or a row is converted.
 */
#include "market/models/bulktransactionsresult.h"

#include "market/models/lenientjson.h"
#include "market/models/replyrows.h"

#include <QJsonArray>

namespace tessaron {

BulkTransactionsResult BulkTransactionsResult::fromResponse(const QJsonObject &body)
{
    using namespace lenientjson;
    BulkTransactionsResult result;
    const QJsonObject paging = body.value(QLatin1String("pagination")).toObject();
    result.currentPage = integer(paging.value(QLatin1String("currentPage")), 1);
    result.totalPages = integer(paging.value(QLatin1String("totalPages")), 1);
    result.totalItems = integer(paging.value(QLatin1String("totalItems")), 0);

    const QJsonArray content = body.value(QLatin1String("content")).toArray();
    checkReplyRows(content.size(), QStringLiteral("content"));
    result.items.reserve(content.size());
    for (const QJsonValue &row : content) {
        // Entries that are not objects are dropped, so items can be shorter than the content list
        // while totalItems keeps the reply's own figure.
        if (row.isObject())
            result.items.append(BulkTransactionModel::fromBackendJson(row.toObject()));
    }

    const QJsonValue summary = body.value(QLatin1String("summary"));
    // Without a summary object the totals stay unset, which keeps "not given" apart from totals of
    // zero.
    if (summary.isObject()) {
        const QJsonObject totals = summary.toObject();
        result.totals = BulkDayTotals {decimal(totals.value(QLatin1String("totalAmount"))),
            integer(totals.value(QLatin1String("totalQuantity"))), integer(totals.value(QLatin1String("totalTrades")))};
    }
    const QString date = text(body.value(QLatin1String("date")));
    if (!date.isEmpty())
        result.date = date;
    // Page 2 of 3 gives true and 3 of 3 gives false; without paging, 1 < 1 gives false.
    result.hasMore = result.currentPage < result.totalPages;
    return result;
}

} // namespace tessaron
