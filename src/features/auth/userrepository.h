#pragma once

#include "features/auth/usermodel.h"

#include <QVariantMap>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Firestore;

// The one reader and writer of users/{uid}. Failures come as UserStoreError
// with a sentence naming the operation.
class UserRepository {
public:
    explicit UserRepository(Firestore &firestore) : m_firestore(&firestore) { }
    virtual ~UserRepository() = default;

    // None when the document does not exist.
    virtual QCoro::Task<std::optional<UserModel>> getUserById(QString uid);
    // Updates the keys given, stamps "updatedAt" with the server's time and
    // reads the document back.
    virtual QCoro::Task<UserModel> updateUser(QString uid, QVariantMap updates);

protected:
    UserRepository() = default; // a test's fake

private:
    Firestore *m_firestore = nullptr;
};

} // namespace tessaron
