/*
 * Answers each crash-report request with a task that has already failed, so the caller meets the
 * error on awaiting it and not at the call.
 */
#include "core/services/crashreportingbackend.h"

#include <stdexcept>

namespace tessaron {

namespace {
QCoro::Task<> fail()
{
    throw std::runtime_error("No crash reporting implementation on this platform");
    // Never reached, but it makes this a coroutine, which stores the throw in the task.
    co_return;
}
} // namespace

QCoro::Task<> UnavailableCrashReportingBackend::setCollectionEnabled(bool)
{
    return fail();
}

QCoro::Task<> UnavailableCrashReportingBackend::setCustomKey(QString, QString)
{
    return fail();
}

QCoro::Task<> UnavailableCrashReportingBackend::recordError(QString, QString, bool, QString)
{
    return fail();
}

QCoro::Task<> UnavailableCrashReportingBackend::recordUiError(UiErrorReport, bool)
{
    return fail();
}

QCoro::Task<> UnavailableCrashReportingBackend::setUserIdentifier(QString)
{
    return fail();
}

} // namespace tessaron
