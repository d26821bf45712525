/*
 * Passes crash reports to a back end once initialize() has switched collection on. Until then the
 * reporting methods answer with a finished task and leave the back end untouched.
 */
#include "core/services/crashreportingservice.h"

namespace tessaron {

CrashReportingService::CrashReportingService(std::shared_ptr<CrashReportingBackend> backend, SupportTest isSupported)
    : m_backend(std::move(backend)), m_isSupported(std::move(isSupported))
{
}

CrashReportingService::~CrashReportingService()
{
    *m_alive = false;
}

bool CrashReportingService::isSupported() const
{
    return m_isSupported && m_isSupported();
}

QCoro::Task<> CrashReportingService::initialize()
{
    if (m_enabled || !isSupported())
        co_return;
    // Local copies stay usable if the service is destroyed during the wait below.
    auto backend = m_backend;
    auto alive = m_alive;
    co_await backend->setCollectionEnabled(true);
    if (!*alive)
        co_return;
    // Set only after the back end has accepted collection. If that call throws, the service stays
    // disabled and initialize() can be tried again.
    m_enabled = true;
    co_await backend->setCustomKey(QStringLiteral("build_mode"), QStringLiteral("release"));
}

QCoro::Task<> CrashReportingService::recordError(
    const QString &error, const QString &stack, bool fatal, const QString &reason)
{
    // This is a plain function, not a coroutine, so the reference parameters are handed on before
    // it returns and no suspended frame holds them.
    if (!m_enabled)
        return []() -> QCoro::Task<> { co_return; }();
    return m_backend->recordError(error, stack, fatal, reason);
}

QCoro::Task<> CrashReportingService::recordUiError(const UiErrorReport &report, bool fatal)
{
    if (!m_enabled)
        return []() -> QCoro::Task<> { co_return; }();
    return m_backend->recordUiError(report, fatal);
}

QCoro::Task<> CrashReportingService::setUserId(const std::optional<QString> &id)
{
    if (!m_enabled)
        return []() -> QCoro::Task<> { co_return; }();
    return m_backend->setUserIdentifier(id.value_or(QString()));
}

AppLogger::NonFatalReporter CrashReportingService::nonFatalReporter(std::weak_ptr<CrashReportingService> service)
{
    // The weak pointer keeps an installed reporter from prolonging the service's life.
    return [service = std::move(service)](const QString &message, const QString &error, const QString &stack) {
        if (auto s = service.lock()) {
            // Fire and forget: the task finishes on its own; a failure is dropped.
            auto task = s->recordError(error, stack, false, message);
            Q_UNUSED(task);
        }
    };
}

} // namespace tessaron
