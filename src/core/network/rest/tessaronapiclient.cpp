/*
 * Assembles a client with its interceptors in a fixed order.
 */
#include "core/network/rest/tessaronapiclient.h"

#include "core/network/rest/authinterceptor.h"
#include "core/network/rest/safeerrorinterceptor.h"

namespace tessaron {

std::unique_ptr<RestClient> tessaronApiClient(IdTokenSource &tokens, Clock &clock, RestClientOptions options)
{
    auto client = std::make_unique<RestClient>(std::move(options), clock);
    client->addInterceptor(std::make_shared<AuthInterceptor>(tokens, *client));
    // Added last, so its error step only sees failures that the authentication step left
    // unresolved.
    client->addInterceptor(std::make_shared<SafeErrorInterceptor>());
    return client;
}

} // namespace tessaron
