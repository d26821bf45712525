#pragma once

#include "core/di/providercontainer.h"
#include "features/desk_account/deskaccountsection.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class AppConfigNotifier;
class AppSnackBar;
class AuthRepository;
class BoxStore;
class Clock;
class DeskAccountFlows;
class DeskNotificationSettingsStore;
class IsAdminNotifier;
class PortfolioStyleNotifier;
class RemoteConfigService;
class SystemToasts;
class UrlLauncher;
class UserNotifier;
Q_MOC_INCLUDE("features/desk_account/deskaccountflows.h")

// The account window's state: the section shown, what the window shows of
// the user, and the account actions with their busy flags; results that
// arrive after the window has gone are dropped.
class DeskAccountState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DeskAccountWatch")
    Q_PROPERTY(int section READ section NOTIFY sectionChanged)
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY sectionChanged)

    Q_PROPERTY(bool hasUser READ hasUser NOTIFY userChanged)
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY userChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY userChanged)
    Q_PROPERTY(QString fullName READ fullName NOTIFY userChanged)
    Q_PROPERTY(QString paneName READ paneName NOTIFY userChanged)
    Q_PROPERTY(QString initials READ initials NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)
    Q_PROPERTY(bool emailVerified READ emailVerified NOTIFY userChanged)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY userChanged)
    Q_PROPERTY(QString phoneText READ phoneText NOTIFY userChanged)
    Q_PROPERTY(bool phoneMissing READ phoneMissing NOTIFY userChanged)
    Q_PROPERTY(QString levelText READ levelText NOTIFY userChanged)
    Q_PROPERTY(bool levelMissing READ levelMissing NOTIFY userChanged)
    Q_PROPERTY(QString memberSince READ memberSince NOTIFY userChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY adminChanged)
    Q_PROPERTY(QString signInMethods READ signInMethods NOTIFY userChanged)
    Q_PROPERTY(bool showsPasswordRow READ showsPasswordRow NOTIFY userChanged)

    Q_PROPERTY(bool sendingVerification READ sendingVerification NOTIFY busyChanged)
    Q_PROPERTY(bool checkingVerification READ checkingVerification NOTIFY busyChanged)
    Q_PROPERTY(bool refreshingProfile READ refreshingProfile NOTIFY busyChanged)
    Q_PROPERTY(bool switchingStyle READ switchingStyle NOTIFY busyChanged)

    Q_PROPERTY(QString portfolioStyle READ portfolioStyle NOTIFY portfolioStyleChanged)
    Q_PROPERTY(QString portfolioPath READ portfolioPath NOTIFY portfolioStyleChanged)
    Q_PROPERTY(bool bannersOn READ bannersOn NOTIFY notificationSettingsChanged)
    Q_PROPERTY(bool systemOn READ systemOn NOTIFY notificationSettingsChanged)
    Q_PROPERTY(bool toastsSupported READ toastsSupported CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(tessaron::DeskAccountFlows *flows READ flows CONSTANT)

public:
    // How long a switch to the classic style waits for the holdings rebuild.
    static constexpr std::chrono::seconds ClassicSyncWait {6};

    DeskAccountState(UserNotifier &user, Lazy<AuthRepository> auth, IsAdminNotifier &admin, Clock &clock,
        AppSnackBar &snackBar, BoxStore &store, PortfolioStyleNotifier &portfolioStyle,
        DeskNotificationSettingsStore &notificationSettings, SystemToasts &toasts, UrlLauncher &launcher,
        Lazy<AppConfigNotifier> appConfig, Lazy<RemoteConfigService> remoteConfig, DeskAccountFlows &flows,
        QObject *parent = nullptr);
    ~DeskAccountState() override;

    // The capitals of the first two words of the name.
    static QString initialsOf(const QString &fullName);
    // "Dec 2026", in Nepal time.
    static QString memberSinceText(const QDateTime &createdAt);

    int section() const { return m_section; }
    QString sectionTitle() const { return deskAccountSectionLabel(DeskAccountSection(m_section)); }

    bool hasUser() const;
    bool showsSkeleton() const;
    QString displayName() const;
    // The name as stored, even when empty.
    QString fullName() const;
    QString paneName() const;
    QString initials() const;
    QString email() const;
    bool emailVerified() const;
    QString photoUrl() const;
    QString phoneText() const;
    bool phoneMissing() const;
    QString levelText() const;
    bool levelMissing() const;
    QString memberSince() const;
    // The token's claim "admin" is the boolean true (a text "true" is not).
    bool isAdmin() const;
    QString signInMethods() const;
    bool showsPasswordRow() const;

    bool sendingVerification() const { return m_sending; }
    bool checkingVerification() const { return m_checking; }
    bool refreshingProfile() const { return m_refreshing; }
    bool switchingStyle() const { return m_switching; }

    QString portfolioStyle() const;
    QString portfolioPath() const;
    bool bannersOn() const;
    bool systemOn() const;
    bool toastsSupported() const;
    QString versionLine() const;
    DeskAccountFlows *flows() const { return &m_flows; }

    // The section shown; choosing the one shown changes nothing.
    Q_INVOKABLE void select(int section);
    Q_INVOKABLE QString sectionLabel(int section) const;
    Q_INVOKABLE QString sectionIcon(int section) const;
    // The fixed colours of a theme tile's miniature window.
    Q_INVOKABLE static QVariantMap miniPalette(bool dark);

    // Loads the user when the window opens and nobody is loaded yet.
    Q_INVOKABLE void loadUserIfNeeded();
    // Reads the user again; settles once the read has ended (at once while
    // one runs already).
    Q_INVOKABLE QCoro::QmlTask refreshProfile();
    Q_INVOKABLE void sendVerificationEmail();
    Q_INVOKABLE void refreshVerification();
    // After the user confirmed: mails the password-reset link.
    Q_INVOKABLE void sendPasswordReset(const QString &email);
    Q_INVOKABLE void switchPortfolioStyle(const QString &style);
    Q_INVOKABLE void setBanners(bool on);
    Q_INVOKABLE void setSystem(bool on);
    Q_INVOKABLE void openContact();
    Q_INVOKABLE void openExternal(const QString &address);
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();
    // After the user confirmed: true once signed out; a failure shows its
    // message and gives false.
    Q_INVOKABLE void showSuccess(const QString &message);
    Q_INVOKABLE void showInfo(const QString &message);

    // Built-in addresses: the contact number and the maker's pages.
    static QString defaultContactNumber();
    Q_INVOKABLE static QString socialAddress(const QString &network);

Q_SIGNALS:
    void sectionChanged();
    // The content pane goes back to its top.
    void scrollToTop();
    void userChanged();
    void adminChanged();
    void busyChanged();
    void portfolioStyleChanged();
    void notificationSettingsChanged();

private:
    QCoro::Task<> refreshProfileTask();
    QCoro::Task<> sendVerificationTask();
    QCoro::Task<> refreshVerificationTask();
    QCoro::Task<> sendPasswordResetTask(QString email);
    QCoro::Task<> switchStyleTask(QString style);
    static QCoro::Task<> syncClassicHoldings(std::function<QCoro::Task<>()> sync);
    void setBusy(bool &flag, bool on);
    void showError(const QString &message);

    UserNotifier &m_user;
    Lazy<AuthRepository> m_auth;
    IsAdminNotifier &m_admin;
    Clock &m_clock;
    AppSnackBar &m_snackBar;
    BoxStore &m_store;
    DeskNotificationSettingsStore &m_notificationSettings;
    SystemToasts &m_toasts;
    UrlLauncher &m_launcher;
    Lazy<AppConfigNotifier> m_appConfig;
    Lazy<RemoteConfigService> m_remoteConfig;
    DeskAccountFlows &m_flows;

    int m_section = DeskAccountSection::Profile;
    bool m_sending = false;
    bool m_checking = false;
    bool m_refreshing = false;
    bool m_switching = false;
    PortfolioStyleNotifier &m_portfolioStyle;
};

} // namespace tessaron
