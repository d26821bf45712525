#pragma once

#include "kits/frame/deskscope.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQuickWindow;

namespace tessaron {

// What `DesktopLayout.isActive` gives an item: the active flag of the nearest
// DeskScope above it, or, with none, whether its window is wide enough for the
// desktop layout. Follows the item (and its ancestors) being moved and the
// scope or window changing; `changed` is emitted only when an answer changes.
class DesktopLayoutAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)
    Q_PROPERTY(int sizeClass READ sizeClass NOTIFY changed)

public:
    DesktopLayoutAttached(QQuickItem *item, QObject *owner);

    bool isActive() const { return m_active; }
    int sizeClass() const { return int(m_size); }

Q_SIGNALS:
    void changed();

private:
    void resolve();
    void refresh();

    QPointer<QQuickItem> m_item;
    QPointer<DeskScope> m_scope;
    QPointer<QQuickWindow> m_window;
    std::vector<QMetaObject::Connection> m_hooks;
    bool m_active = false;
    DeskSize m_size = DeskSize::Medium;
};

// QML: `DesktopLayout.isActive` on any item (or object inside one).
class DesktopLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DesktopLayout is only read as an attached property")
    QML_ATTACHED(DesktopLayoutAttached)
public:
    static DesktopLayoutAttached *qmlAttachedProperties(QObject *object);
};

} // namespace tessaron
