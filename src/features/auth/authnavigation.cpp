/*
 * Carries out what a sign-in page does with an auth state: going home, the welcome, an error, and
 * the later add-e-mail offer. react collects the current user and wraps its own signals in an
 * AuthNavigationHost, whose steps onLoginSuccess then calls in order. The services come from the
 * constructor or, for an object made in QML, from the container in componentComplete. react also
 * works without them, but then greets without a name and makes no offer.
 */
#include "features/auth/authnavigation.h"

#include "core/base/clock.h"
#include "core/di/providerwatch.h"
#include "features/auth/authproviders.h"
#include "features/auth/usermodel.h"

#include <QRegularExpression>
#include <QtQml/qqml.h>

namespace tessaron {

void AuthNavigationUtil::onLoginSuccess(
    const AuthState &state, bool isNewUser, const std::optional<UserModel> &user, const AuthNavigationHost &host)
{
    // The handlers capture this call's arguments by reference, so they must not be kept beyond it.
    AuthState::Handlers<int> handlers;
    handlers.authenticated = [&] {
        host.goHome();
        host.showWelcome(welcomeText(isNewUser, user));
        if (host.onAuthenticated)
            host.onAuthenticated();
        return 0;
    };
    handlers.error = [&](const QString &message) {
        host.showError(message);
        return 0;
    };
    state.maybeWhen<int>(handlers, [] { return 0; });
}

QString AuthNavigationUtil::welcomeText(bool isNewUser, const std::optional<UserModel> &user)
{
    const std::optional<QString> name = firstNameOf(user);
    if (isNewUser)
        return name ? QStringLiteral("Welcome to Tessaron, ") + *name + QStringLiteral("! \U0001F389")
                    : QStringLiteral("Welcome to Tessaron! \U0001F389");
    return name ? QStringLiteral("Welcome back, ") + *name + QStringLiteral("! \U0001F44B")
                : QStringLiteral("Welcome back! \U0001F44B");
}

std::optional<QString> AuthNavigationUtil::firstNameOf(const std::optional<UserModel> &user)
{
    // Trimmed first, as splitting on a leading blank would give an empty first part: "  Ada
    // Lovelace" yields "Ada".
    const QString fullName = user ? user->fullName.trimmed() : QString();
    if (fullName.isEmpty() || fullName.contains(QLatin1Char('@')))
        return std::nullopt;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString first = fullName.split(blanks).value(0);
    if (first.isEmpty())
        return std::nullopt;
    return first;
}

bool AuthNavigationUtil::isFreshlyCreated(const std::optional<UserModel> &user, const QDateTime &now)
{
    if (!user || !user->createdAt)
        return false;
    // The bound is inclusive: an account 120000 ms old is fresh, one of 120001 ms is not. A
    // creation time ahead of now gives a negative difference and passes.
    return user->createdAt->msecsTo(now) <= 120 * 1000;
}

bool AddEmailOffer::isDue(const AddEmailPromptGate &gate, const std::optional<UserModel> &user)
{
    return user ? gate.shouldPrompt(user->email, user->uid) : gate.shouldPrompt(std::nullopt);
}

void AddEmailOffer::schedule(Clock &clock, std::function<void()> open)
{
    m_timer = clock.singleShot(Delay, std::move(open));
}

AuthNavigation::AuthNavigation(QObject *parent) : QObject(parent) { }

AuthNavigation::AuthNavigation(std::shared_ptr<UserNotifier> user, std::shared_ptr<AddEmailPromptGate> gate,
    std::shared_ptr<Clock> clock, QObject *parent)
    : QObject(parent), m_user(std::move(user)), m_gate(std::move(gate)), m_clock(std::move(clock))
{
}

// Defaulted here because m_offer's unique_ptr needs the complete ClockTimer to delete it, and
// authnavigation.h only declares that type.
AuthNavigation::~AuthNavigation() = default;

void AuthNavigation::componentComplete()
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    // Services given to the constructor win over the container's. Without a container the members
    // stay null, which react and maybePromptForEmail check for.
    if (!container || m_user)
        return;
    m_user = container->read(userProvider);
    m_gate = container->read(addEmailPromptGateProvider);
    m_clock = container->read(clockProvider);
}

void AuthNavigation::react(const AuthState &state, bool isNewUser, bool social)
{
    std::optional<UserModel> user = m_user ? m_user->user() : std::nullopt;
    // Without a clock the age cannot be tested, and the caller's flag stands.
    if (social && m_clock)
        isNewUser = AuthNavigationUtil::isFreshlyCreated(user, m_clock->now());
    // The values follow the order of the struct's fields. The empty function for a sign-in that is
    // not social makes onLoginSuccess skip its last step, so no offer follows.
    AuthNavigationHost host {
        [this] { Q_EMIT goHome(); },
        [this](const QString &text) { Q_EMIT welcome(text); },
        [this](const QString &message) { Q_EMIT failed(message); },
        social ? std::function<void()>([this] { maybePromptForEmail(); }) : std::function<void()>(),
    };
    AuthNavigationUtil::onLoginSuccess(state, isNewUser, user, host);
}

void AuthNavigation::maybePromptForEmail()
{
    if (!m_gate || !m_clock || !AddEmailOffer::isDue(*m_gate, m_user ? m_user->user() : std::nullopt))
        return;
    // The timer dies with this object, so a page that has gone opens nothing.
    m_offer.schedule(*m_clock, [this] { Q_EMIT addEmailDue(); });
}

} // namespace tessaron

#include "moc_authnavigation.cpp"
