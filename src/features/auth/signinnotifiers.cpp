/*
 * Each sign-in command wraps its repository call in a lambda and hands it to runCommand, which
 * shows loading, awaits the lambda and turns its outcome into the end state. The commands that
 * yield a user pass it on to adopt; the password reset has none to pass. The lambdas capture plain
 * values and receive the services as an argument, so they never depend on the notifier that
 * started them. OAuthWatch chooses which provider's notifier a page follows.
 */
#include "features/auth/signinnotifiers.h"

#include "core/base/errortext.h"
#include "core/services/analyticsservice.h"
#include "features/auth/autherrormessages.h"
#include "features/auth/authrepository.h"
#include "features/auth/usernotifier.h"

#include <QPointer>

namespace tessaron {

SignInCommandNotifier::SignInCommandNotifier(std::shared_ptr<AuthRepository> auth,
    std::shared_ptr<AnalyticsService> analytics, std::shared_ptr<UserNotifier> user, QObject *parent)
    : QObject(parent), m_services {std::move(auth), std::move(analytics), std::move(user)}
{
}

void SignInCommandNotifier::setState(AuthState state)
{
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

// Static, with parameters by value: they live in the coroutine's frame, so nothing here refers to
// a notifier that may go during an await.
QCoro::Task<> SignInCommandNotifier::adopt(Services services, UserModel user, QString method, bool signUp)
{
    // The user becomes current before the first analytics call, so no wait on analytics delays it.
    services.user->setUser(user);
    if (signUp)
        co_await services.analytics->logSignUp();
    else
        co_await services.analytics->logLogin(method);
    co_await services.analytics->setUserId(user.uid);
    co_await services.analytics->setUserProperties(user.uid, user.createdAt);
    co_await services.analytics->setAuthMethod(method);
}

QCoro::Task<> SignInCommandNotifier::runCommand(Work work, QString errorType, QString screen)
{
    // Both locals are taken before the first suspension. After it, members may be used only behind
    // a check of self.
    QPointer<SignInCommandNotifier> self(this);
    const Services services = m_services;
    setState(AuthState::loading());
    std::exception_ptr failure;
    try {
        // A coroutine lambda reads its captures from the closure object, not from its own frame.
        // The by-value parameter work keeps that closure here until the task ends; by reference it
        // would dangle once login() or its siblings had returned.
        co_await work(services);
    } catch (...) {
        // C++ forbids co_await inside a catch handler, so the exception is kept and logged further
        // down.
        failure = std::current_exception();
    }
    if (!failure) {
        // A notifier discarded meanwhile (its page has gone) has no one to tell.
        if (self)
            setState(AuthState::authenticated());
        co_return;
    }
    if (!errorType.isEmpty())
        co_await services.analytics->logError(errorText(failure), errorType, screen);
    // Checked only now because the notifier may also go while logError is awaited.
    if (self)
        setState(AuthState::error(authErrorMessageForDisplay(failure)));
}

QCoro::Task<> LoginNotifier::login(QString email, QString password)
{
    return runCommand(
        [email, password](Services services) -> QCoro::Task<> {
            UserModel user = co_await services.auth->signInWithEmailAndPassword(email, password);
            co_await adopt(services, user, QStringLiteral("email"), false);
        },
        QStringLiteral("login_failed"), QStringLiteral("LoginPage"));
}

QCoro::Task<> SignupNotifier::signup(QString email, QString fullName, QString password)
{
    return runCommand(
        [email, fullName, password](Services services) -> QCoro::Task<> {
            UserModel user = co_await services.auth->createUserWithEmailAndPassword(email, password, fullName);
            co_await adopt(services, user, QStringLiteral("email"), true);
        },
        QStringLiteral("signup_failed"), QStringLiteral("SignupPage"));
}

QCoro::Task<> OAuthNotifier::signInWithOAuth()
{
    // Copied to a local so that the lambda captures the value and not this.
    const SocialAuthType type = m_type;
    // The name serves as analytics method and as prefix of the error type: "google" gives
    // "google_signin_failed".
    const QString method = socialAuthTypeName(type);
    return runCommand(
        [type, method](Services services) -> QCoro::Task<> {
            // Optional so that it can be declared ahead of the branches; both assign it, which
            // makes the dereference below valid.
            std::optional<UserModel> user;
            if (type == SocialAuthType::Google)
                user = co_await services.auth->signInWithGoogle();
            else
                user = co_await services.auth->signInWithApple();
            co_await adopt(services, *user, method, false);
        },
        method + QStringLiteral("_signin_failed"), QStringLiteral("AuthPage"));
}

QCoro::Task<> ForgotPasswordNotifier::sendPasswordResetEmail(QString email)
{
    // No analytics for this one.
    return runCommand(
        [email](Services services) -> QCoro::Task<> { co_await services.auth->sendPasswordResetEmail(email); }, {}, {});
}

void OAuthWatch::setType(const QString &type)
{
    // m_type starts empty, so setting an empty type first returns here and never reaches unwatch.
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT typeChanged();
    // The comparison is case-sensitive: "Google" ends in the unwatch branch.
    if (type == QLatin1String("google"))
        watch(oAuthProvider, SocialAuthType::Google);
    else if (type == QLatin1String("apple"))
        watch(oAuthProvider, SocialAuthType::Apple);
    else
        unwatch(QStringLiteral("no sign-in provider is called ") + type);
}

} // namespace tessaron

#include "moc_signinnotifiers.cpp"
