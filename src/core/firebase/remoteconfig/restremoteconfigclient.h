#pragma once

#include "core/firebase/firebaseoptions.h"
#include "core/firebase/remoteconfigclient.h"

#include <QDateTime>
#include <QMap>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace tessaron {

class Clock;
class FirebaseApp;
class Preferences;

// The remote configuration service over its REST fetch protocol. A fetch
// within the minimum interval of the last successful one is answered from
// the values that fetch brought; the last fetch (its time, where it came
// from and its values) is kept in the preferences when there are some, as
// is the installation's app instance id. A fetch that does not finish within
// the fetch time-out fails with "deadline-exceeded", a reply past the size
// limit "internal"; failures leave the active values as they were. The clock
// must outlive the client.
class RestRemoteConfigClient final : public RemoteConfigClient {
public:
    static constexpr auto AppInstanceIdKey = "remote_config/app_instance_id";
    static constexpr auto LastFetchKey = "remote_config/last_fetch";
    // Far above a real reply (a few KiB of values).
    static constexpr qint64 MaxReplySize = 1024 * 1024;

    // root: the service's versioned root (FirebaseEndpoints::remoteConfig).
    // preferences may be null: nothing then outlives the client.
    RestRemoteConfigClient(
        QUrl root, FirebaseOptions options, Clock &clock, std::shared_ptr<Preferences> preferences = nullptr);
    // The configuration of an initialised app.
    RestRemoteConfigClient(const FirebaseApp &app, Clock &clock, std::shared_ptr<Preferences> preferences);
    ~RestRemoteConfigClient() override;

    // The fetch address, API key included: never log it.
    QUrl fetchUrl() const;
    const QString &appInstanceId() const { return m_appInstanceId; }
    const RemoteConfigSettings &settings() const { return m_settings; }
    std::optional<QDateTime> lastFetchTime() const;

    // Throws "invalid-argument" for a time-out that is not positive or a
    // negative interval.
    QCoro::Task<> setConfigSettings(RemoteConfigSettings settings) override;
    QCoro::Task<> setDefaults(QVariantMap defaults) override;
    QCoro::Task<bool> fetchAndActivate() override;
    RemoteConfigValue getValue(const QString &key) const override;

private:
    struct Fetched {
        QDateTime time;
        QMap<QString, QString> entries;
    };

    QCoro::Task<QMap<QString, QString>> fetchFromServer();
    QString fetchSource() const;
    void restoreLastFetch();
    void persistLastFetch() const;

    QUrl m_root;
    FirebaseOptions m_options;
    Clock &m_clock;
    std::shared_ptr<Preferences> m_preferences;
    std::shared_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QString m_appInstanceId;
    RemoteConfigSettings m_settings;
    QVariantMap m_defaults;
    std::optional<Fetched> m_fetched;
    QMap<QString, QString> m_active;
};

} // namespace tessaron
