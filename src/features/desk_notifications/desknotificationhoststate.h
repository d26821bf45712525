#pragma once

#include "core/di/providercontainer.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class Clock;
class DeskBannerList;
class DeskNotificationHost;
class DeskNotificationNavigation;
class DeskNotificationSettingsStore;
class DeskNotificationsController;
class SystemToasts;

// What QML's DeskNotificationHost stands on: the poller and the banner logic
// of one host, made from the application's providers once the item is
// complete. The host attaches the poller while it lives; clicks come back as
// the three requests.
class DeskNotificationHostState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tessaron::DeskBannerList *banners READ banners NOTIFY bannersChanged)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)
    // The window is the active one; a return to it polls early.
    Q_PROPERTY(bool foreground READ foreground WRITE setForeground NOTIFY foregroundChanged)
    Q_PROPERTY(bool onNotificationsPage READ onNotificationsPage WRITE setOnNotificationsPage NOTIFY
            onNotificationsPageChanged)
public:
    explicit DeskNotificationHostState(QObject *parent = nullptr);
    ~DeskNotificationHostState() override;

    DeskBannerList *banners() const { return m_banners.get(); }
    int unreadCount() const;
    bool foreground() const { return m_foreground; }
    void setForeground(bool foreground);
    bool onNotificationsPage() const { return m_onNotificationsPage; }
    void setOnNotificationsPage(bool on);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void bannersChanged();
    void unreadCountChanged();
    void foregroundChanged();
    void onNotificationsPageChanged();
    void openSectionRequested(const QString &location);
    void pushRequested(const QString &location);
    void focusWindowRequested();
    void newsRequested(const QVariantMap &data, const QString &body, const QString &title);
    void newsRecapRequested(const QString &body, const QDateTime &createdAt);

private:
    bool m_foreground = true;
    bool m_onNotificationsPage = false;
    ProviderSubscription<Clock> m_clock;
    ProviderSubscription<DeskNotificationsController> m_controller;
    ProviderSubscription<DeskNotificationSettingsStore> m_settings;
    ProviderSubscription<SystemToasts> m_toasts;
    ProviderSubscription<DeskNotificationNavigation> m_navigation;
    std::unique_ptr<DeskNotificationHost> m_host;
    std::unique_ptr<DeskBannerList> m_banners;
};

} // namespace tessaron
