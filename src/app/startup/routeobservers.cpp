/*
 * Reacts to page changes: passes them to analytics, counts feedback taps in the box store and
 * returns memory after pages close. The observers share no state with one another. Two pieces of
 * work outlast the router's call: the tap's write, which is detached, and the trim, which waits
 * for a timer.
 */
#include "app/startup/routeobservers.h"

#include "core/base/detached.h"
#include "core/services/analyticsscreenviewobserver.h"
#include "core/services/analyticsservice.h"
#include "core/services/appanalyticsobserver.h"
#include "core/storage/boxstore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessaron {

namespace {
std::optional<QString> nameOf(const RouterEntry &entry)
{
    return entry.path.isEmpty() ? std::nullopt : std::optional<QString>(entry.path);
}
} // namespace

AnalyticsRouteObserver::AnalyticsRouteObserver(std::shared_ptr<AnalyticsService> analytics)
    : m_analytics(std::move(analytics))
{
}

void AnalyticsRouteObserver::didPush(const RouterEntry &entry, const RouterEntry *)
{
    m_analytics->observer().didPush(nameOf(entry), entry.routeName());
    m_analytics->appObserver().didPush(nameOf(entry), entry.routeName());
}

void AnalyticsRouteObserver::didPop(const RouterEntry &, const RouterEntry *previous)
{
    // Both observers describe the page that shows again.
    if (!previous)
        return;
    m_analytics->observer().didPop(nameOf(*previous), previous->routeName());
    m_analytics->appObserver().didPop(nameOf(*previous), previous->routeName());
}

void AnalyticsRouteObserver::didReplace(const RouterEntry &entry, const RouterEntry *)
{
    m_analytics->observer().didReplace(nameOf(entry), entry.routeName());
    m_analytics->appObserver().didReplace(nameOf(entry), entry.routeName());
}

FeedbackMomentObserver::FeedbackMomentObserver(std::shared_ptr<BoxStore> store, std::function<void()> sessionTap)
    : m_store(std::move(store)), m_sessionTap(std::move(sessionTap))
{
}

void FeedbackMomentObserver::didPush(const RouterEntry &, const RouterEntry *previous)
{
    // The first page has nothing beneath it and is not counted; with the box closed, a push counts
    // neither in the store nor in the session.
    if (!previous || !m_store->isBoxOpen(QStringLiteral("cache_metadata")))
        return;
    const QString box = QStringLiteral("cache_metadata");
    const QString key = QString::fromLatin1(Key);
    if (m_sessionTap)
        m_sessionTap();
    const auto current = m_store->get(box, key);
    // A missing or non-numeric total counts as 0, so the first tap stores 1 and a stored 4 becomes
    // 5.
    const qint64 taps = current && current->isDouble() ? qint64(current->toDouble()) : 0;
    // The store's put takes its texts by reference: keep them alive in the frame.
    startDetached([](std::shared_ptr<BoxStore> store, QString b, QString k, qint64 value) -> QCoro::Task<> {
        // The lambda captures nothing: its parameters live in the coroutine's frame, whereas
        // captures would go with the temporary lambda while put may still be waiting.
        co_await store->put(b, k, QJsonValue(value));
    }(m_store, box, key, taps + 1));
}

namespace {
void trimAllocator()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
} // namespace

HeapTrimObserver::HeapTrimObserver(std::function<void()> trim, std::chrono::milliseconds delay)
    : m_trim(std::move(trim))
{
    if (!m_trim)
        m_trim = trimAllocator;
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    // The timer is a member and also the connection's context, so no trim fires once the observer
    // is destroyed.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { m_trim(); });
}

void HeapTrimObserver::didPop(const RouterEntry &, const RouterEntry *)
{
    schedule();
}

void HeapTrimObserver::didReplace(const RouterEntry &, const RouterEntry *)
{
    schedule();
}

void HeapTrimObserver::didRemove(const RouterEntry &, const RouterEntry *)
{
    schedule();
}

// Starting a running timer restarts it: with a delay of 2000 ms, pops at 0 and 1500 ms give one
// trim at about 3500 ms.
void HeapTrimObserver::schedule()
{
    // Once the pages have gone (their items are deleted later) and the
    // navigation has come to rest.
    m_timer.start();
}

std::function<void()> engineAndHeapTrim(QQmlEngine *engine)
{
    return [engine = QPointer<QQmlEngine>(engine)] {
        if (!engine) {
            trimAllocator();
            return;
        }
        engine->collectGarbage();
        // The objects the collection let go are deleted only on the way back
        // to the event loop, and each keeps its compiled type alive until then.
        QTimer::singleShot(0, engine, [engine] {
            // Carries out the pending deletions now, for all objects of this thread. The second
            // collection can then take what those objects still held, the cache drops types no
            // longer in use, and the allocator comes last so that it can return what the earlier
            // steps freed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            engine->collectGarbage();
            engine->trimComponentCache();
            trimAllocator();
        });
    };
}

} // namespace tessaron
