#pragma once

#include "core/firebase/firebaseuser.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessaron {

// What survives a restart: the user's profile and the refresh token, with
// the origin of the token service that issued it. ID tokens and their claims
// are never kept; a restored session asks the server for a new one.
struct AuthSession {
    static constexpr int Version = 1;

    FirebaseUser user;
    QString refreshToken;
    QString origin;

    QByteArray toJson() const;
    // Nothing when the text is not a complete session of this version.
    static std::optional<AuthSession> fromJson(const QByteArray &text);

    bool operator==(const AuthSession &) const = default;
};

} // namespace tessaron
