/*
 * Reduces a token lookup to three outcomes: an empty string without a source or a user, the token,
 * or nullopt when fetching it throws.
 */
#include "core/platform/idtokensource.h"

namespace tessaron {

QCoro::Task<std::optional<QString>> optionalIdToken(std::shared_ptr<IdTokenSource> tokens)
{
    if (!tokens || !tokens->hasCurrentUser())
        co_return QString();
    try {
        QString token = co_await tokens->idToken(false);
        co_return token;
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace tessaron
