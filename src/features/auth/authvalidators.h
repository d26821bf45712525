#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The sign-in forms' field rules; each gives the first message that applies,
// or an empty text when the value passes.
class AuthValidators : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The address as typed: surrounding blanks fail.
    Q_INVOKABLE static QString email(const QString &text);
    Q_INVOKABLE static QString fullName(const QString &text);
    // At least 6 characters.
    Q_INVOKABLE static QString password(const QString &text);
    Q_INVOKABLE static QString confirmPassword(const QString &text, const QString &password);
    // The new password of a reset link: at least 8 characters.
    Q_INVOKABLE static QString newPassword(const QString &text);
    Q_INVOKABLE static bool isEmail(const QString &text);
};

} // namespace tessaron
