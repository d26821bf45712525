/*
 * Turns scroll positions and the band's controller into a phase, a height of visible sky and the
 * poses drawn in it. The setters and band steps pass their writes through changeSky(), because the
 * gap and the moving flag are derived from pull, hold and phase together. A reload is driven from
 * outside: scrolled() returns true, then the caller runs the begin, hold, close and end steps. The
 * two free functions keep no state, so the same arguments give the same picture.
 */
#include "kits/interface/festiverefresh.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaron {

namespace {

// The standard ease-out: cubic-bezier(0, 0, 0.58, 1).
double easeOut(double t)
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(t);
}

} // namespace

// Reads the derived values before and after the change and signals just those that differ. A write
// made outside it would leave gap and skyMoving bindings stale.
template <typename Change> void FestiveRefreshState::changeSky(Change change)
{
    const double gapBefore = gap();
    const bool movingBefore = isSkyMoving();
    change();
    if (gap() != gapBefore)
        Q_EMIT gapChanged();
    if (isSkyMoving() != movingBefore)
        Q_EMIT skyMovingChanged();
}

void FestiveRefreshState::setPull(double pull)
{
    if (pull == m_pull)
        return;
    changeSky([&] { m_pull = pull; });
    Q_EMIT pullChanged();
}

void FestiveRefreshState::setHold(double hold)
{
    // Clamped before the comparison, so repeated values beyond the range announce nothing new.
    hold = std::clamp(hold, 0.0, 1.0);
    if (hold == m_hold)
        return;
    changeSky([&] { m_hold = hold; });
    Q_EMIT holdChanged();
}

void FestiveRefreshState::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    changeSky([&] { m_phase = phase; });
    Q_EMIT phaseChanged();
}

double FestiveRefreshState::held() const
{
    // The curve starts at m_holdFrom, not at 0, so without this case a finished band would still
    // show its starting height.
    if (m_hold == 0)
        return 0;
    // Starting from a pull of 100, an eased value of 0.5 gives 100 + (76 - 100) * 0.5 = 88.
    return m_holdFrom + (BandHeight - m_holdFrom) * easeOut(m_hold);
}

QString FestiveRefreshState::label() const
{
    switch (m_phase) {
    case Armed: return QStringLiteral("Release to refresh");
    case Refreshing: return QStringLiteral("Updating prices");
    case Idle:
    case Pulling: break;
    }
    return QStringLiteral("Pull to refresh");
}

double FestiveRefreshState::labelOpacity() const
{
    // Fades in between gaps of 40 and 64; a gap of 52 gives 0.5.
    return std::clamp((gap() - 40) / 24, 0.0, 1.0);
}

bool FestiveRefreshState::scrolled(double pull, bool dragging)
{
    setPull(std::max(0.0, pull));
    // A drag during a reload only shows more sky.
    if (m_phase == Refreshing)
        return false;
    if (dragging) {
        const Phase next = m_pull >= Trigger ? Armed : Pulling;
        // Emitted on entry only, and before the phase changes, so handlers still see the earlier
        // phase.
        if (next == Armed && m_phase != Armed)
            Q_EMIT armed();
        setPhase(next);
        return false;
    }
    // The phase stays Armed until beginRefresh(), so further calls without dragging also return
    // true.
    if (m_phase == Armed)
        return true;
    if (m_phase == Pulling && m_pull == 0)
        setPhase(Idle);
    return false;
}

void FestiveRefreshState::beginRefresh()
{
    setPhase(Refreshing);
}

void FestiveRefreshState::holdFromPull()
{
    // The band starts at the height the content was pulled to.
    changeSky([&] {
        m_holdFrom = m_pull;
        // held() treats exactly 0 as no band; the tiny value makes it return about m_holdFrom at
        // once.
        m_hold = m_holdFrom > 0 ? 0.0001 : 0;
    });
    Q_EMIT holdChanged();
}

void FestiveRefreshState::closeBand()
{
    // At hold 1 the band is 76 either way, so nothing jumps; as hold falls, the height now runs to
    // 0 instead of back to the old pull.
    changeSky([&] { m_holdFrom = 0; });
    Q_EMIT holdChanged();
}

void FestiveRefreshState::endRefresh()
{
    setPhase(Idle);
}

QList<QPointF> festiveSkyStars(double width, double gap, bool dark)
{
    // x is a fraction of the width, y is in pixels. A gap of 30 shows the stars at 18 and 10, but
    // not the one at 22.
    static constexpr QPointF Stars[] = {{0.10, 18}, {0.24, 44}, {0.67, 10}, {0.82, 22}, {0.90, 58}, {0.33, 70}};
    QList<QPointF> shown;
    if (!dark)
        return shown;
    for (const QPointF &star : Stars) {
        if (star.y() < gap - 8)
            shown.append(QPointF(star.x() * width, star.y()));
    }
    return shown;
}

FestiveSkyPose festiveSkyPose(double width, double gap, double pull, bool refreshing, double loop, double hold)
{
    const double s = std::sin(2 * std::numbers::pi * loop);
    // Half the trigger, a pull of 42, gives a lift of 0.5 and a scale of 0.44; a reload counts as
    // fully lifted.
    const double lift = refreshing ? 1 : std::clamp(pull / FestiveRefreshState::Trigger, 0.0, 1.0);
    const double scale = 0.3 + 0.28 * lift;
    // The tail runs through two cycles per loop: at loop 0.75 it is at 0.5.
    const double tail = std::fmod(2 * loop, 1.0);

    FestiveSkyPose pose;
    // The nose stays 6 px under the sky's top; a tall sky holds the kite at mid-height.
    pose.main.position = QPointF(width / 2 + 4 * s + (refreshing ? 18 : 0), std::max(66 * scale + 6, gap / 2));
    pose.main.scale = scale;
    pose.main.tailPhase = tail;
    // Tilted left when barely pulled, upright at the trigger, with a small sway.
    pose.main.rotation = refreshing ? 0.16 * s : -0.25 * (1 - lift) + 0.06 * s;
    const QPointF k = pose.main.position;
    // The string bends 28 px left of the kite, 55% of the way down to the sky's bottom.
    pose.stringControl = QPointF(k.x() - 28, k.y() + (gap - k.y()) * 0.55);
    pose.stringEnd = QPointF(width / 2, gap);

    if (refreshing && hold > 0) {
        const double sway = 0.112 * s;
        pose.companions.append(
            {QPointF(0.18 * width, 0.55 * gap), sway - 0.2, 0.17, std::fmod(2 * loop + 0.3, 1.0), 0.9 * hold});
        pose.companions.append(
            {QPointF(0.84 * width, 0.45 * gap), 0.24 - sway, 0.14, std::fmod(2 * loop + 0.6, 1.0), 0.9 * hold});
    }
    return pose;
}

} // namespace tessaron

#include "moc_festiverefresh.cpp"
