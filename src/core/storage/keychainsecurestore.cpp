#include "core/storage/keychainsecurestore.h"

#include "core/base/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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
};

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

QString reasonOf(bool timedOut, const QString &errorString, std::chrono::milliseconds timeout)
{
    if (timedOut)
        return QStringLiteral("the system secure store did not answer within %1 ms").arg(timeout.count());
    return errorString.isEmpty() ? QStringLiteral("the system secure store is not available") : errorString;
}

} // namespace

KeychainSecureStore::KeychainSecureStore(Clock &clock, std::chrono::milliseconds timeout)
    : m_clock(clock), m_timeout(timeout)
{
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    const auto timeout = m_timeout;
    // Named tasks: GCC 12 mishandles temporaries inside co_await.
    QCoro::Task<Outcome> job = run([key] { return makeJob<QKeychain::ReadPasswordJob>(key); }, m_clock, timeout);
    const Outcome outcome = co_await std::move(job);
    if (!outcome.timedOut && outcome.error == QKeychain::NoError)
        co_return outcome.text;
    if (!outcome.timedOut && outcome.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    throw SecureStoreException(failure("read", key, reasonOf(outcome.timedOut, outcome.errorString, timeout)));
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    const auto timeout = m_timeout;
    QCoro::Task<Outcome> job = run(
        [key, value] {
            auto *writer = makeJob<QKeychain::WritePasswordJob>(key);
            writer->setTextData(value);
            return writer;
        },
        m_clock, timeout);
    const Outcome outcome = co_await std::move(job);
    if (!outcome.timedOut && outcome.error == QKeychain::NoError)
        co_return;
    throw SecureStoreException(failure("write", key, reasonOf(outcome.timedOut, outcome.errorString, timeout)));
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
    const auto timeout = m_timeout;
    QCoro::Task<Outcome> job = run([key] { return makeJob<QKeychain::DeletePasswordJob>(key); }, m_clock, timeout);
    const Outcome outcome = co_await std::move(job);
    if (!outcome.timedOut && (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound))
        co_return;
    throw SecureStoreException(failure("delete", key, reasonOf(outcome.timedOut, outcome.errorString, timeout)));
}

} // namespace tessaron
