#include "kits/frame/deskpagefocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace tessaron {

namespace {

bool inPopup(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

} // namespace

DeskPageFocus::DeskPageFocus(QObject *parent) : QObject(parent)
{
    // The shell's shortcuts stop their keys before the window's other
    // filters see them: the input is read before any of them.
    QCoreApplication::instance()->installEventFilter(this);
}

DeskPageFocus::~DeskPageFocus()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void DeskPageFocus::setPage(QQuickItem *page)
{
    if (m_page == page)
        return;
    disconnect(m_pageWindow);
    m_page = page;
    if (m_page)
        m_pageWindow = connect(m_page, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
            setWindow(window);
            if (m_armed)
                attempt();
        });
    setWindow(m_page ? m_page->window() : nullptr);
    Q_EMIT pageChanged();
    arm();
}

void DeskPageFocus::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    if (m_active)
        arm();
    else
        disarm();
}

void DeskPageFocus::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    disconnect(m_frames);
    m_window = window;
    if (!m_window)
        return;
    // The page's controls come with its frames: each one may bring the first.
    m_frames = connect(m_window, &QQuickWindow::frameSwapped, this, [this] {
        if (m_armed)
            attempt();
    });
}

bool DeskPageFocus::eventFilter(QObject *watched, QEvent *event)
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

void DeskPageFocus::arm()
{
    if (!m_active || !m_page) {
        disarm();
        return;
    }
    m_armed = true;
    m_holder = m_window ? m_window->activeFocusItem() : nullptr;
    m_since.start();
    attempt();
}

void DeskPageFocus::disarm()
{
    m_armed = false;
    m_holder = nullptr;
}

void DeskPageFocus::attempt()
{
    if (!m_armed || !m_page || !m_window)
        return;
    if (m_since.elapsed() > PatienceMs) {
        disarm();
        return;
    }
    // A pop-up (the palette that chose the page) lets go first.
    const QQuickItem *now = m_window->activeFocusItem();
    if (inPopup(now))
        return;
    // The page chose a control itself, or the user took the focus to another
    // one since the page opened.
    if (now && now != m_holder && now->activeFocusOnTab()) {
        disarm();
        return;
    }
    if (!m_page->isVisible())
        return;
    // Past the page's own scopes (a loader, a focus scope), which hold the
    // focus for no control.
    QQuickItem *first = m_page->nextItemInFocusChain(true);
    if (!first || !m_page->isAncestorOf(first))
        return;
    first->forceActiveFocus(m_lastInputKey ? Qt::TabFocusReason : Qt::OtherFocusReason);
    disarm();
}

} // namespace tessaron

#include "moc_deskpagefocus.cpp"
