#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/auth/authproviders.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class AuthRepository;
class UserNotifier;

// The steps of an e-mail action link: AuthActionStatus.Success in QML.
namespace AuthActionStatusNames {
Q_NAMESPACE
QML_NAMED_ELEMENT(AuthActionStatus)

enum Status { Verifying, ResetForm, Submitting, Success, Error };
Q_ENUM_NS(Status)

} // namespace AuthActionStatusNames
using AuthActionStatus = AuthActionStatusNames::Status;

struct AuthActionState {
    AuthActionStatus status = AuthActionStatus::Verifying;
    // The account's address, for a reset.
    std::optional<QString> email;
    std::optional<QString> message;
    // Whether a user is, or has just been, signed in.
    bool signedIn = false;

    AuthActionState copyWith(AuthActionStatus newStatus, std::optional<QString> newMessage = std::nullopt) const
    {
        AuthActionState next = *this;
        next.status = newStatus;
        if (newMessage)
            next.message = std::move(newMessage);
        return next;
    }
    bool operator==(const AuthActionState &) const = default;
};

// Checks and applies one e-mail action link: a password reset, an e-mail
// verification or the recovery of a changed address. Never fails: every
// failure becomes the error status with its sentence.
class AuthActionNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AuthActionWatch")
    Q_PROPERTY(int status READ statusValue NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY stateChanged)
public:
    AuthActionNotifier(
        std::shared_ptr<AuthRepository> auth, std::shared_ptr<UserNotifier> user, QObject *parent = nullptr);

    const AuthActionState &state() const { return m_state; }
    int statusValue() const { return m_state.status; }
    QString email() const { return m_state.email.value_or(QString()); }
    QString message() const { return m_state.message.value_or(QString()); }
    bool signedIn() const { return m_state.signedIn; }

    // Runs once per notifier; later calls do nothing.
    QCoro::Task<> initialize(QString mode, QString code);
    QCoro::Task<> submitNewPassword(QString password, QString code);
    Q_INVOKABLE QCoro::QmlTask start(const QString &mode, const QString &code) { return initialize(mode, code); }
    Q_INVOKABLE QCoro::QmlTask submit(const QString &password, const QString &code)
    {
        return submitNewPassword(password, code);
    }

Q_SIGNALS:
    // previous: the status before this change.
    void stateChanged(int previous);

private:
    void setState(AuthActionState state);
    QCoro::Task<AuthActionState> check(QString mode, QString code, bool signedIn);

    std::shared_ptr<AuthRepository> m_auth;
    std::shared_ptr<UserNotifier> m_user;
    AuthActionState m_state;
    bool m_initialized = false;
};

inline const auto authActionProvider = construct<AuthActionNotifier>(
    "authActionProvider", ProviderLifetime::AutoDispose, authRepositoryProvider, userProvider);

// QML: AuthActionWatch { id: action } gives action.value.
class AuthActionWatch : public ProviderWatchOf<AuthActionNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AuthActionNotifier *value READ value NOTIFY valueChanged)
public:
    explicit AuthActionWatch(QObject *parent = nullptr) : ProviderWatchOf(authActionProvider, parent) { }
};

} // namespace tessaron
