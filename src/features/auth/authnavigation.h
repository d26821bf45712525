#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/services/addemailpromptgate.h"
#include "core/storage/storageproviders.h"
#include "features/auth/authstate.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tessaron {

class ClockTimer;
class UserNotifier;
struct UserModel;

// What a sign-in page does with a result; the page supplies each step.
struct AuthNavigationHost {
    std::function<void()> goHome;
    // Shows the text as a success snack bar once the current frame is drawn.
    std::function<void(const QString &text)> showWelcome;
    // The error dialog titled "Error".
    std::function<void(const QString &message)> showError;
    // Optional; runs last after a success.
    std::function<void()> onAuthenticated;
};

class AuthNavigationUtil {
public:
    // Success: home, the welcome, then onAuthenticated. Error: the dialog
    // only. Initial and loading: nothing.
    static void onLoginSuccess(
        const AuthState &state, bool isNewUser, const std::optional<UserModel> &user, const AuthNavigationHost &host);
    static QString welcomeText(bool isNewUser, const std::optional<UserModel> &user);
    // The first word of the full name; none when it is empty or holds "@".
    static std::optional<QString> firstNameOf(const std::optional<UserModel> &user);
    // Created at most 120 s ago (or in the future).
    static bool isFreshlyCreated(const std::optional<UserModel> &user, const QDateTime &now);
};

// The add-e-mail offer: due when the gate says so for the current user, and
// then made 400 ms later unless this object (its page) has gone.
class AddEmailOffer {
public:
    static constexpr std::chrono::milliseconds Delay {400};

    static bool isDue(const AddEmailPromptGate &gate, const std::optional<UserModel> &user);
    // Replaces an offer already scheduled.
    void schedule(Clock &clock, std::function<void()> open);

private:
    std::unique_ptr<ClockTimer> m_timer;
};

inline const auto addEmailPromptGateProvider = construct<AddEmailPromptGate>(
    "addEmailPromptGateProvider", ProviderLifetime::KeepAlive, boxStoreProvider, clockProvider);

// QML face of the sign-in reactions for AuthPage:
//   AuthNavigation { onGoHome: ...; onWelcome: text => ...; onFailed: message => ...;
//                    onAddEmailDue: ... }
//   navigation.react(login.value.state, false, false)
// A social sign-in passes social true: the new-user flag then comes from the
// user's creation time, and the add-e-mail offer follows a success.
class AuthNavigation : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit AuthNavigation(QObject *parent = nullptr);
    // Tests give the services directly.
    AuthNavigation(std::shared_ptr<UserNotifier> user, std::shared_ptr<AddEmailPromptGate> gate,
        std::shared_ptr<Clock> clock, QObject *parent = nullptr);
    ~AuthNavigation() override;

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void react(const tessaron::AuthState &state, bool isNewUser, bool social);

Q_SIGNALS:
    void goHome();
    void welcome(const QString &text);
    void failed(const QString &message);
    void addEmailDue();

private:
    void maybePromptForEmail();

    std::shared_ptr<UserNotifier> m_user;
    std::shared_ptr<AddEmailPromptGate> m_gate;
    std::shared_ptr<Clock> m_clock;
    AddEmailOffer m_offer;
};

} // namespace tessaron
