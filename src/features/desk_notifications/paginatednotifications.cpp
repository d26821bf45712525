/*
 * Keeps the inbox list as pages fetched through the repository, and the push configuration state
 * that is cleared at sign-out. A first-page load replaces the whole list and cancels a running
 * next page; a next page appends and moves the cursor on. The providers at the end build both
 * notifiers and, before either exists, hook the clearing steps into the sign-out routine.
 */
#include "features/desk_notifications/paginatednotifications.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/network/rest/restproviders.h"
#include "features/auth/signout.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/notificationrepository.h"

namespace tessaron {

// Construction already starts a request. The repository is held by reference and must outlive this
// object.
PaginatedNotifications::PaginatedNotifications(NotificationRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    fetchInitial();
}

void PaginatedNotifications::setState(PaginatedNotificationsState state)
{
    m_state = std::move(state);
    notify();
}

// Drops the shown list at once, whereas refreshList leaves it in place until the reply arrives.
void PaginatedNotifications::fetchInitial()
{
    setState(PaginatedNotificationsState {});
    setLoading(true);
    startDetached(firstPage());
}

void PaginatedNotifications::refreshList()
{
    startDetached(firstPage());
}

QCoro::Task<> PaginatedNotifications::load()
{
    co_await firstPage();
}

QCoro::Task<> PaginatedNotifications::firstPage()
{
    // The list a running next page would extend is being replaced.
    m_moreCall.cancel();
    // The cancelled nextPage returns without touching the state, so its flag is cleared here; left
    // set, it would make loadMore return early from then on.
    if (m_state.isLoadingMore) {
        m_state.isLoadingMore = false;
        notify();
    }
    auto result = co_await m_firstCall.run(this, m_repository.fetchNotifications(PageSize));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    // Starting from a fresh state means a failed load also drops the former items and cursor and
    // leaves the error.
    PaginatedNotificationsState next;
    next.isLoading = false;
    if (result->ok()) {
        next.notifications = result->value().items;
        next.nextCursor = result->value().nextCursor;
        next.hasMore = next.nextCursor.has_value();
    } else {
        next.error = errorText(result->failure());
    }
    setState(std::move(next));
    finishWith(result->error());
}

void PaginatedNotifications::loadMore()
{
    // A last page comes without a cursor, which makes hasMore false and ends the paging here.
    if (m_state.isLoadingMore || !m_state.hasMore || m_state.isLoading || !m_state.nextCursor)
        return;
    // Set before the request starts, so a second call made meanwhile returns above and the same
    // page is not appended twice.
    m_state.isLoadingMore = true;
    notify();
    startDetached(nextPage());
}

QCoro::Task<> PaginatedNotifications::nextPage()
{
    auto result = co_await m_moreCall.run(this, m_repository.fetchNotifications(PageSize, m_state.nextCursor));
    if (!result)
        co_return;
    m_state.isLoadingMore = false;
    if (result->ok()) {
        m_state.notifications.append(result->value().items);
        m_state.nextCursor = result->value().nextCursor;
        m_state.hasMore = m_state.nextCursor.has_value();
    } else {
        // Items and cursor stay as they were, so another loadMore asks for the same page again.
        m_state.error = errorText(result->failure());
    }
    notify();
}

QString toString(const NotificationState &state)
{
    const auto text = [](const std::optional<QString> &value) { return value ? *value : QStringLiteral("null"); };
    // The arguments go in through one arg call, so a "%1" inside an error text is not taken for a
    // placeholder.
    return QStringLiteral("NotificationState(config: %1, isLoading: %2, isInitialized: %3, error: %4)")
        .arg(text(state.config), state.isLoading ? QStringLiteral("true") : QStringLiteral("false"),
            state.isInitialized ? QStringLiteral("true") : QStringLiteral("false"), text(state.error));
}

NotificationNotifier::NotificationNotifier(
    ClearNotificationConfig clearConfig, NotificationStorageService &storage, QObject *parent)
    : QObject(parent), m_clearConfig(std::move(clearConfig)), m_storage(storage)
{
}

QCoro::Task<> NotificationNotifier::clear()
{
    // The notifier may be destroyed while the call below is suspended, so the guard is checked
    // before any member is touched again.
    QPointer<NotificationNotifier> self(this);
    try {
        if (m_clearConfig)
            co_await m_clearConfig();
        if (!self)
            co_return;
        m_state = NotificationState {};
        Q_EMIT stateChanged();
        AppLogger::i(QStringLiteral("Notification config cleared"));
    } catch (...) {
        // Swallowed after logging, so a failure here does not stop the sign-out steps that await
        // it. The old state is kept in that case.
        AppLogger::e(QStringLiteral("Error clearing notification config"), errorText(std::current_exception()));
    }
}

namespace {

// The sign-out routine's notification steps, chained once per container onto
// whatever steps are there already: the push set-up is cleared, and the next
// account opens a new inbox list.
struct NotificationsSignOutLink { };

const Provider<NotificationsSignOutLink> notificationsSignOutLinkProvider {"notificationsSignOutLinkProvider",
    [](Ref &ref) {
        const auto steps = ref.watch(signOutStepsProvider);
        QPointer<ProviderContainer> container(&ref.container());
        // The former step is captured and awaited first, so steps chained earlier keep their
        // place.
        steps->clearPushSetUp = [before = steps->clearPushSetUp, container]() -> QCoro::Task<> {
            if (before)
                co_await before();
            // Looked up only at sign-out: notificationProvider reads this link while it is being
            // built, so resolving it here any sooner would go round in a circle.
            if (container)
                co_await container->read(notificationProvider)->clear();
        };
        invalidateOnSignOut(
            ref, [](ProviderContainer &container) { container.invalidate(paginatedNotificationsProvider); });
        return std::make_shared<NotificationsSignOutLink>();
    },
    ProviderLifetime::KeepAlive};

} // namespace

const Provider<PaginatedNotifications> paginatedNotificationsProvider {"paginatedNotificationsProvider",
    [](Ref &ref) {
        // Read for its effect alone, so the sign-out steps are in place before the list exists.
        ref.read(notificationsSignOutLinkProvider);
        auto repository = ref.watch(notificationRepositoryProvider);
        auto notifier = std::make_shared<PaginatedNotifications>(*repository);
        // The notifier refers to the repository without owning it. The deleter holds both and
        // releases the notifier first, so the reference stays valid through its destruction.
        return std::shared_ptr<PaginatedNotifications>(
            notifier.get(), [notifier, repository](PaginatedNotifications *) mutable { notifier.reset(); });
    },
    ProviderLifetime::KeepAlive};

const Provider<NotificationStorageService> notificationStorageServiceProvider {"notificationStorageServiceProvider",
    [](Ref &ref) {
        ref.watch(tessaronApiClientProvider);
        return std::make_shared<NotificationStorageService>();
    },
    ProviderLifetime::KeepAlive};

// Supplies a default-constructed action; clear() tests it before the call and resets the state
// even when it is empty.
const Provider<ClearNotificationConfig> clearNotificationConfigProvider {"clearNotificationConfigProvider",
    [](Ref &) { return std::make_shared<ClearNotificationConfig>(); }, ProviderLifetime::KeepAlive};

const Provider<NotificationNotifier> notificationProvider {"notificationProvider",
    [](Ref &ref) {
        ref.read(notificationsSignOutLinkProvider);
        auto clearConfig = ref.watch(clearNotificationConfigProvider);
        auto storage = ref.watch(notificationStorageServiceProvider);
        auto notifier = std::make_shared<NotificationNotifier>(*clearConfig, *storage);
        // The deleter keeps the storage service alive until the notifier is gone, as the notifier
        // holds only a reference to it.
        return std::shared_ptr<NotificationNotifier>(
            notifier.get(), [notifier, storage](NotificationNotifier *) mutable { notifier.reset(); });
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron

#include "moc_paginatednotifications.cpp"
