/*
 * Drives and draws a kite over a chart. Two sources feed one picture: a one-shot animation that
 * writes m_climb, and a looping sway clock read through sway(); updates from either ask for a
 * repaint. The setters store, notify and request a repaint, and paint() derives everything afresh
 * from the stored values through chartKitePose. startOrHold() starts or freezes both motions, and
 * does so no earlier than componentComplete().
 */
#include "kits/interface/chartkiteoverlay.h"

#include "core/theme/appcolors.h"
#include "kits/interface/cappedloop.h"
#include "kits/interface/chartkitepose.h"
#include "kits/interface/festivekite.h"
#include "kits/interface/reducedmotion.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace tessaron {

ChartKiteOverlay::ChartKiteOverlay(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_climbAnimation(new QVariantAnimation(this))
{
    setAntialiasing(true);
    m_climbAnimation->setStartValue(0.0);
    m_climbAnimation->setEndValue(1.0);
    m_climbAnimation->setDuration(1400);
    connect(m_climbAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_climb = value.toDouble();
        Q_EMIT climbChanged();
        update();
    });
    // The string's colour is read from the palette inside paint(), so a repaint is enough to
    // follow a theme change.
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, [this] { update(); });
    connect(&ReducedMotion::instance(), &ReducedMotion::enabledChanged, this, [this] {
        // A change before completion can be ignored, since componentComplete() reads the current
        // setting itself.
        if (isComponentComplete())
            startOrHold();
    });
}

ChartKiteOverlay::~ChartKiteOverlay() = default;

void ChartKiteOverlay::setTip(const QPointF &tip)
{
    if (tip == m_tip)
        return;
    m_tip = tip;
    Q_EMIT tipChanged();
    update();
}

// Does not compare with the old list, so assigning equal points still notifies and repaints.
void ChartKiteOverlay::setPoints(const QList<QPointF> &points)
{
    m_points = points;
    Q_EMIT pointsChanged();
    update();
}

void ChartKiteOverlay::setTipColor(const QColor &colour)
{
    if (colour == m_tipColor)
        return;
    m_tipColor = colour;
    Q_EMIT tipColorChanged();
    update();
}

void ChartKiteOverlay::setLeftInset(double inset)
{
    if (inset == m_leftInset)
        return;
    m_leftInset = inset;
    Q_EMIT insetsChanged();
    update();
}

void ChartKiteOverlay::setBottomInset(double inset)
{
    if (inset == m_bottomInset)
        return;
    m_bottomInset = inset;
    Q_EMIT insetsChanged();
    update();
}

double ChartKiteOverlay::sway() const
{
    return m_sway ? m_sway->value() : 0;
}

bool ChartKiteOverlay::isSwaying() const
{
    return m_sway && m_sway->isRunning();
}

// Creates the loop on first use. Until then sway() reports 0 and isSwaying() false, which is why
// both test the pointer.
CappedLoop &ChartKiteOverlay::swayLoop()
{
    if (!m_sway) {
        m_sway = std::make_unique<CappedLoop>(
            itemFrameTicker(*this), itemClock(*this), CappedLoopOptions {.period = std::chrono::milliseconds(3200)});
        connect(m_sway.get(), &CappedLoop::updated, this, [this] {
            Q_EMIT swayChanged();
            update();
        });
    }
    return *m_sway;
}

void ChartKiteOverlay::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    startOrHold();
}

void ChartKiteOverlay::startOrHold()
{
    if (ReducedMotion::instance().isEnabled()) {
        m_climbAnimation->stop();
        // Stopping leaves the climb where it was, so it is set to its end by hand. The value 1
        // also keeps the climb from replaying if reduced motion is later turned off.
        m_climb = 1;
        Q_EMIT climbChanged();
        swayLoop().holdAt(0);
        update();
        return;
    }
    // The climb runs once; later the kite stays up.
    if (m_climb == 0 && m_climbAnimation->state() != QAbstractAnimation::Running)
        m_climbAnimation->start();
    swayLoop().start();
    // The swaying property shares this signal, so its readers hear of the start without waiting
    // for the loop's first update.
    Q_EMIT swayChanged();
}

void ChartKiteOverlay::paint(QPainter *painter)
{
    const auto pose
        = chartKitePose(size(), QMarginsF(m_leftInset, 0, 0, m_bottomInset), m_tip, m_points, m_climb, sway());
    // In a plot too small to fly in, the tip dot is left out as well.
    if (!pose)
        return;
    painter->setRenderHint(QPainter::Antialiasing);

    if (pose->stringOpacity > 0) {
        QColor string = AppColors::instance().textSecondary();
        // Scales the colour's own alpha: 0.8 at a string opacity of 0.5 gives 0.4.
        string.setAlphaF(string.alphaF() * pose->stringOpacity);
        QPainterPath curve(pose->anchor);
        curve.cubicTo(pose->control1, pose->control2, pose->kite);
        painter->strokePath(curve, QPen(string, 0.9));
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(m_tipColor);
    painter->drawEllipse(pose->anchor, 2.6, 2.6);

    // Drawn last, so the kite covers the end of its string.
    paintKite(*painter, pose->kite, RedKite, pose->rotation, pose->scale, pose->tailPhase, pose->opacity);
}

} // namespace tessaron

#include "moc_chartkiteoverlay.cpp"
