#pragma once

#include <QString>

#include <qcorotask.h>

namespace tessaron {

// A UI toolkit error as the root view catches it.
struct UiErrorReport {
    QString error;
    QString stack;
    QString context;
};

// The crash-report client behind CrashReportingService. Parameters are taken
// by value so coroutine implementations keep their own copies.
class CrashReportingBackend {
public:
    virtual ~CrashReportingBackend() = default;

    virtual QCoro::Task<> setCollectionEnabled(bool enabled) = 0;
    virtual QCoro::Task<> setCustomKey(QString key, QString value) = 0;
    virtual QCoro::Task<> recordError(QString error, QString stack, bool fatal, QString reason) = 0;
    virtual QCoro::Task<> recordUiError(UiErrorReport report, bool fatal) = 0;
    virtual QCoro::Task<> setUserIdentifier(QString id) = 0;
};

// No crash-report client exists on this platform; any call fails.
class UnavailableCrashReportingBackend final : public CrashReportingBackend {
public:
    QCoro::Task<> setCollectionEnabled(bool enabled) override;
    QCoro::Task<> setCustomKey(QString key, QString value) override;
    QCoro::Task<> recordError(QString error, QString stack, bool fatal, QString reason) override;
    QCoro::Task<> recordUiError(UiErrorReport report, bool fatal) override;
    QCoro::Task<> setUserIdentifier(QString id) override;
};

} // namespace tessaron
