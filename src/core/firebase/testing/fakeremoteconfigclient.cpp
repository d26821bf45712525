/*
 * Plays a remote configuration service from memory, with failures that a test can inject. Values
 * put in m_server stay out of sight until a successful fetchAndActivate copies them to m_active.
 * getValue then goes through injected failures, overrides, active values and defaults in that
 * order, and the first match wins.
 */
#include "core/firebase/testing/fakeremoteconfigclient.h"

#include "core/base/clock.h"
#include "core/firebase/firebaseexception.h"

namespace tessaron {

namespace {

FirebaseException remoteConfigError(const QString &code, const QString &message)
{
    return FirebaseException(QStringLiteral("firebase_remote_config"), code, message);
}

} // namespace

FakeRemoteConfigClient::FakeRemoteConfigClient(Clock &clock) : m_clock(clock) { }

void FakeRemoteConfigClient::setServerValue(const QString &key, const QVariant &value)
{
    // Flattened to text on entry: true is stored as "true" and 5 as "5".
    m_server.insert(key, value.toString());
}

void FakeRemoteConfigClient::throwIfFailing(Step step) const
{
    if (m_failingSteps.contains(step))
        throw remoteConfigError(QStringLiteral("internal"), QStringLiteral("Injected failure"));
}

QCoro::Task<> FakeRemoteConfigClient::setConfigSettings(RemoteConfigSettings settings)
{
    throwIfFailing(Step::SetConfigSettings);
    m_settings = settings;
    co_return;
}

QCoro::Task<> FakeRemoteConfigClient::setDefaults(QVariantMap defaults)
{
    throwIfFailing(Step::SetDefaults);
    m_defaults = std::move(defaults);
    co_return;
}

QCoro::Task<bool> FakeRemoteConfigClient::fetchAndActivate()
{
    // Counted before the failure check, so attempts that fail or time out count too.
    ++m_fetchCount;
    throwIfFailing(Step::FetchAndActivate);
    switch (m_fetchOutcome) {
    case FetchOutcome::Fail:
        throw remoteConfigError(QStringLiteral("internal"), QStringLiteral("Failed to fetch remote config"));
    case FetchOutcome::TimeOut:
        // The wait uses the settings held at this moment, so setConfigSettings has to run before
        // the fetch to have an effect.
        co_await m_clock.sleep(m_settings.fetchTimeout);
        throw remoteConfigError(QStringLiteral("deadline-exceeded"), QStringLiteral("The fetch timed out"));
    case FetchOutcome::Succeed: break;
    }
    // Compared before the copy: after one new server value the first fetch gives true and a repeat
    // gives false.
    const bool changed = m_active != m_server;
    m_active = m_server;
    co_return changed;
}

RemoteConfigValue FakeRemoteConfigClient::getValue(const QString &key) const
{
    if (m_failingKeys.contains(key))
        throw remoteConfigError(QStringLiteral("internal"), QStringLiteral("Injected failure"));
    if (auto found = m_overrides.constFind(key); found != m_overrides.constEnd())
        return found.value();
    if (auto found = m_active.constFind(key); found != m_active.constEnd())
        return RemoteConfigValue(found.value(), RemoteConfigSource::Remote);
    // Defaults keep their own types in the map and become text here, so a default of 5 reads as
    // "5", like a remote value.
    if (auto found = m_defaults.constFind(key); found != m_defaults.constEnd())
        return RemoteConfigValue(found.value().toString(), RemoteConfigSource::Default);
    return RemoteConfigValue({}, RemoteConfigSource::Static);
}

} // namespace tessaron
