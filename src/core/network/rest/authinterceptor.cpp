/*
 * Adds a bearer token before a request goes out and, after a 401, replays it with a refreshed one.
 * Token errors are swallowed: the request goes unsigned, or the first failure stands. The replay
 * runs through RestClient::send and so through the interceptors again, where a mark on the request
 * prevents a second round.
 */
#include "core/network/rest/authinterceptor.h"

#include "core/network/rest/restclient.h"
#include "core/platform/idtokensource.h"

namespace tessaron {

namespace {
QByteArray bearer(const QString &token)
{
    return "Bearer " + token.toUtf8();
}
} // namespace

AuthInterceptor::AuthInterceptor(IdTokenSource &tokens, RestClient &client) : m_tokens(tokens), m_client(&client) { }

QCoro::Task<> AuthInterceptor::onRequest(RestRequest &request)
{
    if (!m_tokens.hasCurrentUser())
        co_return;
    QString token;
    try {
        token = co_await m_tokens.idToken(false);
    } catch (...) {
        // Without a token the request goes out unsigned; the server decides.
        qCDebug(lcRest).noquote() << "No ID token for" << request.describe();
        co_return;
    }
    if (!token.isEmpty())
        request.setHeader("Authorization", bearer(token));
}

QCoro::Task<std::optional<RestResponse>> AuthInterceptor::onError(RestFailure &failure)
{
    if (failure.responseStatus() != 401 || failure.request().extra.value(QLatin1String(kRetriedKey)).toBool()
        || !m_tokens.hasCurrentUser())
        co_return std::nullopt;

    QString token;
    try {
        token = co_await m_tokens.idToken(true);
    } catch (...) {
        qCDebug(lcRest).noquote() << "ID token refresh failed after 401 for" << failure.request().describe();
        co_return std::nullopt;
    }
    // The client may have been destroyed during the refresh, which leaves the QPointer null.
    if (token.isEmpty() || !m_client)
        co_return std::nullopt;

    RestRequest &request = failure.request();
    request.setHeader("Authorization", bearer(token));
    // Must be set before send, which takes the request by value: a second 401 then stops at the
    // check at the top.
    request.extra.insert(QLatin1String(kRetriedKey), true);

    std::optional<RestResponse> replayed;
    try {
        replayed = co_await m_client->send(request);
    } catch (...) {
        // The caller gets the first failure.
    }
    co_return replayed;
}

} // namespace tessaron
