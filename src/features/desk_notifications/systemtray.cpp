/*
 * Puts the program's icon and menu into the system tray and sends notifications as messages of
 * that icon. Clicks on the icon or a menu entry go to the current listener, while clicks on a
 * message go to the separate toast click handler. Messages depend on the icon: they are dropped
 * until setIcon has succeeded and made it visible.
 */
#include "features/desk_notifications/systemtray.h"

#include "core/base/applogger.h"
#include "features/desk_notifications/appnotification.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tessaron {

SystemTray::SystemTray() : m_tray(std::make_unique<QSystemTrayIcon>()), m_menu(std::make_unique<QMenu>())
{
    // QSystemTrayIcon does not take ownership of the menu, so m_menu has to keep it alive.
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
    // A relative path that exists from the working directory wins; otherwise "app.ico" becomes
    // "<program folder>/app.ico".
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
        // The key is copied because item ends with the loop pass. The listener is looked up at
        // click time, so one set after the menu still gets the clicks.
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

TrayToasts::TrayToasts(std::shared_ptr<SystemTray> tray, QObject *parent) : QObject(parent), m_tray(std::move(tray))
{
    // The signal does not say which message was clicked, hence the remembered payload. After
    // toasts A and B, a click reports B; an empty payload reports nothing.
    connect(&m_tray->systemTrayIcon(), &QSystemTrayIcon::messageClicked, this, [this] {
        if (m_onClick && !m_lastPayload.isEmpty())
            m_onClick(m_lastPayload);
    });
}

QCoro::Task<bool> TrayToasts::ensurePermission()
{
    const bool ready = QSystemTrayIcon::supportsMessages();
    if (!ready)
        AppLogger::w(QStringLiteral("Desktop notifications unavailable: "), QStringLiteral("no tray messages"));
    co_return ready;
}

void TrayToasts::show(const AppNotification &notification)
{
    QSystemTrayIcon &icon = m_tray->systemTrayIcon();
    // Messages need the icon in the tray; the tray host shows it.
    if (!QSystemTrayIcon::supportsMessages() || !icon.isVisible()) {
        AppLogger::w(QStringLiteral("Desktop notification failed: "), QStringLiteral("the tray icon is not shown"));
        return;
    }
    const ToastContent toast = toastFor(notification);
    m_lastPayload = toast.payload;
    icon.showMessage(toast.title, toast.body, icon.icon());
}

} // namespace tessaron

#include "moc_systemtray.cpp"
