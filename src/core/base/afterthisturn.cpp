/*
 * Collapses repeated requests into one queued call; `queued` is captured by reference, so it must
 * live at least as long as `owner`.
 */
#include "core/base/afterthisturn.h"

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace tessaron {

void runAfterThisTurn(QObject *owner, bool &queued, const std::function<void()> &work)
{
    if (std::exchange(queued, true))
        return;
    QMetaObject::invokeMethod(
        owner,
        [&queued, work] {
            // Cleared first, so a request made by the work itself queues another run.
            queued = false;
            work();
        },
        Qt::QueuedConnection);
}

} // namespace tessaron
