/*
 * Turns the user, the portfolio style and the notification settings into values that QML can bind
 * to, and runs the account actions. The readers keep no copy: they ask the injected notifiers at
 * each call, and the notifiers' change signals are passed on so that bindings read again. An
 * action with a busy flag sets it before its coroutine starts, awaits the service, then checks a
 * QPointer before touching a member, because this object may be gone by then. Outcomes are shown
 * as snack bars or only logged, depending on the action.
 */
#include "features/desk_account/deskaccountstate.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/timelimit.h"
#include "core/config/appconfignotifier.h"
#include "core/config/remoteconfigservice.h"
#include "core/services/safelaunchurl.h"
#include "core/storage/boxstore.h"
#include "features/auth/authrepository.h"
#include "features/auth/usernotifier.h"
#include "features/desk_account/deskaccountflows.h"
#include "features/desk_notifications/desknotificationsettings.h"
#include "features/desk_notifications/systemtoasts.h"
#include "features/market_tools/tradeablestocks.h"
#include "features/portfolio_switch/portfoliostylenotifier.h"
#include "features/portfolio_switch/portfoliostylestore.h"
#include "kits/desk/deskpalette.h"
#include "kits/snackbar/snackbarextension.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

namespace tessaron {

namespace {

// Nepal is 5 hours 45 minutes ahead of UTC all year, 20700 seconds, so a fixed offset is enough
// and no time zone database is needed.
constexpr int NepalOffsetSeconds = 5 * 3600 + 45 * 60;

const QString SendLinkFailed = QStringLiteral("Could not send the link. Please try again.");

QString trimmedName(const std::optional<UserModel> &user)
{
    return user ? user->fullName.trimmed() : QString();
}

// The terms and privacy pages: a link that cannot be opened is only logged,
// the user is shown nothing.
void openLegalDocument(UrlLauncher &launcher, const QString &configured)
{
    const QString address = configured.trimmed();
    if (address.isEmpty())
        return;
    // Strict parsing refuses a malformed address that QUrl's default tolerant mode would try to
    // repair.
    if (!QUrl(address, QUrl::StrictMode).isValid()) {
        AppLogger::e(QStringLiteral("Legal link is not a valid URL: ") + address);
        return;
    }
    if (!safeLaunchUrl(launcher, address, {}, {}, LaunchMode::externalApplication))
        AppLogger::e(QStringLiteral("Could not open legal link ") + address);
}

} // namespace

// The references are kept but not owned, so those services must outlive this object. The Lazy ones
// are resolved by get() at the moment a reader or an action needs them, not here.
DeskAccountState::DeskAccountState(UserNotifier &user, Lazy<AuthRepository> auth, IsAdminNotifier &admin, Clock &clock,
    AppSnackBar &snackBar, BoxStore &store, PortfolioStyleNotifier &portfolioStyle,
    DeskNotificationSettingsStore &notificationSettings, SystemToasts &toasts, UrlLauncher &launcher,
    Lazy<AppConfigNotifier> appConfig, Lazy<RemoteConfigService> remoteConfig, DeskAccountFlows &flows, QObject *parent)
    : QObject(parent),
      m_user(user),
      m_auth(std::move(auth)),
      m_admin(admin),
      m_clock(clock),
      m_snackBar(snackBar),
      m_store(store),
      m_notificationSettings(notificationSettings),
      m_toasts(toasts),
      m_launcher(launcher),
      m_appConfig(std::move(appConfig)),
      m_remoteConfig(std::move(remoteConfig)),
      m_flows(flows),
      m_portfolioStyle(portfolioStyle)
{
    // The one style of the running application: a switch made elsewhere shows here too.
    connect(&m_portfolioStyle, &PortfolioStyleNotifier::styleChanged, this, &DeskAccountState::portfolioStyleChanged);
    // userChanged announces all properties drawn from the user, and also signInMethods and
    // showsPasswordRow, although these two read the authentication repository.
    connect(&m_user, &UserNotifier::stateChanged, this, &DeskAccountState::userChanged);
    connect(&m_admin, &IsAdminNotifier::changed, this, &DeskAccountState::adminChanged);
    connect(&m_notificationSettings, &DeskNotificationSettingsStore::changed, this,
        &DeskAccountState::notificationSettingsChanged);
}

DeskAccountState::~DeskAccountState() = default;

// Splits on runs of blanks, so "  first  middle last" gives "FM" and a single word gives one
// letter. A blank name gives an empty text, which initials() replaces.
QString DeskAccountState::initialsOf(const QString &fullName)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = fullName.trimmed().split(blanks, Qt::SkipEmptyParts);
    QString initials;
    for (const QString &word : words.mid(0, 2))
        initials += word.left(1).toUpper();
    return initials;
}

QString DeskAccountState::memberSinceText(const QDateTime &createdAt)
{
    if (!createdAt.isValid())
        return {};
    // The shift to Nepal time can change the month: 18:30 UTC on the last day of a month is
    // already 00:15 on the first day of the next. The C locale keeps the month name English on
    // every system.
    return QLocale::c().toString(createdAt.toOffsetFromUtc(NepalOffsetSeconds), QStringLiteral("MMM yyyy"));
}

bool DeskAccountState::hasUser() const
{
    return m_user.hasUser();
}

bool DeskAccountState::showsSkeleton() const
{
    // True only for a load with nobody to show yet; a reload keeps the present user visible.
    return m_user.loading() && !m_user.hasUser();
}

QString DeskAccountState::displayName() const
{
    const QString name = trimmedName(m_user.user());
    // Covers both no user and a name made of blanks, since trimmedName() gives an empty text for
    // either.
    return name.isEmpty() ? QStringLiteral("Your account") : name;
}

QString DeskAccountState::fullName() const
{
    // hasUser() is asked before user() is dereferenced, here and in the readers below; without a
    // user they fall back to an empty, false or missing value.
    return hasUser() ? m_user.user()->fullName : QString();
}

QString DeskAccountState::paneName() const
{
    return hasUser() ? displayName() : QStringLiteral("Guest");
}

QString DeskAccountState::initials() const
{
    if (!hasUser())
        return {};
    const QString initials = initialsOf(m_user.user()->fullName);
    // A user whose name is blank still gets a mark, while no user at all gives an empty text
    // above.
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

QString DeskAccountState::email() const
{
    return hasUser() ? m_user.user()->email : QString();
}

bool DeskAccountState::emailVerified() const
{
    return hasUser() && m_user.user()->isEmailVerified;
}

QString DeskAccountState::photoUrl() const
{
    return hasUser() ? m_user.user()->photoUrl.value_or(QString()).trimmed() : QString();
}

QString DeskAccountState::phoneText() const
{
    // phoneMissing() is also true without a user or a number, so both dereferences happen only
    // when there is something to read.
    return phoneMissing() ? QStringLiteral("Not added") : m_user.user()->phoneNumber->trimmed();
}

bool DeskAccountState::phoneMissing() const
{
    return !hasUser() || m_user.user()->phoneNumber.value_or(QString()).trimmed().isEmpty();
}

QString DeskAccountState::levelText() const
{
    // levelMissing() guards both dereferences in the same way.
    return levelMissing() ? QStringLiteral("Not set") : userLevelLabel(*m_user.user()->userLevel);
}

bool DeskAccountState::levelMissing() const
{
    return !hasUser() || !m_user.user()->userLevel;
}

QString DeskAccountState::memberSince() const
{
    if (!hasUser() || !m_user.user()->createdAt)
        return {};
    return memberSinceText(*m_user.user()->createdAt);
}

QString DeskAccountState::signInMethods() const
{
    // This is read from a property binding, so an exception must not escape. A missing repository
    // and a throwing one both end as an empty text, and showsPasswordRow() is then false.
    try {
        if (AuthRepository *auth = m_auth.get())
            return auth->linkedProviderLabels().join(QStringLiteral(", "));
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("Sign-in methods unavailable"), QString::fromUtf8(error.what()));
    }
    return {};
}

bool DeskAccountState::showsPasswordRow() const
{
    // Takes the joined text apart again to compare whole labels: "Email" matches, a longer label
    // that merely contains it does not. The separator must stay the one signInMethods() joins
    // with.
    return signInMethods().split(QStringLiteral(", ")).contains(QStringLiteral("Email")) && !email().isEmpty();
}

QString DeskAccountState::portfolioStyle() const
{
    return m_portfolioStyle.styleName();
}

QString DeskAccountState::portfolioPath() const
{
    return m_portfolioStyle.path();
}

bool DeskAccountState::bannersOn() const
{
    return m_notificationSettings.banners();
}

bool DeskAccountState::systemOn() const
{
    return m_notificationSettings.system();
}

bool DeskAccountState::toastsSupported() const
{
    return m_toasts.supported();
}

QString DeskAccountState::versionLine() const
{
    QString version = QCoreApplication::applicationVersion();
    // The version set on the application wins; the one compiled in is used when none was set. With
    // 1.2.0 and build 34 the line reads "Version 1.2.0 (34)".
    if (version.isEmpty())
        version = QStringLiteral(TESSARON_APP_VERSION);
    return QStringLiteral("Version ") + version + QStringLiteral(" (") + QStringLiteral(TESSARON_BUILD_NUMBER)
        + QLatin1Char(')');
}

void DeskAccountState::select(int section)
{
    // The range check relies on Profile being the first enumerator and About the last. A section
    // added outside these two would be refused here.
    if (section == m_section || section < DeskAccountSection::Profile || section > DeskAccountSection::About)
        return;
    m_section = section;
    // Sent before scrollToTop, so that direct listeners already have the new section when the pane
    // is told to go to its top.
    Q_EMIT sectionChanged();
    Q_EMIT scrollToTop();
}

QString DeskAccountState::sectionLabel(int section) const
{
    return deskAccountSectionLabel(DeskAccountSection(section));
}

QString DeskAccountState::sectionIcon(int section) const
{
    return deskAccountSectionIcon(DeskAccountSection(section));
}

QVariantMap DeskAccountState::miniPalette(bool dark)
{
    // Takes the palette of the theme asked for, not of the one in use, so a light and a dark tile
    // can stand side by side. The "sidebar" entry is the palette's chrome colour.
    const DeskPalette &palette = dark ? DeskPalette::dark() : DeskPalette::light();
    return {{QStringLiteral("background"), palette.background}, {QStringLiteral("sidebar"), palette.chrome},
        {QStringLiteral("surface"), palette.surface}, {QStringLiteral("border"), palette.border},
        {QStringLiteral("borderStrong"), palette.borderStrong}};
}

// The flag is one of the busy members, passed by reference. They share the signal busyChanged,
// which is sent only when a value really changes.
void DeskAccountState::setBusy(bool &flag, bool on)
{
    if (flag == on)
        return;
    flag = on;
    Q_EMIT busyChanged();
}

void DeskAccountState::showError(const QString &message)
{
    SnackBarExtension::showErrorSnackBar(&m_snackBar, message);
}

void DeskAccountState::showSuccess(const QString &message)
{
    SnackBarExtension::showSuccessSnackBar(&m_snackBar, message);
}

void DeskAccountState::showInfo(const QString &message)
{
    SnackBarExtension::showSnackBar(&m_snackBar, message);
}

void DeskAccountState::loadUserIfNeeded()
{
    // Nobody waits for this load; the window learns of the user through userChanged.
    startDetached(m_user.ensureCurrentUserLoaded());
}

QCoro::QmlTask DeskAccountState::refreshProfile()
{
    // QML may await the result, so a call during a running refresh gets a task that is already
    // finished. The lambda captures nothing, so its coroutine does not depend on the closure,
    // which is destroyed right after the call.
    if (m_refreshing)
        return QCoro::QmlTask([]() -> QCoro::Task<> { co_return; }());
    // Set before the task starts, so a second call made while the first is suspended is turned
    // away by the check above.
    setBusy(m_refreshing, true);
    return QCoro::QmlTask(refreshProfileTask());
}

QCoro::Task<> DeskAccountState::refreshProfileTask()
{
    // Lives in the coroutine's frame and turns null when this object is destroyed. After the
    // await, members may be used only if it is still set.
    QPointer<DeskAccountState> self(this);
    try {
        co_await m_user.fetchCurrentUser();
    } catch (const std::exception &error) {
        // Not reported: the user state keeps what it had.
        AppLogger::w(QStringLiteral("Profile refresh failed"), QString::fromUtf8(error.what()));
    }
    if (self)
        setBusy(m_refreshing, false);
}

void DeskAccountState::sendVerificationEmail()
{
    if (m_sending)
        return;
    setBusy(m_sending, true);
    startDetached(sendVerificationTask());
}

QCoro::Task<> DeskAccountState::sendVerificationTask()
{
    QPointer<DeskAccountState> self(this);
    bool sent = false;
    try {
        co_await m_user.sendEmailVerification();
        sent = true;
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("Verification e-mail failed"), QString::fromUtf8(error.what()));
    }
    // The snack bar and the busy flag are both reached through members, so nothing below may run
    // once the object is gone.
    if (!self)
        co_return;
    if (sent)
        showSuccess(QStringLiteral("Verification link sent to your email"));
    else
        showError(SendLinkFailed);
    setBusy(m_sending, false);
}

void DeskAccountState::refreshVerification()
{
    if (m_checking)
        return;
    setBusy(m_checking, true);
    startDetached(refreshVerificationTask());
}

QCoro::Task<> DeskAccountState::refreshVerificationTask()
{
    QPointer<DeskAccountState> self(this);
    bool checked = false;
    try {
        co_await m_user.refreshEmailVerificationStatus();
        checked = true;
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("Verification check failed"), QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    // The finished await only says that the check ran; the answer is read from the user state
    // through emailVerified(). An address that is still unverified is a normal result and is not
    // shown as an error.
    if (!checked)
        showError(QStringLiteral("Could not check your email yet."));
    else if (emailVerified())
        showSuccess(QStringLiteral("Email verified"));
    else
        showSuccess(QStringLiteral("Not verified yet. Check your inbox."));
    setBusy(m_checking, false);
}

void DeskAccountState::sendPasswordReset(const QString &email)
{
    startDetached(sendPasswordResetTask(email));
}

// The address is taken by value because the coroutine outlives the caller's reference and needs
// the text again for the success message.
QCoro::Task<> DeskAccountState::sendPasswordResetTask(QString email)
{
    QPointer<DeskAccountState> self(this);
    bool sent = false;
    try {
        AuthRepository *auth = m_auth.get();
        // Thrown into the handler below, so a missing service is logged and shown just like a
        // failed request.
        if (!auth)
            throw std::runtime_error("no authentication service");
        co_await auth->sendPasswordResetEmail(email);
        sent = true;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Failed to send password reset email"), QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    if (sent)
        showSuccess(QStringLiteral("Password reset link sent to ") + email);
    else
        showError(SendLinkFailed);
}

void DeskAccountState::switchPortfolioStyle(const QString &style)
{
    // Ignores a call while a switch runs and one for the style already in use, so neither starts a
    // rebuild.
    if (m_switching || style == portfolioStyle())
        return;
    // Unknown names stop here, before portfolioStyleFromStorage() has to interpret them.
    if (style != QLatin1String("fresh") && style != QLatin1String("classic"))
        return;
    setBusy(m_switching, true);
    startDetached(switchStyleTask(style));
}

QCoro::Task<> DeskAccountState::switchStyleTask(QString style)
{
    QPointer<DeskAccountState> self(this);
    bool stored = false;
    try {
        // The style is stored first, and the rebuild below starts only after that has succeeded.
        co_await m_portfolioStyle.set(portfolioStyleFromStorage(style));
        stored = true;
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("Portfolio style switch failed"), QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    if (!stored) {
        setBusy(m_switching, false); // a failed switch only clears the busy flag
        co_return;
    }
    const bool classic = style == QLatin1String("classic");
    // Only the classic style waits for a holdings rebuild, and only if a function for it is set;
    // otherwise the switch is reported at once.
    if (classic && m_flows.classicHoldingsSync()) {
        try {
            // With a limit of 6 seconds, a rebuild of 4 is waited for to its end, while one of 9
            // is left after 6. Both cases go on to the success message.
            co_await withTimeLimit(m_clock, ClassicSyncWait, syncClassicHoldings(m_flows.classicHoldingsSync()));
        } catch (const TimeoutError &) {
            // The rebuild goes on in the background; the style is switched.
            AppLogger::w(QStringLiteral("Classic holdings sync still running after switch"));
        } catch (const std::exception &) {
            // Logged by the rebuild; a failure shows nothing.
            if (self)
                setBusy(m_switching, false);
            // The style was stored above and is not put back; only the success message is left
            // out.
            co_return;
        }
        // Checked again because the window may have closed during this second wait.
        if (!self)
            co_return;
    }
    setBusy(m_switching, false);
    showSuccess(classic ? QStringLiteral("Switched to the classic portfolio")
                        : QStringLiteral("Switched to the new portfolio"));
}

// Holds the rebuild's function for as long as the rebuild runs, which may
// outlast the wait and the window.
QCoro::Task<> DeskAccountState::syncClassicHoldings(std::function<QCoro::Task<>()> sync)
{
    try {
        co_await sync();
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("Portfolio style switch failed"), QString::fromUtf8(error.what()));
        // Passed on so that a waiting switchStyleTask() leaves out its success message. The log
        // entry is made here because that task may have stopped waiting by the time the rebuild
        // fails.
        throw;
    }
}

void DeskAccountState::setBanners(bool on)
{
    // Only hands the value on; bindings read it back through bannersOn() when the settings send
    // their changed signal.
    m_notificationSettings.setBanners(on);
}

void DeskAccountState::setSystem(bool on)
{
    m_notificationSettings.setSystem(on);
}

QString DeskAccountState::defaultContactNumber()
{
    return QStringLiteral("+9779800000000");
}

// Names are compared with their exact capitals. An unknown one gives an empty text, which
// openExternal() ignores.
QString DeskAccountState::socialAddress(const QString &network)
{
    if (network == QLatin1String("YouTube"))
        return QStringLiteral("https://www.youtube.com/@tessaron");
    if (network == QLatin1String("Instagram"))
        return QStringLiteral("https://www.instagram.com/tessaron.app");
    if (network == QLatin1String("TikTok"))
        return QStringLiteral("https://www.tiktok.com/@tessaron.app");
    if (network == QLatin1String("Facebook"))
        return QStringLiteral("https://www.facebook.com/tessaron.app");
    return {};
}

void DeskAccountState::openContact()
{
    QString number;
    try {
        // A missing service, a configuration not yet loaded, a blank number and an exception all
        // leave the number empty, so the built-in one is used below.
        if (AppConfigNotifier *config = m_appConfig.get(); config && config->state().config)
            number = config->state().config->whatsappNumber.trimmed();
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("App configuration unavailable"), QString::fromUtf8(error.what()));
    }
    if (number.isEmpty())
        number = defaultContactNumber();
    openWhatsApp(m_launcher, number, [this](const QString &message) { showError(message); });
}

void DeskAccountState::openExternal(const QString &address)
{
    if (address.trimmed().isEmpty())
        return;
    // Unlike the legal pages, a link that cannot be opened here is reported to the user, through
    // the callback.
    safeLaunchUrl(
        m_launcher, address, [this](const QString &message) { showError(message); },
        QString::fromLatin1(DefaultLaunchFailureMessage), LaunchMode::externalApplication);
}

void DeskAccountState::openTerms()
{
    // Without a configuration service nothing is opened and nothing is logged.
    if (RemoteConfigService *config = m_remoteConfig.get())
        openLegalDocument(m_launcher, config->termsUrl());
}

void DeskAccountState::openPrivacy()
{
    if (RemoteConfigService *config = m_remoteConfig.get())
        openLegalDocument(m_launcher, config->privacyUrl());
}

bool DeskAccountState::isAdmin() const
{
    return m_admin.isAdmin();
}

} // namespace tessaron

#include "moc_deskaccountstate.cpp"
