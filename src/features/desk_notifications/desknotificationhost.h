#pragma once

#include "features/desk_notifications/appnotification.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <memory>

namespace tessaron {

class Clock;
class ClockTimer;
class DeskNotificationSettingsStore;
class DeskNotificationsController;
class SystemToasts;

// Turns the controller's announcements into in-app banners (newest on top,
// at most three) or, while the window is in the background, into toasts.
// Attaches the controller for its own lifetime.
class DeskNotificationHost : public QObject {
    Q_OBJECT
public:
    static constexpr int MostShown = 3;
    static constexpr std::chrono::milliseconds ShownFor {6000};
    static constexpr std::chrono::milliseconds ShownAfterHover {3000};
    // The banner's leaving animation; it is removed when that ends.
    static constexpr std::chrono::milliseconds LeaveDuration {220};

    struct Banner {
        AppNotification notification;
        bool hovered = false;
        bool dismissing = false;
        std::shared_ptr<ClockTimer> timer;
        quint64 serial = 0;
    };

    DeskNotificationHost(Clock &clock, DeskNotificationsController &controller, DeskNotificationSettingsStore *settings,
        SystemToasts *toasts, QObject *parent = nullptr);
    ~DeskNotificationHost() override;

    // Banners, newest first, those leaving included.
    const QList<Banner> &banners() const { return m_banners; }
    bool foreground() const { return m_foreground; }

    // The application became active (true) or went to the background.
    void setForeground(bool active);
    // The notifications page is on top of the navigation stack.
    void setOnNotificationsPage(bool on);

    void hover(const QString &id, bool entered);
    void click(const QString &id);
    void close(const QString &id);

signals:
    void bannersChanged();

private:
    void onArrivals(const QList<AppNotification> &notifications);
    void add(const AppNotification &notification);
    void arm(const QString &id, std::chrono::milliseconds after);
    void dismiss(const QString &id);
    Banner *find(const QString &id);

    Clock &m_clock;
    DeskNotificationsController &m_controller;
    DeskNotificationSettingsStore *m_settings;
    SystemToasts *m_toasts;
    bool m_foreground = true;
    bool m_onNotificationsPage = false;
    QList<Banner> m_banners;
    quint64 m_nextSerial = 1;
};

} // namespace tessaron
