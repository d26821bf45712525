#pragma once

#include "core/firebase/remoteconfigvalue.h"

#include <QObject>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RemoteConfigClient;

// The switches and numbers the maker can change remotely. Every key has a
// built-in default; a server value is used only when the server sent it and
// it converts to the key's type. init() fetches once per run; until it has
// succeeded, and for the whole run when it failed, every getter answers the
// built-in default. Getters never throw.
class RemoteConfigService : public QObject {
    Q_OBJECT
public:
    using ClientFactory = std::function<std::shared_ptr<RemoteConfigClient>()>;

    static constexpr std::chrono::seconds FetchTimeout {10};
    static constexpr std::chrono::seconds MinimumFetchInterval {3600};

    // The client is taken from the factory when init() runs; a factory that
    // throws counts as a failed fetch. webSiteUrl: host of the terms and
    // privacy pages.
    RemoteConfigService(ClientFactory clientFactory, const QString &webSiteUrl, QObject *parent = nullptr);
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

    ClientFactory m_clientFactory;
    QVariantMap m_defaults;
    std::shared_ptr<RemoteConfigClient> m_client;
    bool m_started = false;
    bool m_ready = false;
};

} // namespace tessaron
