/*
 * Keeps the live pages listed by route entry and passes router events on to them. A push tells the
 * subscribers of the entry beneath that they are covered, a pop that they are uncovered. The
 * pointers are not owned, so a subscriber must unsubscribe before it dies.
 */
#include "features/scanner_kit/liverefreshroutes.h"

namespace tessaron {

void LiveRefreshRouteObserver::subscribe(int entryId, LiveRouteSubscriber *subscriber)
{
    QList<LiveRouteSubscriber *> &list = m_subscribers[entryId];
    if (!list.contains(subscriber))
        list.append(subscriber);
}

void LiveRefreshRouteObserver::unsubscribe(int entryId, LiveRouteSubscriber *subscriber)
{
    // find() rather than [], which would add an empty list for an unknown entry.
    auto it = m_subscribers.find(entryId);
    if (it == m_subscribers.end())
        return;
    it->removeAll(subscriber);
    if (it->isEmpty())
        m_subscribers.erase(it);
}

int LiveRefreshRouteObserver::subscriberCount() const
{
    int count = 0;
    for (const auto &list : m_subscribers)
        count += int(list.size());
    return count;
}

void LiveRefreshRouteObserver::tell(int entryId, void (LiveRouteSubscriber::*event)())
{
    // A copy: a subscriber may leave, or make another leave, while being told.
    const QList<LiveRouteSubscriber *> subscribers = m_subscribers.value(entryId);
    for (LiveRouteSubscriber *subscriber : subscribers) {
        // Only the address is compared, so a subscriber destroyed by an earlier callback is
        // skipped without being touched, provided it unsubscribed.
        if (m_subscribers.value(entryId).contains(subscriber))
            (subscriber->*event)();
    }
}

void LiveRefreshRouteObserver::didPush(const RouterEntry &, const RouterEntry *previous)
{
    if (!previous)
        return;
    tell(previous->id, &LiveRouteSubscriber::routeCovered);
}

void LiveRefreshRouteObserver::didPop(const RouterEntry &, const RouterEntry *previous)
{
    if (!previous)
        return;
    tell(previous->id, &LiveRouteSubscriber::routeUncovered);
}

} // namespace tessaron
