/*
 * Signs the user out in a fixed order: data on this device first, then the device slot and the
 * push token under time limits, and the authentication service last. The steps come from one
 * shared SignOutSteps object per container, which features extend through invalidateOnSignOut.
 * SignOutFlow offers this to QML: confirmAndLogout opens the presenter popup, and performLogout
 * turns an exception into a plain false.
 */
#include "features/auth/signout.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/base/timelimit.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "features/auth/authproviders.h"
#include "features/device_sessions/devicesessiongatememory.h"
#include "features/device_sessions/devicesessiongateway.h"
#include "features/device_sessions/devicesessiongatewayfactory.h"
#include "kits/interface/popuppresenter.h"
#include "market/repositories/portfolioproviders.h"
#include "market/vault/credentialsnotifier.h"
#include "market/vault/credentialsrepository.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

namespace tessaron {

namespace {

const QUrl PresenterUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Auth/qml/internal/SignOutPresenter.qml"));

// Needed after awaits and before the container is used again: performLogout holds it by reference,
// which does not keep it alive.
void requireAlive(const QPointer<ProviderContainer> &container)
{
    if (!container)
        throw std::runtime_error("the application closed while signing out");
}

// The late answer of a call that ran past its limit is dropped, but the call
// keeps what it works through until it ends.
QCoro::Task<> releaseSlot(std::shared_ptr<DeviceSessionGateway> gateway)
{
    co_await gateway->releaseSession();
}

// Taking step by value keeps its closure in this frame, so a coroutine lambda's captures stay
// valid even after the caller has stopped waiting.
QCoro::Task<> runStep(std::function<QCoro::Task<>()> step)
{
    co_await step();
}

} // namespace

void invalidateOnSignOut(Ref &ref, std::function<void(ProviderContainer &)> drop)
{
    const auto steps = ref.watch(signOutStepsProvider);
    QPointer<ProviderContainer> container(&ref.container());
    // The capture copies the present function before the assignment replaces it. With A and then B
    // added, a sign-out runs the portfolio reset, A, then B.
    steps->invalidateUserProviders = [before = steps->invalidateUserProviders, container, drop = std::move(drop)] {
        if (before)
            before();
        if (container)
            drop(*container);
    };
}

std::shared_ptr<SignOutSteps> makeSignOutSteps(Ref &ref)
{
    auto steps = std::make_shared<SignOutSteps>();
    QPointer<ProviderContainer> container(&ref.container());
    // The repository is read when the step runs: credentials stored in an
    // earlier run go even if nothing opened the vault in this one.
    steps->wipeCredentials = [container]() -> QCoro::Task<> {
        // With the container gone the wipe ends quietly; performLogout notices at its own check.
        if (!container)
            co_return;
        const std::shared_ptr<CredentialsRepository> vault = container->read(credentialsRepositoryProvider);
        co_await vault->wipeForCurrentUser();
    };
    steps->invalidateUserProviders = [container] {
        if (container) {
            container->invalidate(portfolioRepositoryProvider);
            container->invalidate(credentialsProvider);
        }
    };
    return steps;
}

QCoro::Task<> performLogout(ProviderContainer &container)
{
    const QPointer<ProviderContainer> alive(&container);
    const std::shared_ptr<Clock> clock = container.read(clockProvider);
    // A copy, so the functions stay valid across the awaits whatever happens to the provider. A
    // step added after this point does not run in this sign-out.
    const SignOutSteps steps = *container.read(signOutStepsProvider);

    DeviceSessionGate::forget();

    // A throw here leaves before clearUser(), so the user stays current.
    if (steps.wipeCredentials)
        co_await steps.wipeCredentials();
    if (steps.clearPushSetUp)
        co_await steps.clearPushSetUp();
    requireAlive(alive);

    container.read(userProvider)->clearUser();
    if (steps.invalidateUserProviders)
        steps.invalidateUserProviders();

    try {
        // The gateway is made inside the try as well, so a standard exception from making it is
        // logged and skipped like one from the release.
        co_await withTimeLimit(*clock, SlotReleaseLimit, releaseSlot(makeDeviceSessionGateway(container)));
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("Device slot release skipped during logout"), errorText(error));
    }

    // This step works on local copies only, so the container need not be checked until after it.
    if (steps.deletePushToken) {
        try {
            co_await withTimeLimit(*clock, PushTokenLimit, runStep(steps.deletePushToken));
        } catch (const std::exception &error) {
            AppLogger::w(QStringLiteral("Push token delete skipped during logout"), errorText(error));
        }
    }

    // The two limited waits above can take up to 4 s + 3 s = 7 s, time enough for the application
    // to close.
    requireAlive(alive);
    const std::shared_ptr<AuthRepository> auth = container.read(authRepositoryProvider);
    co_await auth->signOut();
}

SignOutFlow::SignOutFlow(QQmlEngine &engine, ProviderContainer *container, QObject *parent)
    : QObject(parent), m_engine(&engine), m_container(container)
{
}

SignOutFlow *SignOutFlow::create(QQmlEngine *engine, QJSEngine *)
{
    // No parent is set: the QML engine takes ownership of the singleton it gets from create(). The
    // container may be null, and performLogout() then yields false.
    return new SignOutFlow(*engine, ProviderWatchBase::container(engine));
}

QJSValue SignOutFlow::confirmAndLogout(bool confirm, QQuickItem *context)
{
    if (!m_engine)
        return {};
    if (!context) {
        // Takes the first visible Qt Quick window; other kinds of window are passed over. If none
        // is visible, context stays null.
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible()) {
                context = quick->contentItem();
                break;
            }
        }
    }
    return presentPopup(*m_engine, context, PresenterUrl, "run", {confirm}, u"SignOutFlow");
}

QCoro::QmlTask SignOutFlow::performLogout()
{
    // The closure is a temporary that dies when this statement ends, while the coroutine runs on.
    // The container is therefore a parameter, copied into the frame, and not a capture.
    return [](QPointer<ProviderContainer> container) -> QCoro::Task<bool> {
        try {
            requireAlive(container);
            // Qualified because the member of the same name hides the free function.
            co_await tessaron::performLogout(*container);
            co_return true;
        } catch (...) {
            AppLogger::e(QStringLiteral("Logout failed"), errorText(std::current_exception()));
        }
        co_return false;
    }(m_container);
}

void SignOutFlow::goToSplash()
{
    if (m_container)
        m_container->read(appRouterProvider)->go(QStringLiteral("/splash"));
}

} // namespace tessaron

#include "moc_signout.cpp"
