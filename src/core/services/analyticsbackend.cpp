/*
 * Stands in where there is no analytics client: the overrides hand their own name to fail(), which
 * logs once and returns a task that has failed.
 */
#include "core/services/analyticsbackend.h"

#include "core/services/serviceslog.h"

namespace tessaron {

namespace {
QCoro::Task<> unavailable(const char *method)
{
    // Thrown inside a coroutine, so the exception is kept in the task and surfaces at co_await,
    // not at the call.
    throw AnalyticsUnavailable(std::string("No analytics implementation on this platform for method ") + method);
    // Never reached, but without it this would be a plain function that throws directly.
    co_return;
}
} // namespace

QCoro::Task<> UnavailableAnalyticsBackend::fail(const char *method)
{
    if (!m_told.exchange(true))
        qCDebug(lcServices) << "No analytics on this platform: events and screen views are not sent";
    return unavailable(method);
}

QCoro::Task<> UnavailableAnalyticsBackend::logEvent(QString, QVariantMap)
{
    return fail("logEvent");
}

QCoro::Task<> UnavailableAnalyticsBackend::logLogin(QString)
{
    return fail("logLogin");
}

QCoro::Task<> UnavailableAnalyticsBackend::logSignUp(QString)
{
    return fail("logSignUp");
}

QCoro::Task<> UnavailableAnalyticsBackend::logScreenView(QString)
{
    return fail("logScreenView");
}

QCoro::Task<> UnavailableAnalyticsBackend::setUserId(std::optional<QString>)
{
    return fail("setUserId");
}

QCoro::Task<> UnavailableAnalyticsBackend::setUserProperty(QString, std::optional<QString>)
{
    return fail("setUserProperty");
}

} // namespace tessaron
