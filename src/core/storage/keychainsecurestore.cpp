#include "core/storage/keychainsecurestore.h"

#include "core/base/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#ifdef Q_OS_LINUX
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#endif
#include <QPromise>
#include <QThread>

#include <qcorofuture.h>
#include <qt6keychain/keychain.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace tessaron {

namespace {

struct Outcome {
    bool timedOut = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QString text;
    // The session bus has no keyring on it, or there is no bus: QtKeychain
    // says only "OtherError" then, as it does for a keyring that fails.
    bool noKeyringService = false;
};

#ifdef Q_OS_LINUX
// Asked on the keychain thread after a job failed, through the bus connection
// QtKeychain has already made (a bus that hangs has held that job, and the
// time-out has answered for it).
bool keyringServiceReachable()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface *names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names)
        return false;
    const QDBusReply<QStringList> startable = names->activatableServiceNames();
    for (const char *service : {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5"}) {
        const QString name = QString::fromLatin1(service);
        if (names->isServiceRegistered(name).value() || (startable.isValid() && startable.value().contains(name)))
            return true;
    }
    return false;
}
#endif

// One job's answer: the job's own or the time-out, whichever comes first; the
// other, from either thread, is ignored.
struct Answer {
    std::atomic_bool given = false;
    QPromise<Outcome> promise;

    void give(Outcome outcome)
    {
        if (given.exchange(true))
            return;
        promise.addResult(std::move(outcome));
        promise.finish();
    }
};

// All jobs run on one thread, kept for the life of the application: QtKeychain
// calls into the session bus synchronously (a bus that accepts the connection and
// never answers blocks the caller for good), and it queues its jobs on an object
// bound to the thread that started the first one. Used from the application's
// thread only.
QThread *s_keychainThread = nullptr;
QObject *s_keychainContext = nullptr;

// Long enough for a job that is about to end; a blocked one never does.
constexpr auto StopLimit = std::chrono::seconds(1);

#ifdef __GLIBC__
void endWithoutTeardown(int status, void *)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
#endif

void stopKeychainThread()
{
    QThread *thread = std::exchange(s_keychainThread, nullptr);
    QObject *context = std::exchange(s_keychainContext, nullptr);
    thread->quit();
    if (thread->wait(QDeadlineTimer(StopLimit))) {
        delete context;
        delete thread;
        return;
    }
    // Still blocked on the bus: destroying a running QThread would end the
    // process, so it is left to run. Qt's D-Bus thread is blocked with it, and
    // Qt waits for that one without limit at exit; the process ends before.
#ifdef __GLIBC__
    on_exit(endWithoutTeardown, nullptr);
#endif
}

void postToKeychainThread(std::function<void()> work)
{
    if (!s_keychainThread) {
        s_keychainThread = new QThread;
        s_keychainThread->setObjectName(QStringLiteral("Keychain"));
        s_keychainContext = new QObject;
        s_keychainContext->moveToThread(s_keychainThread);
        s_keychainThread->start();
        qAddPostRoutine(stopKeychainThread);
    }
    QMetaObject::invokeMethod(s_keychainContext, std::move(work), Qt::QueuedConnection);
}

using MakeJob = std::function<QKeychain::Job *()>;

// The job is made and started on the keychain thread; its answer comes back to
// the caller's thread through the promise's future.
QCoro::Task<Outcome> run(MakeJob makeJob, Clock &clock, std::chrono::milliseconds timeout)
{
    const auto answer = std::make_shared<Answer>();
    answer->promise.start();
    QFuture<Outcome> future = answer->promise.future();
    const std::unique_ptr<ClockTimer> timer = clock.singleShot(timeout, [answer] {
        answer->give(Outcome {true, QKeychain::NoError, {}, {}});
    });
    postToKeychainThread([answer, makeJob = std::move(makeJob)] {
        QKeychain::Job *job = makeJob();
        QObject::connect(job, &QKeychain::Job::finished, job, [answer](QKeychain::Job *finished) {
            Outcome outcome {false, finished->error(), finished->errorString(), {}};
            if (auto *reader = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                outcome.text = reader->textData();
#ifdef Q_OS_LINUX
            if (outcome.error == QKeychain::OtherError)
                outcome.noKeyringService = !keyringServiceReachable();
#endif
            answer->give(std::move(outcome));
        });
        job->start();
    });
    co_return co_await future;
}

QString failure(const char *operation, const QString &key, const QString &reason)
{
    return QStringLiteral("Secure store: could not %1 \"%2\": %3").arg(QLatin1String(operation), key, reason);
}

template <typename JobType> JobType *makeJob(const QString &key)
{
    auto *job = new JobType(QString::fromLatin1(KeychainSecureStore::ServiceName));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

QString reasonOf(const Outcome &outcome, std::chrono::milliseconds timeout)
{
    if (outcome.timedOut)
        return QStringLiteral("the system secure store did not answer within %1 ms").arg(timeout.count());
    return outcome.errorString.isEmpty() ? QStringLiteral("the system secure store is not available")
                                         : outcome.errorString;
}

// What a job that did not succeed says; nothing where it answered. A keyring
// that has answered in this run is there: its later failures are refusals.
std::optional<SecureStoreException> failureOf(const Outcome &outcome, const char *operation, const QString &key,
    std::chrono::milliseconds timeout, std::atomic_bool &answered)
{
    if (!outcome.timedOut && (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound)) {
        answered = true;
        return std::nullopt;
    }
    const bool none = !outcome.timedOut
        && (outcome.error == QKeychain::NoBackendAvailable || outcome.error == QKeychain::NotImplemented
            || (outcome.error == QKeychain::OtherError && outcome.noKeyringService));
    return SecureStoreException(failure(operation, key, reasonOf(outcome, timeout)),
        none && !answered ? SecureStoreException::Cause::noKeyring : SecureStoreException::Cause::refused);
}

} // namespace

KeychainSecureStore::KeychainSecureStore(Clock &clock, std::chrono::milliseconds timeout)
    : m_clock(clock), m_timeout(timeout), m_answered(std::make_shared<std::atomic_bool>(false))
{
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    const auto timeout = m_timeout;
    const std::shared_ptr<std::atomic_bool> answered = m_answered;
    // Named tasks: GCC 12 mishandles temporaries inside co_await.
    QCoro::Task<Outcome> job = run([key] { return makeJob<QKeychain::ReadPasswordJob>(key); }, m_clock, timeout);
    const Outcome outcome = co_await std::move(job);
    if (std::optional<SecureStoreException> failed = failureOf(outcome, "read", key, timeout, *answered))
        throw *failed;
    if (outcome.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    co_return outcome.text;
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    const auto timeout = m_timeout;
    const std::shared_ptr<std::atomic_bool> answered = m_answered;
    QCoro::Task<Outcome> job = run(
        [key, value] {
            auto *writer = makeJob<QKeychain::WritePasswordJob>(key);
            writer->setTextData(value);
            return writer;
        },
        m_clock, timeout);
    const Outcome outcome = co_await std::move(job);
    // A write has nothing to find: "not found" from one is a failure too.
    if (!outcome.timedOut && outcome.error == QKeychain::EntryNotFound)
        throw SecureStoreException(failure("write", key, reasonOf(outcome, timeout)));
    if (std::optional<SecureStoreException> failed = failureOf(outcome, "write", key, timeout, *answered))
        throw *failed;
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
    const auto timeout = m_timeout;
    const std::shared_ptr<std::atomic_bool> answered = m_answered;
    QCoro::Task<Outcome> job = run([key] { return makeJob<QKeychain::DeletePasswordJob>(key); }, m_clock, timeout);
    const Outcome outcome = co_await std::move(job);
    if (std::optional<SecureStoreException> failed = failureOf(outcome, "delete", key, timeout, *answered))
        throw *failed;
}

} // namespace tessaron
