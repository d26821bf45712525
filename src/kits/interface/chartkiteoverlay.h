#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QVariantAnimation;

namespace tessaron {

class CappedLoop;

// The festive kite over a rising line chart: it climbs out of the line's last
// point (1.4 s), then hangs in the clearest patch of sky above the line on a
// curved string and sways in a figure of eight every 3.2 s at the capped
// rate. Under reduced motion it is at rest from the first frame, still. It
// takes no pointer input, so touches reach the chart below.
class ChartKiteOverlay : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The line's last point and all its points, as fractions of the plot
    // (x from its left, y from its top).
    Q_PROPERTY(QPointF tip READ tip WRITE setTip NOTIFY tipChanged)
    Q_PROPERTY(QList<QPointF> points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QColor tipColor READ tipColor WRITE setTipColor NOTIFY tipColorChanged)
    // The space of the chart's axis labels around the plot.
    Q_PROPERTY(double leftInset READ leftInset WRITE setLeftInset NOTIFY insetsChanged)
    Q_PROPERTY(double bottomInset READ bottomInset WRITE setBottomInset NOTIFY insetsChanged)
    // The climb's progress (linear, 0 to 1) and the sway's phase.
    Q_PROPERTY(double climb READ climb NOTIFY climbChanged)
    Q_PROPERTY(double sway READ sway NOTIFY swayChanged)
    Q_PROPERTY(bool swaying READ isSwaying NOTIFY swayChanged)
public:
    explicit ChartKiteOverlay(QQuickItem *parent = nullptr);
    ~ChartKiteOverlay() override;

    QPointF tip() const { return m_tip; }
    void setTip(const QPointF &tip);
    const QList<QPointF> &points() const { return m_points; }
    void setPoints(const QList<QPointF> &points);
    QColor tipColor() const { return m_tipColor; }
    void setTipColor(const QColor &colour);
    double leftInset() const { return m_leftInset; }
    void setLeftInset(double inset);
    double bottomInset() const { return m_bottomInset; }
    void setBottomInset(double inset);
    double climb() const { return m_climb; }
    double sway() const;
    bool isSwaying() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void tipChanged();
    void pointsChanged();
    void tipColorChanged();
    void insetsChanged();
    void climbChanged();
    void swayChanged();

protected:
    void componentComplete() override;

private:
    void startOrHold();
    CappedLoop &swayLoop();

    QPointF m_tip;
    QList<QPointF> m_points;
    QColor m_tipColor;
    double m_leftInset = 40;
    double m_bottomInset = 30;
    double m_climb = 0;
    QVariantAnimation *m_climbAnimation = nullptr;
    std::unique_ptr<CappedLoop> m_sway;
};

} // namespace tessaron
