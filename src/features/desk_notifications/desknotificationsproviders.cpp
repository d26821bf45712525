/*
 * Wires up the desktop notification feature: provider factories build the repository, toasts,
 * settings store and polling controller, and pass them to one another through ref.watch. Clicks
 * travel from the controller through its hooks, either straight to the navigation and focus
 * objects or by way of the target function, and the navigation object turns a request into a
 * signal. Objects that hold raw pointers or references to others are handed out through a
 * shared_ptr whose deleter also owns those others. The authentication client and the box store are
 * fetched lazily, so building the providers needs neither.
 */
#include "features/desk_notifications/desknotificationsproviders.h"

#include "core/di/clockprovider.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "core/storage/storageproviders.h"
#include "features/desk_notifications/desknotificationscontroller.h"
#include "features/desk_notifications/desktrayhoststate.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/desk_notifications/notificationtypes.h"
#include "features/desk_notifications/paginatednotifications.h"
#include "features/desk_notifications/platformtoasts.h"
#include "features/desk_notifications/systemtoasts.h"
#include "features/portfolio_switch/portfoliostylestore.h"

namespace tessaron {

void DeskNotificationFocus::setNotificationId(const QString &id)
{
    // Setting the id already held emits nothing. Focusing "a" twice without a clear() in between
    // signals once, so the id has to be cleared before the same notification can be announced
    // again.
    if (m_id == id)
        return;
    // Stored before the signal, so a handler that reads notificationId() gets the new value and
    // may call clear() from inside it.
    m_id = id;
    Q_EMIT notificationIdChanged();
}

DeskUnreadNotifications::DeskUnreadNotifications(DeskNotificationsController &controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{
    // The count is not cached here: the controller's signal is passed on and count() asks the
    // controller, so the controller must outlive this object.
    connect(
        &m_controller, &DeskNotificationsController::unreadCountChanged, this, &DeskUnreadNotifications::countChanged);
}

int DeskUnreadNotifications::count() const
{
    return m_controller.unreadCount();
}

const Provider<NotificationRepository> notificationRepositoryProvider {"notificationRepositoryProvider",
    [](Ref &ref) { return std::make_shared<NotificationRepository>(ref.watch(tessaronApiClientProvider)); },
    ProviderLifetime::KeepAlive};

const Provider<Clock> deskNotificationsClockProvider {
    "deskNotificationsClockProvider", [](Ref &ref) { return ref.watch(clockProvider); }, ProviderLifetime::KeepAlive};

// One per run: the platform's facility is initialised once. Windows shows
// them as messages of the tray icon.
const Provider<SystemToasts> deskSystemToastsProvider {"deskSystemToastsProvider",
    [](Ref &ref) {
#ifdef Q_OS_WIN
        // Watches the same provider as deskTrayProvider, so the toasts and the tray menu share one
        // icon object.
        return std::shared_ptr<SystemToasts>(createPlatformToasts(ref.watch(deskTrayIconProvider)));
#else
        Q_UNUSED(ref);
        return std::shared_ptr<SystemToasts>(createPlatformToasts());
#endif
    },
    ProviderLifetime::KeepAlive};

const Provider<DeskNotificationsUser> deskNotificationsUserProvider {"deskNotificationsUserProvider",
    [](Ref &ref) {
        // Made on the first poll: a run without an authentication client
        // simply has nobody signed in.
        auto auth = std::make_shared<Lazy<FirebaseAuth>>(ref.lazy(firebaseAuthProvider));
        // The Lazy sits behind a shared_ptr because a std::function can be copied; the copies then
        // share one client lookup.
        return std::make_shared<DeskNotificationsUser>([auth]() -> std::optional<QString> {
            try {
                const FirebaseAuth *client = auth->get();
                const std::optional<FirebaseUser> user = client ? client->currentUser() : std::nullopt;
                // An empty uid counts as nobody signed in, just like a missing client or user.
                if (!user || user->uid.isEmpty())
                    return std::nullopt;
                return user->uid;
            } catch (...) {
                // A client that cannot be made or asked must not break the poll, so an exception
                // also reads as nobody signed in.
                return std::nullopt;
            }
        });
    },
    ProviderLifetime::KeepAlive};

const Provider<DeskNotificationTarget> deskOpenNotificationTargetProvider {"deskOpenNotificationTargetProvider",
    [](Ref &ref) {
        auto navigation = ref.watch(deskNotificationNavigationProvider);
        auto focus = ref.watch(deskNotificationFocusProvider);
        // The box store is fetched when portfolioPath is first called, not when this provider is
        // built.
        auto store = std::make_shared<Lazy<BoxStore>>(ref.lazy(boxStoreProvider));
        NotificationOpenActions actions;
        actions.push = [navigation](const QString &location) { navigation->push(location); };
        // Asked anew at each use instead of storing one path here, since the current portfolio can
        // change during the run.
        actions.portfolioPath = [store] { return currentPortfolioPath(*store->get()); };
        // In full: the notifications page selects it.
        actions.showDetail = [navigation, focus](const AppNotification &notification) {
            // The id goes in before the section opens, so a page created by that request finds it
            // already set.
            focus->setNotificationId(notification.id);
            navigation->openSection(QStringLiteral("/notifications"));
        };
        actions.openNews = [navigation](const AppNotification &notification) {
            navigation->openNews(notification.data.toVariantMap(), notification.body, notification.title);
        };
        actions.openNewsRecap = [navigation](const AppNotification &notification) {
            navigation->openNewsRecap(notification.body, notification.createdAt);
        };
        // Captures the actions by value, and with them the shared navigation, focus and store, so
        // the function keeps alive what it calls.
        return std::make_shared<DeskNotificationTarget>([actions](const AppNotification &notification) {
            return deskOpenNotificationTarget(notification, actions);
        });
    },
    ProviderLifetime::KeepAlive};

const Provider<DeskNotificationFocus> deskNotificationFocusProvider {"deskNotificationFocusProvider",
    [](Ref &) { return std::make_shared<DeskNotificationFocus>(); }, ProviderLifetime::KeepAlive};

const Provider<DeskNotificationNavigation> deskNotificationNavigationProvider {"deskNotificationNavigationProvider",
    [](Ref &) { return std::make_shared<DeskNotificationNavigation>(); }, ProviderLifetime::KeepAlive};

const Provider<DeskNotificationSettingsStore> deskNotificationSettingsProvider {"deskNotificationSettingsProvider",
    [](Ref &ref) {
        auto preferences = ref.watch(preferencesProvider);
        auto toasts = ref.watch(deskSystemToastsProvider);
        // The store gets raw pointers, so preferences and toasts must live longer than it does.
        // The deleter below owns all three and resets the store first, while both are still alive.
        auto store = std::make_shared<DeskNotificationSettingsStore>(preferences.get(), toasts.get());
        // The store keeps what it points at.
        return std::shared_ptr<DeskNotificationSettingsStore>(
            store.get(), [store, preferences, toasts](DeskNotificationSettingsStore *) mutable { store.reset(); });
    },
    ProviderLifetime::KeepAlive};

const Provider<DeskNotificationsController> deskNotificationsProvider {"deskNotificationsProvider",
    [](Ref &ref) {
        auto clock = ref.watch(deskNotificationsClockProvider);
        auto repository = ref.watch(notificationRepositoryProvider);
        auto preferences = ref.watch(preferencesProvider);
        auto settings = ref.watch(deskNotificationSettingsProvider);
        auto toasts = ref.watch(deskSystemToastsProvider);
        auto user = ref.watch(deskNotificationsUserProvider);
        auto target = ref.watch(deskOpenNotificationTargetProvider);
        auto focus = ref.watch(deskNotificationFocusProvider);
        auto navigation = ref.watch(deskNotificationNavigationProvider);

        // The hooks copy the shared pointers they use, which is why user, target, focus and
        // navigation do not appear among the deleter's captures below.
        DeskNotificationsHooks hooks;
        hooks.userId = [user] { return (*user)(); };
        hooks.openTarget = [target](const AppNotification &notification) { return (*target)(notification); };
        hooks.focusNotification = [focus](const QString &id) { focus->setNotificationId(id); };
        hooks.openSection = [navigation](const QString &location) { navigation->openSection(location); };
        hooks.focusWindow = [navigation] { navigation->focusWindow(); };
        // Only a list someone has opened is reloaded; the poll never makes one.
        hooks.refreshInbox = [&container = ref.container()] {
            if (container.exists(paginatedNotificationsProvider))
                container.read(paginatedNotificationsProvider)->refreshList();
        };
        // The clock and repository go in as references, and preferences, settings and toasts as
        // raw pointers, so the controller owns none of them.
        auto controller = std::make_shared<DeskNotificationsController>(
            *clock, *repository, std::move(hooks), preferences.get(), settings.get(), toasts.get());
        // Hands out the controller under a deleter that holds its dependencies. The deleter's body
        // resets the controller first and the other captures are released afterwards, so the
        // controller's destructor can still use them.
        return std::shared_ptr<DeskNotificationsController>(controller.get(),
            [controller, clock, repository, preferences, settings, toasts](
                DeskNotificationsController *) mutable { controller.reset(); });
    },
    ProviderLifetime::KeepAlive};

// Unlike the providers above, this one does not ask for KeepAlive.
const Provider<DeskUnreadNotifications> deskUnreadNotificationsProvider {
    "deskUnreadNotificationsProvider", [](Ref &ref) {
        auto controller = ref.watch(deskNotificationsProvider);
        auto unread = std::make_shared<DeskUnreadNotifications>(*controller);
        // The wrapper refers to the controller, so the deleter resets the wrapper before it lets
        // the controller go.
        return std::shared_ptr<DeskUnreadNotifications>(
            unread.get(), [unread, controller](DeskUnreadNotifications *) mutable { unread.reset(); });
    }};

} // namespace tessaron

#include "moc_desknotificationsproviders.cpp"
