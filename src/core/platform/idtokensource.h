#pragma once

#include <QString>

#include <qcorotask.h>

#include <memory>
#include <optional>

namespace tessaron {

// The signed-in user's ID token, as the authentication client holds it.
// Clients that sign requests (REST, callable functions) depend on this only.
class IdTokenSource {
public:
    virtual ~IdTokenSource() = default;
    // True while a user is signed in (read from memory, never blocks).
    virtual bool hasCurrentUser() const = 0;
    // The ID token: cached (refreshed when expired) or, when forced, fetched
    // anew. Empty when nobody is signed in; throws on a failed refresh.
    virtual QCoro::Task<QString> idToken(bool forceRefresh) = 0;
};

// The signed-in user's cached ID token for a call that may also go out
// unsigned (the server then answers as for an anonymous caller): empty when
// nobody is signed in, nothing when the token could not be had.
QCoro::Task<std::optional<QString>> optionalIdToken(std::shared_ptr<IdTokenSource> tokens);

} // namespace tessaron
