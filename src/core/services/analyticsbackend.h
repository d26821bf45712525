#pragma once

#include <QString>
#include <QVariantMap>

#include <atomic>
#include <optional>
#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

// The analytics client the services talk to. Every call may fail; callers
// catch and log. Parameters are taken by value so coroutine implementations
// keep their own copies.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    virtual QCoro::Task<> logEvent(QString name, QVariantMap parameters) = 0;
    // The client's standard "login" and "sign_up" events, with "method".
    virtual QCoro::Task<> logLogin(QString method) = 0;
    virtual QCoro::Task<> logSignUp(QString method) = 0;
    virtual QCoro::Task<> logScreenView(QString screenName) = 0;
    // None clears the id.
    virtual QCoro::Task<> setUserId(std::optional<QString> id) = 0;
    virtual QCoro::Task<> setUserProperty(QString name, std::optional<QString> value) = 0;
};

// What every call of a platform without an analytics client fails with: known
// from the start, so callers say nothing of it.
class AnalyticsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// This platform has no analytics client: every call fails with
// AnalyticsUnavailable, of which the first says so once in the debug log.
class UnavailableAnalyticsBackend final : public AnalyticsBackend {
public:
    QCoro::Task<> logEvent(QString name, QVariantMap parameters) override;
    QCoro::Task<> logLogin(QString method) override;
    QCoro::Task<> logSignUp(QString method) override;
    QCoro::Task<> logScreenView(QString screenName) override;
    QCoro::Task<> setUserId(std::optional<QString> id) override;
    QCoro::Task<> setUserProperty(QString name, std::optional<QString> value) override;

private:
    QCoro::Task<> fail(const char *method);

    std::atomic_bool m_told = false;
};

} // namespace tessaron
