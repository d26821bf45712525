#pragma once

#include "desktop/shell/desktools.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

// The title the top bar shows for a page of the route table, by its path
// pattern ("/top-gainers" gives "Top Gainers"); empty for a path it does not
// know. A page whose title follows what it shows (a stock's symbol) gives its
// own title instead (`pageTitle` on the page's root item).
QString deskRouteTitle(const QString &pathPattern);

// The title of a page pushed by its name outside the route table: the tool's
// when the tools catalogue opens it; else empty for a page it does not know.
QString deskPlainPageTitle(const QString &pageName);

// The top bar's title for the page on top of the stack: the page's own title
// when it gives one, the dashboard's for home alone, the section's on the
// tools page, else the route's title (`pathPattern` empty for a page pushed
// by name, `pageName` then names it).
struct DeskTopPage {
    QString pathPattern;
    QString pageName;
    QString ownTitle;
};
QString deskHeaderTitle(int depth, const DeskTopPage &top, std::optional<ServiceSection> servicesSection);

} // namespace tessaron
