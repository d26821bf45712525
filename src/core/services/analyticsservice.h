#pragma once

#include "core/services/analyticsbackend.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

namespace tessaron {

class AnalyticsScreenViewObserver;
class AppAnalyticsObserver;
class Clock;
class CrashReportingService;

// Usage events and user properties. No operation ever raises: a failing
// client call writes "Analytics Error in <operation>" and the call completes.
// Coroutine parameters are taken by value so fire-and-forget callers are safe.
class AnalyticsService {
public:
    AnalyticsService(std::shared_ptr<AnalyticsBackend> backend, std::shared_ptr<CrashReportingService> crashReporting,
        const Clock &clock);
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService &) = delete;
    AnalyticsService &operator=(const AnalyticsService &) = delete;

    // Lifecycle and activity period.
    QCoro::Task<> logAppForegrounded(QString stateName);
    QCoro::Task<> logAppBackgrounded(QString stateName, bool closing = false);
    QDateTime activityStart() const { return m_activityStart; }

    QCoro::Task<> logCustomEvent(QString name, QVariantMap parameters);
    QCoro::Task<> logPageBrowsed(std::optional<QString> routeName, QString screenName);
    QCoro::Task<> logStockSearch(QString searchTerm);
    QCoro::Task<> logStockDetailViewed(QString symbol);
    QCoro::Task<> logDiscoverCardShown(std::optional<QString> featureKey, QString featureName, int position);
    QCoro::Task<> logDiscoverCardTapped(std::optional<QString> featureKey, QString featureName, int position);
    QCoro::Task<> logFeedbackPromptShown(int count, QString trigger);
    QCoro::Task<> logFeedbackPromptClosed(std::optional<bool> hasImage, std::optional<bool> hasText, QString outcome,
        std::optional<int> rating, QString trigger);
    QCoro::Task<> logFeedbackPromptSkipped(QString reason);
    QCoro::Task<> logFeedbackSendFailed(bool hasImage, QString reason);
    QCoro::Task<> logError(QString message, QString errorType, QString screenName);
    QCoro::Task<> logLogin(QString method);
    QCoro::Task<> logSignUp();
    QCoro::Task<> logLogout();

    // User data.
    QCoro::Task<> setUserId(QString userId);
    QCoro::Task<> clearUserData();
    QCoro::Task<> setUserProperties(QString userId, std::optional<QDateTime> createdAt);
    QCoro::Task<> setAuthMethod(QString method);

    // Navigation observers for the router.
    AnalyticsScreenViewObserver &observer() { return *m_observer; }
    AppAnalyticsObserver &appObserver() { return *m_appObserver; }

private:
    using Send = std::function<QCoro::Task<>(AnalyticsBackend &)>;
    // Sends, logs a failure under the operation's name, and runs `then` only
    // after a success while the service still lives.
    QCoro::Task<> run(QString operation, Send send, std::function<void()> then = {});
    QCoro::Task<> event(QString operation, QString name, QVariantMap parameters);
    QCoro::Task<> discoverCard(
        QString operation, QString eventName, std::optional<QString> featureKey, QString featureName, int position);

    std::shared_ptr<AnalyticsBackend> m_backend;
    std::shared_ptr<CrashReportingService> m_crashReporting;
    const Clock &m_clock;
    QDateTime m_activityStart;
    std::unique_ptr<AnalyticsScreenViewObserver> m_observer;
    std::unique_ptr<AppAnalyticsObserver> m_appObserver;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
