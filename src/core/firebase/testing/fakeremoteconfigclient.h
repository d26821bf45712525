#pragma once

#include "core/firebase/remoteconfigclient.h"

#include <QMap>
#include <QSet>

namespace tessaron {

class Clock;

// An in-memory remote configuration client. The "server" holds the values a
// test sets; a successful fetch makes them active. A fetch set to time out
// waits for the configured fetch time-out on the injected clock and fails.
class FakeRemoteConfigClient final : public RemoteConfigClient {
public:
    enum class FetchOutcome { Succeed, Fail, TimeOut };
    enum class Step { SetConfigSettings, SetDefaults, FetchAndActivate };

    explicit FakeRemoteConfigClient(Clock &clock);

    // Server values, stored as texts the way the server sends them.
    void setServerValue(const QString &key, const QVariant &value);
    void setFetchOutcome(FetchOutcome outcome) { m_fetchOutcome = outcome; }
    void failStep(Step step) { m_failingSteps.insert(step); }
    // getValue answers this value as is, whatever the stores hold.
    void overrideValue(const QString &key, RemoteConfigValue value) { m_overrides.insert(key, value); }
    void failGetValue(const QString &key) { m_failingKeys.insert(key); }

    const RemoteConfigSettings &settings() const { return m_settings; }
    const QVariantMap &defaults() const { return m_defaults; }
    int fetchCount() const { return m_fetchCount; }

    QCoro::Task<> setConfigSettings(RemoteConfigSettings settings) override;
    QCoro::Task<> setDefaults(QVariantMap defaults) override;
    QCoro::Task<bool> fetchAndActivate() override;
    RemoteConfigValue getValue(const QString &key) const override;

private:
    void throwIfFailing(Step step) const;

    Clock &m_clock;
    RemoteConfigSettings m_settings;
    QVariantMap m_defaults;
    QMap<QString, QString> m_server;
    QMap<QString, QString> m_active;
    QMap<QString, RemoteConfigValue> m_overrides;
    QSet<QString> m_failingKeys;
    QSet<Step> m_failingSteps;
    FetchOutcome m_fetchOutcome = FetchOutcome::Succeed;
    int m_fetchCount = 0;
};

} // namespace tessaron
