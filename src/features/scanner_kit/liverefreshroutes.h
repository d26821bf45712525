#pragma once

#include "core/di/providercontainer.h"
#include "core/routers/routeobserver.h"

#include <QHash>
#include <QList>

namespace tessaron {

// Told when another page is pushed over its page and when that page is popped.
class LiveRouteSubscriber {
public:
    virtual ~LiveRouteSubscriber() = default;
    virtual void routeCovered() = 0;
    virtual void routeUncovered() = 0;
};

// The application's one observer of page routes for live pages: the root
// router reports every page to it, and a live page subscribes under the
// entry that shows it. Entries are all pages; dialogs and sheets are not
// routes, so they never cover one.
class LiveRefreshRouteObserver final : public RouteObserver {
public:
    void subscribe(int entryId, LiveRouteSubscriber *subscriber);
    void unsubscribe(int entryId, LiveRouteSubscriber *subscriber);
    int subscriberCount() const;

    void didPush(const RouterEntry &entry, const RouterEntry *previous) override;
    void didPop(const RouterEntry &entry, const RouterEntry *previous) override;

private:
    void tell(int entryId, void (LiveRouteSubscriber::*event)());
    QHash<int, QList<LiveRouteSubscriber *>> m_subscribers;
};

inline const Provider<LiveRefreshRouteObserver> liveRefreshRouteObserverProvider {"liveRefreshRouteObserver",
    [](Ref &) { return std::make_shared<LiveRefreshRouteObserver>(); }, ProviderLifetime::KeepAlive};

} // namespace tessaron
