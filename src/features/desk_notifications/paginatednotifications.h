#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "features/desk_notifications/appnotification.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class NotificationRepository;

// What the inbox list shows; see PaginatedNotifications.
struct PaginatedNotificationsState {
    QList<AppNotification> notifications;
    bool isLoading = true; // the first page is on its way
    bool isLoadingMore = false;
    bool hasMore = true;
    std::optional<QString> error; // text of the last failure
    std::optional<QString> nextCursor;
};

// The inbox list, read page by page (30 a page). fetchInitial starts over
// with the loading state; refreshList reloads the first page while the list
// stays shown; loadMore appends the next page. First-page loads overlap: the
// newest wins. A next page that lands after a first-page load began belongs
// to a list that is no longer shown, so it is dropped.
class PaginatedNotifications : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaginatedNotificationsWatch")
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
public:
    static constexpr int PageSize = 30;

    // Starts the first load at the next turn of the event loop.
    explicit PaginatedNotifications(NotificationRepository &repository, QObject *parent = nullptr);

    const PaginatedNotificationsState &state() const { return m_state; }
    const QList<AppNotification> &notifications() const { return m_state.notifications; }
    bool isLoadingMore() const { return m_state.isLoadingMore; }
    bool hasMore() const { return m_state.hasMore; }
    int count() const { return int(m_state.notifications.size()); }
    // An error text is set (the list may still hold what was loaded).
    bool failed() const { return m_state.error.has_value(); }
    bool isEmpty() const override { return m_state.notifications.isEmpty(); }

    Q_INVOKABLE void fetchInitial();
    Q_INVOKABLE void refreshList();
    Q_INVOKABLE void loadMore();

protected:
    // StateNotifier::refresh(): the first page anew, the list kept meanwhile.
    QCoro::Task<> load() override;

private:
    QCoro::Task<> firstPage();
    QCoro::Task<> nextPage();
    void setState(PaginatedNotificationsState state);

    NotificationRepository &m_repository;
    PaginatedNotificationsState m_state;
    LatestCall m_firstCall;
    LatestCall m_moreCall;
};

// The push set-up of the pages with notification toggles; never filled here,
// so readers fall back to their own defaults.
struct NotificationState {
    std::optional<QString> config;
    bool isLoading = false;
    bool isInitialized = false;
    std::optional<QString> error;
    bool operator==(const NotificationState &) const = default;
};
QString toString(const NotificationState &state);

// Holds nothing; the sign-out clean-up touches it.
class NotificationStorageService { };

// Forgets the push set-up at sign-out: cached topics unsubscribed, the empty
// topic list stored, the stored preferences deleted. The push service's own.
using ClearNotificationConfig = std::function<QCoro::Task<>()>;

class NotificationNotifier : public QObject {
    Q_OBJECT
public:
    explicit NotificationNotifier(
        ClearNotificationConfig clearConfig, NotificationStorageService &storage, QObject *parent = nullptr);

    const NotificationState &state() const { return m_state; }
    // Never fails: a failure is logged and the state stays.
    QCoro::Task<> clear();

Q_SIGNALS:
    void stateChanged();

private:
    ClearNotificationConfig m_clearConfig;
    NotificationStorageService &m_storage;
    NotificationState m_state;
};

extern const Provider<PaginatedNotifications> paginatedNotificationsProvider;
extern const Provider<NotificationStorageService> notificationStorageServiceProvider;
// The push service's clean-up; until it is built, there is nothing to clear.
extern const Provider<ClearNotificationConfig> clearNotificationConfigProvider;
extern const Provider<NotificationNotifier> notificationProvider;

// QML: PaginatedNotificationsWatch { id: inbox } gives inbox.value.
TESSARON_PROVIDER_WATCH(PaginatedNotificationsWatch, PaginatedNotifications, paginatedNotificationsProvider);

} // namespace tessaron
