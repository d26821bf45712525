/*
 * Turns navigation callbacks into screen-view calls on the shared backend. The callbacks all pass
 * the route name to report(), which starts a coroutine and does not wait for it, so failures have
 * to be handled inside that coroutine.
 */
#include "core/services/analyticsscreenviewobserver.h"

#include "core/services/analyticsbackend.h"
#include "core/services/serviceslog.h"

namespace tessaron {

namespace {
// Both parameters live in the coroutine frame, so a slow send can finish after the observer is
// gone.
QCoro::Task<> sendScreenView(std::shared_ptr<AnalyticsBackend> backend, QString screenName)
{
    try {
        co_await backend->logScreenView(screenName);
    } catch (const AnalyticsUnavailable &) {
        // The backend said so once.
    } catch (const std::exception &e) {
        qCWarning(lcServices).noquote() << "Screen view not reported:" << screenName << e.what();
    } catch (...) {
        qCWarning(lcServices).noquote() << "Screen view not reported:" << screenName;
    }
}
} // namespace

AnalyticsScreenViewObserver::AnalyticsScreenViewObserver(std::shared_ptr<AnalyticsBackend> backend)
    : m_backend(std::move(backend))
{
}

void AnalyticsScreenViewObserver::didPush(const std::optional<QString> &name, const QString &)
{
    report(name);
}

void AnalyticsScreenViewObserver::didPop(const std::optional<QString> &name, const QString &)
{
    report(name);
}

void AnalyticsScreenViewObserver::didReplace(const std::optional<QString> &name, const QString &)
{
    report(name);
}

void AnalyticsScreenViewObserver::report(const std::optional<QString> &name)
{
    // A missing name and an empty one are treated alike.
    const QString screen = name && !name->isEmpty() ? *name : QStringLiteral("unknown_screen");
    // Fire and forget: the task completes on its own.
    auto task = sendScreenView(m_backend, screen);
    Q_UNUSED(task);
}

} // namespace tessaron
