#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace tessaron {

// One sign-in provider linked to an account ("password", "google.com", ...).
struct FirebaseUserInfo {
    QString providerId;
    QString uid;
    QString email;
    QString displayName;
    QString photoUrl;

    bool operator==(const FirebaseUserInfo &) const = default;
};

// The signed-in account as the authentication service knows it.
struct FirebaseUser {
    QString uid;
    QString email;
    QString displayName;
    QString photoUrl;
    bool emailVerified = false;
    QDateTime creationTime;
    QDateTime lastSignInTime;
    QList<FirebaseUserInfo> providerData;

    bool operator==(const FirebaseUser &) const = default;
};

} // namespace tessaron
