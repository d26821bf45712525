#pragma once

#include "core/routers/routeobserver.h"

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
// pushed over another.
class FeedbackMomentObserver final : public RouteObserver {
public:
    static constexpr auto Key = "feedback_engagement_total_taps";
    explicit FeedbackMomentObserver(std::shared_ptr<BoxStore> store);
    void didPush(const RouterEntry &entry, const RouterEntry *previous) override;

private:
    std::shared_ptr<BoxStore> m_store;
};

} // namespace tessaron
