/*
 * Loads the signal document of one security and turns each handled failure into a
 * StockSignalsException whose message can be shown to users. A failed call is translated by
 * failureException(), while a reply that arrived is judged by status and body in fetch(). Both
 * prefer a fixed sentence for a 404, then the server's own sentence found by bodyMessage(), then a
 * general one.
 */
#include "market/repositories/stocksignalsrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "market/models/replyrows.h"
#include "market/repositories/stocksignalsexception.h"

#include <QJsonObject>

Q_LOGGING_CATEGORY(lcStockSignals, "tessaron.signals")

namespace tessaron {

namespace {

const QString NoDataMessage = QStringLiteral("No technical data for this stock yet.");

// The sentence for a failed call: the no-data sentence for a 404, the
// server's own sentence, else the shared safe sentence.
StockSignalsException failureException(const RestFailure &failure, const std::exception_ptr &error)
{
    const auto &response = failure.response();
    // Tested before the body is read, so a 404 gets the same sentence whatever the server wrote.
    if (response && response->statusCode == 404)
        return StockSignalsException(NoDataMessage, AppExceptionKind::notFound, 404);
    // Stays empty when the call failed without any response, so no status is invented.
    const std::optional<int> status = response ? std::optional<int>(response->statusCode) : std::nullopt;
    if (response) {
        // The text comes from the server, but the kind still comes from the original error, so
        // callers can go on branching on it.
        if (const auto message = StockSignalsRepository::bodyMessage(response->data))
            return StockSignalsException(*message, AppException::fromError(error).kind(), status);
    }
    const AppException safe = AppException::fromError(error);
    return StockSignalsException(safe.message(), safe.kind(), safe.statusCode());
}

} // namespace

StockSignalsRepository::StockSignalsRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

std::optional<QString> StockSignalsRepository::bodyMessage(const QJsonValue &body)
{
    // Built once, on the first call. The code "not_found" maps to the same sentence as a 404
    // status.
    static const ReplyMessageRule rule {.codes = {{QStringLiteral("not_found"), NoDataMessage}}, .textBody = false};
    return replyMessage(body, rule);
}

QCoro::Task<StockSignals> StockSignalsRepository::fetch(QString symbol) const
{
    // Only locals after the await: the repository may be gone by then.
    const std::shared_ptr<RestClient> client = m_client;
    // " abc " and "ABC" request the same document.
    const QString code = symbol.trimmed().toUpper();
    const QString path = QStringLiteral("/api/signals/") + restPathSegment(code);

    RestResponse response;
    try {
        auto call = client->get(path);
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(QStringLiteral("StockSignals: %1 failed").arg(path), errorText(error));
        throw failureException(failure, error);
    }

    const int status = response.statusCode;
    // The client can also return an error status without throwing, so the 404 case is handled here
    // as well as in failureException().
    if (status == 404)
        throw StockSignalsException(NoDataMessage, AppExceptionKind::notFound, 404);
    if (status == 200) {
        if (!response.data.isObject())
            throw StockSignalsException(QStringLiteral("Technicals are not available yet."));
        try {
            StockSignals document = StockSignals::fromJson(response.data.toObject(), response.body);
            co_return document;
        } catch (const TooManyRowsError &error) {
            // Logged only; control then falls to the throw below, so an oversized document reads
            // to users like one that is not available.
            AppLogger::e(QStringLiteral("StockSignals: %1 failed").arg(path), error.message());
        }
        throw StockSignalsException(QStringLiteral("Technicals are not available yet."));
    }
    // Any other status: the server's sentence if it has one, else the general one with the number,
    // such as "(503)".
    if (const auto message = bodyMessage(response.data))
        throw StockSignalsException(*message, AppException::fromStatusCode(status).kind(), status);
    throw StockSignalsException(QStringLiteral("Technicals could not load right now (%1).").arg(status),
        AppException::fromStatusCode(status).kind(), status);
}

} // namespace tessaron
