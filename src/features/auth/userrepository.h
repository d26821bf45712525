#pragma once

#include "features/auth/usermodel.h"

#include <QVariantMap>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;
class Clock;
class Firestore;

// The one reader and writer of users/{uid}. Failures come as UserStoreError
// with a sentence naming the operation. Documents are found by uid only:
// whether an address is free is for the authentication service to say.
class UserRepository {
public:
    UserRepository(Firestore &firestore, BoxStore &box, Clock &clock)
        : m_firestore(&firestore), m_box(&box), m_clock(&clock)
    {
    }
    virtual ~UserRepository() = default;

    // None when the document does not exist.
    virtual QCoro::Task<std::optional<UserModel>> getUserById(QString uid);
    virtual QCoro::Task<bool> userExists(QString uid);
    // Writes the whole document (replacing any) and gives the model written.
    virtual QCoro::Task<UserModel> createUser(
        QString uid, QString email, QString fullName, bool isEmailVerified, std::optional<QString> photoUrl);
    // Updates the keys given, stamps "updatedAt" with the server's time and
    // reads the document back.
    virtual QCoro::Task<UserModel> updateUser(QString uid, QVariantMap updates);
    // Writes "lastLoginAt" at most once a local calendar day per device. The
    // day's marker in the box store is best-effort: when the store cannot be
    // read or written the document is written all the same.
    virtual QCoro::Task<> updateLastLogin(QString uid);

    // The device's time, as written by the device into the document.
    QDateTime now() const;

    // Box and key of the day's marker.
    static constexpr auto MetadataBox = "cache_metadata";
    static constexpr auto LastLoginKey = "last_login_date";

protected:
    UserRepository() = default; // a test's fake

private:
    Firestore *m_firestore = nullptr;
    BoxStore *m_box = nullptr;
    Clock *m_clock = nullptr;
};

} // namespace tessaron
