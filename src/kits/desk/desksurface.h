#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QImage;
class QPainter;
class QPainterPath;

namespace tessaron {

class DeskPalette;

// A border side: no line when its width is 0 or its colour is transparent.
struct DeskSide {
    QColor color;
    double width = 0;
    bool isNone() const { return width <= 0 || color.alpha() == 0; }
};

// The outline of desktop surfaces: a rounded superellipse (corners of
// continuous curvature) of one radius on all four corners, with a side drawn
// inside along the whole outline.
struct DeskShape {
    double radius = 0;
    DeskSide side;

    QPainterPath outline(const QRectF &rect) const;
    void paint(QPainter &painter, const QRectF &rect, const QColor &fill) const;
};

// A shape is drawn from one small image, a tile: its corners drawn one to one
// and its straight middle (one pixel across) stretched, along each side long
// enough for that; a shorter side is drawn whole. The tile does not change
// while only the size does, so resizing draws nothing again.
struct DeskShapeTile {
    // One stretch of a side: where it lies in the item and in the tile
    // (both in item units).
    struct Span {
        double from = 0, to = 0;
        double tileFrom = 0, tileTo = 0;
    };
    QSizeF size; // of the tile, in item units
    QList<Span> across, down;

    static DeskShapeTile forShape(const DeskShape &shape, const QSizeF &itemSize);
    // The shape painted on the tile, at the device pixel ratio.
    QImage paint(const DeskShape &shape, const QColor &fill, double pixelRatio) const;
};

struct DeskShadow {
    QColor color;
    double offsetX = 0;
    double offsetY = 0;
    double blur = 0;
    double spread = 0;
};

class Desk {
public:
    static DeskShape shape(double radius, DeskSide side = {}) { return {radius, side}; }
    // The drop shadow of raised surfaces; strengths run from about 0.4 to 2.
    // The light palette adds a hairline shadow under the soft one.
    static QList<DeskShadow> shadow(const DeskPalette &palette, double strength);
};

// QML's Desk: Desk.shadow(DeskPalette.isDark, strength) gives the shadows as
// objects with the properties of a BoxShadow (color, offsetX, offsetY, blur,
// spread); the palette flag makes a binding follow the theme.
class DeskSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Desk)
    QML_SINGLETON
public:
    Q_INVOKABLE QVariantList shadow(bool dark, double strength) const;
};

// The outline filled and with its side, drawn from its tile: DeskShape { radius: 10;
// color: DeskPalette.surface; borderColor: DeskPalette.border; borderWidth: 1 }.
// DeskSurface adds the shadow and holds content.
class DeskShapeItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskShape)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY shapeChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY shapeChanged)
public:
    explicit DeskShapeItem(QQuickItem *parent = nullptr);

    double radius() const { return m_shape.radius; }
    void setRadius(double radius);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor borderColor() const { return m_shape.side.color; }
    void setBorderColor(const QColor &color);
    double borderWidth() const { return m_shape.side.width; }
    void setBorderWidth(double width);
    // How often its tile has been drawn: once for each look, not each size.
    int tileDraws() const;

Q_SIGNALS:
    void shapeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void changed();
    DeskShape m_shape;
    QColor m_color = Qt::transparent;
    bool m_stale = true;
    int m_tileDraws = 0;
};

} // namespace tessaron
