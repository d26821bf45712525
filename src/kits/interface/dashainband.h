#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QPainter;

namespace tessaron {

class CappedLoop;

// The festive strip's scene, 96 pixels high across the given width, at the
// phase of its 12-second loop; strings in the ink colour. Every motion makes
// whole cycles per loop, so phases 0 and 1 look the same.
void paintDashainBand(QPainter &painter, double width, double phase, const QColor &ink);

// The festive strip's scene on its own clock (the band of DashainBandOverlay
// shows it): about 30 updates a second, or still at phase 0.1 under reduced
// motion.
class DashainBandScene : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double phase READ phase NOTIFY phaseChanged)
public:
    static constexpr double StillPhase = 0.1;

    explicit DashainBandScene(QQuickItem *parent = nullptr);
    ~DashainBandScene() override;

    double phase() const;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void phaseChanged();

protected:
    void componentComplete() override;

private:
    void followMotionSetting();

    std::unique_ptr<CappedLoop> m_clock;
};

} // namespace tessaron
