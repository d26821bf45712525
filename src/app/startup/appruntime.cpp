#include "app/startup/appruntime.h"

#include "core/base/errortext.h"

#include "app/startup/bootstrap.h"
#include "app/startup/qmlwarmup.h"
#include "app/startup/routeobservers.h"
#include "app/startup/startuperrors.h"
#include "core/base/applogger.h"
#include "core/base/crashlog.h"
#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/firebase/auth/authproviders.h"
#include "core/firebase/auth/googlesigninregistration.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore/firestoreproviders.h"
#include "core/firebase/remoteconfig/remoteconfigproviders.h"
#include "core/network/rest/coreproviders.h"
#include "core/network/sse/sseproviders.h"
#include "core/platform/enginehost.h"
#include "core/routers/routerproviders.h"
#include "core/services/nativerouteservice.h"
#include "core/services/serviceproviders.h"
#include "core/storage/storageproviders.h"
#include "core/theme/themeproviders.h"
#include "core/ui/applifecycle.h"
#include "core/ui/designscale.h"
#include "core/ui/shakereporter.h"
#include "features/dashboard/dashboardproviders.h"
#include "features/feedback/engagementtracker.h"
#include "features/feedback/feedbackhomecompanions.h"
#include "features/feedback/feedbackservices.h"
#include "features/promo_banners/promobannercompanions.h"
#include "features/scanner_kit/liverefreshroutes.h"
#include "kits/desk/deskscrollbars.h"
#include "kits/frame/deskmodalobserver.h"
#include "kits/frame/deskwindowchrome.h"
#include "kits/snackbar/snackbarproviders.h"
#include "market/repositories/marketrepositoryproviders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace tessaron {

namespace {

constexpr std::chrono::milliseconds KeyringNoticeDelay {1500};

// Asks crash reporting to keep an escaped error; its own failure is ignored.
QCoro::Task<> reportToCrashReporting(
    std::shared_ptr<CrashReportingService> crash, QString error, bool fatal, QString reason)
{
    try {
        co_await crash->recordError(error, {}, fatal, reason);
    } catch (...) {
    }
}

// Errors that nothing else caught end here: one crash block, a report (fatal
// unless a passing network failure), and the run goes on.
void recordUncaught(ProviderContainer &container, const std::exception_ptr &error)
{
    const QString text = errorText(error);
    CrashLog::record(QStringLiteral("uncaught zone error"), text);
    const bool transient = isTransientNetworkError(error);
    const QString reason
        = transient ? QStringLiteral("network error (non-fatal)") : QStringLiteral("uncaught zone error");
    AppLogger::w(reason, text);
    try {
        startDetached(reportToCrashReporting(container.read(crashReportingServiceProvider), text, !transient, reason));
    } catch (...) {
    }
}

} // namespace

AppRuntime::AppRuntime(EngineHost &host, PageRegistration registerPages)
    : m_host(host), m_registerPages(std::move(registerPages))
{
    // Before a reader first asks for a scroll bar's interface.
    installScrollBarAccessibility();
    wireSignInState();
}

AppRuntime::~AppRuntime()
{
    // The container's clock goes with it; lines logged while it unwinds, or
    // by work still running elsewhere, read the system's time instead.
    CrashLog::releaseClock(*m_container.read(clockProvider));
    UncaughtErrors::setHandler({});
    shutdown();
}

void AppRuntime::shutdown()
{
    if (m_lifecycle) {
        m_lifecycle->handleState(QStringLiteral("detached"));
        m_lifecycle->setHooks({});
    }
    m_lifecycle.reset();
    m_warmUp.reset();
    delete m_root.data();
}

void AppRuntime::endWithTheHost(AppRuntime *runtime)
{
    // The host tears its window, engine and messenger down as its window
    // closes, before the event loop ends: the runtime goes with the window,
    // while the engine and the messenger its channels use are still there.
    const auto end = [runtime] {
        runtime->shutdown();
        delete runtime;
    };
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, runtime, end);
    QObject::connect(&runtime->m_host.window(), &QObject::destroyed, runtime, end);
}

void AppRuntime::wireSignInState()
{
    // The cloud clients over their HTTPS protocols (pointed at a local
    // stand-in by the environment when one runs).
    useRestFirebaseAuth(m_container);
    useRestFirestore(m_container);
    m_container.overrideProvider(remoteConfigClientProvider,
        [](Ref &ref) -> std::shared_ptr<RemoteConfigClient> { return ref.watch(restRemoteConfigClientProvider); });

    // Without a working authentication client nobody is signed in.
    m_container.overrideProvider(signedInCheckProvider, [](Ref &ref) {
        auto tokens = ref.watch(firebaseIdTokenSourceProvider);
        return std::make_shared<SignedInCheck>([tokens] { return tokens->hasCurrentUser(); });
    });
    m_container.overrideProvider(idTokenSourceProvider,
        [](Ref &ref) -> std::shared_ptr<IdTokenSource> { return ref.watch(firebaseIdTokenSourceProvider); });

    // The home page's feedback counters, prompt and banners, and the shake report.
    m_container.overrideProvider(homeCompanionsProvider,
        [](Ref &ref) { return makeFeedbackHomeCompanions(ref, ref.watch(promoBannerCompanionsProvider)); });
    m_container.overrideProvider(shakeReportSinkProvider, makeFeedbackShakeReport);
}

QCoro::Task<> AppRuntime::start()
{
    // The last resort for errors thrown where nothing can catch them.
    static const std::terminate_handler previous = std::set_terminate([] {
        if (const auto error = std::current_exception())
            CrashLog::record(QStringLiteral("uncaught zone error"), errorText(error));
        if (previous)
            previous();
        std::abort();
    });
    // Work that nobody waits for (startDetached) reports here too.
    UncaughtErrors::setHandler([this](const std::exception_ptr &error) { recordUncaught(m_container, error); });
    warmUp();
    try {
        CrashLog::init(*m_container.read(clockProvider));
        CrashLog::info(QStringLiteral("App main entered"));
        installUiErrorHook();
        auto registration = std::make_shared<GoogleSignInRegistration>(GoogleOAuthSettings::fromEnvironment());
        Bootstrap bootstrap(
            m_container, [registration] { return registration->registerSignIn(); }, registration->clientIdSuffix());
        bootstrap.setRemoteConfigStart([this](std::function<void()> fetch) { afterFirstFrame(std::move(fetch)); });
        co_await bootstrap.run([this](ThemeMode mode) { runApp(int(mode)); });
    } catch (...) {
        recordUncaught(m_container, std::current_exception());
        // Without a root view no frame comes to wait for.
        if (!m_root)
            runAfterFirstFrame();
    }
}

void AppRuntime::installUiErrorHook()
{
    QObject::connect(&m_host.qmlEngine(), &QQmlEngine::warnings, this, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
            qWarning().noquote() << warning.toString();
            CrashLog::record(QStringLiteral("UIError"), warning.toString());
        }
    });
}

void AppRuntime::runApp(int savedMode)
{
    m_container.overrideWithValue(initialThemeModeProvider, std::make_shared<ThemeMode>(ThemeMode(savedMode)));
    // The saved session comes back while the first page shows.
    try {
        startDetached(m_container.read(restFirebaseAuthProvider)->restoreSession());
    } catch (...) {
        AppLogger::e(QStringLiteral("Saved session unavailable"), errorText(std::current_exception()));
    }
    startRootView();
}

void AppRuntime::startRootView()
{
    QQmlEngine &engine = m_host.qmlEngine();
    QQuickWindow &window = m_host.window();
    ProviderWatchBase::setContainer(engine, &m_container);
    // The window channel and the pop-up observer serve the desktop shell for the
    // whole run. The application's end of the messenger is its own, so its
    // handler of the host's requests leaves the host's handler in place.
    m_container.overrideWithValue(deskWindowChromeProvider, std::make_shared<DeskWindowChrome>(&m_host.messenger()));
    m_container.read(deskModalObserverProvider)->watch(&window);
    // Told once, on the application's bar, queued behind what it shows. It is
    // raised as a sign-in keeps its session: a moment later, so that the
    // sign-in's welcome, which clears the bar, comes first.
    m_container.read(keyringNoticeProvider)
        ->setShow([bar = m_container.read(appSnackBarProvider)](const QString &text) {
            QTimer::singleShot(KeyringNoticeDelay, bar.get(), [bar, text] { bar->show(SnackBarType::warning, text); });
        });
    if (m_registerPages)
        m_registerPages(m_container);

    auto router = m_container.read(appRouterProvider);
    router->addObserver(std::make_shared<AnalyticsRouteObserver>(m_container.read(analyticsServiceProvider)));
    // Live pages learn here that another page covers them.
    router->addObserver(m_container.read(liveRefreshRouteObserverProvider));
    router->addObserver(std::make_shared<FeedbackMomentObserver>(m_container.read(boxStoreProvider),
        [tracker = m_container.read(feedbackEngagementTrackerProvider)] { tracker->countSessionTap(); }));
    router->addObserver(std::make_shared<HeapTrimObserver>(engineAndHeapTrim(&engine)));

    // Read for the whole run, so one notifier lives as long as the application.
    m_theme = std::make_shared<ProviderSubscription<ThemeNotifier>>(m_container.subscribe(themeProvider));
    auto themeUse = m_theme;

    QQmlComponent component(&engine, rootViewUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        const QString error = component.errorString();
        AppLogger::e(QStringLiteral("UI error"), error);
        CrashLog::record(QStringLiteral("UIError"), error);
        // No page will be drawn to wait for.
        runAfterFirstFrame();
        return;
    }
    root->setParent(window.contentItem());
    root->setParentItem(window.contentItem());
    m_root = root;

    // Re-read the saved mode once the first frame is built with the loaded one.
    QMetaObject::invokeMethod(
        this, [themeUse] { (*themeUse)->refresh(); }, Qt::QueuedConnection);

    auto *analytics = m_container.read(analyticsServiceProvider).get();
    ProviderContainer *container = &m_container;
    // The one watcher: the home screen follows the same states.
    m_lifecycle = m_container.read(appLifecycleProvider);
    m_lifecycle->setHooks(AppLifecycle::Hooks {
        [analytics](
            const QString &state, bool closing) { startDetached(analytics->logAppBackgrounded(state, closing)); },
        [analytics](const QString &state) { startDetached(analytics->logAppForegrounded(state)); },
        [container] { container->read(marketSseHubProvider)->pause(); },
        [container] { container->read(marketSseHubProvider)->reconnect(); },
        // Fetched at once on return; nobody waits for it.
        [container] { startDetached(container->read(marketRepositoryV2Provider)->refreshNow()); },
        [themeUse] { (*themeUse)->syncWithPlatformBrightness(); },
    });
    m_lifecycle->attach(&window);

    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    *firstFrame = connect(&window, &QQuickWindow::frameSwapped, this, [this, firstFrame] {
        disconnect(*firstFrame);
        // The host's first frame can come before the root view exists; this
        // is the first one that shows the application (its first route).
        if (qEnvironmentVariableIsSet("TESSARON_STARTUP_TRACE")) {
            std::fprintf(stderr, "tessaron-startup root-frame-epoch-ms %lld\n",
                static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stderr);
        }
        NativeRouteService().activate();
        AppLogger::i(QStringLiteral("App startup trace completed"));
        holdWarmUpUntilHome();
        runAfterFirstFrame();
    });
}

void AppRuntime::warmUp()
{
    // The loader thread reads the root view's files while the bootstrap runs
    // and, on the desktop, what the way home loads by address while the root
    // view is built and the splash page reads the user: otherwise the main
    // thread would wait for each file in turn as it asks for it.
    QQmlEngine &engine = m_host.qmlEngine();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QList<QUrl> files = rootViewFiles();
    if (desktopLayoutActiveFor(m_host.window().size()))
        files += desktopHomeWayFiles();
    m_warmUp = std::make_unique<QmlWarmUp>(engine, std::move(files));
}

void AppRuntime::holdWarmUpUntilHome()
{
    // Held until home's first frame has been drawn: a trim on the way (the
    // route change's) would otherwise drop what no page holds yet.
    QQuickWindow &window = m_host.window();
    DashboardController *home = m_container.read(dashboardControllerProvider).get();
    auto mounted = std::make_shared<QMetaObject::Connection>();
    *mounted = connect(home, &DashboardController::homeMountedChanged, this, [this, home, mounted, &window] {
        if (!home->homeMounted())
            return;
        disconnect(*mounted);
        connect(
            &window, &QQuickWindow::frameSwapped, this, [this] { m_warmUp.reset(); }, Qt::SingleShotConnection);
    });
}

void AppRuntime::afterFirstFrame(std::function<void()> work)
{
    if (m_firstFrameShown)
        work();
    else
        m_afterFirstFrame.push_back(std::move(work));
}

void AppRuntime::runAfterFirstFrame()
{
    if (m_firstFrameShown)
        return;
    m_firstFrameShown = true;
    const auto waiting = std::exchange(m_afterFirstFrame, {});
    for (const auto &run : waiting)
        run();
}

} // namespace tessaron

#include "moc_appruntime.cpp"
