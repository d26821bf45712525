#pragma once

#include "core/di/providerwatch.h"
#include "core/services/desktopupdateinfo.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class Clock;
class DesktopUpdateService;

// The announcement banner, the feedback prompt and the engagement figures the
// home page drives. They belong to the notes and feedback pieces; until those
// exist this default shows nothing and counts nothing.
class HomeCompanions {
public:
    virtual ~HomeCompanions();

    virtual void appStarted() { }
    virtual void appForeground() { }
    virtual void appBackground() { }
    // Shows at most one due banner.
    virtual QCoro::Task<> showDueBanner();
    // Offers the banner again after an absence of at least an hour.
    virtual QCoro::Task<> showBannerAfterReturn(std::chrono::milliseconds away);
    // A banner is being prepared or shown.
    virtual bool bannerInProgress() const { return false; }
    virtual QCoro::Task<> maybeShowFeedbackPrompt(bool marketLive);
};

// What the home page reaches outside itself.
struct HomePageParts {
    // False for a store install, which the store updates.
    std::function<bool()> updateSupported;
    std::function<QCoro::Task<std::optional<DesktopUpdateInfo>>()> checkForUpdate;
    // The index chart and the stock list, fetched anew without a loading state.
    std::function<QCoro::Task<>()> refreshChart;
    std::function<QCoro::Task<>()> refreshStocks;
    std::function<void()> reloadSupplyDemand;
    // The latest summary's market status, none without a summary.
    std::function<std::optional<QString>()> marketStatus;
    // Opens an address in the system browser; false when it could not.
    std::function<bool(const QUrl &)> openExternal;
    // The one host an installer may be downloaded from.
    QString downloadHost;
};

// The home page's life beyond its pictures, in both layouts: the start
// sequence (desktop update offer; announcement banner after 1.2 s, in-app
// messages after 2 s), the refresh of live data when the program comes back
// to the foreground, the banner after a long absence, the feedback prompt when
// the user comes back from another page, and pull-to-refresh. Anything
// awaited stops quietly once the page is gone.
class HomePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from HomePageStateWatch")
    // Set by the page: its route is the top one.
    Q_PROPERTY(bool homeIsCurrent READ homeIsCurrent WRITE setHomeIsCurrent NOTIFY homeIsCurrentChanged)
public:
    static constexpr std::chrono::milliseconds IntroDelay {1200};
    static constexpr std::chrono::milliseconds MessagesAfter {2000};
    static constexpr std::chrono::milliseconds ReturnPromptDelay {700};

    HomePageState(
        Clock &clock, HomePageParts parts, std::shared_ptr<HomeCompanions> companions, QObject *parent = nullptr);
    ~HomePageState() override;

    bool homeIsCurrent() const { return m_homeIsCurrent; }
    void setHomeIsCurrent(bool current);
    std::optional<QDateTime> backgroundSince() const { return m_backgroundSince; }

    // After the page's first frame (once): the update check and the intro
    // sequence, side by side.
    Q_INVOKABLE void firstFrameShown();
    // "resumed", "inactive", "hidden", "paused" or "detached".
    Q_INVOKABLE void lifecycleChanged(const QString &state);
    // A page pushed above home was closed.
    Q_INVOKABLE void returnedTo();
    // Pull-to-refresh: chart and stock list side by side, then supply and demand.
    Q_INVOKABLE QCoro::QmlTask refresh();
    // Opens the installer of an update offer in the browser: only an https
    // address on the download host. False when refused or not opened.
    Q_INVOKABLE bool openInstaller(const QString &address);

    QCoro::Task<> refreshTask();
    // Market live for the feedback prompt: the summary says open, or the
    // clock reads trading hours of a trading day in Nepal.
    static bool isMarketLive(const std::optional<QString> &status, const QDateTime &now);

Q_SIGNALS:
    void homeIsCurrentChanged();
    // A newer desktop build: the page shows the desktop or the mobile dialog.
    void updateOffered(const QVariant &info);

private:
    QCoro::Task<> checkForUpdate();
    QCoro::Task<> showIntroThenMessages();
    QCoro::Task<> onReturn(std::optional<QDateTime> background);
    QCoro::Task<> maybeShowFeedbackPrompt();
    void refreshLiveDataOnResume();

    Clock &m_clock;
    HomePageParts m_parts;
    std::shared_ptr<HomeCompanions> m_companions;
    bool m_started = false;
    bool m_homeIsCurrent = true;
    std::optional<QDateTime> m_backgroundSince;
};

// The state of the home page on screen; made when the page first shows.
extern const Provider<HomePageState> homePageStateProvider;
extern const Provider<HomeCompanions> homeCompanionsProvider;
// The desktop update check of the running program.
extern const Provider<DesktopUpdateService> desktopUpdateServiceProvider;

// QML: HomePageStateWatch { id: home } gives home.value.
class HomePageStateWatch : public ProviderWatchOf<HomePageState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::HomePageState *value READ value NOTIFY valueChanged)
public:
    explicit HomePageStateWatch(QObject *parent = nullptr);
};

} // namespace tessaron
