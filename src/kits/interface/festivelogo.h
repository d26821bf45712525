#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class CappedLoop;
class FestiveWordLayout;

// The product word drawn as the animated festival scene (FestiveLogo.qml
// shows it). Its width follows from its height and the letters' widths. A
// 3.1 s intro runs at the full frame rate, then the scene keeps moving at
// about 30 updates a second; under reduced motion it shows the complete
// scene still. It repaints only when its time moves or its word changes.
class FestiveLogoScene : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The knock-out outline around each letter: the colour of the surface
    // behind the logo; AppColors.card when not set.
    Q_PROPERTY(
        QColor outlineColor READ outlineColor WRITE setOutlineColor RESET resetOutlineColor NOTIFY outlineColorChanged)
    // The scene time in seconds (10 or more: the complete scene).
    Q_PROPERTY(double time READ time NOTIFY timeChanged)
    Q_PROPERTY(bool started READ isStarted NOTIFY startedChanged)
public:
    explicit FestiveLogoScene(QQuickItem *parent = nullptr);
    ~FestiveLogoScene() override;

    QColor outlineColor() const { return m_outline; }
    void setOutlineColor(const QColor &color);
    void resetOutlineColor() { setOutlineColor({}); }
    double time() const { return m_time; }
    bool isStarted() const { return m_started; }

    // The word laid out for the current colours: the same object while they
    // stay the same.
    std::shared_ptr<const FestiveWordLayout> layout();

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void outlineColorChanged();
    void timeChanged();
    void startedChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void start();
    void relayout();
    void updateWidth();

    QColor m_outline;
    double m_time = 0;
    bool m_started = false;
    std::shared_ptr<const FestiveWordLayout> m_layout;
    std::unique_ptr<CappedLoop> m_loop;
};

} // namespace tessaron
