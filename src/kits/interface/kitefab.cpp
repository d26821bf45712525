/*
 * Paints a diamond kite with a waving tail and sizes the item to hold it. Once the component is
 * complete, a CappedLoop drives the phase: its updates announce the phase and ask for a repaint,
 * and paint() reads it back to shape the tail. The reduced motion setting decides whether the loop
 * runs or is held at 0.
 */
#include "kits/interface/kitefab.h"

#include "kits/interface/cappedloop.h"
#include "kits/interface/festivekite.h"
#include "kits/interface/reducedmotion.h"

#include <QPainter>
#include <QPainterPath>

namespace tessaron {

namespace {

QPainterPath polygonPath(std::initializer_list<QPointF> corners)
{
    // Reads the first corner unchecked, so the list must not be empty.
    QPainterPath path(*corners.begin());
    for (auto it = corners.begin() + 1; it != corners.end(); ++it)
        path.lineTo(*it);
    path.closeSubpath();
    return path;
}

} // namespace

KiteFabKite::KiteFabKite(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // setSize() returns early for the default size, so the implicit size is set here too: 81.2 by
    // 104.4 for 58.
    setImplicitWidth(m_size * (1 + 2 * Margin));
    setImplicitHeight(m_size * (1.6 + Margin));
}

KiteFabKite::~KiteFabKite() = default;

void KiteFabKite::setSize(double size)
{
    if (size == m_size)
        return;
    m_size = size;
    setImplicitWidth(size * (1 + 2 * Margin));
    setImplicitHeight(size * (1.6 + Margin));
    Q_EMIT sizeChanged();
    update();
}

double KiteFabKite::phase() const
{
    return m_flap ? m_flap->value() : 0.0;
}

void KiteFabKite::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_flap = std::make_unique<CappedLoop>(
        itemFrameTicker(*this), itemClock(*this), CappedLoopOptions {.period = std::chrono::milliseconds(1400)});
    connect(m_flap.get(), &CappedLoop::updated, this, [this] {
        Q_EMIT phaseChanged();
        update();
    });
    connect(&ReducedMotion::instance(), &ReducedMotion::enabledChanged, this, &KiteFabKite::followMotionSetting);
    // The signal reports only later changes, so the current setting is applied here, after m_flap
    // exists, which the slot uses unchecked.
    followMotionSetting();
}

void KiteFabKite::followMotionSetting()
{
    if (ReducedMotion::instance().isEnabled())
        m_flap->holdAt(0);
    else
        m_flap->start();
}

void KiteFabKite::paint(QPainter *painter)
{
    QPainter &p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const double w = m_size;
    const QPointF c(w * (Margin + 0.5), w * (Margin + 0.5));
    // Half the diagonal; beyond the square's 0.5 × w it overhangs by 3.48 on each side at size 58.
    const double h = 0.56 * w;
    const QPointF top = c + QPointF(0, -h);
    const QPointF right = c + QPointF(h, 0);
    const QPointF bottom = c + QPointF(0, h);
    const QPointF left = c + QPointF(-h, 0);

    // A soft shadow below the diamond, as if it floated 6 above the page.
    const QPainterPath diamond = polygonPath({top, right, bottom, left});
    QColor shade = QColor::fromRgba(0xFFC8102E);
    // The strokes, 12 down to 2 wide, overlap most at the outline and thin out away from it, which
    // gives the soft edge.
    for (int i = 6; i >= 1; --i) {
        shade.setAlphaF(0.05f);
        p.strokePath(diamond.translated(0, 3), QPen(shade, 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    shade.setAlphaF(0.25f);
    p.fillPath(diamond.translated(0, 3), shade);

    p.save();
    // The tail starts 1 above the corner and is drawn before the halves, which then cover its
    // joint.
    p.translate(bottom.x(), bottom.y() - 1);
    p.strokePath(kiteTailPath(phase(), 0.48 * w),
        QPen(QColor::fromRgba(RedKite.tail), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();

    p.fillPath(polygonPath({top, bottom, left}), QColor::fromRgba(RedKite.left));
    p.fillPath(polygonPath({top, right, bottom}), QColor::fromRgba(RedKite.right));
    QColor spar(Qt::white);
    spar.setAlphaF(0.3f);
    p.setPen(QPen(spar, 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(top, bottom);
    p.drawLine(left, right);
}

} // namespace tessaron

#include "moc_kitefab.cpp"
