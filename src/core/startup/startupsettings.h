#pragma once

#include <QString>

namespace tessaron {

// The desktop Google sign-in client identifier (a build setting, replaceable
// by TESSARON_GOOGLE_DESKTOP_CLIENT_ID). Only its last twelve characters are
// ever written to a log.
QString googleDesktopClientId();
QString oauthClientIdSuffix(const QString &clientId);

} // namespace tessaron
