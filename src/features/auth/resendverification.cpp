/*
 * Runs each verification request as a detached coroutine and reports its end with one of two
 * signals, provided the object still lives by then.
 */
#include "features/auth/resendverification.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/di/providerwatch.h"
#include "features/auth/authproviders.h"
#include "features/auth/usernotifier.h"

#include <QPointer>
#include <QtQml/qqml.h>

namespace tessaron {

ResendVerification::ResendVerification(QObject *parent) : QObject(parent) { }

ResendVerification::~ResendVerification() = default;

void ResendVerification::componentComplete()
{
    // Without a container m_user stays null, and a later send() ends in failed().
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this)))
        m_user = container->read(userProvider);
}

void ResendVerification::send()
{
    startDetached(sendTask());
}

QCoro::Task<> ResendVerification::sendTask()
{
    // The page may go while the request runs, so the coroutine holds the notifier itself and
    // watches this object through a QPointer.
    QPointer<ResendVerification> self(this);
    std::shared_ptr<UserNotifier> user = m_user;
    std::exception_ptr failure;
    try {
        if (!user)
            throw std::runtime_error("the account services are gone");
        co_await user->sendEmailVerification();
    } catch (...) {
        failure = std::current_exception();
    }
    // Logged before the check of self, so a failure leaves a trace even when nobody is left to
    // receive the signal.
    if (failure)
        AppLogger::e(QStringLiteral("Resend verification failed"), errorText(failure));
    if (!self)
        co_return;
    if (failure)
        Q_EMIT failed();
    else
        Q_EMIT sent();
}

} // namespace tessaron

#include "moc_resendverification.cpp"
