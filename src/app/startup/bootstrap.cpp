/*
 * Carries a start from the first log line to the call that shows the application. Box cache, saved
 * theme and sign-in registration are begun together and awaited at separate points further on,
 * with Firebase and crash reporting set up before the first of those waits. Firebase, crash
 * reporting, sign-in and remote configuration catch their own exceptions and log them. The
 * Bootstrap must stay alive until run's task completes, since its coroutines use its members after
 * a wait; only the remote configuration's fetch may outlast it.
 */
#include "app/startup/bootstrap.h"

#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "kits/interface/shareimagefile.h"

#include "core/base/applogger.h"
#include "core/base/crashlog.h"
#include "core/config/configproviders.h"
#include "core/firebase/firebaseproviders.h"
#include "core/services/deeplinkservice.h"
#include "core/services/serviceproviders.h"
#include "core/storage/storageproviders.h"
#include "core/theme/themenotifier.h"
#include "market/repositories/stockrepositoryproviders.h"

#include <QDir>

namespace tessaron {

// The container is held by reference and must outlive this object; an empty registerSignIn is
// allowed and means there is nothing to register.
Bootstrap::Bootstrap(ProviderContainer &container, RegisterSignIn registerSignIn, QString clientIdSuffix)
    : m_container(container), m_registerSignIn(std::move(registerSignIn)), m_clientIdSuffix(std::move(clientIdSuffix))
{
}

QCoro::Task<> Bootstrap::run(RunApp runApp)
{
    CrashLog::info(QStringLiteral("bootstrap: UI binding ready"));
    AppLogger::init();
    AppLogger::i(QStringLiteral("App starting..."));
    CrashLog::info(QStringLiteral("bootstrap: AppLogger initialized"));

    // Three tasks run side by side from here; each runs until its first wait.
    auto boxCache = m_container.read(boxCacheServiceProvider);
    // The theme load is given the store by reference and may still use it after a wait, so this
    // local has to stay in the coroutine's frame until themeLoad is awaited.
    auto settingsStore = m_container.read(settingsStoreProvider);
    QCoro::Task<> boxInit = boxCache->init();
    QCoro::Task<ThemeMode> themeLoad = ThemeNotifier::loadSavedThemeMode(*settingsStore);
    QCoro::Task<> signIn = registerWindowsGoogleSignIn();

    CrashLog::info(QStringLiteral("bootstrap: Firebase.initializeApp starting"));
    initializeFirebase();

    // The callable-function client over HTTPS serves every function call.
    try {
        (void)m_container.read(firebaseFunctionsProvider);
    } catch (...) {
        AppLogger::e(QStringLiteral("Callable functions unavailable"), errorText(std::current_exception()));
    }

    co_await initializeCrashReporting();

    // The registration catches its own failures, so this wait only orders the steps: a failed
    // sign-in set-up does not end the start.
    co_await std::move(signIn);

    (void)m_container.read(analyticsServiceProvider);
    CrashLog::info(QStringLiteral("bootstrap: Firebase Analytics skipped"));
    AppLogger::i(QStringLiteral("Firebase telemetry skipped (unsupported on this platform)"));

    initRemoteConfigInBackground();

    CrashLog::info(QStringLiteral("bootstrap: Box cache init starting"));
    co_await std::move(boxInit);
    AppLogger::i(QStringLiteral("Box cache initialized"));
    CrashLog::info(QStringLiteral("bootstrap: Box cache init completed"));

    // Begun before Firebase, so only what is left of the load is waited for here.
    const ThemeMode savedMode = co_await std::move(themeLoad);
    CrashLog::info(QStringLiteral("bootstrap: Theme loaded"));

    CrashLog::info(QStringLiteral("bootstrap: DeepLink cold start init starting"));
    DeepLinkService deepLinks;
    co_await deepLinks.activate();
    CrashLog::info(QStringLiteral("bootstrap: DeepLink cold start init completed"));

    // Share images are deleted once shared; a run that ended early leaves some.
    ShareImageFile::sweep(QDir::tempPath());

    CrashLog::info(QStringLiteral("bootstrap: runApp starting"));
    // Called directly, not awaited: run's task completes when this callback returns, with the
    // awaited steps above behind it.
    runApp(savedMode);
}

void Bootstrap::initializeFirebase()
{
    try {
        m_container.read(firebaseAppRegistryProvider)->initializeDefaultApp();
        AppLogger::i(QStringLiteral("Firebase initialized"));
        CrashLog::info(QStringLiteral("bootstrap: Firebase.initializeApp completed"));
    } catch (...) {
        const QString error = errorText(std::current_exception());
        // The kind of failure is told by its text alone: one containing "duplicate-app" means the
        // default app exists already and is logged as information, any other goes to both logs as
        // an error. Neither leaves this method, so start-up continues.
        if (error.contains(QLatin1String("duplicate-app"))) {
            AppLogger::i(QStringLiteral("Firebase already initialized"));
            CrashLog::info(QStringLiteral("bootstrap: Firebase already initialized"));
        } else {
            AppLogger::e(QStringLiteral("Firebase initialization error"), error);
            CrashLog::record(QStringLiteral("Firebase.initializeApp"), error);
        }
    }
}

QCoro::Task<> Bootstrap::initializeCrashReporting()
{
    CrashLog::info(QStringLiteral("bootstrap: Firebase Crashlytics starting"));
    try {
        auto crash = m_container.read(crashReportingServiceProvider);
        co_await crash->initialize();
        if (crash->isEnabled()) {
            // Set only after initialize has finished and the service says it is enabled; otherwise
            // AppLogger is given no reporter here and the log says skipped.
            AppLogger::setNonFatalReporter(CrashReportingService::nonFatalReporter(crash));
            CrashLog::info(QStringLiteral("bootstrap: Firebase Crashlytics completed"));
            AppLogger::i(QStringLiteral("Firebase Crashlytics initialized"));
        } else {
            CrashLog::info(QStringLiteral("bootstrap: Firebase Crashlytics skipped"));
        }
    } catch (...) {
        const QString error = errorText(std::current_exception());
        AppLogger::e(QStringLiteral("Firebase Crashlytics initialization failed"), error);
        CrashLog::record(QStringLiteral("Firebase Crashlytics initialization"), error);
    }
}

namespace {

// The start-up log's sign-in steps are those of the Windows build; elsewhere
// only a failure is written, and the registration's own debug line tells the rest.
#ifdef Q_OS_WIN
constexpr bool WritesSignInSteps = true;
constexpr auto SignInStep = "Windows Google sign-in";
#else
constexpr bool WritesSignInSteps = false;
constexpr auto SignInStep = "Desktop Google sign-in";
#endif

} // namespace

QCoro::Task<> Bootstrap::registerWindowsGoogleSignIn()
{
    const QString suffix = m_clientIdSuffix;
    // Made on every platform, since the failure branch names the step even where the progress
    // lines are compiled out.
    const QString step = QString::fromLatin1(SignInStep);
    if constexpr (WritesSignInSteps)
        CrashLog::info(QStringLiteral("bootstrap: %1 register starting; required_client_kind=desktop "
                                      "client_id_suffix=%2")
                           .arg(step, suffix));
    try {
        if (m_registerSignIn)
            co_await m_registerSignIn();
        if constexpr (WritesSignInSteps)
            CrashLog::info(QStringLiteral("bootstrap: %1 register completed; client_id_suffix=%2").arg(step, suffix));
    } catch (...) {
        const QString error = errorText(std::current_exception());
        AppLogger::e(step + QStringLiteral(" registration failed"), error);
        CrashLog::record(step + QStringLiteral(" register"), error);
    }
}

// Has to be called before run reaches the remote configuration step, which looks at the starter
// once; a fetch already begun is not affected by a later call.
void Bootstrap::setRemoteConfigStart(StartFetch start)
{
    m_startRemoteConfig = std::move(start);
}

namespace {

// Takes the pointer by value so that the coroutine's frame shares ownership of the service: a
// reference would point into the fetch closure, which may be gone when init resumes.
QCoro::Task<> initRemoteConfig(std::shared_ptr<RemoteConfigService> remoteConfig)
{
    try {
        co_await remoteConfig->init();
        CrashLog::info(QStringLiteral("bootstrap: RemoteConfig init completed"));
    } catch (...) {
        // Nothing may escape a background task: it would reach the guarded scope.
        CrashLog::record(QStringLiteral("uncaught zone error"), errorText(std::current_exception()));
    }
}

} // namespace

void Bootstrap::initRemoteConfigInBackground()
{
    CrashLog::info(QStringLiteral("bootstrap: RemoteConfig init starting"));
    // Guards the provider read and the starter, while a failure of the fetch itself ends in
    // initRemoteConfig. Either way run goes on to the box cache.
    try {
        // The fetch may start after the bootstrap is gone: it holds only the service.
        auto fetch = [remoteConfig = m_container.read(remoteConfigServiceProvider)] {
            startDetached(initRemoteConfig(remoteConfig));
        };
        if (m_startRemoteConfig)
            m_startRemoteConfig(std::move(fetch));
        else
            fetch();
    } catch (...) {
        CrashLog::record(QStringLiteral("uncaught zone error"), errorText(std::current_exception()));
    }
}

} // namespace tessaron
