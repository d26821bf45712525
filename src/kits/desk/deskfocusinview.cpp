#include "kits/desk/deskfocusinview.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace tessaron {

namespace {

// The content position along one axis that shows [start, end) of the view
// (in the view's coordinates) with the least move, within the area's bounds.
qreal shown(qreal position, qreal start, qreal end, qreal size, qreal lowest, qreal highest)
{
    qreal move = 0;
    if (end - start > size) // too tall to show whole: the view full of it
        move = start > 0 ? start : std::min<qreal>(end - size, 0);
    else if (start < 0)
        move = start;
    else if (end > size)
        move = end - size;
    return std::clamp(position + move, lowest, std::max(lowest, highest));
}

void scrollToShow(QQuickItem *area, QQuickItem *item)
{
    const QRectF rect = item->mapRectToItem(area, item->boundingRect());
    const auto number = [area](const char *name) { return area->property(name).toReal(); };
    const qreal x
        = shown(number("contentX"), rect.left(), rect.right(), area->width(), number("originX") - number("leftMargin"),
            number("originX") + number("contentWidth") + number("rightMargin") - area->width());
    const qreal y
        = shown(number("contentY"), rect.top(), rect.bottom(), area->height(), number("originY") - number("topMargin"),
            number("originY") + number("contentHeight") + number("bottomMargin") - area->height());
    if (x == number("contentX") && y == number("contentY"))
        return;
    QMetaObject::invokeMethod(area, "cancelFlick");
    area->setProperty("contentX", x);
    area->setProperty("contentY", y);
}

} // namespace

DeskFocusInView::DeskFocusInView(QObject *parent) : QObject(parent) { }

DeskFocusInView::~DeskFocusInView()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

QQuickWindow *DeskFocusInView::window() const
{
    return m_window;
}

void DeskFocusInView::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
        connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &DeskFocusInView::focusMoved);
    }
    Q_EMIT windowChanged();
}

void DeskFocusInView::reveal(QQuickItem *item)
{
    // A bare key handler has no place to show.
    if (!item || item->boundingRect().isEmpty())
        return;
    for (QQuickItem *area = item->parentItem(); area; area = area->parentItem()) {
        if (area->inherits("QQuickFlickable"))
            scrollToShow(area, item);
    }
}

bool DeskFocusInView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::KeyPress: m_byKeyboard = true; break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::Wheel: m_byKeyboard = false; break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DeskFocusInView::focusMoved()
{
    if (m_byKeyboard && m_window)
        reveal(m_window->activeFocusItem());
}

} // namespace tessaron
