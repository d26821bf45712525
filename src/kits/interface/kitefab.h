#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class CappedLoop;

// The kite of the festive floating button (KiteFab.qml): a diamond larger
// than the button's square with its tail waving once every 1.4 s, still
// under reduced motion. The square of side `size` sits at (Margin × size,
// Margin × size) in the item, which is larger than it so that the kite can
// overhang.
class KiteFabKite : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(double phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(double margin READ margin CONSTANT)
public:
    static constexpr double Margin = 0.2;

    explicit KiteFabKite(QQuickItem *parent = nullptr);
    ~KiteFabKite() override;

    double size() const { return m_size; }
    void setSize(double size);
    double phase() const;
    double margin() const { return Margin; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sizeChanged();
    void phaseChanged();

protected:
    void componentComplete() override;

private:
    void followMotionSetting();

    double m_size = 58;
    std::unique_ptr<CappedLoop> m_flap;
};

} // namespace tessaron
