#pragma once

#include "features/desk_notifications/systemtoasts.h"
#include "features/desk_notifications/trayicon.h"

#include <QObject>

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace tessaron {

// The tray icon on QSystemTrayIcon; needs a QApplication and a system tray.
class SystemTray final : public TrayIcon {
public:
    SystemTray();
    ~SystemTray() override;

    bool setIcon(const QString &path) override;
    void setToolTip(const QString &text) override;
    void setMenu(const QList<TrayMenuItem> &items) override;
    void popUpMenu() override;
    void setListener(Listener listener) override { m_listener = std::move(listener); }

    QSystemTrayIcon &systemTrayIcon() { return *m_tray; }

private:
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<QMenu> m_menu;
    Listener m_listener;
};

// Toasts as the tray icon's messages, which Windows shows as its own toasts.
// A click reports the payload of the last message shown: the system shows
// one message of the program at a time.
class TrayToasts final : public QObject, public SystemToasts {
    Q_OBJECT
public:
    explicit TrayToasts(std::shared_ptr<SystemTray> tray, QObject *parent = nullptr);

    bool supported() const override { return true; }
    QCoro::Task<bool> ensurePermission() override;
    void show(const AppNotification &notification) override;
    void setClickHandler(ClickHandler handler) override { m_onClick = std::move(handler); }

private:
    std::shared_ptr<SystemTray> m_tray;
    ClickHandler m_onClick;
    QString m_lastPayload;
};

} // namespace tessaron
