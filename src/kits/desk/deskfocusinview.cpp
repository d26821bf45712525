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

// What a revealed control keeps clear of the area's edges, so that it does
// not sit flush under a bar that borders the area (a pane's footer), its ring
// lost in the bar's line.
constexpr qreal ClearOfEdges = 8;

void scrollToShow(QQuickItem *area, QQuickItem *item)
{
    const QRectF rect = item->mapRectToItem(area, QRectF(0, 0, item->width(), item->height()))
                            .adjusted(-ClearOfEdges, -ClearOfEdges, ClearOfEdges, ClearOfEdges);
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
    // A bare key handler has no place to show. Its box, not its bounding
    // rectangle: an empty text field's is as narrow as its missing text.
    if (!item || item->width() <= 0 || item->height() <= 0)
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
    disconnect(m_growth);
    if (!m_byKeyboard || !m_window)
        return;
    QQuickItem *item = m_window->activeFocusItem();
    // A stop that grows as it comes into view (a table making the rows now in
    // sight, as the scroll itself brings them) is shown again whole.
    if (item)
        m_growth = connect(item, &QQuickItem::heightChanged, this, [this, item] {
            if (m_byKeyboard)
                reveal(item);
        });
    reveal(item);
}

} // namespace tessaron
