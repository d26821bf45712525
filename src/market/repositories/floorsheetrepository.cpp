/*
 * Fetches one page of floor-sheet trades: the query is built from the request, the client returns
 * the raw body, and the scanner turns that body into a FloorSheetResult, on a worker thread when
 * the body is large. An unusable reply becomes a FetchStatusError, and a body that is not JSON is
 * logged and becomes an app exception. A page with too many rows is logged and its error passed on
 * unchanged.
 */
#include "market/repositories/floorsheetrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/jsonreplydecoder.h"
#include "core/network/rest/restfailure.h"
#include "market/models/replyrows.h"
#include "market/repositories/fetchstatuserror.h"
#include "market/repositories/floorsheetpagescanner.h"
#include "market/repositories/marketrecordsfetch.h"
#include "market/utils/jsonscalar.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

namespace tessaron {

namespace {

const QString LogMessage = QStringLiteral("FloorSheetRepository: fetch failed");

struct ScannedPage {
    std::optional<FloorSheetResult> page;
    QString error; // the body is not JSON
};

ScannedPage scanPage(const QByteArray &body)
{
    // Only JsonScanError is turned into a value here. TooManyRowsError leaves this function, so
    // fetchFloorSheet can log it and throw it on.
    try {
        return {FloorSheetPageScanner::scan(body), {}};
    } catch (const JsonScanError &error) {
        return {std::nullopt, error.reason()};
    }
}

// Large pages are read on a worker so the event loop stays free.
QCoro::Task<ScannedPage> scanPageAsync(QByteArray body)
{
    if (!JsonReplyDecoder::decodesOnWorker(std::nullopt, body.size()))
        co_return scanPage(body);
    // QByteArray shares its data, so handing the body to the worker does not copy the page.
    QFuture<ScannedPage> scanning = QtConcurrent::run(&scanPage, body);
    ScannedPage scanned = co_await scanning;
    co_return scanned;
}

} // namespace

FloorSheetRepository::FloorSheetRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

FloorSheetRepository::~FloorSheetRepository() = default;

RestQuery FloorSheetRepository::queryFor(int page, const FloorSheetRequest &request)
{
    RestQuery query {
        {QStringLiteral("page"), QString::number(page)}, {QStringLiteral("size"), QString::number(PageSize)}};
    // Leaves out empty filters: page 1 with only the symbol "ABC" gives page=1, size=100,
    // symbol=ABC and no other pair.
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
    RestRequest rest;
    rest.path = QStringLiteral("/api/floor-sheet");
    rest.query = queryFor(page, request);
    // The scanner reads response.body itself, so a document built by the client would be wasted
    // work.
    rest.decodeJson = false;
    QCoro::Task<RestResponse> call = sendLoggingFailure(m_client, rest, LogMessage);
    const RestResponse response = co_await std::move(call);
    const bool json = JsonReplyDecoder::isJsonContentType(response.header("Content-Type"));
    // A 200 reply also fails here when its content type is not JSON or its body is only
    // whitespace.
    if (response.statusCode != 200 || !json || response.body.trimmed().isEmpty())
        throw FetchStatusError(QStringLiteral("Floor sheet fetch failed: status="), response.statusCode);
    QCoro::Task<ScannedPage> scanning = scanPageAsync(response.body);
    ScannedPage scanned;
    try {
        scanned = co_await std::move(scanning);
    } catch (const TooManyRowsError &error) {
        AppLogger::e(LogMessage, error.message());
        throw;
    }
    if (!scanned.error.isEmpty()) {
        // As the client reports any other reply that is not JSON.
        const QString message
            = rest.describe() + QStringLiteral(": reply is not valid JSON (") + scanned.error + QLatin1Char(')');
        const RestFailure failure(rest, std::nullopt, HttpErrorType::unknown, message);
        AppLogger::e(LogMessage, errorText(std::make_exception_ptr(failure)));
        throw failure.appException();
    }
    // Valid JSON that is not an object, such as a bare list, ends here: no scan error, but no page
    // either.
    if (!scanned.page)
        throw FetchStatusError(QStringLiteral("Floor sheet fetch failed: status="), response.statusCode);
    FloorSheetResult result = *scanned.page;
    co_return result;
}

} // namespace tessaron
