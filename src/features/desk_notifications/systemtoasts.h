#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include <qcorotask.h>

namespace tessaron {

struct AppNotification;

// What one toast shows: two plain lines and the notification id handed back
// when the toast is clicked.
struct ToastContent {
    std::uint32_t id = 0;
    QString title;
    QString body;
    QString payload;

    bool operator==(const ToastContent &) const = default;
};

// The toast of a notification. Its id must be the same in every run (a toast
// shown by an earlier run is replaced, not doubled), so it is a fixed hash of
// the notification id (FNV-1a over UTF-8, low 31 bits), never a hash seeded
// per process.
std::uint32_t toastIdFor(const QString &notificationId);
ToastContent toastFor(const AppNotification &notification);

// The operating system's notification facility. Operations never throw;
// failures are logged and the toast is simply not shown.
class SystemToasts {
public:
    using ClickHandler = std::function<void(const QString &payload)>;

    virtual ~SystemToasts() = default;

    virtual bool supported() const = 0;
    // The first call starts the initialisation; later calls share its result.
    virtual QCoro::Task<bool> ensurePermission() = 0;
    virtual void show(const AppNotification &notification) = 0;
    // Called with a clicked toast's payload; none set: clicks do nothing.
    virtual void setClickHandler(ClickHandler handler) = 0;
};

} // namespace tessaron
