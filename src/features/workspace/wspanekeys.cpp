/*
 * Turns Ctrl+Alt+1 to 6 into a pane index through an event filter on the application object, so a
 * press is seen before the window handles it. The filter lets events for other objects pass, asks
 * the focus object whether it takes text, and leaves the decision to a key test without state. A
 * hit is emitted and swallowed.
 */
#include "features/workspace/wspanekeys.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>

namespace tessaron {

namespace {

bool focusTakesText()
{
    QObject *focus = QGuiApplication::focusObject();
    if (!focus)
        return false;
    // A focus object that does not answer leaves the query without a value, which toBool() reads
    // as false: it counts as taking no text.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

} // namespace

int wsPaneKeyIndex(const QKeyEvent &event, bool textHasFocus)
{
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat() || textHasFocus)
        return -1;
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (!(mods & Qt::ControlModifier) || !(mods & Qt::AltModifier))
        return -1;
    const int key = event.key();
    // The digit keys have consecutive codes, so the difference is the index: Key_3 gives 2.
    return key >= Qt::Key_1 && key <= Qt::Key_6 ? key - Qt::Key_1 : -1;
}

WsPaneKeys::WsPaneKeys(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

WsPaneKeys::~WsPaneKeys()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void WsPaneKeys::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void WsPaneKeys::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
}

bool WsPaneKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A window's key event reaches its items afterwards: take it once, at the window.
    if (!m_enabled || event->type() != QEvent::KeyPress || !m_window || watched != m_window)
        return false;
    const int index = wsPaneKeyIndex(*static_cast<QKeyEvent *>(event), focusTakesText());
    if (index < 0)
        return false;
    Q_EMIT paneKey(index);
    return true;
}

} // namespace tessaron

#include "moc_wspanekeys.cpp"
