#include "core/services/analyticsbackend.h"

#include <stdexcept>

namespace tessaron {

namespace {
QCoro::Task<> fail(const char *method)
{
    throw std::runtime_error(std::string("No analytics implementation on this platform for method ") + method);
    co_return;
}
} // namespace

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
