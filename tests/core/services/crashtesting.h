/*
 * Lets tests compare crash reporting calls as plain strings: the overrides format their arguments
 * into short lines and pass them to one shared coroutine that fills a public list.
 */
#pragma once

#include "core/services/crashreportingservice.h"

#include <QStringList>

namespace tessaron::test {

// A crash reporting backend that writes down every call it gets, in order.
class RecordingCrashBackend final : public CrashReportingBackend {
public:
    QCoro::Task<> setCollectionEnabled(bool enabled) override
    {
        return note(QStringLiteral("enabled=%1").arg(enabled));
    }
    QCoro::Task<> setCustomKey(QString key, QString value) override { return note(key + QLatin1Char('=') + value); }
    // The unnamed second argument does not appear in the line, so tests cannot check it here.
    QCoro::Task<> recordError(QString error, QString, bool fatal, QString reason) override
    {
        return note(QStringLiteral("error:%1:%2:%3").arg(error, fatal ? "fatal" : "nonfatal", reason));
    }
    QCoro::Task<> recordUiError(UiErrorReport report, bool fatal) override
    {
        return note(QStringLiteral("ui:%1:%2").arg(report.error, fatal ? "fatal" : "nonfatal"));
    }
    QCoro::Task<> setUserIdentifier(QString id) override { return note(QStringLiteral("user:") + id); }

    QStringList calls;

private:
    // A QCoro task starts running when called, so the line is in the list even if the caller never
    // awaits it.
    QCoro::Task<> note(QString call)
    {
        calls << call;
        co_return;
    }
};

} // namespace tessaron::test
