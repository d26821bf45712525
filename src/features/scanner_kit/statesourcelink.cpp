/*
 * Keeps one change connection to the notifier in use and replaces it only when the source differs.
 */
#include "features/scanner_kit/statesourcelink.h"

#include "core/state/statenotifier.h"

#include <utility>

namespace tessaron {

bool StateSourceLink::rebind(QObject *source, QObject *context, std::function<void()> onChange)
{
    auto *next = qobject_cast<StateNotifier *>(source);
    // A destroyed notifier reads as null here, so rebinding to null then returns false.
    if (next == m_notifier)
        return false;
    QObject::disconnect(m_changed);
    m_notifier = next;
    if (next)
        m_changed = QObject::connect(next, &StateNotifier::stateChanged, context, std::move(onChange));
    return true;
}

StateNotifier *StateSourceLink::notifier() const
{
    return m_notifier.data();
}

} // namespace tessaron
