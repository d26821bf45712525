/*
 * Fetches one page of the floor sheet over REST and returns it parsed. queryFor builds the
 * parameters, getLoggingFailure sends them and raises a failed call as an AppException, and
 * parseFloorSheetResponse reads the body. Between calls only the shared client is kept, so pages
 * can be asked for in any order.
 */
#include "features/repositories/floorsheetrepository.h"

#include "features/repositories/fetchstatuserror.h"
#include "features/repositories/marketrecordsfetch.h"

namespace tessaron {

FloorSheetRepository::FloorSheetRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

RestQuery FloorSheetRepository::queryFor(int page, const FloorSheetRequest &request)
{
    RestQuery query {
        {QStringLiteral("page"), QString::number(page)}, {QStringLiteral("size"), QString::number(PageSize)}};
    // Empty filters are left out rather than sent blank: page 2 with just a symbol gives page,
    // size and symbol.
    const auto add = [&query](const char *key, const QString &value) {
        if (!value.isEmpty())
            query.append({QString::fromLatin1(key), value});
    };
    add("symbol", request.symbol);
    add("date", request.date);
    add("buyerMemberId", request.buyerMemberId);
    add("sellerMemberId", request.sellerMemberId);
    if (request.sort) {
        query.append({QStringLiteral("sortBy"), floorsheetsortfield::sortKey(request.sort->field)});
        query.append(
            {QStringLiteral("sortOrder"), request.sort->descending ? QStringLiteral("desc") : QStringLiteral("asc")});
    }
    return query;
}

QCoro::Task<FloorSheetResult> FloorSheetRepository::fetchFloorSheet(int page, FloorSheetRequest request)
{
    QCoro::Task<RestResponse> call = getLoggingFailure(m_client, QStringLiteral("/api/floor-sheet"),
        queryFor(page, request), QStringLiteral("FloorSheetRepository: fetch failed"));
    const RestResponse response = co_await std::move(call);
    // A reply that arrived but holds no usable object is raised here with its status.
    const auto body = objectBody(response);
    if (!body)
        throw FetchStatusError(QStringLiteral("Floor sheet fetch failed: status="), response.statusCode);
    co_return parseFloorSheetResponse(*body);
}

} // namespace tessaron
