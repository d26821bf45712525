/*
 * A load goes from setLoading(true) through the subclass's load() to finishWith(), which settles
 * all flags before the one signal that makes QML read them again.
 */
#include "core/state/statenotifier.h"

#include "core/base/detached.h"

namespace tessaron {

StateNotifier::StateNotifier(QObject *parent) : QObject(parent) { }

StateNotifier::~StateNotifier() = default;

QCoro::QmlTask StateNotifier::refresh()
{
    return refreshTask();
}

QCoro::Task<> StateNotifier::refreshTask()
{
    setLoading(true);
    co_await load();
}

void StateNotifier::reload()
{
    setLoading(true);
    startDetached(load());
}

void StateNotifier::finishWith(const QString &error)
{
    m_loading = false;
    m_error = error;
    // Keeps its old value while a later load runs; phase() masks it with m_loading, so an empty
    // view shows "loading" meanwhile.
    m_answered = error.isEmpty();
    Q_EMIT stateChanged();
}

void StateNotifier::setLoading(bool loading)
{
    // A load that starts drops the last one's error: it no longer describes what is shown.
    const bool clearsError = loading && !m_error.isEmpty();
    // With the flag unchanged and no error to drop, nothing visible changes and no signal goes
    // out.
    if (m_loading == loading && !clearsError)
        return;
    m_loading = loading;
    if (clearsError)
        m_error.clear();
    Q_EMIT stateChanged();
}

QString loadPhaseName(LoadPhase phase)
{
    switch (phase) {
    case LoadPhase::loading: return QStringLiteral("loading");
    case LoadPhase::failed: return QStringLiteral("failed");
    case LoadPhase::empty: return QStringLiteral("empty");
    case LoadPhase::filled: break;
    }
    return QStringLiteral("filled");
}

} // namespace tessaron

#include "moc_statenotifier.cpp"
