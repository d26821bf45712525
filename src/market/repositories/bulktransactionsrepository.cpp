/*
 * Fetches one page of bulk transactions, sending only the filters that are set, and hands the
 * object body to the static parser.
 */
#include "market/repositories/bulktransactionsrepository.h"

#include "market/repositories/fetchstatuserror.h"
#include "market/repositories/marketrecordsfetch.h"

namespace tessaron {

BulkTransactionsRepository::BulkTransactionsRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client))
{
}

BulkTransactionsRepository::~BulkTransactionsRepository() = default;

// The texts are taken by value, so the coroutine holds its own copies and the caller's strings may
// go while it waits.
QCoro::Task<BulkTransactionsResult> BulkTransactionsRepository::fetchBulkTransactions(
    int page, int size, QString date, QString symbol)
{
    // Page 0 of size 20 with symbol "ABC" and no date sends page=0, size=20 and symbol=ABC.
    RestQuery query {{QStringLiteral("page"), QString::number(page)}, {QStringLiteral("size"), QString::number(size)}};
    if (!symbol.isEmpty())
        query.append({QStringLiteral("symbol"), symbol});
    if (!date.isEmpty())
        query.append({QStringLiteral("date"), date});
    const QString logMessage = QStringLiteral("BulkTransactionsRepository: fetch failed");
    QCoro::Task<RestResponse> call
        = getLoggingFailure(m_client, QStringLiteral("/api/bulk-transactions"), query, logMessage);
    const RestResponse response = co_await std::move(call);
    const auto body = objectBody(response);
    if (!body)
        throw FetchStatusError(QStringLiteral("Bulk transactions fetch failed: status="), response.statusCode);
    // Parsing runs inside readLoggingRefusal because the row limit is enforced there; the same log
    // message thus serves a failed call and an overlong page.
    co_return readLoggingRefusal(logMessage, [&body] { return parseBulkTransactionsResponse(*body); });
}

} // namespace tessaron
