#include "kits/desk/deskkeyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>

namespace tessaron {

DeskKeyboard::DeskKeyboard()
{
    // On the application, so that the input is read before a window's own
    // filters (the shell's shortcuts) stop it.
    QCoreApplication::instance()->installEventFilter(this);
}

DeskKeyboard &DeskKeyboard::instance()
{
    static DeskKeyboard *keyboard = new DeskKeyboard; // lives for the whole run, shared with QML
    return *keyboard;
}

DeskKeyboard *DeskKeyboard::create(QQmlEngine *, QJSEngine *)
{
    DeskKeyboard *keyboard = &instance();
    QJSEngine::setObjectOwnership(keyboard, QJSEngine::CppOwnership);
    return keyboard;
}

DeskKeyboard::~DeskKeyboard()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

int DeskKeyboard::focusReason(int otherwise) const
{
    return m_lastInputKey ? Qt::TabFocusReason : otherwise;
}

bool DeskKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->isWindowType()) {
        switch (event->type()) {
        case QEvent::KeyPress: m_lastInputKey = true; break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: m_lastInputKey = false; break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tessaron

#include "moc_deskkeyboard.cpp"
