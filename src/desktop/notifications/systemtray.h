#pragma once

#include "desktop/notifications/trayicon.h"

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

private:
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<QMenu> m_menu;
    Listener m_listener;
};

} // namespace tessaron
