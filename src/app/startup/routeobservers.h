#pragma once

#include "core/routers/routeobserver.h"

#include <QTimer>

class QQmlEngine;

#include <chrono>
#include <functional>
#include <memory>

namespace tessaron {

class AnalyticsService;
class BoxStore;

// Reports page changes to both analytics observers: screen views, and the
// page that becomes visible again after a pop or a replacement.
class AnalyticsRouteObserver final : public RouteObserver {
public:
    explicit AnalyticsRouteObserver(std::shared_ptr<AnalyticsService> analytics);
    void didPush(const RouterEntry &entry, const RouterEntry *previous) override;
    void didPop(const RouterEntry &entry, const RouterEntry *previous) override;
    void didReplace(const RouterEntry &entry, const RouterEntry *replaced) override;

private:
    std::shared_ptr<AnalyticsService> m_analytics;
};

// Counts one engagement tap for the feedback prompt each time a page is
// pushed over another: the stored total, and through `sessionTap` the
// running session's count, which lives in memory only.
class FeedbackMomentObserver final : public RouteObserver {
public:
    static constexpr auto Key = "feedback_engagement_total_taps";
    explicit FeedbackMomentObserver(std::shared_ptr<BoxStore> store, std::function<void()> sessionTap = {});
    void didPush(const RouterEntry &entry, const RouterEntry *previous) override;

private:
    std::shared_ptr<BoxStore> m_store;
    std::function<void()> m_sessionTap;
};

// Hands the memory of closed pages back to the system: a while after the
// last page left the stack (popped, removed or replaced), the allocator gives
// back its free pages. Without it, the heap of a session that opened many
// pages stays at its peak, held by small live blocks between the freed ones.
class HeapTrimObserver final : public RouteObserver {
public:
    static constexpr std::chrono::milliseconds Delay {2000};

    // The allocator's trim by default (glibc's; nothing elsewhere).
    explicit HeapTrimObserver(std::function<void()> trim = {}, std::chrono::milliseconds delay = Delay);
    void didPop(const RouterEntry &entry, const RouterEntry *previous) override;
    void didReplace(const RouterEntry &entry, const RouterEntry *replaced) override;
    void didRemove(const RouterEntry &entry, const RouterEntry *previous) override;

private:
    void schedule();

    std::function<void()> m_trim;
    QTimer m_timer;
};

// The trim of the application: first the QML engine lets go of what closed
// pages left in it (their script objects, and, once the objects those held
// are deleted, the compiled components that no living object uses, made
// again if a page opens once more), then the allocator gives back its free
// pages. The allocator's alone once the engine has gone.
std::function<void()> engineAndHeapTrim(QQmlEngine *engine);

} // namespace tessaron
