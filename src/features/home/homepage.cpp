/*
 * Runs the home page's timed sequences: the update check and messages after the first frame, the
 * prompts and data refresh on a return, and the opening of an installer link. HomePageState
 * reaches the services through the callbacks in HomePageParts, which homePageStateProvider fills;
 * an empty callback leaves its step out. The sequences are coroutines, mostly started detached, so
 * one that needs the state after a wait holds a QPointer to it and ends once the state is gone.
 * Waits on the companions go through a local shared pointer, which keeps that object alive until
 * the call completes.
 */
#include "features/home/homepage.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/firebase/firebaseapp.h"
#include "core/firebase/firebaseproviders.h"
#include "core/services/desktopupdateservice.h"
#include "core/services/inappmessagingservice.h"
#include "core/services/serviceproviders.h"
#include "core/ui/applifecycle.h"
#include "features/desk_update/deskupdatesettings.h"
#include "features/home/chartdataproviders.h"
#include "features/home/supplydemand.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/utils/marketindexutils.h"

#include <QPointer>

#include <qcorosignal.h>

namespace tessaron {

namespace {

constexpr qint64 LongAbsenceMs = 3600 * 1000;

// Taking the shared pointer by value puts it in the coroutine's frame, so the notifier lives until
// its refresh ends.
QCoro::Task<> refreshChartOf(std::shared_ptr<ChartDataNotifier> chart)
{
    co_await chart->refreshData(false);
}

// Reloads a notifier and completes once it stops loading.
QCoro::Task<> refreshedOf(std::shared_ptr<StateNotifier> notifier)
{
    // The returned task is not awaited; loading() decides when the reload is over. stateChanged
    // may also fire while loading goes on, hence the loop, and a reload that has already ended is
    // not waited for.
    QCoro::QmlTask running = notifier->refresh();
    Q_UNUSED(running);
    while (notifier->loading())
        co_await qCoro(notifier.get(), &StateNotifier::stateChanged);
}

} // namespace

HomeCompanions::~HomeCompanions() = default;

// Completes at once and shows nothing, so showIntroThenMessages goes straight on to its remaining
// wait.
QCoro::Task<> HomeCompanions::showDueBanner()
{
    co_return;
}

QCoro::Task<> HomeCompanions::showBannerAfterReturn(std::chrono::milliseconds)
{
    co_return;
}

QCoro::Task<> HomeCompanions::maybeShowFeedbackPrompt(bool)
{
    co_return;
}

// The clock is kept by reference and must outlive the state.
HomePageState::HomePageState(
    Clock &clock, HomePageParts parts, std::shared_ptr<HomeCompanions> companions, QObject *parent)
    : QObject(parent), m_clock(clock), m_parts(std::move(parts)), m_companions(std::move(companions))
{
    m_companions->appStarted();
}

HomePageState::~HomePageState() = default;

// maybeShowFeedbackPrompt reads this flag after its delay, so leaving the page in the meantime
// holds the prompt back.
void HomePageState::setHomeIsCurrent(bool current)
{
    if (m_homeIsCurrent == current)
        return;
    m_homeIsCurrent = current;
    Q_EMIT homeIsCurrentChanged();
}

// Only the first call has an effect. The two sequences run independently: a slow update check does
// not hold up the messages.
void HomePageState::firstFrameShown()
{
    if (m_started)
        return;
    m_started = true;
    startDetached(checkForUpdate());
    startDetached(showIntroThenMessages());
}

QCoro::Task<> HomePageState::checkForUpdate()
{
    if (!m_parts.updateSupported || !m_parts.checkForUpdate || !m_parts.updateSupported())
        co_return;
    QPointer<HomePageState> self(this);
    const std::optional<DesktopUpdateInfo> update = co_await m_parts.checkForUpdate();
    if (!self || !update)
        co_return;
    Q_EMIT updateOffered(QVariant::fromValue(*update));
}

QCoro::Task<> HomePageState::showIntroThenMessages()
{
    QPointer<HomePageState> self(this);
    // Taken before the intro delay, so that delay and the banner both count towards MessagesAfter.
    const QDateTime started = m_clock.now();
    co_await m_clock.sleep(IntroDelay);
    // The store-update dialog never shows on this platform, so it never ends the sequence here.
    if (!self)
        co_return;
    const std::shared_ptr<HomeCompanions> companions = m_companions;
    co_await companions->showDueBanner();
    if (!self)
        co_return;
    // If MessagesAfter were 10 s, an intro and banner taking 4 s would leave 6 s to wait; had they
    // taken 12 s, the result would be -2000 and the messages would follow at once.
    const qint64 remaining = MessagesAfter.count() - started.msecsTo(m_clock.now());
    if (remaining > 0)
        co_await m_clock.sleep(std::chrono::milliseconds(remaining));
    if (!self)
        co_return;
    co_await InAppMessagingService().triggerHomePageView();
}

void HomePageState::lifecycleChanged(const QString &state)
{
    // The first background state sets the time and later ones keep it: hidden at 10:00, paused at
    // 10:01 and resumed at 10:05 is five minutes away, not four.
    if (state == QLatin1String("hidden") || state == QLatin1String("paused")) {
        if (!m_backgroundSince)
            m_backgroundSince = m_clock.now();
        m_companions->appBackground();
    } else if (state == QLatin1String("resumed")) {
        m_companions->appForeground();
        // Reads and clears the time in one step, so a second "resumed" without a background in
        // between refreshes nothing.
        const std::optional<QDateTime> background = std::exchange(m_backgroundSince, std::nullopt);
        startDetached(onReturn(background));
        // A window that only had lost the focus ("inactive") shows live data
        // still: only a return from the background reads it again.
        if (background)
            refreshLiveDataOnResume();
    }
}

// Needs no QPointer: nothing of the state is used once the wait on the companions begins.
QCoro::Task<> HomePageState::onReturn(std::optional<QDateTime> background)
{
    // The store-update dialog answers "not shown" at once on this platform.
    if (!background)
        co_return;
    const std::chrono::milliseconds away(background->msecsTo(m_clock.now()));
    const std::shared_ptr<HomeCompanions> companions = m_companions;
    co_await companions->showBannerAfterReturn(away);
}

void HomePageState::refreshLiveDataOnResume()
{
    if (m_parts.refreshChart)
        startDetached(m_parts.refreshChart());
    if (m_parts.refreshStocks)
        startDetached(m_parts.refreshStocks());
}

void HomePageState::returnedTo()
{
    startDetached(maybeShowFeedbackPrompt());
}

QCoro::Task<> HomePageState::maybeShowFeedbackPrompt()
{
    QPointer<HomePageState> self(this);
    co_await m_clock.sleep(ReturnPromptDelay);
    // Checked after the delay because a banner may have come up or the page been left by then. The
    // null check must stay first, as the others read members.
    if (!self || m_companions->bannerInProgress() || !m_homeIsCurrent)
        co_return;
    const std::optional<QString> status = m_parts.marketStatus ? m_parts.marketStatus() : std::nullopt;
    const std::shared_ptr<HomeCompanions> companions = m_companions;
    co_await companions->maybeShowFeedbackPrompt(isMarketLive(status, m_clock.now()));
}

// "open" settles it, matched exactly. Another status, or none, leaves the answer to the market
// hours at `now`.
bool HomePageState::isMarketLive(const std::optional<QString> &status, const QDateTime &now)
{
    if (status == QStringLiteral("open"))
        return true;
    return MarketIndexUtils::getMarketStatus(now) == QLatin1String("Market Open");
}

QCoro::QmlTask HomePageState::refresh()
{
    return refreshTask();
}

QCoro::Task<> HomePageState::refreshTask()
{
    QPointer<HomePageState> self(this);
    // QCoro tasks start when called, so both refreshes are under way before the first is awaited:
    // 2 s and 3 s take about 3 s together, not 5.
    std::optional<QCoro::Task<>> chart, stocks;
    if (m_parts.refreshChart)
        chart = m_parts.refreshChart();
    if (m_parts.refreshStocks)
        stocks = m_parts.refreshStocks();
    if (chart)
        co_await std::move(*chart);
    if (stocks)
        co_await std::move(*stocks);
    // Comes last, after both refreshes have ended, and is skipped if the state went away
    // meanwhile.
    if (self && m_parts.reloadSupplyDemand)
        m_parts.reloadSupplyDemand();
}

bool HomePageState::openInstaller(const QString &address)
{
    // Strict mode leaves a malformed address invalid instead of repairing it, so surrounding
    // spaces are trimmed first.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString refusal = deskUpdateRefusal(url, m_parts.downloadHost);
    if (!refusal.isEmpty()) {
        AppLogger::w(QStringLiteral("Update link refused: ") + refusal);
        return false;
    }
    bool opened = false;
    // An exception from the launcher counts as a failed opening, as does an empty callback: the
    // caller gets false and the failure is logged.
    try {
        opened = m_parts.openExternal && m_parts.openExternal(url);
    } catch (...) {
        opened = false;
    }
    if (!opened)
        AppLogger::e(QStringLiteral("Update link could not be opened"), deskUpdateLoggedUrl(url));
    return opened;
}

const Provider<DesktopUpdateService> desktopUpdateServiceProvider {"desktopUpdateServiceProvider",
    [](Ref &ref) {
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        // The public files of the project's bucket: a development run's stand-in serves them.
        QUrl publicFiles = FirebaseEndpoints::production().publicStorage;
        QString bucket;
        // If the app cannot be had, the production address set above stays in use.
        try {
            const std::shared_ptr<FirebaseApp> app = ref.watch(firebaseAppProvider);
            bucket = app->options().storageBucket;
            publicFiles = app->endpoints().publicStorage;
        } catch (...) {
            // No backend project configured: the check then fails and offers nothing.
        }
        DesktopUpdateSettings settings
            = DesktopUpdateSettings::fromStorageBucket(publicFiles.toString() + QLatin1Char('/') + bucket);
        settings.downloadHost = DeskUpdateSettings::fromBuild().downloadHost;
        // The service waits on the clock: it holds it while it lives.
        return std::shared_ptr<DesktopUpdateService>(
            new DesktopUpdateService(*clock, settings), [clock](DesktopUpdateService *service) { delete service; });
    },
    ProviderLifetime::KeepAlive};

const Provider<HomeCompanions> homeCompanionsProvider {
    "homeCompanionsProvider", [](Ref &) { return std::make_shared<HomeCompanions>(); }, ProviderLifetime::KeepAlive};

const Provider<HomePageState> homePageStateProvider {"homePageStateProvider",
    [](Ref &ref) {
        ProviderContainer &container = ref.container();
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        std::shared_ptr<DesktopUpdateService> updates = ref.watch(desktopUpdateServiceProvider);
        std::shared_ptr<UrlLauncher> launcher = ref.watch(urlLauncherProvider);
        HomePageParts parts;
        // Capturing the shared pointer keeps the service, and the clock its deleter holds, alive
        // as long as the callback.
        parts.updateSupported = [updates] { return updates->supported(); };
        parts.checkForUpdate = [updates] { return updates->checkForUpdate(); };
        // The notifier is looked up at each call, not when the state is built. The container is
        // captured by reference and must outlive these callbacks.
        parts.refreshChart = [&container] { return refreshChartOf(container.read(chartDataNotifierProvider)); };
        parts.refreshStocks = [&container] { return refreshedOf(container.read(stockProvider)); };
        parts.reloadSupplyDemand = [&container] { container.invalidate(supplyDemandProvider); };
        // Before the first summary arrives this gives no status, and isMarketLive goes by the
        // clock.
        parts.marketStatus = [&container]() -> std::optional<QString> {
            const std::optional<MarketSummary> summary = container.read(marketSummaryStreamProvider)->latest();
            return summary ? std::optional<QString>(summary->marketStatus) : std::nullopt;
        };
        parts.openExternal
            = [launcher](const QUrl &url) { return launcher->openUrl(url, LaunchMode::externalApplication); };
        parts.downloadHost = DeskUpdateSettings::fromBuild().downloadHost;
        auto state = std::make_shared<HomePageState>(*clock, std::move(parts), ref.watch(homeCompanionsProvider));
        // The root view's watcher: on the desktop only the window tells that
        // the application went to the background (minimised or hidden).
        std::shared_ptr<AppLifecycle> lifecycle = ref.watch(appLifecycleProvider);
        // With the state as receiver, Qt drops the connection when it is destroyed. Connecting
        // after construction means appStarted precedes any appBackground or appForeground from
        // this state.
        QObject::connect(lifecycle.get(), &AppLifecycle::stateChanged, state.get(), &HomePageState::lifecycleChanged);
        return state;
    },
    ProviderLifetime::AutoDispose};

HomePageStateWatch::HomePageStateWatch(QObject *parent) : ProviderWatchOf(homePageStateProvider, parent) { }

} // namespace tessaron

#include "moc_homepage.cpp"
