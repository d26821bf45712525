#pragma once

#include "core/di/providercontainer.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// What the subsystems that keep data of the signed-in user on this device
// add to signing out; they fill these at start-up. An empty one is skipped.
struct SignOutSteps {
    // The user's depository credentials; a failure ends the sign-out.
    std::function<QCoro::Task<>()> wipeCredentials;
    // The push set-up; it handles its own failures.
    std::function<QCoro::Task<>()> clearPushSetUp;
    // Providers holding the user's data, so the next account starts empty.
    // Starts with the portfolio store, which resets every portfolio provider
    // built on it; others chain onto it.
    std::function<void()> invalidateUserProviders;
    // The installation's push token; waited for at most PushTokenLimit.
    std::function<QCoro::Task<>()> deletePushToken;
};

std::shared_ptr<SignOutSteps> makeSignOutSteps(Ref &ref);
inline const Provider<SignOutSteps> signOutStepsProvider {
    "signOutStepsProvider", makeSignOutSteps, ProviderLifetime::KeepAlive};

// Chains onto the providers' sign-out step one that runs `drop` on this
// container (gone, it is skipped). Call it once per container: from a
// keep-alive provider's build that the feature's own provider reads.
void invalidateOnSignOut(Ref &ref, std::function<void(ProviderContainer &)> drop);

inline constexpr std::chrono::milliseconds SlotReleaseLimit {4000};
inline constexpr std::chrono::milliseconds PushTokenLimit {3000};

// Removes what belongs to the signed-in user on this device and signs out,
// one step after the other: the device-session gate's memory, credentials,
// push set-up, the current user, the user's providers, this device's slot
// (at most 4 s, failure tolerated), the push token (at most 3 s, failure
// tolerated) and the authentication service. Fails when the credential wipe
// or the final sign-out fails. Runs against the container, not a page, so it
// goes on when the calling page is torn down.
QCoro::Task<> performLogout(ProviderContainer &container);

// QML: the one sign-out path, for the profile screen, the desktop account
// window and the device-session gate.
//   SignOutFlow.confirmAndLogout(true, page)  -> asks "Sign out?" first
//   SignOutFlow.confirmAndLogout(false)       -> no question (the gate)
// Both cover the window with "Signing out…" while the steps run, then go to
// "/splash"; a failure shows "Could not sign out. Please try again." and the
// user stays. The promise settles with true once signed out, false otherwise.
class SignOutFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    SignOutFlow(QQmlEngine &engine, ProviderContainer *container, QObject *parent = nullptr);
    static SignOutFlow *create(QQmlEngine *engine, QJSEngine *);

    // context: an item of the window to cover; none takes the application's window.
    Q_INVOKABLE QJSValue confirmAndLogout(bool confirm = true, QQuickItem *context = nullptr);

    // The presenter's steps: performLogout, true when it succeeded ("Logout
    // failed" is logged otherwise), and the way to the splash page.
    Q_INVOKABLE QCoro::QmlTask performLogout();
    Q_INVOKABLE void goToSplash();

private:
    QPointer<QQmlEngine> m_engine;
    QPointer<ProviderContainer> m_container;
};

} // namespace tessaron
