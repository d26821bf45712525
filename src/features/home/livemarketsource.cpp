/*
 * Ties a QML page to the provider container and decides when its figures are worked out anew.
 * componentComplete() finds the engine's container and attach() subscribes to it. inputChanged()
 * recomputes at once while the page is active and otherwise leaves a mark, which setActive()
 * clears with a single recompute however many changes came.
 */
#include "features/home/livemarketsource.h"

#include "core/base/afterthisturn.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QQmlEngine>
#include <QQmlInfo>

#include <chrono>
#include <utility>

#include <qcorotask.h>

namespace tessaron {

MarketPageSource::MarketPageSource(QObject *parent) : QObject(parent) { }

MarketPageSource::~MarketPageSource() = default;

void MarketPageSource::componentComplete()
{
    ProviderContainer *engineContainer = ProviderWatchBase::container(qmlEngine(this));
    if (!engineContainer) {
        qmlWarning(this) << "no provider container is set for this engine";
        return;
    }
    attach(*engineContainer);
}

void MarketPageSource::attach(ProviderContainer &container)
{
    m_container = &container;
    // Attaching a second time would otherwise leave the first container's signal connected too.
    QObject::disconnect(m_invalidated);
    // After the invalidation has run its course: while it runs, a provider
    // read anew could still be built on a value about to be disposed.
    m_invalidated = connect(&container, &ProviderContainer::invalidated, this,
        [this] { runAfterThisTurn(this, m_resubscribing, [this] { resubscribe(); }); });
    resubscribe();
}

void MarketPageSource::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    if (active && std::exchange(m_held, false))
        recompute();
}

void MarketPageSource::inputChanged()
{
    if (m_active)
        recompute();
    else
        m_held = true;
}

void MarketPageSource::resubscribe()
{
    if (!m_container)
        return;
    // The old connections go first, so that one change does not recompute the page twice.
    for (const QMetaObject::Connection &connection : std::as_const(m_follows))
        QObject::disconnect(connection);
    m_follows.clear();
    subscribe(*m_container);
    recompute();
}

namespace {

// The clock is taken by value so that the coroutine holds it while it sleeps; a null clock ends
// the task at once.
QCoro::Task<> settle(std::shared_ptr<Clock> clock)
{
    if (clock)
        co_await clock->sleep(std::chrono::milliseconds(500));
}

} // namespace

// Not a coroutine itself: `invalidate` is called before this returns, so the reference need not
// outlive the call.
QCoro::Task<> MarketPageSource::refreshing(const std::function<void(ProviderContainer &)> &invalidate)
{
    if (!m_container)
        return settle(nullptr);
    ProviderContainer &container = *m_container;
    std::shared_ptr<Clock> clock = container.read(clockProvider);
    invalidate(container);
    return settle(std::move(clock));
}

} // namespace tessaron

#include "moc_livemarketsource.cpp"
