#pragma once

#include <QMetaObject>
#include <QPointer>

#include <functional>

class QObject;

namespace tessaron {

class StateNotifier;

// The notifier a chart's `source` property reads: setting another one drops
// the old change connection before watching the new one.
class StateSourceLink {
public:
    // False when `source` is the notifier already bound: nothing changes.
    // A `source` that is no StateNotifier unbinds.
    bool rebind(QObject *source, QObject *context, std::function<void()> onChange);
    StateNotifier *notifier() const;

private:
    QPointer<StateNotifier> m_notifier;
    QMetaObject::Connection m_changed;
};

} // namespace tessaron
