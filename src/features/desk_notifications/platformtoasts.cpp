#include "features/desk_notifications/platformtoasts.h"

#include "features/desk_notifications/systemtoasts.h"

#if defined(TESSARON_HAVE_QT_DBUS) && defined(Q_OS_LINUX)
#include "features/desk_notifications/dbustoasts.h"
#endif
#if defined(TESSARON_HAVE_QT_WIDGETS) && defined(Q_OS_WIN)
#include "features/desk_notifications/systemtray.h"
#endif

namespace tessaron {

namespace {

// No toast facility: every operation does nothing and reports false.
class NoToasts final : public SystemToasts {
public:
    bool supported() const override { return false; }
    QCoro::Task<bool> ensurePermission() override { co_return false; }
    void show(const AppNotification &) override { }
    void setClickHandler(ClickHandler) override { }
};

} // namespace

std::unique_ptr<SystemToasts> createPlatformToasts(std::shared_ptr<TrayIcon> tray)
{
#if defined(TESSARON_HAVE_QT_DBUS) && defined(Q_OS_LINUX)
    Q_UNUSED(tray);
    return std::make_unique<DBusToasts>();
#elif defined(TESSARON_HAVE_QT_WIDGETS) && defined(Q_OS_WIN)
    // The cast gives null for a missing tray and for one that is not a SystemTray.
    if (auto systemTray = std::dynamic_pointer_cast<SystemTray>(tray))
        return std::make_unique<TrayToasts>(std::move(systemTray));
    return std::make_unique<NoToasts>();
#else
    Q_UNUSED(tray);
    return std::make_unique<NoToasts>();
#endif
}

} // namespace tessaron
