/*
 * Connects a QML page to a LiveRefresh. Once QML completes the object, the mixin takes the market
 * stream and the clock from the engine's provider container and hands LiveRefresh two hooks that
 * read the current properties. Each tick then runs the page's JS function through awaitRefresh,
 * which turns a returned thenable into a coroutine that finishes or throws. One event loop turn
 * later the mixin looks for its route, so that covering the page stops the refreshing.
 */
#include "features/scanner_kit/liverefreshmixin.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/routers/routepageloader.h"
#include "features/scanner_kit/liverefresh.h"
#include "market/repositories/marketrepositoryproviders.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <qcorosignal.h>

namespace tessaron {

namespace {

// Settles when a thenable the page's refresh returned calls back, either way.
class ThenableDone : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void finish()
    {
        settled = true;
        Q_EMIT done();
    }
    Q_INVOKABLE void fail(const QJSValue &reason)
    {
        // The fields are set before the signal: emitting it can resume the waiting coroutine,
        // which reads them at once.
        failure = reason.toString();
        failed = true;
        settled = true;
        Q_EMIT done();
    }

    // A task that had finished calls back inside then(), before anyone waits.
    bool settled = false;
    bool failed = false;
    QString failure;

Q_SIGNALS:
    void done();
};

// Until the event loop turns: a refresh that finished at once still counts
// as running meanwhile, so the extra tick of a return to the page joins it.
QCoro::Task<> nextTurn()
{
    ThenableDone turn;
    // Queued, so done() comes after the co_await below has connected; a direct call would emit it
    // unheard and the wait would not end.
    QMetaObject::invokeMethod(&turn, &ThenableDone::finish, Qt::QueuedConnection);
    co_await qCoro(&turn, &ThenableDone::done);
}

// The function is taken by value: one assigned to the property during a run serves the next run.
// Errors leave as exceptions, which LiveRefresh::runRefresh catches before it clears its ticking
// flag.
QCoro::Task<> awaitRefresh(QJSValue refresh, QJSEngine *engine)
{
    if (!refresh.isCallable())
        co_return;
    const QJSValue result = refresh.call();
    if (result.isError())
        throw std::runtime_error(result.toString().toStdString());
    const QJSValue then = result.property(QStringLiteral("then"));
    if (!engine || !result.isObject() || !then.isCallable()) {
        co_await nextTurn();
        co_return;
    }
    auto *done = new ThenableDone;
    const QJSValue doneObject = engine->newQObject(done); // JS owns it
    const QJSValue callbacks
        = engine
              ->evaluate(QStringLiteral(
                  "(function (d) { return [function () { d.finish() }, function (e) { d.fail(String(e)) }] })"))
              .call({doneObject});
    // Null once the engine has deleted the JS-owned object, which can happen during the wait.
    QPointer<ThenableDone> guard(done);
    // A rejection settles it too: otherwise the page would never refresh
    // again. A task's then() takes only the first.
    QJSValueList handlers {callbacks.property(0)};
    if (then.property(QStringLiteral("length")).toInt() >= 2)
        handlers.append(callbacks.property(1));
    const QJSValue started = then.callWithInstance(result, handlers);
    if (started.isError())
        throw std::runtime_error(started.toString().toStdString());
    if (guard && !guard->settled)
        co_await qCoro(guard.data(), &ThenableDone::done);
    if (guard && guard->failed)
        throw std::runtime_error(guard->failure.toStdString());
}

} // namespace

LiveRefreshMixin::LiveRefreshMixin(QObject *parent) : QObject(parent) { }

// Defined here because the header only forward-declares LiveRefresh, and unique_ptr needs the full
// type to delete it. m_live, declared last, goes before the market subscription it reads from.
LiveRefreshMixin::~LiveRefreshMixin() = default;

void LiveRefreshMixin::setLiveEnabled(bool enabled)
{
    if (m_liveEnabled == enabled)
        return;
    m_liveEnabled = enabled;
    Q_EMIT liveEnabledChanged();
    syncLiveRefresh();
}

void LiveRefreshMixin::setRefresh(const QJSValue &refresh)
{
    // No sync needed: the hook reads m_refresh anew at each refresh.
    m_refresh = refresh;
    Q_EMIT refreshChanged();
}

bool LiveRefreshMixin::running() const
{
    return m_live && m_live->isTimerRunning();
}

void LiveRefreshMixin::syncLiveRefresh()
{
    // Null until componentComplete has found a container; LiveRefresh's constructor then reads the
    // value set by that time.
    if (m_live)
        m_live->sync();
}

void LiveRefreshMixin::componentComplete()
{
    QQmlEngine *engine = qmlEngine(this);
    ProviderContainer *container = engine ? ProviderWatchBase::container(engine) : nullptr;
    if (!container)
        return;
    m_market = std::make_unique<ProviderSubscription<MarketSummaryStream>>(
        container->subscribe(marketSummaryStreamProvider));
    LiveRefreshHooks hooks {[this] { return m_liveEnabled; },
        [this, engine = QPointer<QQmlEngine>(engine)] { return awaitRefresh(m_refresh, engine.data()); }};
    // The constructor syncs at once and may call both hooks before m_live is assigned, so they
    // must not use m_live.
    m_live = std::make_unique<LiveRefresh>(*container->read(clockProvider), m_market->get(), std::move(hooks));
    connect(m_live.get(), &LiveRefresh::timerRunningChanged, this, &LiveRefreshMixin::runningChanged);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { m_live->setAppActive(state == Qt::ApplicationActive); });
    }
    // Once the page sits in its route: subscribe under it, then look again.
    QMetaObject::invokeMethod(
        this,
        [this, container] {
            // Dropped if the mixin is destroyed before this queued call runs.
            findRoute(*container);
            m_live->sync();
        },
        Qt::QueuedConnection);
}

void LiveRefreshMixin::findRoute(ProviderContainer &container)
{
    QObject *object = parent();
    // The mixin is no visual item, so climb QObject parents to the nearest one, then follow the
    // visual parents.
    while (object && !qobject_cast<QQuickItem *>(object))
        object = object->parent();
    for (auto *item = qobject_cast<QQuickItem *>(object); item; item = item->parentItem()) {
        if (qobject_cast<RoutePageLoader *>(item)) {
            const QVariant entryId = item->property("entryId");
            if (entryId.isValid())
                m_live->watchRoute(container.read(liveRefreshRouteObserverProvider), entryId.toInt());
            // The nearest loader decides, even without an entry id; an outer one belongs to
            // another page.
            return;
        }
    }
}

} // namespace tessaron

#include "liverefreshmixin.moc"

#include "moc_liverefreshmixin.cpp"
