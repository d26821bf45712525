#pragma once

#include "core/config/deploymentsettings.h"
#include "core/di/providercontainer.h"
#include "core/firebase/remoteconfigclient.h"
#include "core/firebase/remoteconfigvalue.h"

#include <QObject>
#include <QVariantMap>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// The switches and numbers the maker can change remotely. Every key has a
// built-in default; a server value is used only when the server sent it and
// it converts to the key's type. init() fetches once per run; until it has
// succeeded, and for the whole run when it failed, every getter answers the
// built-in default. Getters never throw.
class RemoteConfigService : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds FetchTimeout {10};
    static constexpr std::chrono::seconds MinimumFetchInterval {3600};

    // The client is made when init() runs; one that cannot be made counts as
    // a failed fetch. webSiteUrl: host of the terms and privacy pages.
    explicit RemoteConfigService(Lazy<RemoteConfigClient> client,
        const QString &webSiteUrl = DeploymentSettings::webSiteUrl(), QObject *parent = nullptr);
    ~RemoteConfigService() override;

    // Every key's built-in default (booleans, integers and texts).
    static QVariantMap builtInDefaults(const QString &webSiteUrl);
    const QVariantMap &defaults() const { return m_defaults; }

    // Starts the service once; later calls return at once. Never throws.
    QCoro::Task<> init();
    bool isStarted() const { return m_started; }
    bool isReady() const { return m_ready; }
    // Completes once init() has finished, well or not.
    QCoro::Task<> whenReady();

    bool nudgeEnabled() const;
    int nudgeMaxDeniesForNever() const;
    QString termsUrl() const;
    QString privacyUrl() const;
    bool discoverEnabled() const;
    int discoverCardCount() const;
    bool dashainSeasonEnabled() const;
    bool feedbackPromptEnabled() const;
    int feedbackMinInstallDays() const;
    int feedbackMinActiveDays() const;
    int feedbackMinSessionActions() const;
    int feedbackWindowStartHour() const;
    int feedbackWindowEndHour() const;
    int feedbackPromptGapDays() const;
    int feedbackAfterSendDays() const;
    int feedbackMaxDeclines() const;

Q_SIGNALS:
    // Once, when init() has finished.
    void ready();

private:
    std::optional<RemoteConfigValue> serverValue(const QString &key) const;
    bool readBool(const QString &key) const;
    int readInt(const QString &key, int min, int max) const;
    QString readString(const QString &key) const;
    void markReady();

    Lazy<RemoteConfigClient> m_client;
    QVariantMap m_defaults;
    // Set only once the fetch has worked: a failed run keeps the defaults.
    bool m_fetched = false;
    bool m_started = false;
    bool m_ready = false;
};

// A client that could not be made: every call fails with the reason, so a
// service that fetches with it keeps its defaults.
std::shared_ptr<RemoteConfigClient> unavailableRemoteConfigClient(std::exception_ptr reason);

} // namespace tessaron
