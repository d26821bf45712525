#pragma once

#include "core/network/rest/restinterceptor.h"

#include <QPointer>

namespace tessaron {

class IdTokenSource;
class RestClient;

// Signs requests with the signed-in user's ID token. On a 401 it forces one
// token refresh and replays the request once through the same client; it
// never signs the user out.
class AuthInterceptor final : public RestInterceptor {
public:
    // Marks a request that was already replayed once.
    static constexpr auto kRetriedKey = "__auth_retried";

    AuthInterceptor(IdTokenSource &tokens, RestClient &client);

    QCoro::Task<> onRequest(RestRequest &request) override;
    QCoro::Task<std::optional<RestResponse>> onError(RestFailure &failure) override;

private:
    IdTokenSource &m_tokens;
    QPointer<RestClient> m_client;
};

} // namespace tessaron
