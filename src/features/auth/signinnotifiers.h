#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/services/serviceproviders.h"
#include "features/auth/authproviders.h"
#include "features/auth/authstate.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class AnalyticsService;
class AuthRepository;
struct UserModel;
class UserNotifier;

// One sign-in command's progress. A command never fails: its outcome is the
// state, which pages follow through stateChanged. A second command while one
// runs sets loading again, and the last to finish sets the end state.
class SignInCommandNotifier : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(tessaron::AuthState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
public:
    const AuthState &state() const { return m_state; }
    bool loading() const { return m_state.isLoading(); }

    SignInCommandNotifier(std::shared_ptr<AuthRepository> auth, std::shared_ptr<AnalyticsService> analytics,
        std::shared_ptr<UserNotifier> user, QObject *parent = nullptr);

Q_SIGNALS:
    void stateChanged();

protected:
    void setState(AuthState state);

    // The account services, held by every running command so that they
    // outlive a notifier discarded mid-flight.
    struct Services {
        std::shared_ptr<AuthRepository> auth;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<UserNotifier> user;
    };
    const Services &services() const { return m_services; }
    // Makes the user current and writes the sign-in analytics, in order.
    static QCoro::Task<> adopt(Services services, UserModel user, QString method, bool signUp);

    using Work = std::function<QCoro::Task<>(Services)>;
    // Loading, the work, then authenticated, or error with the failure's
    // sentence after logging its text under the error type (none: no log).
    QCoro::Task<> runCommand(Work work, QString errorType, QString screen);

private:
    Services m_services;
    AuthState m_state = AuthState::initial();
};

class LoginNotifier : public SignInCommandNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from LoginWatch")
public:
    using SignInCommandNotifier::SignInCommandNotifier;
    // The e-mail trimmed, the password as typed.
    QCoro::Task<> login(QString email, QString password);
    Q_INVOKABLE QCoro::QmlTask run(const QString &email, const QString &password) { return login(email, password); }
};

class SignupNotifier : public SignInCommandNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SignupWatch")
public:
    using SignInCommandNotifier::SignInCommandNotifier;
    QCoro::Task<> signup(QString email, QString fullName, QString password);
    Q_INVOKABLE QCoro::QmlTask run(const QString &email, const QString &fullName, const QString &password)
    {
        return signup(email, fullName, password);
    }
};

class OAuthNotifier : public SignInCommandNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from OAuthWatch")
public:
    OAuthNotifier(SocialAuthType type, std::shared_ptr<AuthRepository> auth,
        std::shared_ptr<AnalyticsService> analytics, std::shared_ptr<UserNotifier> user, QObject *parent = nullptr)
        : SignInCommandNotifier(std::move(auth), std::move(analytics), std::move(user), parent), m_type(type)
    {
    }
    SocialAuthType type() const { return m_type; }
    QCoro::Task<> signInWithOAuth();
    Q_INVOKABLE QCoro::QmlTask run() { return signInWithOAuth(); }

private:
    SocialAuthType m_type;
};

class ForgotPasswordNotifier : public SignInCommandNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ForgotPasswordWatch")
public:
    using SignInCommandNotifier::SignInCommandNotifier;
    // Authenticated here means the link was sent.
    QCoro::Task<> sendPasswordResetEmail(QString email);
    Q_INVOKABLE QCoro::QmlTask run(const QString &email) { return sendPasswordResetEmail(email); }
};

// The family key text: "google", "apple".
inline QString providerKey(SocialAuthType type)
{
    return socialAuthTypeName(type);
}

inline const auto loginProvider = construct<LoginNotifier>(
    "loginProvider", ProviderLifetime::AutoDispose, authRepositoryProvider, analyticsServiceProvider, userProvider);
inline const auto signupProvider = construct<SignupNotifier>(
    "signupProvider", ProviderLifetime::AutoDispose, authRepositoryProvider, analyticsServiceProvider, userProvider);
inline const auto forgotPasswordProvider = construct<ForgotPasswordNotifier>("forgotPasswordProvider",
    ProviderLifetime::AutoDispose, authRepositoryProvider, analyticsServiceProvider, userProvider);
inline const auto oAuthProvider = constructFamily<OAuthNotifier, SocialAuthType>(
    "oAuthProvider", ProviderLifetime::AutoDispose, authRepositoryProvider, analyticsServiceProvider, userProvider);

// QML: LoginWatch { id: login } gives login.value; likewise the others.
class LoginWatch : public ProviderWatchOf<LoginNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::LoginNotifier *value READ value NOTIFY valueChanged)
public:
    explicit LoginWatch(QObject *parent = nullptr) : ProviderWatchOf(loginProvider, parent) { }
};

class SignupWatch : public ProviderWatchOf<SignupNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SignupNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SignupWatch(QObject *parent = nullptr) : ProviderWatchOf(signupProvider, parent) { }
};

class ForgotPasswordWatch : public ProviderWatchOf<ForgotPasswordNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ForgotPasswordNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ForgotPasswordWatch(QObject *parent = nullptr) : ProviderWatchOf(forgotPasswordProvider, parent) { }
};

// QML: OAuthWatch { type: "google" }; "apple" is the other type.
class OAuthWatch : public ProviderWatchOf<OAuthNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::OAuthNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
public:
    explicit OAuthWatch(QObject *parent = nullptr) : ProviderWatchOf(parent) { }
    QString type() const { return m_type; }
    void setType(const QString &type);

Q_SIGNALS:
    void typeChanged();

private:
    QString m_type;
};

} // namespace tessaron
