#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The opaque fill under a table row's cells, `inset` in from its sides.
// repaintWhole() has the next frame repaint the whole item, its sides too:
// the software renderer then gathers a row whose cells all changed, and its
// full-width hairline, as one area, where the changed cells alone are many
// small pieces whose union costs more than their painting. The sides are
// drawn clear, so they show what is under them.
class DeskRowFill : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY insetChanged)

public:
    explicit DeskRowFill(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal inset() const { return m_inset; }
    void setInset(qreal inset);

    Q_INVOKABLE void repaintWhole();

Q_SIGNALS:
    void colorChanged();
    void insetChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QColor m_color = Qt::transparent;
    qreal m_inset = 0;
    bool m_whole = false;
};

} // namespace tessaron
