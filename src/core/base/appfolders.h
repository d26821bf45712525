#pragma once

#include <QString>

namespace tessaron {

// The application's per-user data and cache folders. They hold the signed-in
// user's cached documents, so each is created owner-only, and one that an
// earlier run left open to others is narrowed; when either fails the path is
// still given and a warning logged.
QString appDataFolder();
QString appCacheFolder();

} // namespace tessaron
