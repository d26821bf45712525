#pragma once

#include <QString>

#include <exception>

namespace tessaron {

class AppleSignInException;

// The sentence shown for any failure of sign-in or an account action: an
// AuthException's own message, else the translation of an authentication
// service, Google flow or Apple flow error, else a general sentence.
QString authErrorMessageForDisplay(const std::exception &error);
QString authErrorMessageForDisplay(const std::exception_ptr &error);

// An authentication service error by its code ("invalid-email", ...); the
// code is matched exactly.
QString firebaseAuthErrorMessage(const QString &code, const QString &message = {});
// A sign-in flow's platform error (code, message, details).
QString platformAuthErrorMessage(const QString &code, const QString &message = {}, const QString &details = {});
QString appleAuthErrorMessage(const AppleSignInException &error);

} // namespace tessaron
