/*
 * Carries one e-mail action link from its check to a result the page can show. initialize runs
 * check once and publishes the state it returns; for a reset link that state is ResetForm with the
 * account's address, which submitNewPassword later uses to sign the user in. Every change goes
 * through setState, so stateChanged always follows the stored state. The coroutines hold the
 * services by shared_ptr and the notifier by QPointer, because the notifier may be destroyed while
 * a call is pending.
 */
#include "features/auth/authactionnotifier.h"

#include "features/auth/autherrormessages.h"
#include "features/auth/authrepository.h"
#include "features/auth/usernotifier.h"

#include <QPointer>

namespace tessaron {

namespace {
const QString ResetPassword = QStringLiteral("resetPassword");
const QString VerifyEmail = QStringLiteral("verifyEmail");
const QString RecoverEmail = QStringLiteral("recoverEmail");
const QString InvalidLink = QStringLiteral("This link is not valid. Please request a new one.");
} // namespace

AuthActionNotifier::AuthActionNotifier(
    std::shared_ptr<AuthRepository> auth, std::shared_ptr<UserNotifier> user, QObject *parent)
    : QObject(parent), m_auth(std::move(auth)), m_user(std::move(user))
{
}

void AuthActionNotifier::setState(AuthActionState state)
{
    // The old status is read before the assignment because the signal carries it; emitting last
    // lets a slot read the new state.
    const int previous = m_state.status;
    m_state = std::move(state);
    Q_EMIT stateChanged(previous);
}

QCoro::Task<> AuthActionNotifier::initialize(QString mode, QString code)
{
    if (m_initialized)
        co_return;
    // Set before the first suspension, so a second call made while the check still runs also
    // returns at once.
    m_initialized = true;
    QPointer<AuthActionNotifier> self(this);
    // Read ahead of the check, so the error state can report it when the check throws.
    const bool signedIn = m_auth->isSignedIn();
    AuthActionState next;
    try {
        next = co_await check(mode, code, signedIn);
    } catch (...) {
        next.status = AuthActionStatus::Error;
        next.message = authErrorMessageForDisplay(std::current_exception());
        next.signedIn = signedIn;
    }
    if (self)
        setState(next);
}

QCoro::Task<AuthActionState> AuthActionNotifier::check(QString mode, QString code, bool signedIn)
{
    // Held by the frame: the notifier may go while a call runs.
    std::shared_ptr<AuthRepository> auth = m_auth;
    std::shared_ptr<UserNotifier> user = m_user;
    AuthActionState state;
    state.signedIn = signedIn;
    // A link without its code has nothing to apply: it is not a success.
    if (code.trimmed().isEmpty())
        co_return state.copyWith(AuthActionStatus::Error, InvalidLink);
    if (mode == ResetPassword) {
        // A refused code leaves check as an exception, which initialize turns into the error
        // state.
        state.email = co_await auth->verifyPasswordResetCode(code);
        co_return state.copyWith(AuthActionStatus::ResetForm);
    }
    if (mode == VerifyEmail || mode == RecoverEmail) {
        // Only a verification may stop here: a recovery code is applied whatever the current
        // address's state.
        if (mode == VerifyEmail && auth->isCurrentEmailVerified())
            co_return state.copyWith(AuthActionStatus::Success, QStringLiteral("Your email is already verified."));
        co_await auth->applyEmailVerificationCode(code);
        if (signedIn)
            co_await user->refreshEmailVerificationStatus();
        co_return state.copyWith(AuthActionStatus::Success,
            mode == RecoverEmail ? QStringLiteral("Your email change has been reverted.")
                                 : QStringLiteral("Your email has been verified."));
    }
    state.signedIn = false;
    co_return state.copyWith(AuthActionStatus::Error, InvalidLink);
}

QCoro::Task<> AuthActionNotifier::submitNewPassword(QString password, QString code)
{
    QPointer<AuthActionNotifier> self(this);
    std::shared_ptr<AuthRepository> auth = m_auth;
    std::shared_ptr<UserNotifier> user = m_user;
    // Both outcomes are built from this copy, as m_state is out of reach once the notifier has
    // gone.
    const AuthActionState kept = m_state;
    setState(kept.copyWith(AuthActionStatus::Submitting));
    try {
        // Takes the code first, the reverse of this method's own order; both are QStrings, so a
        // swap would still compile.
        co_await auth->confirmPasswordReset(code, password);
    } catch (...) {
        const QString message = authErrorMessageForDisplay(std::current_exception());
        if (self)
            setState(kept.copyWith(AuthActionStatus::Error, message));
        co_return;
    }
    bool signedIn = false;
    if (kept.email && !kept.email->isEmpty()) {
        try {
            co_await auth->signInWithEmailAndPassword(*kept.email, password);
            co_await user->fetchCurrentUser();
            // Reached only when both calls succeed: a sign-in whose user fetch throws is reported
            // as not signed in.
            signedIn = true;
        } catch (...) {
            // The user signs in by hand; the new password is set either way.
        }
    }
    AuthActionState done = kept.copyWith(AuthActionStatus::Success, QStringLiteral("Your password has been updated."));
    done.signedIn = signedIn;
    if (self)
        setState(done);
}

} // namespace tessaron

#include "moc_authactionnotifier.cpp"
