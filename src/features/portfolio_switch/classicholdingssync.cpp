/*
 * Rebuilds the stored holdings portfolio by portfolio in a detached coroutine and parks the
 * callers until it ends. run() starts the rebuild or joins the one in flight and leaves a waiter
 * in m_waiters; rebuild() clears m_running and calls release(), which resumes them. runForSwitch()
 * limits only the wait, not the rebuild.
 */
#include "features/portfolio_switch/classicholdingssync.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/timelimit.h"
#include "core/errors/timeouterror.h"

#include <QPointer>

namespace tessaron {

struct ClassicHoldingsSync::Waiter {
    std::coroutine_handle<> handle;
    bool done = false;
};

namespace {
// Parks one caller; `keep` shares ownership of the waiter, so that both pointers stay valid while
// the caller is suspended.
struct RunEnd {
    std::shared_ptr<void> keep;
    bool *done;
    std::coroutine_handle<> *handle;
    bool await_ready() const noexcept { return *done; }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { *handle = waiting; }
    void await_resume() const noexcept { }
};
} // namespace

ClassicHoldingsSync::ClassicHoldingsSync(ClassicHoldingsSource &source, Clock &clock, QObject *parent)
    : QObject(parent), m_source(source), m_clock(clock)
{
}

QCoro::Task<> ClassicHoldingsSync::runForSwitch(std::chrono::milliseconds limit)
{
    try {
        co_await withTimeLimit(m_clock, limit, run(true));
    } catch (const TimeoutError &) {
        AppLogger::w(QStringLiteral("Classic holdings sync still running after switch"));
    }
}

QCoro::Task<> ClassicHoldingsSync::run(bool force)
{
    // A forced call passes this check but still joins a running rebuild instead of starting a
    // second.
    if (m_synced && !force)
        co_return;
    if (!m_running) {
        m_running = true;
        startDetached(rebuild());
    }
    if (!m_running)
        co_return; // a rebuild that finished at once needs no wait
    auto waiter = std::make_shared<Waiter>();
    m_waiters.push_back(waiter);
    // Named: GCC 12 mishandles braced temporaries inside co_await.
    RunEnd end {waiter, &waiter->done, &waiter->handle};
    co_await end;
}

void ClassicHoldingsSync::release()
{
    // The list is taken out first because a resumed caller may call run() again and add a waiter
    // during the loop.
    auto waiters = std::exchange(m_waiters, {});
    for (const auto &waiter : waiters) {
        waiter->done = true;
        if (auto handle = std::exchange(waiter->handle, {}))
            handle.resume();
    }
}

QCoro::Task<> ClassicHoldingsSync::rebuild()
{
    // The rebuild runs detached: the application may close while it waits
    // on the store, and then neither this nor the store is there to go on.
    const QPointer<ClassicHoldingsSync> alive(this);
    try {
        int changed = 0;
        const QStringList ids = co_await m_source.portfolioIds();
        if (!alive)
            co_return;
        for (const QString &id : ids) {
            const int synced = co_await m_source.syncHoldingsFromTransactions(id);
            if (!alive)
                co_return;
            changed += synced;
        }
        m_synced = true;
        // Portfolios that changed 0, 2 and 1 holdings add up to 3 and cause one reload; a sum of 0
        // causes none.
        if (changed > 0)
            co_await m_source.refreshClassicHoldings();
    } catch (const std::exception &error) {
        if (!alive)
            co_return;
        AppLogger::e(QStringLiteral("ClassicHoldingsSync failed"), QString::fromUtf8(error.what()));
    }
    if (!alive)
        co_return;
    // Cleared before release(), so that a resumed caller that forces another run starts a new
    // rebuild.
    m_running = false;
    release();
    Q_EMIT finished();
}

} // namespace tessaron

#include "moc_classicholdingssync.cpp"
