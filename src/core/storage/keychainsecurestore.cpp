#include "core/storage/keychainsecurestore.h"

#include "core/base/clock.h"

#include <qt6keychain/keychain.h>

#include <coroutine>

namespace tessaron {

namespace {

struct Outcome {
    bool timedOut = false;
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QString text;
};

struct JobState {
    bool done = false;
    Outcome *outcome = nullptr;
    std::unique_ptr<ClockTimer> timer;
};

// Resumes on the job's finished signal or on the time-out, whichever comes
// first; a job that answers late deletes itself and is otherwise ignored.
struct JobAwaiter {
    QKeychain::Job *job;
    Clock &clock;
    std::chrono::milliseconds timeout;
    Outcome outcome;
    std::shared_ptr<JobState> state = std::make_shared<JobState>();

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        state->outcome = &outcome;
        QObject::connect(job, &QKeychain::Job::finished, job, [state = state, handle](QKeychain::Job *finished) {
            if (state->done)
                return;
            state->done = true;
            state->outcome->error = finished->error();
            state->outcome->errorString = finished->errorString();
            if (auto *reader = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                state->outcome->text = reader->textData();
            state->timer.reset();
            handle.resume();
        });
        state->timer = clock.singleShot(timeout, [weak = std::weak_ptr<JobState>(state), handle] {
            const auto state = weak.lock();
            if (!state || state->done)
                return;
            state->done = true;
            state->outcome->timedOut = true;
            handle.resume();
        });
        job->start();
    }
    Outcome await_resume() { return outcome; }
};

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

} // namespace

KeychainSecureStore::KeychainSecureStore(Clock &clock, std::chrono::milliseconds timeout)
    : m_clock(clock), m_timeout(timeout)
{
}

namespace {

QCoro::Task<Outcome> run(QKeychain::Job *job, Clock &clock, std::chrono::milliseconds timeout)
{
    JobAwaiter awaiter {job, clock, timeout, {}};
    co_return co_await awaiter;
}

QString reasonOf(bool timedOut, const QString &errorString, std::chrono::milliseconds timeout)
{
    if (timedOut)
        return QStringLiteral("the system secure store did not answer within %1 ms").arg(timeout.count());
    return errorString.isEmpty() ? QStringLiteral("the system secure store is not available") : errorString;
}

} // namespace

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    const auto timeout = m_timeout;
    const Outcome outcome = co_await run(makeJob<QKeychain::ReadPasswordJob>(key), m_clock, timeout);
    if (!outcome.timedOut && outcome.error == QKeychain::NoError)
        co_return outcome.text;
    if (!outcome.timedOut && outcome.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    throw SecureStoreException(failure("read", key, reasonOf(outcome.timedOut, outcome.errorString, timeout)));
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    const auto timeout = m_timeout;
    auto *job = makeJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(value);
    const Outcome outcome = co_await run(job, m_clock, timeout);
    if (!outcome.timedOut && outcome.error == QKeychain::NoError)
        co_return;
    throw SecureStoreException(failure("write", key, reasonOf(outcome.timedOut, outcome.errorString, timeout)));
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
    const auto timeout = m_timeout;
    const Outcome outcome = co_await run(makeJob<QKeychain::DeletePasswordJob>(key), m_clock, timeout);
    if (!outcome.timedOut && (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound))
        co_return;
    throw SecureStoreException(failure("delete", key, reasonOf(outcome.timedOut, outcome.errorString, timeout)));
}

} // namespace tessaron
