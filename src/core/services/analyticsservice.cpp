/*
 * Builds usage events and user properties and sends them through one guarded path. The public
 * methods assemble a name and parameters and go through event() or directly to run(), which awaits
 * the backend, turns a failure into a log line and runs an optional follow-up after success. The
 * activity start time is the state shared between the two lifecycle methods: foregrounding sets
 * it, backgrounding measures from it. A shared alive flag tells a follow-up whether the service
 * still exists when a slow send completes.
 */
#include "core/services/analyticsservice.h"

#include "core/base/errortext.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/services/analyticsactivitysummary.h"
#include "core/services/analyticsscreenviewobserver.h"
#include "core/services/appanalyticsobserver.h"
#include "core/services/crashreportingservice.h"

namespace tessaron {

namespace {

// Starts both requests at once and waits for both; the first failure wins.
QCoro::Task<> both(QCoro::Task<> first, QCoro::Task<> second)
{
    // The first failure is kept until the second task has been awaited too, so neither request is
    // abandoned halfway.
    std::exception_ptr failure;
    try {
        co_await std::move(first);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        co_await std::move(second);
    } catch (...) {
        // When both fail, the second error is dropped and the caller sees just the first.
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Sends the two events strictly one after the other. If the first fails, the exception leaves here
// and "app_session_ended" is not sent.
QCoro::Task<> sendSessionEnd(std::shared_ptr<AnalyticsBackend> backend, QString name, QVariantMap parameters)
{
    co_await backend->logEvent(name, parameters);
    co_await backend->logEvent(QStringLiteral("app_session_ended"), parameters);
}

int flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

// The initializers follow the member order in the class: the backend parameter has been moved from
// by the time the observer is built, so the observer copies m_backend instead. The clock is kept
// by reference and must outlive the service.
AnalyticsService::AnalyticsService(std::shared_ptr<AnalyticsBackend> backend,
    std::shared_ptr<CrashReportingService> crashReporting, const Clock &clock)
    : m_backend(std::move(backend)),
      m_crashReporting(std::move(crashReporting)),
      m_clock(clock),
      m_activityStart(clock.now()),
      m_observer(std::make_unique<AnalyticsScreenViewObserver>(m_backend)),
      m_appObserver(std::make_unique<AppAnalyticsObserver>(*this))
{
}

// Sends still in flight hold their own reference to the flag and see it turn false. The destructor
// is defined here because the observers are incomplete types in the header, and unique_ptr needs
// the full types to delete them.
AnalyticsService::~AnalyticsService()
{
    *m_alive = false;
}

QCoro::Task<> AnalyticsService::run(QString operation, Send send, std::function<void()> then)
{
    // The service may be destroyed during the await, so what is needed afterwards is copied into
    // the coroutine frame first. Past the await, members must not be touched unless the alive flag
    // has been checked.
    auto backend = m_backend;
    auto alive = m_alive;
    std::exception_ptr failure;
    try {
        co_await send(*backend);
    } catch (const AnalyticsUnavailable &) {
        // Leaves without the follow-up, so no success line is written and the activity start stays
        // as it was.
        co_return; // the backend said so once
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        AppLogger::e(QStringLiteral("Analytics Error in ") + operation, errorText(failure));
        co_return;
    }
    // The follow-up may capture the service itself, as the one in logAppBackgrounded() does, hence
    // the check of the flag right before the call.
    if (then && *alive)
        then();
}

QCoro::Task<> AnalyticsService::event(QString operation, QString name, QVariantMap parameters)
{
    // The lambda owns copies of the name and parameters, and run() keeps it in its frame until the
    // send is over.
    return run(std::move(operation), [name, parameters](AnalyticsBackend &b) { return b.logEvent(name, parameters); });
}

QCoro::Task<> AnalyticsService::logAppForegrounded(QString stateName)
{
    // Set before sending and whatever the outcome, so a failed event does not distort the next
    // duration.
    m_activityStart = m_clock.now();
    return event(QStringLiteral("logAppForegrounded"), QStringLiteral("app_foregrounded"),
        {{QStringLiteral("lifecycle_state"), stateName}});
}

QCoro::Task<> AnalyticsService::logAppBackgrounded(QString stateName, bool closing)
{
    // Foregrounded at 10:00:00 and backgrounded at 10:05:30 gives 330 seconds. A clock that was
    // set back gives a negative span, which the clamp turns into 0.
    const auto active = std::chrono::milliseconds(m_activityStart.msecsTo(m_clock.now()));
    const QVariantMap parameters {
        {QStringLiteral("lifecycle_state"), stateName},
        {QStringLiteral("duration_seconds"), AnalyticsActivitySummary::clampActiveSeconds(active)},
    };
    // Closing changes just the first event's name; "app_session_ended" follows in both cases with
    // the same parameters.
    const QString name = closing ? QStringLiteral("app_closed") : QStringLiteral("app_backgrounded");
    auto backend = m_backend;
    // The activity start moves on only after both events went out. After a failure it keeps its
    // old value, so another backgrounding without a foregrounding in between still counts the
    // unreported time.
    return run(
        QStringLiteral("logAppBackgrounded"),
        [backend, name, parameters](AnalyticsBackend &) { return sendSessionEnd(backend, name, parameters); },
        [this] { m_activityStart = m_clock.now(); });
}

QCoro::Task<> AnalyticsService::logCustomEvent(QString name, QVariantMap parameters)
{
    return event(QStringLiteral("logCustomEvent"), std::move(name), std::move(parameters));
}

QCoro::Task<> AnalyticsService::logPageBrowsed(std::optional<QString> routeName, QString screenName)
{
    // A screen name of 130 characters goes out as its first 97 plus "...", exactly 100. A missing
    // route name leaves its key out altogether, while an empty one is sent as empty text.
    QVariantMap parameters {{QStringLiteral("screen_name"), AnalyticsActivitySummary::cut(screenName, 100)}};
    if (routeName)
        parameters.insert(QStringLiteral("route_name"), AnalyticsActivitySummary::cut(*routeName, 100));
    return event(QStringLiteral("logPageBrowsed"), QStringLiteral("page_browsed"), parameters);
}

QCoro::Task<> AnalyticsService::logStockSearch(QString searchTerm)
{
    return event(QStringLiteral("logStockSearch"), QStringLiteral("stock_search"),
        {{QStringLiteral("search_term"), searchTerm}, {QStringLiteral("results_count"), 0}});
}

QCoro::Task<> AnalyticsService::logStockDetailViewed(QString symbol)
{
    return event(QStringLiteral("logStockDetailViewed"), QStringLiteral("stock_detail_viewed"),
        {{QStringLiteral("symbol"), symbol}});
}

// Shared by the shown and tapped events, so both always carry the same set of parameters.
QCoro::Task<> AnalyticsService::discoverCard(
    QString operation, QString eventName, std::optional<QString> featureKey, QString featureName, int position)
{
    QVariantMap parameters {{QStringLiteral("feature_name"), AnalyticsActivitySummary::cut(featureName, 80)}};
    // A key such as "RSI Scanner" is sent as "rsi_scanner". A key that is present but empty
    // becomes "unknown", while an absent one adds no parameter.
    if (featureKey)
        parameters.insert(QStringLiteral("feature_key"), AnalyticsActivitySummary::sanitizeKey(*featureKey));
    // Position goes out as text, unlike the prompt count and the rating, which stay numbers.
    parameters.insert(QStringLiteral("position"), QString::number(position));
    return event(std::move(operation), std::move(eventName), parameters);
}

QCoro::Task<> AnalyticsService::logDiscoverCardShown(
    std::optional<QString> featureKey, QString featureName, int position)
{
    return discoverCard(QStringLiteral("logDiscoverCardShown"), QStringLiteral("discover_card_shown"),
        std::move(featureKey), std::move(featureName), position);
}

QCoro::Task<> AnalyticsService::logDiscoverCardTapped(
    std::optional<QString> featureKey, QString featureName, int position)
{
    return discoverCard(QStringLiteral("logDiscoverCardTapped"), QStringLiteral("discover_card_tapped"),
        std::move(featureKey), std::move(featureName), position);
}

QCoro::Task<> AnalyticsService::logFeedbackPromptShown(int count, QString trigger)
{
    return event(QStringLiteral("logFeedbackPromptShown"), QStringLiteral("feedback_prompt_shown"),
        {{QStringLiteral("trigger"), trigger}, {QStringLiteral("prompt_count"), count}});
}

QCoro::Task<> AnalyticsService::logFeedbackPromptClosed(std::optional<bool> hasImage, std::optional<bool> hasText,
    QString outcome, std::optional<int> rating, QString trigger)
{
    // An unset optional leaves its parameter out, so absent and false stay distinct: hasText set
    // to false is sent as 0.
    QVariantMap parameters {{QStringLiteral("trigger"), trigger}, {QStringLiteral("outcome"), outcome}};
    if (rating)
        parameters.insert(QStringLiteral("rating"), *rating);
    if (hasText)
        parameters.insert(QStringLiteral("has_text"), flag(*hasText));
    if (hasImage)
        parameters.insert(QStringLiteral("has_image"), flag(*hasImage));
    return event(QStringLiteral("logFeedbackPromptClosed"), QStringLiteral("feedback_prompt_closed"), parameters);
}

QCoro::Task<> AnalyticsService::logFeedbackPromptSkipped(QString reason)
{
    return event(QStringLiteral("logFeedbackPromptSkipped"), QStringLiteral("feedback_prompt_skipped"),
        {{QStringLiteral("reason"), reason}, {QStringLiteral("trigger"), QStringLiteral("home_return")}});
}

QCoro::Task<> AnalyticsService::logFeedbackSendFailed(bool hasImage, QString reason)
{
    return event(QStringLiteral("logFeedbackSendFailed"), QStringLiteral("feedback_send_failed"),
        {{QStringLiteral("reason"), reason}, {QStringLiteral("has_image"), flag(hasImage)}});
}

QCoro::Task<> AnalyticsService::logError(QString message, QString errorType, QString screenName)
{
    // Just the message is shortened here; the error type and screen name go out as given.
    return event(QStringLiteral("logError"), QStringLiteral("error_occurred"),
        {
            {QStringLiteral("error_type"), errorType},
            {QStringLiteral("error_message"), AnalyticsActivitySummary::cut(message, 100)},
            {QStringLiteral("screen_name"), screenName},
        });
}

QCoro::Task<> AnalyticsService::logLogin(QString method)
{
    // Uses the client's own login call rather than event(), and the info line appears only once
    // that call has succeeded.
    return run(
        QStringLiteral("logLogin"), [method](AnalyticsBackend &b) { return b.logLogin(method); },
        [method] { AppLogger::i(QStringLiteral("Analytics: Login logged with method: ") + method); });
}

QCoro::Task<> AnalyticsService::logSignUp()
{
    return run(
        QStringLiteral("logSignUp"), [](AnalyticsBackend &b) { return b.logSignUp(QStringLiteral("email")); },
        [] { AppLogger::i(QStringLiteral("Analytics: SignUp logged with method: email")); });
}

QCoro::Task<> AnalyticsService::logLogout()
{
    return run(
        QStringLiteral("logLogout"), [](AnalyticsBackend &b) { return b.logEvent(QStringLiteral("logout"), {}); },
        [] { AppLogger::i(QStringLiteral("Analytics: Logout logged")); });
}

// Gives the same id to analytics and, when present, to crash reporting. The success line needs
// both to succeed, but a failure of one does not stop the other.
QCoro::Task<> AnalyticsService::setUserId(QString userId)
{
    auto crash = m_crashReporting;
    return run(
        QStringLiteral("setUserId"),
        [userId, crash](AnalyticsBackend &b) {
            // Without crash reporting an empty coroutine takes the second place; it is already
            // complete, so both() waits for the backend alone.
            return both(
                b.setUserId(userId), crash ? crash->setUserId(userId) : []() -> QCoro::Task<> { co_return; }());
        },
        [userId] { AppLogger::i(QStringLiteral("Analytics: User ID set to ") + userId); });
}

QCoro::Task<> AnalyticsService::clearUserData()
{
    auto crash = m_crashReporting;
    return run(
        QStringLiteral("clearUserData"),
        [crash](AnalyticsBackend &b) {
            // Both sides get nullopt, so an id set earlier by setUserId() is removed in both
            // places.
            return both(
                b.setUserId(std::nullopt),
                crash ? crash->setUserId(std::nullopt) : []() -> QCoro::Task<> { co_return; }());
        },
        [] { AppLogger::i(QStringLiteral("Analytics: User data cleared")); });
}

QCoro::Task<> AnalyticsService::setUserProperties(QString userId, std::optional<QDateTime> createdAt)
{
    std::optional<QString> created;
    // An invalid date counts as missing. The ISO text is cut to its date part:
    // "2024-03-09T14:30:00" becomes "2024-03-09", in the time zone the value already has.
    if (createdAt && createdAt->isValid())
        created = createdAt->toString(Qt::ISODate).left(10);
    return run(
        QStringLiteral("setUserProperties"),
        [created](AnalyticsBackend &b) {
            // With nothing to send, a completed task is returned; run() takes it as a success and
            // still writes the info line.
            if (!created)
                return []() -> QCoro::Task<> { co_return; }();
            return b.setUserProperty(QStringLiteral("account_created_date"), created);
        },
        [userId] { AppLogger::i(QStringLiteral("Analytics: User properties set for ") + userId); });
}

QCoro::Task<> AnalyticsService::setAuthMethod(QString method)
{
    // No follow-up is passed, so a success leaves no log line.
    return run(QStringLiteral("setAuthMethod"),
        [method](AnalyticsBackend &b) { return b.setUserProperty(QStringLiteral("auth_method"), method); });
}

} // namespace tessaron
