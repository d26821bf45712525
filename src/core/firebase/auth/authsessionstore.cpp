/*
 * Loads and saves the single sign-in session through one request slot. save() puts its request
 * into m_pending and either runs drain() itself or waits for idle() from the drain already
 * running. load() uses the same path to remove a session it cannot accept.
 */
#include "core/firebase/auth/authsessionstore.h"

#include "core/firebase/auth/authlogging.h"
#include "core/storage/securestore.h"

#include <QPointer>

#include <qcorosignal.h>

namespace tessaron {

AuthSessionStore::AuthSessionStore(std::shared_ptr<SecureStore> store, QString origin, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_origin(std::move(origin))
{
}

QCoro::Task<std::optional<AuthSession>> AuthSessionStore::load()
{
    // The local shared pointer keeps the store alive through the read, even if this object is
    // destroyed meanwhile; self tells whether it was.
    const std::shared_ptr<SecureStore> store = m_store;
    if (!store)
        co_return std::nullopt;
    QPointer<AuthSessionStore> self(this);
    const QString key = QString::fromLatin1(Key);
    std::optional<QString> text;
    try {
        text = co_await store->read(key);
    } catch (const std::exception &error) {
        qCWarning(lcAuth).noquote() << "Could not read the saved sign-in session:" << error.what();
        co_return std::nullopt;
    }
    if (!self || !text)
        co_return std::nullopt;

    std::optional<AuthSession> session = AuthSession::fromJson(text->toUtf8());
    if (!session) {
        qCWarning(lcAuth) << "The saved sign-in session is damaged and was discarded; the user must sign in again";
    } else if (session->origin != m_origin) {
        qCInfo(lcAuth).noquote() << "The saved sign-in session belongs to another authentication service ("
                                 << session->origin << ") and was discarded";
        session.reset();
    } else {
        co_return session;
    }
    co_await save(std::nullopt);
    co_return std::nullopt;
}

QCoro::Task<> AuthSessionStore::save(std::optional<AuthSession> session)
{
    if (!m_store)
        co_return;
    // The outer optional says that a request waits, the inner one whether to write or remove. A
    // waiting request is replaced: if B and then C are asked while A is being written, only A and
    // C go to the store.
    m_pending.emplace(std::move(session));
    if (!m_busy) {
        co_await drain();
        co_return;
    }
    // The running drain takes this request too.
    auto drained = qCoro(this, &AuthSessionStore::idle);
    co_await std::move(drained);
}

QCoro::Task<> AuthSessionStore::drain()
{
    QPointer<AuthSessionStore> self(this);
    const std::shared_ptr<SecureStore> store = m_store;
    const QString key = QString::fromLatin1(Key);
    m_busy = true;
    while (m_pending) {
        const std::optional<AuthSession> next = std::move(*m_pending);
        // Emptied before the store is awaited, so a request arriving during the write fills the
        // slot again and the loop takes it.
        m_pending.reset();
        try {
            if (next) {
                const QString value = QString::fromUtf8(next->toJson());
                co_await store->write(key, value);
            } else {
                co_await store->remove(key);
            }
        } catch (const std::exception &error) {
            qCWarning(lcAuth).noquote() << (next ? "Could not save" : "Could not remove")
                                        << "the sign-in session:" << error.what();
        }
        // The members may be gone after the wait, so m_pending and m_busy are not touched then.
        if (!self)
            co_return;
    }
    m_busy = false;
    Q_EMIT idle();
}

} // namespace tessaron

#include "moc_authsessionstore.cpp"
