#include "kits/frame/desktoplayout.h"

#include "core/ui/designscale.h"

#include <QQuickWindow>

namespace tessaron {

DesktopLayoutAttached::DesktopLayoutAttached(QQuickItem *item, QObject *owner) : QObject(owner), m_item(item)
{
    resolve();
}

void DesktopLayoutAttached::resolve()
{
    for (const auto &hook : m_hooks)
        disconnect(hook);
    m_hooks.clear();
    m_scope = nullptr;
    m_window = nullptr;
    if (m_item) {
        m_hooks.push_back(connect(m_item, &QQuickItem::windowChanged, this, &DesktopLayoutAttached::resolve));
        // Any ancestor below the scope may be moved elsewhere (a page is built
        // before it is placed): each move looks for the scope again.
        for (QQuickItem *at = m_item; at; at = at->parentItem()) {
            m_hooks.push_back(connect(at, &QQuickItem::parentChanged, this, &DesktopLayoutAttached::resolve));
            if (auto *scope = qobject_cast<DeskScope *>(at->parentItem())) {
                m_scope = scope;
                break;
            }
        }
        if (m_scope) {
            m_hooks.push_back(connect(m_scope, &DeskScope::scopeChanged, this, &DesktopLayoutAttached::refresh));
            m_hooks.push_back(connect(m_scope, &QObject::destroyed, this, &DesktopLayoutAttached::resolve));
        } else if ((m_window = m_item->window())) {
            m_hooks.push_back(connect(m_window, &QWindow::widthChanged, this, &DesktopLayoutAttached::refresh));
        }
    }
    refresh();
}

void DesktopLayoutAttached::refresh()
{
    bool active = false;
    DeskSize size = DeskSize::Medium;
    if (m_scope) {
        active = m_scope->active();
        size = m_scope->size();
    } else if (m_window) {
        active = desktopLayoutActiveFor(QSizeF(m_window->width(), m_window->height()));
        size = deskSizeFor(m_window->width());
    } else {
        // In no window and under no scope nothing shows the item: it keeps
        // its answer, or a page on its way out (a StackView takes it out of
        // the window before deleting it) would build its other layout.
        return;
    }
    if (active == m_active && size == m_size)
        return;
    m_active = active;
    m_size = size;
    Q_EMIT changed();
}

DesktopLayoutAttached *DesktopLayout::qmlAttachedProperties(QObject *object)
{
    // A non-visual object (a Connections, a Popup) asks for the item it lives in.
    QObject *at = object;
    while (at && !qobject_cast<QQuickItem *>(at))
        at = at->parent();
    return new DesktopLayoutAttached(qobject_cast<QQuickItem *>(at), object);
}

} // namespace tessaron

#include "moc_desktoplayout.cpp"
