#pragma once

#include "core/services/appdeeplink.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <optional>

namespace tessaron {

class Clock;

// What the navigator needs of the router, the sign-in state and the portfolio
// style; start-up wires these to the real services.
struct AppLinkNavigatorHost {
    // The full location the router shows (path and query); none or a throw
    // when it cannot be read.
    std::function<std::optional<QString>()> currentLocation;
    // Whether the root navigator exists yet.
    std::function<bool()> hasNavigator;
    // Whether a user is signed in.
    std::function<bool()> isSignedIn;
    // Pushes a location on the router's stack.
    std::function<void(const QString &location)> push;
    // Goes to a location, replacing the stack.
    std::function<void(const QString &location)> go;
    // "/portfolio-v3" or "/portfolio", by the portfolio style in force.
    std::function<QString()> currentPortfolioPath;
    // Pushes the candlestick pattern page as a plain page on the root
    // navigator, outside the route table.
    std::function<void()> pushCandlestickPage;
};

// Turns in-app links into navigation. A link that cannot be opened yet (no
// user, or the router on a start-up or sign-in page) is held and opened by a
// later processPending(), if it is then at most 30 minutes old.
class AppLinkNavigator {
public:
    static constexpr std::chrono::minutes MaxPendingAge {30};

    AppLinkNavigator(const Clock &clock, AppLinkNavigatorHost host);

    // Holds the link, replacing any held before.
    void hold(AppDeepLink link);
    void processPending();

    std::optional<AppDeepLink> pendingLink() const { return m_pending; }

    static bool isBlockedPath(const QString &path);

private:
    bool canOpenNow() const;
    QString routerLocation() const;
    void openUnlessShowing(const AppDeepLink &link);
    void push(const AppDeepLink &link);
    void clear();

    const Clock &m_clock;
    AppLinkNavigatorHost m_host;
    std::optional<AppDeepLink> m_pending;
    QDateTime m_heldAt;
};

} // namespace tessaron
