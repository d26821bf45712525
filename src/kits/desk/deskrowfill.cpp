/*
 * Keeps a colour, an inset and a one-shot repaint request on the item, and turns them into scene
 * graph nodes when Qt Quick next calls updatePaintNode. The setters and repaintWhole only store
 * state and call update(), so several changes before a frame share one node update.
 */
#include "kits/desk/deskrowfill.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

#include <utility>

namespace tessaron {

DeskRowFill::DeskRowFill(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void DeskRowFill::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void DeskRowFill::setInset(qreal inset)
{
    if (inset == m_inset)
        return;
    m_inset = inset;
    update();
    Q_EMIT insetChanged();
}

void DeskRowFill::repaintWhole()
{
    m_whole = true;
    update();
}

void DeskRowFill::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone needs no new node: its rectangles are in the item's own coordinates.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// With an inset: a clear rectangle over the whole item (what a repaint
// covers) holding the fill; without one, the fill alone.
QSGNode *DeskRowFill::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // Width 200 with inset 8 gives a fill from 8 to 192; inset 100 leaves no width, and the node
    // is dropped.
    const QRectF fillRect = boundingRect().adjusted(m_inset, 0, -m_inset, 0);
    const bool sides = m_inset > 0;
    auto *node = static_cast<QSGRectangleNode *>(old);
    // One node and a clear parent with a child are different shapes, so crossing inset 0 rebuilds
    // the node.
    if (node && (node->childCount() > 0) != sides)
        delete std::exchange(node, nullptr);
    if (fillRect.width() <= 0 || fillRect.height() <= 0 || m_color.alpha() == 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createRectangleNode();
        if (sides)
            node->appendChildNode(window()->createRectangleNode());
    }
    auto *fill = sides ? static_cast<QSGRectangleNode *>(node->firstChild()) : node;
    if (sides) {
        node->setRect(boundingRect());
        node->setColor(Qt::transparent);
    }
    fill->setRect(fillRect);
    fill->setColor(m_color);
    // Cleared only once a node is drawn: a request made while the fill is empty or transparent
    // waits.
    if (std::exchange(m_whole, false)) {
        node->markDirty(QSGNode::DirtyMaterial);
        if (fill != node)
            fill->markDirty(QSGNode::DirtyMaterial);
    }
    return node;
}

} // namespace tessaron

#include "moc_deskrowfill.cpp"
