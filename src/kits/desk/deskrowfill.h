#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The opaque fill under a table row's cells. repaintWhole() has the next
// frame repaint the whole row: the software renderer then gathers a row whose
// cells all changed as one area, where the changed cells alone are many small
// pieces whose union costs more than their painting.
class DeskRowFill : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit DeskRowFill(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    Q_INVOKABLE void repaintWhole();

Q_SIGNALS:
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QColor m_color = Qt::transparent;
    bool m_whole = false;
};

} // namespace tessaron
