#pragma once

#include "core/firebase/auth/authsession.h"

#include <QObject>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class SecureStore;

// Keeps the one sign-in session in the secure store under "auth_session".
// Writes never overlap in the store and the last request wins, so the store
// ends up holding what was asked last. Store failures are logged (without
// the value) and never thrown: a session that cannot be kept still works
// until the program ends.
class AuthSessionStore : public QObject {
    Q_OBJECT
public:
    static constexpr auto Key = "auth_session";

    // store may be null: nothing is kept. origin: the token service that
    // sessions stored from now on belong to.
    AuthSessionStore(std::shared_ptr<SecureStore> store, QString origin, QObject *parent = nullptr);

    // The stored session. A damaged one, or one issued by another token
    // service, is removed with a log line and gives nothing.
    QCoro::Task<std::optional<AuthSession>> load();
    // Stores the session, or removes the stored one when given nothing.
    QCoro::Task<> save(std::optional<AuthSession> session);

Q_SIGNALS:
    // Every request so far has reached the store.
    void idle();

private:
    QCoro::Task<> drain();

    std::shared_ptr<SecureStore> m_store;
    QString m_origin;
    std::optional<std::optional<AuthSession>> m_pending;
    bool m_busy = false;
};

} // namespace tessaron
