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

void DeskRowFill::repaintWhole()
{
    m_whole = true;
    update();
}

void DeskRowFill::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *DeskRowFill::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGRectangleNode *>(old);
    if (width() <= 0 || height() <= 0 || m_color.alpha() == 0) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(m_color);
    if (std::exchange(m_whole, false))
        node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

} // namespace tessaron

#include "moc_deskrowfill.cpp"
