#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// Whether decorative animation should hold still. Qt does not report the
// platform's reduce-motion request, so this is the application's own
// setting, off unless turned on. Festive decorations read it when they start
// and then show one still frame and run no clock.
class ReducedMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
public:
    static ReducedMotion &instance();
    static ReducedMotion *create(QQmlEngine *, QJSEngine *);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void enabledChanged();

private:
    ReducedMotion() = default;
    bool m_enabled = false;
};

} // namespace tessaron
