/*
 * Turns Ctrl with an arrow key into a request for a neighbouring tab. An event filter on the
 * application passes key presses aimed at a window to handle, which checks state, key, modifiers
 * and focus before emitting selected. The current tab is not changed here; whoever receives the
 * signal must set it.
 */
#include "features/stock_detail/stockpagekeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QWindow>

#include <algorithm>

namespace tessaron {

namespace {

// Climbs the visual parents, so focus on an item nested in a text input counts too. A null focus,
// or one that is not a QQuickItem, gives false.
bool isInTextField(QObject *focus)
{
    for (auto *item = qobject_cast<QQuickItem *>(focus); item; item = item->parentItem()) {
        if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
            return true;
    }
    return false;
}

} // namespace

DeskStockKeys::DeskStockKeys(QObject *parent) : QObject(parent)
{
    // Application-wide, not through focus: the page sees the keys wherever the focus is.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

DeskStockKeys::~DeskStockKeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void DeskStockKeys::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void DeskStockKeys::setCurrent(int current)
{
    if (m_current == current)
        return;
    m_current = current;
    Q_EMIT currentChanged();
}

void DeskStockKeys::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    Q_EMIT countChanged();
}

bool DeskStockKeys::handle(const QKeyEvent &event)
{
    // Ignoring auto-repeat makes a held key step one tab only.
    if (!m_enabled || event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return false;
    if (event.key() != Qt::Key_Left && event.key() != Qt::Key_Right)
        return false;
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::ShiftModifier)))
        return false;
    if (isInTextField(QGuiApplication::focusObject()))
        return false;
    const int step = event.key() == Qt::Key_Right ? 1 : -1;
    // With 10 tabs and current 9, Right gives 10, clamped to 9. The inner max keeps the upper
    // bound from falling below 0 when count is 0, which std::clamp requires.
    const int next = std::clamp(m_current + step, 0, std::max(0, m_count - 1));
    Q_EMIT selected(next);
    return true;
}

bool DeskStockKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the window first and its items after: take it once, at the window.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow *>(watched))
        return handle(static_cast<const QKeyEvent &>(*event));
    return QObject::eventFilter(watched, event);
}

} // namespace tessaron

#include "moc_stockpagekeys.cpp"
