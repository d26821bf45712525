#include "desktop/notifications/platformtoasts.h"

#include "desktop/notifications/systemtoasts.h"

#if defined(TESSARON_HAVE_QT_DBUS) && defined(Q_OS_LINUX)
#include "desktop/notifications/dbustoasts.h"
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

std::unique_ptr<SystemToasts> createPlatformToasts()
{
#if defined(TESSARON_HAVE_QT_DBUS) && defined(Q_OS_LINUX)
    return std::make_unique<DBusToasts>();
#else
    // The Windows toast activator is not bound yet; until it is, Windows runs
    // show banners only.
    return std::make_unique<NoToasts>();
#endif
}

} // namespace tessaron
