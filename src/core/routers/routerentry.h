#pragma once

#include "core/routers/route.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// One page of a router's stack: what was opened and what it shows. The error
// page has no route and no path; a plain page (pushed by its name, outside the
// route table) has neither either, and keeps the location of the page below.
struct RouterEntry {
    int id = 0; // unique within its router
    QString location; // as opened, after the redirect, with its query
    QString path; // the matched path pattern ("/transactions/:symbol")
    std::optional<Route> route;
    QString pageName;
    QVariantMap pageArguments;
    QVariant extra;
    bool framed = false; // placed in the desktop route frame
    bool ownPage = false; // supplies its own page and fade transition
    bool plain = false; // pushed by page name, not through the route table
    QString pageTitle; // what the page shown calls itself now; empty: its route's title

    bool isError() const { return !route.has_value() && !plain; }
    QString routeName() const { return route ? route->name() : QString(); }
};

} // namespace tessaron
