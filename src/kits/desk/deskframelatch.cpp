/*
 * Copies one flag to another, holding back a change to false until the scene graph's next polish.
 */
#include "kits/desk/deskframelatch.h"

namespace tessaron {

DeskFrameLatch::DeskFrameLatch(QQuickItem *parent) : QQuickItem(parent) { }

void DeskFrameLatch::setWhen(bool when)
{
    if (when == m_when)
        return;
    m_when = when;
    // Only a fall in a window, after the first frame, waits for updatePolish.
    if (when || m_making || !window() || !isComponentComplete())
        settle();
    else
        polish();
    Q_EMIT whenChanged();
}

void DeskFrameLatch::componentComplete()
{
    QQuickItem::componentComplete();
    settle();
    if (window())
        polish(); // the first frame ends the making
}

void DeskFrameLatch::updatePolish()
{
    m_making = false;
    settle();
}

void DeskFrameLatch::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // Out of a window no frame comes to settle it.
    if (!data.window)
        settle();
    else if (m_making)
        polish();
}

void DeskFrameLatch::settle()
{
    // A flag that falls and rises again before the polish finds both equal here, so valueChanged
    // stays silent.
    if (m_value == m_when)
        return;
    m_value = m_when;
    Q_EMIT valueChanged();
}

} // namespace tessaron

#include "moc_deskframelatch.cpp"
