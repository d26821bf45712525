#pragma once

#include <QJsonObject>
#include <QString>

namespace tessaron::standin {

// What a verified ID token says about its holder.
struct AuthClaims {
    QString uid;
    QString email;
    bool emailVerified = false;
    bool admin = false; // the custom claim "admin" is true
    QString signInProvider; // "password", "google.com"
    QJsonObject claims; // every claim of the token, custom ones at top level
};

} // namespace tessaron::standin
