/*
 * Fetches daily price history page by page, for one symbol or for all. fetchPriceHistory picks the
 * path and sends the request through getLoggingFailure, and parsePage turns the body into rows and
 * a cursor. Callers pass that cursor back to get the next page, and its absence ends the list.
 */
#include "features/repositories/pricehistoryrepository.h"

#include "core/base/applogger.h"
#include "features/models/lenientjson.h"
#include "features/repositories/fetchstatuserror.h"
#include "features/repositories/marketrecordsfetch.h"

#include <QJsonArray>

namespace tessaron {

PriceHistoryRepository::PriceHistoryRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

PriceHistoryResult PriceHistoryRepository::parsePage(const QJsonObject &body, int page)
{
    PriceHistoryResult result;
    for (const QJsonValue &row : body.value(QLatin1String("content")).toArray()) {
        if (row.isObject())
            result.rows.append(PriceHistoryModel::fromApi(row.toObject()));
    }
    // A first guess from the row count, used when the reply gives no positive totalPages: 30 rows
    // suggest another page, 12 do not.
    result.hasMore = result.rows.size() == PageSize;
    const QJsonValue paging = body.value(QLatin1String("pagination"));
    if (paging.isObject()) {
        const QJsonObject object = paging.toObject();
        const qint64 totalPages = lenientjson::integer(object.value(QLatin1String("totalPages")));
        // The reply's own paging wins over the guess: page 5 of 5 ends the list even with 30 rows.
        if (totalPages > 0)
            result.hasMore = lenientjson::integer(object.value(QLatin1String("currentPage"))) < totalPages;
    }
    // Counted from the page that was asked for, not from the reply's currentPage.
    if (result.hasMore)
        result.nextCursor = page + 1;
    return result;
}

QCoro::Task<PriceHistoryResult> PriceHistoryRepository::fetchPriceHistory(
    std::optional<QString> symbol, std::optional<int> cursor)
{
    // No symbol and an empty one both ask for all securities.
    const QString upper = symbol.value_or(QString()).toUpper();
    const QString path = upper.isEmpty() ? QStringLiteral("/api/price-history")
                                         : QStringLiteral("/api/price-history/by-symbol/") + restPathSegment(upper);
    const int page = cursor.value_or(1);
    const RestQuery query {
        {QStringLiteral("page"), QString::number(page)}, {QStringLiteral("size"), QString::number(PageSize)}};
    const QString label = upper.isEmpty() ? QStringLiteral("all") : upper;
    QCoro::Task<RestResponse> call = getLoggingFailure(
        m_client, path, query, QStringLiteral("PriceHistoryRepository: price-history failed (%1)").arg(label));
    const RestResponse response = co_await std::move(call);
    const auto body = objectBody(response);
    if (!body) {
        AppLogger::w(QStringLiteral("PriceHistoryRepository: price-history non-200 (%1) for %2")
                         .arg(response.statusCode)
                         .arg(label));
        throw FetchStatusError(QStringLiteral("Price history fetch failed: status="), response.statusCode);
    }
    co_return parsePage(*body, page);
}

} // namespace tessaron
