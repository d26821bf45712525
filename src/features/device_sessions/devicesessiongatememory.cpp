/*
 * Keeps one process-wide record of the last challenge and of a begin call made ahead of time. The
 * call runs detached and delivers its answer twice: into the record and to the coroutines waiting
 * on the shared DeviceSessionPrewarm. takePrewarm() moves the warm-up out of the record, after
 * which a new one can start. forget() empties the record and raises the generation, which stops a
 * running call from writing there.
 */
#include "features/device_sessions/devicesessiongatememory.h"

#include "core/base/detached.h"
#include "core/base/timelimit.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/device_sessions/devicesessiongatewayfactory.h"

#include <QQmlEngine>

#include <qcoroqmltask.h>

namespace tessaron {

namespace {

struct Memory {
    std::optional<DeviceSessionResult> lastChallenge;
    std::shared_ptr<DeviceSessionPrewarm> prewarmFuture;
    std::optional<DeviceSessionResult> prewarmResult;
    bool prewarmInFlight = false;
    // Moves on with every forget(), so a warm-up of the account that signed
    // out never lands in the next one's memory.
    quint64 generation = 0;
};

Memory &memory()
{
    static Memory instance;
    return instance;
}

QCoro::Task<> runPrewarm(
    std::shared_ptr<DeviceSessionGateway> gateway, std::shared_ptr<DeviceSessionPrewarm> prewarm, quint64 generation)
{
    std::optional<DeviceSessionResult> answer;
    try {
        answer = co_await gateway->beginSession();
    } catch (...) {
        // A failure becomes an empty answer, because an exception leaving here would skip finish()
        // and leave the waiters suspended.
        answer.reset();
    }
    // Written before the waiters run, so one that calls clearPrewarmResult() finds the answer
    // already stored. If the call began in generation 0 and forget() has since made it 1, the
    // record is left alone, yet the waiters still get the answer.
    if (memory().generation == generation)
        memory().prewarmResult = answer;
    prewarm->finish(answer);
}

} // namespace

struct DeviceSessionPrewarm::Awaiter {
    DeviceSessionPrewarm *prewarm;
    bool await_ready() const noexcept { return prewarm->m_finished; }
    void await_suspend(std::coroutine_handle<> handle) { prewarm->m_waiters.push_back(handle); }
    void await_resume() const noexcept { }
};

QCoro::Task<std::optional<DeviceSessionResult>> DeviceSessionPrewarm::wait()
{
    // Kept alive by the memory or by the caller while waiting.
    Awaiter awaiter {this};
    co_await awaiter;
    // A copy: each waiter gets the answer (a member named in co_return may be moved from).
    std::optional<DeviceSessionResult> answer = m_result;
    co_return answer;
}

void DeviceSessionPrewarm::finish(std::optional<DeviceSessionResult> result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_result = std::move(result);
    // Resuming walks a local list, so a waiter that drops its reference to this object does not
    // take the list with it.
    const auto waiters = std::exchange(m_waiters, {});
    for (const auto handle : waiters)
        handle.resume();
}

std::shared_ptr<DeviceSessionPrewarm> DeviceSessionGate::prewarm(ProviderContainer &container)
{
    if (memory().prewarmFuture)
        return memory().prewarmFuture;
    std::shared_ptr<DeviceSessionGateway> gateway;
    try {
        gateway = makeDeviceSessionGateway(container);
    } catch (...) {
        // Without a service, a finished and empty warm-up is stored, so later calls get it instead
        // of trying the factory again, until it is taken or forgotten.
        auto none = std::make_shared<DeviceSessionPrewarm>();
        none->finish(std::nullopt);
        memory().prewarmFuture = none;
        memory().prewarmResult.reset();
        return none;
    }
    return prewarm(std::move(gateway));
}

std::shared_ptr<DeviceSessionPrewarm> DeviceSessionGate::prewarm(std::shared_ptr<DeviceSessionGateway> gateway)
{
    if (memory().prewarmFuture)
        return memory().prewarmFuture;
    auto future = std::make_shared<DeviceSessionPrewarm>();
    // Stored first because a QCoro task runs at once up to its first suspension, and a prewarm()
    // call made from there must join this one.
    memory().prewarmFuture = future;
    startDetached(runPrewarm(std::move(gateway), future, memory().generation));
    return future;
}

void DeviceSessionGate::forget()
{
    Memory &m = memory();
    m.lastChallenge.reset();
    m.prewarmFuture.reset();
    m.prewarmResult.reset();
    m.prewarmInFlight = false;
    ++m.generation;
}

bool DeviceSessionGate::prewarmPending()
{
    const Memory &m = memory();
    return m.prewarmFuture || m.prewarmResult || m.prewarmInFlight;
}

const std::optional<DeviceSessionResult> &DeviceSessionGate::lastChallenge()
{
    return memory().lastChallenge;
}

void DeviceSessionGate::setLastChallenge(std::optional<DeviceSessionResult> challenge)
{
    memory().lastChallenge = std::move(challenge);
}

void DeviceSessionGate::setPrewarmInFlight(bool inFlight)
{
    memory().prewarmInFlight = inFlight;
}

std::shared_ptr<DeviceSessionPrewarm> DeviceSessionGate::takePrewarm()
{
    Memory &m = memory();
    // Checked before the future, which stays set once the answer is stored. The answer moves into
    // a fresh, finished object, so wait() on it returns without suspending.
    if (m.prewarmResult) {
        auto done = std::make_shared<DeviceSessionPrewarm>();
        done->finish(std::exchange(m.prewarmResult, std::nullopt));
        m.prewarmFuture.reset();
        return done;
    }
    if (m.prewarmFuture) {
        // Still running, or finished with nothing. The flag keeps prewarmPending() true after the
        // future has left the record, until setPrewarmInFlight(false) or forget() clears it.
        auto running = std::exchange(m.prewarmFuture, {});
        m.prewarmInFlight = true;
        return running;
    }
    return {};
}

void DeviceSessionGate::clearPrewarmResult()
{
    memory().prewarmResult.reset();
}

DeviceSessionGateMemory::DeviceSessionGateMemory(ProviderContainer *container, QObject *parent)
    : QObject(parent), m_container(container)
{
}

DeviceSessionGateMemory *DeviceSessionGateMemory::create(QQmlEngine *engine, QJSEngine *)
{
    return new DeviceSessionGateMemory(ProviderWatchBase::container(engine));
}

QCoro::QmlTask DeviceSessionGateMemory::prewarm(int waitLimitMs)
{
    if (!m_container)
        return []() -> QCoro::Task<bool> { co_return false; }();
    auto future = DeviceSessionGate::prewarm(*m_container);
    auto clock = m_container->read(clockProvider);
    // The lambda captures nothing: arguments are copied into the coroutine's frame, while captures
    // would die with the temporary lambda when this statement ends.
    return
        [](std::shared_ptr<DeviceSessionPrewarm> future, std::shared_ptr<Clock> clock, int limit) -> QCoro::Task<bool> {
            try {
                co_await withTimeLimit(*clock, std::chrono::milliseconds(limit), future->wait());
                co_return true;
            } catch (...) {
                co_return false;
            }
        }(future, clock, waitLimitMs);
}

void DeviceSessionGateMemory::forget()
{
    DeviceSessionGate::forget();
}

} // namespace tessaron

#include "moc_devicesessiongatememory.cpp"
