/*
 * Fetches a concept's discovery and scan results over REST and turns failed requests into
 * exceptions that carry a sentence to show. Both public calls go through get, which deals with
 * thrown failures and with statuses other than 200, and then insist on a JSON object before
 * parsing it. The sentences for known error codes come from one shared table.
 */
#include "features/smc/smcrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"

#include <QHash>
#include <QJsonObject>

namespace tessaron {

namespace {

// Built on the first call and then shared, so the returned reference stays valid for later
// callers.
const ReplyMessageRule &smcReplies()
{
    static const QString filter = QStringLiteral("Please choose a valid filter.");
    static const ReplyMessageRule rule {.codes = {
            {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")},
            {QStringLiteral("invalid_sort"), QStringLiteral("Please choose a valid sort.")},
            {QStringLiteral("invalid_direction"), QStringLiteral("Please choose highest or lowest first.")},
            {QStringLiteral("invalid_limit"), QStringLiteral("Please choose a smaller result limit.")},
            {QStringLiteral("invalid_event"), filter},
            {QStringLiteral("invalid_kind"), filter},
            {QStringLiteral("invalid_type"), filter},
            {QStringLiteral("invalid_side"), filter},
        },
        .keepBlanks = true};
    return rule;
}

} // namespace

std::optional<QString> SmcRepository::messageFromBody(const QJsonValue &body)
{
    return replyMessage(body, smcReplies());
}

QString SmcRepository::friendlyMessage(const QString &code)
{
    return smcReplies().sentence(code);
}

// The path and query are taken by value because the coroutine's frame must own them while it is
// suspended.
QCoro::Task<RestResponse> SmcRepository::get(SmcConcept kind, QString path, QList<QPair<QString, QString>> query)
{
    const QString title = smcTitle(kind);
    RestResponse response;
    try {
        auto call = m_client->get(path, std::move(query));
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(title + QStringLiteral(": ") + path + QStringLiteral(" failed"), errorText(error));
        // The backend's own sentence comes first; it stays unset when the failure has no response
        // or the body has no usable text. The kind and status code come from the AppException in
        // both cases.
        std::optional<QString> message;
        if (failure.response())
            message = messageFromBody(failure.response()->data);
        const AppException safe = AppException::fromError(error);
        throw SmcException(message.value_or(safe.message()), safe.kind(), safe.statusCode());
    }
    // Success is 200 alone. A 204 without a usable message ends as the title followed by "could
    // not load right now (204)."
    if (response.statusCode == 200)
        co_return response;
    const AppExceptionKind kindOfStatus = AppException::fromStatusCode(response.statusCode).kind();
    throw SmcException(
        messageFromBody(response.data)
            .value_or(title + QStringLiteral(" could not load right now (%1).").arg(response.statusCode)),
        kindOfStatus, response.statusCode);
}

QCoro::Task<SmcDiscovery> SmcRepository::fetchDiscovery(SmcConcept kind)
{
    auto call = get(kind, smcApiBase(kind) + QStringLiteral("/list"), {});
    const QJsonValue body = (co_await std::move(call)).data;
    // A 200 can still carry a list, plain text or null, none of which can be parsed as a
    // discovery.
    if (!body.isObject())
        throw SmcException(smcTitle(kind) + QStringLiteral(" is not available yet."));
    co_return SmcDiscovery::fromJson(body.toObject());
}

QCoro::Task<SmcResponse> SmcRepository::scan(SmcConcept kind, SmcQuery query)
{
    auto call = get(kind, smcApiBase(kind) + QStringLiteral("/scan"), query.toQueryParameters(kind));
    // The whole reply is kept because the parser takes both the decoded object and the reply's
    // body.
    const RestResponse reply = co_await std::move(call);
    if (!reply.data.isObject())
        throw SmcException(smcTitle(kind) + QStringLiteral(" returned no results."));
    co_return SmcResponse::fromJson(kind, reply.data.toObject(), reply.body);
}

} // namespace tessaron
