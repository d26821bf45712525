#pragma once

#include <QString>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// A store update of the phone builds.
struct AppUpdateInfo {
    QString currentVersion;
    QString latestVersion;

    bool operator==(const AppUpdateInfo &) const = default;
};

// The store-update check of the phone builds. Concurrent callers share one
// pending check; on this platform it always answers that there is no update.
class AppUpdateService {
public:
    AppUpdateService() = default;
    ~AppUpdateService();
    AppUpdateService(const AppUpdateService &) = delete;
    AppUpdateService &operator=(const AppUpdateService &) = delete;

    QCoro::Task<std::optional<AppUpdateInfo>> checkForUpdate();
    bool hasPendingCheck() const { return bool(m_pending); }

private:
    struct Pending;
    // Weak: the pending slot owns the task, not the other way round.
    static QCoro::Task<> runCheck(std::weak_ptr<Pending> pending);

    std::shared_ptr<Pending> m_pending;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
