#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>

namespace tessaron {

// The band across a card's top-left corner of a square of side s, from
// (0.46 s, 0) to (0.98 s, 0) and down to (0, 0.98 s), (0, 0.46 s).
QPainterPath serviceLiveRibbonBand(double side);

// The green "LIVE" corner ribbon of a tool card: a diagonal band with the
// word along its centre line. It takes no input.
class ServiceLiveRibbon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
public:
    explicit ServiceLiveRibbon(QQuickItem *parent = nullptr);

    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void fontSizeChanged();

private:
    double m_fontSize = 7;
};

} // namespace tessaron
