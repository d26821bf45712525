#pragma once

#include "core/base/applogger.h"
#include "core/services/crashreportingbackend.h"

#include <functional>
#include <memory>
#include <optional>

namespace tessaron {

// Crash reports for the crash-report back end. It starts disabled and is
// enabled only by initialize() on a supported platform; while disabled every
// request is ignored. Failures of an enabled back end reach the caller.
class CrashReportingService {
public:
    using SupportTest = std::function<bool()>;

    explicit CrashReportingService(
        std::shared_ptr<CrashReportingBackend> backend, SupportTest isSupported = [] { return false; });
    ~CrashReportingService();
    CrashReportingService(const CrashReportingService &) = delete;
    CrashReportingService &operator=(const CrashReportingService &) = delete;

    bool isSupported() const;
    bool isEnabled() const { return m_enabled; }

    QCoro::Task<> initialize();
    QCoro::Task<> recordError(const QString &error, const QString &stack, bool fatal, const QString &reason);
    QCoro::Task<> recordUiError(const UiErrorReport &report, bool fatal);
    QCoro::Task<> setUserId(const std::optional<QString> &id);

    // What start-up installs with AppLogger::setNonFatalReporter: error lines
    // become non-fatal reports while the service lives.
    static AppLogger::NonFatalReporter nonFatalReporter(std::weak_ptr<CrashReportingService> service);

private:
    std::shared_ptr<CrashReportingBackend> m_backend;
    SupportTest m_isSupported;
    bool m_enabled = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
