// The application's notification providers over fakes for the QML tests of
// the desktop notification and tray hosts: a held inbox, recording toasts and
// tray, a fake clock, a fixed signed-in user and throwaway preferences.
//   import Tessaron.DeskNotificationsTesting
//   DeskNotificationHostFixture.serve(["a", "b"], 2)   // answers the waiting poll
//   DeskNotificationHostFixture.advance(60000)          // the next poll
#include "core/storage/preferences.h"
#include "core/storage/storageproviders.h"
#include "fakeclock.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/desktrayhoststate.h"
#include "features/desk_notifications/trayicon.h"
#include "notificationtesting.h"
#include "qmltestoverrides.h"

#include <QTemporaryDir>
#include <QtQml/qqml.h>

#include <memory>

namespace tessaron {

namespace {

class RecordingTray final : public TrayIcon {
public:
    bool setIcon(const QString &) override { return true; }
    void setToolTip(const QString &text) override { toolTip = text; }
    void setMenu(const QList<TrayMenuItem> &items) override { menu = items; }
    void popUpMenu() override { }
    void setListener(Listener l) override { listener = std::move(l); }

    QString toolTip;
    QList<TrayMenuItem> menu;
    Listener listener;
};

class DeskNotificationHostFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int waiting READ waiting NOTIFY changed)
    Q_PROPERTY(QStringList toasts READ toasts NOTIFY changed)
    Q_PROPERTY(QString trayToolTip READ trayToolTip NOTIFY changed)
    Q_PROPERTY(QStringList trayMenu READ trayMenu NOTIFY changed)
    Q_PROPERTY(bool trayListening READ trayListening NOTIFY changed)
public:
    static DeskNotificationHostFixture &instance()
    {
        static DeskNotificationHostFixture fixture;
        return fixture;
    }

    int waiting() const { return inbox->calls.waiting(); }
    QStringList toasts() const
    {
        QStringList titles;
        for (const ToastContent &toast : std::as_const(toastFake->shown))
            titles.append(toast.payload);
        return titles;
    }
    QString trayToolTip() const { return tray->toolTip; }
    QStringList trayMenu() const
    {
        QStringList keys;
        for (const TrayMenuItem &item : std::as_const(tray->menu))
            keys.append(item.kind == TrayMenuItem::Kind::Separator ? QStringLiteral("---") : item.label);
        return keys;
    }
    bool trayListening() const { return bool(tray->listener.menuItemClicked); }

    // Answers the waiting poll with notifications of those ids, newest first,
    // the first created that many seconds ago and each next a minute earlier;
    // of the given type, else one without a target screen.
    Q_INVOKABLE void serve(const QStringList &ids, int secondsAgo = 0, const QString &type = {})
    {
        QList<AppNotification> items;
        for (int i = 0; i < ids.size(); ++i) {
            items.append(test::notification(ids.at(i), clock->now().addSecs(-secondsAgo - 60 * i)));
            if (!type.isEmpty())
                items.last().type = type;
        }
        inbox->calls.answer(inbox->calls.last(), test::pageOf(items));
        Q_EMIT changed();
    }
    Q_INVOKABLE void advance(int milliseconds)
    {
        clock->advance(std::chrono::milliseconds(milliseconds));
        Q_EMIT changed();
    }
    Q_INVOKABLE void clearToasts()
    {
        toastFake->shown.clear();
        Q_EMIT changed();
    }
    // The platform reports a click on the toast of that notification.
    Q_INVOKABLE void clickToast(const QString &id) { toastFake->onClick(id); }
    Q_INVOKABLE void clickTrayIcon() { tray->listener.leftButtonDown(); }
    Q_INVOKABLE void clickTrayMenu(const QString &key) { tray->listener.menuItemClicked(key); }

    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    std::shared_ptr<test::HeldInbox> inbox = std::make_shared<test::HeldInbox>();
    std::shared_ptr<test::RecordingToasts> toastFake = std::make_shared<test::RecordingToasts>();
    std::shared_ptr<RecordingTray> tray = std::make_shared<RecordingTray>();
    QTemporaryDir folder;

Q_SIGNALS:
    void changed();
};

const test::QmlTestOverride deskNotificationHost([](ProviderContainer &container) {
    auto &fixture = DeskNotificationHostFixture::instance();
    container.overrideWithValue<Clock>(deskNotificationsClockProvider, fixture.clock);
    container.overrideWithValue<NotificationRepository>(notificationRepositoryProvider, fixture.inbox);
    container.overrideWithValue<SystemToasts>(deskSystemToastsProvider, fixture.toastFake);
    container.overrideWithValue<TrayIcon>(deskTrayIconProvider, fixture.tray);
    container.overrideWithValue(deskNotificationsUserProvider,
        std::make_shared<DeskNotificationsUser>([] { return std::optional<QString>(QStringLiteral("user-1")); }));
    container.overrideWithValue(
        preferencesProvider, std::make_shared<Preferences>(fixture.folder.filePath(QStringLiteral("prefs.ini"))));
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.DeskNotificationsTesting", 1, 0, "DeskNotificationHostFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "desknotificationhost_qmltest.moc"
