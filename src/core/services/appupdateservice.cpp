/*
 * Answers every check with no update, while callers that overlap await the one task held in the
 * shared Pending slot.
 */
#include "core/services/appupdateservice.h"

namespace tessaron {

struct AppUpdateService::Pending {
    std::optional<QCoro::Task<>> task;
    std::optional<AppUpdateInfo> result;
};

AppUpdateService::~AppUpdateService()
{
    *m_alive = false;
}

QCoro::Task<> AppUpdateService::runCheck(std::weak_ptr<Pending> pending)
{
    // No store-update client exists on this platform.
    if (auto p = pending.lock())
        p->result = std::nullopt;
    co_return;
}

QCoro::Task<std::optional<AppUpdateInfo>> AppUpdateService::checkForUpdate()
{
    auto pending = m_pending;
    if (!pending) {
        pending = std::make_shared<Pending>();
        m_pending = pending;
        pending->task.emplace(runCheck(pending));
    }
    // Copied before the wait, because the service and its members may be gone afterwards.
    auto alive = m_alive;
    co_await *pending->task;
    // A slot that a later check has put in place is left alone.
    if (*alive && m_pending == pending)
        m_pending.reset();
    co_return pending->result;
}

} // namespace tessaron
