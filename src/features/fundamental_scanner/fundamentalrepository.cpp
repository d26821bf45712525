/*
 * Turns three API reads into typed results through one shared GET helper. Each fetch supplies a
 * path, a query and the sentence to raise when the body is not a JSON object, then parses the
 * object it gets back. A subclass made with the protected default constructor holds a null client,
 * so it has to override every fetch it calls.
 */
#include "features/fundamental_scanner/fundamentalrepository.h"

#include "core/base/applogger.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"

#include <QJsonObject>

#include <optional>
#include <stdexcept>

namespace tessaron {

QCoro::Task<QJsonObject> FundamentalScannerRepository::getObject(
    QString path, QList<QPair<QString, QString>> query, QString notAnObject)
{
    RestRequest request;
    // Copied rather than moved, because the failure log below still needs the path after the
    // request has been handed over.
    request.path = path;
    request.query = std::move(query);
    RestResponse response;
    std::optional<FundamentalScannerException> failure;
    try {
        QCoro::Task<RestResponse> call = m_client->send(std::move(request));
        response = co_await std::move(call);
    } catch (const RestFailure &error) {
        AppLogger::e(QStringLiteral("FundamentalScanner: ") + path + QStringLiteral(" failed"), error.message());
        const auto &reply = error.response();
        const auto sentence = reply ? fundamentalMessageFromBody(reply->data) : std::nullopt;
        // Built inside the handler, where std::current_exception() still refers to the
        // RestFailure, and thrown after it. The server's own sentence wins over the generic one;
        // with no reply there is no status code either.
        failure.emplace(sentence.value_or(safeErrorMessage(std::current_exception())),
            reply ? std::optional(reply->statusCode) : std::nullopt);
    }
    if (failure)
        throw *failure;
    // Covers replies that send() returned without throwing: a 204 whose body yields no sentence
    // reads "could not load right now (204)."
    if (response.statusCode != 200) {
        throw FundamentalScannerException(
            fundamentalMessageFromBody(response.data)
                .value_or(
                    QStringLiteral("Fundamental scanner could not load right now (%1).").arg(response.statusCode)),
            response.statusCode);
    }
    if (!response.data.isObject())
        throw FundamentalScannerException(notAnObject);
    co_return response.data.toObject();
}

QCoro::Task<FundamentalDiscovery> FundamentalScannerRepository::fetchDiscovery()
{
    QCoro::Task<QJsonObject> call = getObject(
        QStringLiteral("/api/fundamental/list"), {}, QStringLiteral("Fundamental scanner list is not available yet."));
    co_return FundamentalDiscovery::fromJson(co_await std::move(call));
}

QCoro::Task<FundamentalScanResponse> FundamentalScannerRepository::scan(
    FundamentalDiscovery discovery, FundamentalScanQuery query)
{
    QCoro::Task<QJsonObject> call = getObject(QStringLiteral("/api/fundamental/scan"),
        query.toQueryParameters(discovery), QStringLiteral("Fundamental scan returned an unknown response."));
    co_return FundamentalScanResponse::fromJson(co_await std::move(call));
}

QCoro::Task<FundamentalStock> FundamentalScannerRepository::fetchSymbol(QString symbol)
{
    const QString missing = QStringLiteral("Fundamental data is not available for this stock.");
    QString segment;
    try {
        // " abc " becomes "ABC" before it is made a path segment; a symbol the helper rejects ends
        // in the same sentence as a reply that is not an object.
        segment = restPathSegment(symbol.trimmed().toUpper());
    } catch (const std::invalid_argument &) {
        throw FundamentalScannerException(missing);
    }
    QCoro::Task<QJsonObject> call = getObject(QStringLiteral("/api/fundamental/symbol/") + segment, {}, missing);
    co_return FundamentalStock::fromJson(co_await std::move(call));
}

} // namespace tessaron
