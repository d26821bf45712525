#pragma once

#include "core/platform/idtokensource.h"

namespace tessaron::test {

// The ID token a test signed in with, as the authentication client would hold it.
class SignedInTokens final : public IdTokenSource {
public:
    QString token;
    bool hasCurrentUser() const override { return !token.isEmpty(); }
    QCoro::Task<QString> idToken(bool) override
    {
        QString copy = token;
        co_return copy;
    }
};

} // namespace tessaron::test
