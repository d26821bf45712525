/*
 * Chooses between the real tray icon and an inert one, so that callers can use the result without
 * a null check.
 */
#include "features/desk_notifications/platformtray.h"

#include "features/desk_notifications/trayicon.h"

#ifdef TESSARON_HAVE_QT_WIDGETS
#include "features/desk_notifications/systemtray.h"

#include <QApplication>
#include <QSystemTrayIcon>
#endif

namespace tessaron {

namespace {

class NoTray final : public TrayIcon {
public:
    bool setIcon(const QString &) override { return false; }
    void setToolTip(const QString &) override { }
    void setMenu(const QList<TrayMenuItem> &) override { }
    void popUpMenu() override { }
    void setListener(Listener) override { }
};

} // namespace

std::unique_ptr<TrayIcon> createPlatformTray()
{
#ifdef TESSARON_HAVE_QT_WIDGETS
    // QMenu is a widget, so a plain QGuiApplication is not enough. The application object must
    // exist before this call, or the inert tray is chosen.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) && QSystemTrayIcon::isSystemTrayAvailable())
        return std::make_unique<SystemTray>();
#endif
    return std::make_unique<NoTray>();
}

} // namespace tessaron
