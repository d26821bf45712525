#pragma once

#include "core/routers/route.h"

#include <QString>
#include <QStringView>

namespace tessaron {

// The console's pages are for administrators only: every path from "/admin"
// down opens in the gate page, which builds the page asked for (its "screen",
// with that page's own arguments as "screenArguments") only once the
// signed-in user's claim says yes, so the page reads nothing before then.
inline constexpr auto AdminGatePage = "AdminGate";

bool isAdminPath(QStringView path);

// The page a route of `path` shows: the gate around `page` on an admin path,
// `page` itself elsewhere.
PageBinding guardedPage(QStringView path, PageBinding page);

} // namespace tessaron
