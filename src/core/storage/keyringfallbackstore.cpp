#include "core/storage/keyringfallbackstore.h"

#include "core/base/applogger.h"
#include "core/base/redact.h"
#include "core/storage/storagelog.h"

namespace tessaron {

struct KeyringFallbackStore::State {
    std::shared_ptr<SecureStore> keyring;
    std::shared_ptr<SecureStore> fallback;
    QString name;
    OnFallback onFallback;
    // One debug line for each time the keyring goes missing: a machine
    // without one is common, and the user is told where it matters.
    bool refusalLogged = false;
    // A keyring that has answered is there: what it fails to do later is never
    // "nothing stored", nor kept where it would be found in its place.
    bool keyringAnswered = false;

    bool missing(const SecureStoreException &error) const
    {
        return error.cause() == SecureStoreException::Cause::noKeyring && !keyringAnswered;
    }

    void refused(const SecureStoreException &error)
    {
        if (refusalLogged)
            return;
        refusalLogged = true;
        qCDebug(lcKeyring).noquote() << QStringLiteral("No keyring answers: %1 are kept without it (%2)")
                                            .arg(name, redactSecrets(error.message()));
    }

    void answered()
    {
        keyringAnswered = true;
        if (!refusalLogged)
            return;
        refusalLogged = false;
        qCDebug(lcKeyring).noquote() << QStringLiteral("The keyring answers again: %1 are kept in it").arg(name);
    }
};

KeyringFallbackStore::KeyringFallbackStore(
    std::shared_ptr<SecureStore> keyring, std::shared_ptr<SecureStore> fallback, QString name, OnFallback onFallback)
    : m_state(std::make_shared<State>(
        State {std::move(keyring), std::move(fallback), std::move(name), std::move(onFallback)}))
{
}

QCoro::Task<std::optional<QString>> KeyringFallbackStore::read(QString key)
{
    const std::shared_ptr<State> state = m_state;
    std::optional<QString> value;
    try {
        QCoro::Task<std::optional<QString>> asked = state->keyring->read(key);
        value = co_await std::move(asked);
        state->answered();
    } catch (const SecureStoreException &error) {
        if (!state->missing(error))
            throw;
        state->refused(error);
    }
    if (value)
        co_return value;
    QCoro::Task<std::optional<QString>> kept = state->fallback->read(key);
    co_return co_await std::move(kept);
}

QCoro::Task<> KeyringFallbackStore::write(QString key, QString value)
{
    const std::shared_ptr<State> state = m_state;
    std::optional<SecureStoreException> refusal;
    try {
        QCoro::Task<> asked = state->keyring->write(key, value);
        co_await std::move(asked);
        state->answered();
    } catch (const SecureStoreException &error) {
        if (!state->missing(error))
            throw;
        state->refused(error);
        refusal = error;
    }
    if (!refusal) {
        // The keyring holds it now: an older copy kept without it would only go stale.
        try {
            QCoro::Task<> dropped = state->fallback->remove(key);
            co_await std::move(dropped);
        } catch (const SecureStoreException &error) {
            AppLogger::w(QStringLiteral("An old copy of a value stays outside the keyring"), error.message());
        }
        co_return;
    }
    QCoro::Task<> kept = state->fallback->write(key, value);
    co_await std::move(kept);
    if (state->onFallback)
        state->onFallback(*refusal);
}

QCoro::Task<> KeyringFallbackStore::remove(QString key)
{
    const std::shared_ptr<State> state = m_state;
    std::optional<SecureStoreException> refusal;
    try {
        QCoro::Task<> asked = state->keyring->remove(key);
        co_await std::move(asked);
        state->answered();
    } catch (const SecureStoreException &error) {
        if (state->missing(error)) {
            // A value an earlier run left in the keyring may stay there: say so each time.
            state->refused(error);
            AppLogger::w(QStringLiteral("The keyring did not remove a value"), error.message());
        } else {
            refusal = error;
        }
    }
    // What was kept without the keyring goes either way.
    QCoro::Task<> dropped = state->fallback->remove(key);
    co_await std::move(dropped);
    if (refusal)
        throw *refusal;
}

} // namespace tessaron
