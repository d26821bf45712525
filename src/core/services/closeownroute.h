#pragma once

#include <QVariant>

#include <functional>

namespace tessaron {

// What closing a view's own page needs to know and do; the page host fills
// it in for the view. A missing function counts as "no" or "cannot".
struct OwnRouteAccess {
    std::function<bool()> isMounted; // the view is still shown
    std::function<bool()> hasRoute; // a page route encloses the view
    std::function<bool()> isActive; // that route is on a navigator's stack
    std::function<bool()> hasNavigator;
    std::function<bool()> isCurrent; // that route is the navigator's top route
    std::function<void(const QVariant &result)> pop;
    // Removes the route wherever it is, leaving the pages above it in place.
    std::function<void(const QVariant &result)> remove;
};

// Closes the page the view belongs to; false when that was not possible.
bool closeOwnRoute(const OwnRouteAccess &route, const QVariant &result = {});

} // namespace tessaron
