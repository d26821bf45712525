/*
 * Sends REST calls and turns their failures into a logged AppException, and does the same for
 * replies that came back without a usable object body; getLoggingFailure() builds the request and
 * hands it to sendLoggingFailure().
 */
#include "market/repositories/marketrecordsfetch.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"

namespace tessaron {

QCoro::Task<RestResponse> getLoggingFailure(
    std::shared_ptr<RestClient> client, QString path, RestQuery query, QString logMessage)
{
    RestRequest request;
    request.path = std::move(path);
    request.query = std::move(query);
    return sendLoggingFailure(std::move(client), std::move(request), std::move(logMessage));
}

QCoro::Task<RestResponse> sendLoggingFailure(
    std::shared_ptr<RestClient> client, RestRequest request, QString logMessage)
{
    std::optional<AppException> failure;
    try {
        QCoro::Task<RestResponse> call = client->send(std::move(request));
        RestResponse response = co_await std::move(call);
        co_return response;
    } catch (const RestFailure &error) {
        // Only a RestFailure is caught and translated; another exception passes to the awaiting
        // caller unlogged and unchanged.
        AppLogger::e(logMessage, errorText(std::current_exception()));
        failure = AppException::fromHttpError(error);
    }
    throw *failure;
}

QJsonObject requireObjectBody(const RestResponse &response, const QString &logLine)
{
    // A 404 fails here, and so does a 200 whose body is a JSON array.
    if (const std::optional<QJsonObject> body = objectBody(response))
        return *body;
    AppLogger::w(logLine.arg(response.statusCode));
    throw AppException::fromStatusCode(response.statusCode);
}

void logRefusal(const QString &logMessage, const TooManyRowsError &error)
{
    AppLogger::e(logMessage, error.message());
}

} // namespace tessaron
