#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

#include <qcorotask.h>

namespace tessaron {

// What an Apple sign-in gives back.
struct AppleIdCredential {
    QString authorizationCode;
    QString identityToken;
    QString givenName;
    QString familyName;
};

// A failure of the Apple sign-in flow: an authorization error of a stated
// kind, the platform's "not supported", a credentials error, or an
// unrecognised platform error (code, message, details).
class AppleSignInException : public std::exception {
public:
    enum class Kind {
        canceled,
        notInteractive,
        invalidResponse,
        failed,
        unknown,
        credentialImport,
        credentialExport,
        matchedExcludedCredential,
        notHandled,
        notSupported,
        credentialsError,
        platformError,
    };

    explicit AppleSignInException(Kind kind, QString code = {}, QString message = {}, QString details = {});

    Kind kind() const { return m_kind; }
    const QString &code() const { return m_code; }
    const QString &message() const { return m_message; }
    const QString &details() const { return m_details; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_code;
    QString m_message;
    QString m_details;
    QByteArray m_what;
};

// The platform's Apple sign-in flow.
class AppleSignInFlow {
public:
    virtual ~AppleSignInFlow() = default;
    // Asks for the e-mail and full name; hashedNonce goes into the identity token.
    virtual QCoro::Task<AppleIdCredential> getAppleIdCredential(QString hashedNonce) = 0;
};

// The flow of a platform without Apple sign-in (this desktop): it always
// reports "not supported".
class UnsupportedAppleSignIn final : public AppleSignInFlow {
public:
    QCoro::Task<AppleIdCredential> getAppleIdCredential(QString hashedNonce) override;
};

} // namespace tessaron
