/*
 * Runs the two actions of the add-e-mail sheet as detached coroutines and reports each result by a
 * signal. The user notifier and the prompt gate come from the constructor or, for an object made
 * in QML, from the provider container. Saving first sends the address and then records the link
 * for the signed-in user; skipping only records the skip.
 */
#include "features/auth/addemailcapture.h"

#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/di/providerwatch.h"
#include "features/auth/authnavigation.h"
#include "features/auth/authproviders.h"
#include "features/auth/usernotifier.h"

#include <QPointer>
#include <QtQml/qqml.h>

namespace tessaron {

AddEmailCapture::AddEmailCapture(QObject *parent) : QObject(parent) { }

AddEmailCapture::AddEmailCapture(
    std::shared_ptr<UserNotifier> user, std::shared_ptr<AddEmailPromptGate> gate, QObject *parent)
    : QObject(parent), m_user(std::move(user)), m_gate(std::move(gate))
{
}

AddEmailCapture::~AddEmailCapture() = default;

void AddEmailCapture::componentComplete()
{
    // The engine can't be reached from the constructor, as QML ties the object to its context
    // later. Objects passed to the constructor take precedence over the container's.
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container || m_user)
        return;
    m_user = container->read(userProvider);
    m_gate = container->read(addEmailPromptGateProvider);
}

void AddEmailCapture::save(const QString &email)
{
    startDetached(saveTask(email));
}

void AddEmailCapture::skip()
{
    startDetached(skipTask());
}

QCoro::Task<> AddEmailCapture::saveTask(QString email)
{
    // The sheet may be gone before the awaits finish. The local copies keep the notifier and the
    // gate alive, and members and signals are off limits until self has been checked.
    QPointer<AddEmailCapture> self(this);
    std::shared_ptr<UserNotifier> user = m_user;
    std::shared_ptr<AddEmailPromptGate> gate = m_gate;
    std::exception_ptr failure;
    try {
        co_await user->captureMissingEmail(email);
        // The address is on record only once its link is followed: until
        // then the offer would come back at every start.
        const QString uid = user->user() ? user->user()->uid : QString();
        // Without a user there is no uid to record under, yet the save still counts as done. An
        // error while recording is reported as failed, although the address was already sent.
        if (!uid.isEmpty())
            co_await gate->recordLinkSent(uid);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
        Q_EMIT saved();
        co_return;
    }
    const QString kept = user->error();
    Q_EMIT failed(kept.isEmpty() ? errorText(failure) : kept);
}

QCoro::Task<> AddEmailCapture::skipTask()
{
    QPointer<AddEmailCapture> self(this);
    std::shared_ptr<AddEmailPromptGate> gate = m_gate;
    // Without a gate there is nothing to record, but skipped is still emitted.
    if (gate)
        co_await gate->recordSkip();
    if (self)
        Q_EMIT skipped();
}

} // namespace tessaron

#include "moc_addemailcapture.cpp"
