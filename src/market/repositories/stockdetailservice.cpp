/*
 * Fetches one stock's detail document and exposes it as a notifier. The document object starts its
 * load on construction, and its fetch runs through the service's getDetail, which builds the path,
 * sends the request and parses the reply.
 */
#include "market/repositories/stockdetailservice.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restrequest.h"
#include "market/repositories/marketrecordsfetch.h"

#include <stdexcept>

namespace tessaron {

namespace {

// The coroutine takes the service and symbol by value, so its frame keeps both alive while it
// waits, even if the document that started it is destroyed.
QCoro::Task<std::optional<StockDetail>> detailFrom(std::shared_ptr<StockDetailService> service, QString symbol)
{
    QCoro::Task<std::optional<StockDetail>> call = service->getDetail(symbol);
    co_return co_await std::move(call);
}

} // namespace

StockDetailService::StockDetailService(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

StockDetailService::~StockDetailService() = default;

QCoro::Task<std::optional<StockDetail>> StockDetailService::getDetail(QString symbol)
{
    // This copy keeps the client alive across the wait; no member is read after it.
    const std::shared_ptr<RestClient> client = m_client;
    // " aapl " and "AAPL" ask for the same path.
    const QString upper = symbol.trimmed().toUpper();
    QString segment;
    try {
        segment = restPathSegment(upper); // a linked symbol stays inside its segment
    } catch (const std::invalid_argument &) {
        co_return std::nullopt; // names no stock: nothing to ask for
    }
    const QString path = QStringLiteral("/api/stocks/") + segment + QStringLiteral("/detail");
    RestResponse reply;
    try {
        QCoro::Task<RestResponse> call = client->get(path);
        reply = co_await std::move(call);
    } catch (...) {
        // Whatever was thrown leaves as an AppException, so callers meet one type for a failed
        // call.
        const AppException error = AppException::fromError(std::current_exception());
        AppLogger::e(QStringLiteral("StockDetailService: detail failed (") + upper + u')', error.message());
        throw error;
    }
    // This test must precede requireObjectBody, which would refuse a 404 like any other non-200
    // reply.
    if (reply.statusCode == 404)
        co_return std::nullopt; // no document for the stock
    co_return StockDetail::fromJson(
        requireObjectBody(reply, QStringLiteral("StockDetailService: detail non-200 (%1) for ") + upper));
}

StockDetailDocument::StockDetailDocument(QString symbol, std::shared_ptr<StockDetailService> service, QObject *parent)
    : ResultNotifier(parent), m_symbol(std::move(symbol)), m_service(std::move(service))
{
    // Loading leads to the virtual fetch(), which reads both members, so it starts here and not in
    // the base constructor.
    reload();
}

StockDetailDocument::~StockDetailDocument() = default;

const StockDetail *StockDetailDocument::detail() const
{
    const auto &held = value();
    // Two levels of optional: the outer is empty until a load succeeds, the inner when the stock
    // has no document. The pointer leads into the held value, so don't keep it across a reload.
    return held && *held ? &**held : nullptr;
}

QCoro::Task<std::optional<StockDetail>> StockDetailDocument::fetch()
{
    return detailFrom(m_service, m_symbol);
}

} // namespace tessaron

#include "moc_stockdetailservice.cpp"
