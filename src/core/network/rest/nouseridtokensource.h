#pragma once

#include "core/platform/idtokensource.h"

namespace tessaron {

// A token source with nobody signed in (until sign-in is wired).
class NoUserIdTokenSource final : public IdTokenSource {
public:
    bool hasCurrentUser() const override { return false; }
    QCoro::Task<QString> idToken(bool forceRefresh) override
    {
        Q_UNUSED(forceRefresh);
        co_return QString();
    }
};

} // namespace tessaron
