#pragma once

#include "core/firebase/firebaseexception.h"

#include <QByteArray>
#include <QString>

namespace tessaron {

// The client code ("email-already-in-use", ...) of an error message of the
// account or token service ("EMAIL_EXISTS", "WEAK_PASSWORD : ..."); an
// unknown message gives "internal-error".
QString authErrorCode(const QString &serverMessage);

// The error of a reply that is not a success: the server's message mapped
// through authErrorCode, else by the status (429 "too-many-requests",
// anything else "internal-error").
FirebaseAuthException authReplyError(int status, const QByteArray &body);

// No usable reply: refused, dropped or timed out.
FirebaseAuthException networkRequestFailed(const QString &detail);

// A call on a client that was closed.
FirebaseAuthException authClientClosed();

// Token refresh failures after which the session cannot go on: the refresh
// token is revoked or expired, or the account is gone or disabled.
bool endsSession(const QString &code);

// Failures of a call signed with an ID token that a new token may cure.
bool isStaleIdToken(const QString &code);

} // namespace tessaron
