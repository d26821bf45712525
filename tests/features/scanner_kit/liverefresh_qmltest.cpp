// What the live refresh of a QML page runs against in its tests: a market
// summary the test writes, a clock the test moves, the route observer the
// application registers, and pages the router opens by name.
//   import Tessaron.ScannerKitTesting
//   LiveRefreshFixture.start()                  // fresh summary, the fake clock, routes watched
//   LiveRefreshFixture.marketStatus("open")
//   LiveRefreshFixture.advance(60000)
//   LiveRefreshFixture.addPage("LivePage", Qt.resolvedUrl("LiveRefreshTestPage.qml"))
//   LiveRefreshFixture.heldTask()               // a task, until finishTask()
//   LiveRefreshFixture.stop()                   // back to the system clock
#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/routers/routerproviders.h"
#include "fakeclock.h"
#include "features/scanner_kit/liverefreshroutes.h"
#include "heldcalls.h"
#include "market/models/marketsummary.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "qmltestoverrides.h"

#include <QGuiApplication>
#include <QtQml/qqml.h>

#include <qcoroqmltask.h>

#include <memory>

namespace tessaron {

namespace {

// The system clock, or the fake one while a live refresh test runs: the
// other tests of the folder keep real time.
class SwitchedClock final : public Clock {
public:
    QDateTime now() const override { return current().now(); }
    std::unique_ptr<ClockTimer> singleShot(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        return current().singleShot(delay, std::move(callback));
    }
    std::unique_ptr<ClockTimer> repeating(std::chrono::milliseconds interval, std::function<void()> callback) override
    {
        return current().repeating(interval, std::move(callback));
    }

    // Kept for the whole run: timers made on it may outlive a test's use of it.
    test::FakeClock fake;
    bool faking = false;

private:
    const Clock &current() const { return faking ? static_cast<const Clock &>(fake) : system; }
    Clock &current() { return faking ? static_cast<Clock &>(fake) : system; }

    SystemClock system;
};

class LiveRefreshFixture : public QObject {
    Q_OBJECT
    // Live pages subscribed to the route observer.
    Q_PROPERTY(int routeSubscribers READ routeSubscribers)
public:
    static LiveRefreshFixture &instance()
    {
        static LiveRefreshFixture fixture;
        return fixture;
    }

    void attach(ProviderContainer &container)
    {
        m_container = &container;
        container.overrideWithValue<Clock>(clockProvider, m_clock);
        container.overrideProvider(marketSummaryStreamProvider, [this](Ref &) { return m_summaries; });
    }

    // A market with no summary yet, time standing still, and the router
    // telling live pages when they are covered (as start-up has it).
    Q_INVOKABLE void start()
    {
        m_clock->faking = true;
        m_summaries = std::make_shared<MarketSummaryStream>();
        m_container->invalidate(marketSummaryStreamProvider);
        auto router = m_container->read(appRouterProvider);
        auto routes = m_container->read(liveRefreshRouteObserverProvider);
        router->removeObserver(routes);
        router->addObserver(routes);
    }

    int routeSubscribers() const
    {
        return m_container ? m_container->read(liveRefreshRouteObserverProvider)->subscriberCount() : 0;
    }

    Q_INVOKABLE void stop() { m_clock->faking = false; }

    Q_INVOKABLE void marketStatus(const QString &status)
    {
        MarketSummary summary = MarketSummary::empty();
        summary.marketStatus = status;
        m_summaries->deliver(summary);
    }

    Q_INVOKABLE void advance(int milliseconds) { m_clock->fake.advance(std::chrono::milliseconds(milliseconds)); }

    Q_INVOKABLE void addPage(const QString &pageName, const QUrl &url)
    {
        m_container->read(pageRegistryProvider)->add(pageName, url);
    }

    // A task as a notifier's quiet scan gives QML, finished by finishTask().
    Q_INVOKABLE QCoro::QmlTask heldTask() { return QCoro::QmlTask(m_tasks.call()); }
    Q_INVOKABLE void finishTask() { m_tasks.answer(m_tasks.last()); }

    // The platform reports the application active, or not.
    Q_INVOKABLE void setApplicationActive(bool active)
    {
        Q_EMIT qGuiApp->applicationStateChanged(active ? Qt::ApplicationActive : Qt::ApplicationInactive);
    }

private:
    ProviderContainer *m_container = nullptr;
    std::shared_ptr<SwitchedClock> m_clock = std::make_shared<SwitchedClock>();
    std::shared_ptr<MarketSummaryStream> m_summaries = std::make_shared<MarketSummaryStream>();
    test::HeldCalls<void> m_tasks;
};

void attachLiveRefreshFixture(ProviderContainer &container)
{
    LiveRefreshFixture::instance().attach(container);
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.ScannerKitTesting", 1, 0, "LiveRefreshFixture", &LiveRefreshFixture::instance());
    Q_UNUSED(registered);
}

const test::QmlTestOverride liveRefreshFixture("features/scanner_kit", attachLiveRefreshFixture);
// Live pages of other folders test their refresh against the same fixture.
const test::QmlTestOverride priceVolumeLiveRefresh("features/price_volume", attachLiveRefreshFixture);

} // namespace

} // namespace tessaron

#include "liverefresh_qmltest.moc"
