#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tessaron {

// An error of one of the cloud clients: the client ("firebase_auth",
// "cloud_firestore", ...), a machine code ("unavailable", "not-found", ...)
// and a message. Its text form is "[plugin/code] message", so that text
// searches for a code (transient-error checks) find it.
class FirebaseException : public std::exception {
public:
    FirebaseException(QString plugin, QString code, QString message);

    const QString &plugin() const { return m_plugin; }
    const QString &code() const { return m_code; }
    const QString &message() const { return m_message; }
    QString toString() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_plugin;
    QString m_code;
    QString m_message;
    QByteArray m_what;
};

// The authentication client's errors ("invalid-credential", "user-not-found",
// "email-already-in-use", "no-current-user", "network-request-failed", ...).
class FirebaseAuthException : public FirebaseException {
public:
    FirebaseAuthException(QString code, QString message);
};

} // namespace tessaron
