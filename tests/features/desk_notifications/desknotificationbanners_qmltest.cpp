// The notification host on a fake clock and a held inbox for the QML tests of
// the banners:
//   import Tessaron.DeskNotificationsTesting
//   DeskNotificationsFixture.reset(); DeskNotificationsFixture.announce(["a", "b"])
//   DeskNotificationsFixture.advance(6000)
// reset() starts from no banners; announce() sends the ids as one poll's
// arrivals (newest first), created that many seconds ago.
#include "fakeclock.h"
#include "features/desk_notifications/deskbannerlist.h"
#include "features/desk_notifications/desknotificationhost.h"
#include "features/desk_notifications/desknotificationscontroller.h"
#include "features/desk_notifications/desknotificationsettings.h"
#include "notificationtesting.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

#include <memory>

namespace tessaron {

namespace {

// Lives as long as the process, while everything a test can change sits in a World that reset()
// replaces. Call reset() before announce() or advance(): both use the current World, and there is
// none until then.
class DeskNotificationsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::DeskBannerList *banners READ banners NOTIFY bannersChanged)
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)
public:
    static DeskNotificationsFixture &instance()
    {
        static DeskNotificationsFixture fixture;
        return fixture;
    }

    // Null until the first reset(), so a binding has to cope with that.
    DeskBannerList *banners() const { return m_world ? m_world->list.get() : nullptr; }
    QStringList opened() const { return m_opened; }

    // The old World is destroyed before the new one is built, and the signals come last, so a
    // binding that reads again on bannersChanged finds the new list. Without that signal QML would
    // keep the old object.
    Q_INVOKABLE void reset()
    {
        m_world.reset();
        m_opened.clear();
        m_world = std::make_unique<World>(this);
        emit bannersChanged();
        emit openedChanged();
    }
    Q_INVOKABLE void announce(const QStringList &ids, int secondsAgo = 0)
    {
        // All ids of one call share the same age. The order given is kept, so pass the newest
        // first.
        QList<AppNotification> list;
        for (const QString &id : ids)
            list.append(test::notification(id, m_world->clock.now().addSecs(-secondsAgo)));
        emit m_world->controller->arrivals(list);
    }
    Q_INVOKABLE void advance(int milliseconds) { m_world->clock.advance(std::chrono::milliseconds(milliseconds)); }

Q_SIGNALS:
    void bannersChanged();
    void openedChanged();

private:
    // One complete set of banner objects. The members that others refer to come first, so
    // destruction takes the list, then the host, then the controller, and the clock last.
    struct World {
        explicit World(DeskNotificationsFixture *fixture)
        {
            DeskNotificationsHooks hooks;
            hooks.userId = [] { return QStringLiteral("user-1"); };
            // Captures the fixture, which owns this World and outlives it, so opened ids collect
            // there.
            hooks.focusNotification = [fixture](const QString &id) {
                fixture->m_opened.append(id);
                emit fixture->openedChanged();
            };
            controller = std::make_unique<DeskNotificationsController>(
                clock, inbox, std::move(hooks), nullptr, &settings, &toasts);
            host = std::make_unique<DeskNotificationHost>(clock, *controller, &settings, &toasts);
            list = std::make_unique<DeskBannerList>(clock, *host);
        }

        test::FakeClock clock;
        test::HeldInbox inbox;
        test::RecordingToasts toasts;
        DeskNotificationSettingsStore settings {nullptr, &toasts};
        std::unique_ptr<DeskNotificationsController> controller;
        std::unique_ptr<DeskNotificationHost> host;
        std::unique_ptr<DeskBannerList> list;
    };

    std::unique_ptr<World> m_world;
    QStringList m_opened;
};

// Constructed at program start, which hands over the callback; the fixture itself is created only
// when the callback runs.
const test::QmlTestOverride deskNotifications([](ProviderContainer &) {
    // The static makes the registration happen once, however often the callback is called. The
    // engine does not own the instance it is given.
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.DeskNotificationsTesting", 1, 0, "DeskNotificationsFixture", &DeskNotificationsFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "desknotificationbanners_qmltest.moc"
