#include "desktop/notifications/systemtray.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tessaron {

SystemTray::SystemTray() : m_tray(std::make_unique<QSystemTrayIcon>()), m_menu(std::make_unique<QMenu>())
{
    m_tray->setContextMenu(m_menu.get());
    QObject::connect(m_tray.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && m_listener.leftButtonDown)
            m_listener.leftButtonDown();
        else if (reason == QSystemTrayIcon::Context && m_listener.rightButtonDown)
            m_listener.rightButtonDown();
    });
}

SystemTray::~SystemTray() = default;

bool SystemTray::setIcon(const QString &path)
{
    // A relative path is looked up beside the program, as installed.
    QString file = path;
    if (QFileInfo(file).isRelative() && !QFileInfo::exists(file))
        file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + path;
    if (!QFileInfo::exists(file))
        return false;
    const QIcon icon(file);
    if (icon.isNull())
        return false;
    m_tray->setIcon(icon);
    m_tray->show();
    return true;
}

void SystemTray::setToolTip(const QString &text)
{
    m_tray->setToolTip(text);
}

void SystemTray::setMenu(const QList<TrayMenuItem> &items)
{
    m_menu->clear();
    for (const TrayMenuItem &item : items) {
        if (item.kind == TrayMenuItem::Kind::Separator) {
            m_menu->addSeparator();
            continue;
        }
        QAction *action = m_menu->addAction(item.label);
        action->setEnabled(!item.disabled);
        QObject::connect(action, &QAction::triggered, m_menu.get(), [this, key = item.key] {
            if (m_listener.menuItemClicked)
                m_listener.menuItemClicked(key);
        });
    }
}

void SystemTray::popUpMenu()
{
    // The menu is the icon's context menu, which the system itself opens on
    // a right click; opening it here as well would show it twice.
}

} // namespace tessaron
