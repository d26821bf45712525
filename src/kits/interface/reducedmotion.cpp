/*
 * Gives C++ and QML one shared setting object, made at first use, which signals only real changes.
 */
#include "kits/interface/reducedmotion.h"

#include <QJSEngine>

namespace tessaron {

ReducedMotion &ReducedMotion::instance()
{
    static ReducedMotion *setting = new ReducedMotion; // lives for the whole run, shared with QML
    return *setting;
}

ReducedMotion *ReducedMotion::create(QQmlEngine *, QJSEngine *)
{
    ReducedMotion *setting = &instance();
    // Otherwise the QML engine would own the singleton and could delete it while C++ still refers
    // to it.
    QJSEngine::setObjectOwnership(setting, QJSEngine::CppOwnership);
    return setting;
}

void ReducedMotion::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

} // namespace tessaron

#include "moc_reducedmotion.cpp"
