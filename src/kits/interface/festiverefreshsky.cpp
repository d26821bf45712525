/*
 * Paints the strip of sky from the refresh state's gap, pull, phase and hold, plus the phase of
 * its own kite loop. Changes in the state request repaints, while syncLoop() decides whether the
 * loop runs, and it is called whenever one of its inputs changes: the state object, its moving
 * flag, the reduced motion setting or the item's completion. The loop is created on first use and
 * feeds its value back through loop() into the pose.
 */
#include "kits/interface/festiverefreshsky.h"

#include "core/theme/appcolors.h"
#include "kits/interface/cappedloop.h"
#include "kits/interface/festivekite.h"
#include "kits/interface/festiverefresh.h"
#include "kits/interface/reducedmotion.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tessaron {

FestiveRefreshSky::FestiveRefreshSky(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, [this] { update(); });
    connect(&ReducedMotion::instance(), &ReducedMotion::enabledChanged, this, &FestiveRefreshSky::syncLoop);
}

FestiveRefreshSky::~FestiveRefreshSky() = default;

void FestiveRefreshSky::setRefreshState(FestiveRefreshState *state)
{
    if (state == m_state)
        return;
    // The old state would otherwise keep repainting this item and switching its loop. The QPointer
    // is null if that state has already been destroyed.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state) {
        const auto repaint = [this] { update(); };
        connect(m_state, &FestiveRefreshState::gapChanged, this, repaint);
        connect(m_state, &FestiveRefreshState::holdChanged, this, repaint);
        connect(m_state, &FestiveRefreshState::phaseChanged, this, repaint);
        connect(m_state, &FestiveRefreshState::skyMovingChanged, this, &FestiveRefreshSky::syncLoop);
    }
    Q_EMIT refreshStateChanged();
    syncLoop();
    update();
}

double FestiveRefreshSky::loop() const
{
    // Without a loop the phase is 0, where the pose's sway is zero as well.
    return m_loop ? m_loop->value() : 0;
}

bool FestiveRefreshSky::isLooping() const
{
    return m_loop && m_loop->isRunning();
}

CappedLoop &FestiveRefreshSky::kiteLoop()
{
    // An item whose sky never opens creates no loop. The ticker and clock are taken from this
    // item, and the connection is made once, together with the loop.
    if (!m_loop) {
        m_loop = std::make_unique<CappedLoop>(
            itemFrameTicker(*this), itemClock(*this), CappedLoopOptions {.period = std::chrono::milliseconds(2800)});
        connect(m_loop.get(), &CappedLoop::updated, this, [this] {
            Q_EMIT loopChanged();
            update();
        });
    }
    return *m_loop;
}

void FestiveRefreshSky::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    syncLoop();
}

void FestiveRefreshSky::syncLoop()
{
    // The state can be set while properties are still being assigned; componentComplete() calls
    // again to catch up.
    if (!isComponentComplete())
        return;
    const bool moving = m_state && m_state->isSkyMoving();
    if (moving && ReducedMotion::instance().isEnabled()) {
        // Acts only when the loop runs or rests off 0, so a sky opened under reduced motion
        // creates no loop at all.
        if (isLooping() || loop() != 0)
            kiteLoop().holdAt(0);
    } else if (moving && !isLooping()) {
        kiteLoop().start();
    } else if (!moving && isLooping()) {
        // m_loop is not null here, because isLooping() is false without one.
        m_loop->stop();
    } else {
        // The loop already matches the state, so loopChanged is not sent.
        return;
    }
    Q_EMIT loopChanged();
}

void FestiveRefreshSky::paint(QPainter *painter)
{
    if (!m_state)
        return;
    const double g = m_state->gap();
    const double w = width();
    // Less than one pixel of sky draws nothing.
    if (g < 1 || w <= 0)
        return;
    const AppColors &colors = AppColors::instance();
    const bool dark = colors.isDark();
    painter->setRenderHint(QPainter::Antialiasing);
    // The kites, tails and string can reach past the gap; the clip keeps them off the content
    // below.
    painter->setClipRect(QRectF(0, 0, w, g));

    QLinearGradient sky(0, 0, 0, g);
    sky.setColorAt(0, QColor::fromRgba(dark ? 0xFF0A1428 : 0xFFE8F3FF));
    // Ending in the theme's background colour lets the strip run into the page without an edge.
    sky.setColorAt(1, colors.background());
    painter->fillRect(QRectF(0, 0, w, g), sky);

    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(0x55E6F0FF));
    for (const QPointF &star : festiveSkyStars(w, g, dark))
        painter->drawEllipse(star, 0.9, 0.9);

    // Everything that moves comes from this one pose, so string and kite stay joined within a
    // frame.
    const FestiveSkyPose pose = festiveSkyPose(w, g, m_state->pull(), m_state->isRefreshing(), loop(), m_state->hold());
    QPainterPath string(pose.main.position);
    string.quadTo(pose.stringControl, pose.stringEnd);
    QColor stringColor = QColor::fromRgba(dark ? 0xFF9FB2C7 : 0xFF64748B);
    stringColor.setAlphaF(0.55f);
    painter->strokePath(string, QPen(stringColor, 1.0));

    const FestiveSkyKite &main = pose.main;
    paintKite(*painter, main.position, RedKite, main.rotation, main.scale, main.tailPhase, main.opacity);
    // Matched to the companions by index: the pose holds none or two, and a third would need a
    // colour here.
    const KiteColors companionColors[] = {BlueKite, YellowKite};
    for (qsizetype i = 0; i < pose.companions.size(); ++i) {
        const FestiveSkyKite &kite = pose.companions[i];
        paintKite(*painter, kite.position, companionColors[i], kite.rotation, kite.scale, kite.tailPhase, kite.opacity);
    }
}

} // namespace tessaron

#include "moc_festiverefreshsky.cpp"
