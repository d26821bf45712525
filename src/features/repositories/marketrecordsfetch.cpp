/*
 * Runs one GET for the repositories and turns a RestFailure into a logged AppException; other
 * exceptions pass through unlogged.
 */
#include "features/repositories/marketrecordsfetch.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"

namespace tessaron {

QCoro::Task<RestResponse> getLoggingFailure(
    std::shared_ptr<RestClient> client, QString path, RestQuery query, QString logMessage)
{
    std::optional<AppException> failure;
    try {
        QCoro::Task<RestResponse> call = client->get(path, query);
        RestResponse response = co_await std::move(call);
        co_return response;
    } catch (const RestFailure &error) {
        AppLogger::e(logMessage, errorText(std::current_exception()));
        // Kept here and thrown below, once the handler for the RestFailure has ended.
        failure = AppException::fromHttpError(error);
    }
    throw *failure;
}

} // namespace tessaron
