#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tessaron {

using SignedInCheck = std::function<bool()>;

// The one redirect every opened location passes through: an e-mail action link
// on any other path becomes "/auth/action" (signed in or not); otherwise a
// signed-out user is sent to "/splash" unless the path is one of the sign-in
// paths. None keeps the location. May throw when the sign-in check throws.
std::optional<QString> globalRedirect(const QString &location, const SignedInCheck &isSignedIn);

} // namespace tessaron
