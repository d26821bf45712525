/*
 * Paints a festive strip with a swing, grass, a kite flyer and three kites as a function of width
 * and loop phase, and provides an item that animates it. paintDashainBand builds a short-lived
 * Scene whose paint() draws the parts from back to front. DashainBandScene feeds it the phase of a
 * CappedLoop and repaints on each update. That clock exists from componentComplete() on; before
 * that the phase reads 0. Positions in multiples of w spread with the band, while fixed ones keep
 * their distance from an edge.
 */
#include "kits/interface/dashainband.h"

#include "core/theme/appcolors.h"
#include "kits/interface/cappedloop.h"
#include "kits/interface/festivefigures.h"
#include "kits/interface/festivekite.h"
#include "kits/interface/reducedmotion.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace tessaron {

using namespace festive;

namespace {

constexpr double Pi = std::numbers::pi;

// One frame of the scene: w wide, at phase v of the loop.
class Scene {
public:
    // Holds the painter by reference, so a Scene must not outlive it. The parts leave their pens
    // behind; paintDashainBand restores the caller's state.
    Scene(QPainter &painter, double width, double phase, const QColor &ink) : p(painter), w(width), v(phase), ink(ink)
    {
    }

    void paint()
    {
        // Strings come first so that the flyer and the kites cover their ends.
        strings();
        groundLine();
        swing();
        tufts();
        flyer();
        kites();
    }

private:
    // n whole cycles per loop, shifted by phi of a cycle.
    double wave(int n, double phi = 0) const { return std::sin(2 * Pi * (v * n + phi)); }
    // Shared by strings() and kites() so that the string stays tied to the kite; at a width of 400
    // it is (312, 22).
    QPointF redKite() const { return {0.78 * w, 22}; }

    void strings()
    {
        const QPointF k = redKite();
        // Starts at the flyer's raised hand: flyer() has its foot at (w - 44, 84) and the hand 7
        // right and 22 up, which is (w - 37, 62).
        QPainterPath flyerString({w - 37, 62});
        flyerString.cubicTo(w - 41, 40, k.x() + 12, k.y() + 30, k.x(), k.y());
        p.strokePath(flyerString, flatPen(AppColors::withOpacityFactor(ink, 0.6), 0.8));

        QPainterPath tethers;
        // The second point of each pair is where kites() puts the blue and the yellow kite. Change
        // both places together, or the tethers come loose.
        const std::array<std::pair<QPointF, QPointF>, 2> ends {
            {{{0.672 * w, 84}, {0.58 * w, 16}}, {{0.456 * w, 84}, {0.385 * w, 30}}}};
        for (const auto &[start, end] : ends) {
            tethers.moveTo(start);
            // Each tether leaves the ground almost upright and reaches its kite from below right.
            tethers.cubicTo(start + QPointF(-2, -34), end + QPointF(14, 34), end);
        }
        p.strokePath(tethers, flatPen(AppColors::withOpacityFactor(ink, 0.42), 0.8));
    }

    void groundLine()
    {
        QPainterPath ground({0, 85});
        // The curve passes halfway to its control point, so the ground rises only to 82.5 in the
        // middle.
        ground.quadTo(w / 2, 80, w, 85);
        p.strokePath(ground, flatPen(argb(0xFF6A994E, 0.55), 1.2));
    }

    void swing()
    {
        p.setPen(roundPen(argb(0xFF8B5A2B), 2.6));
        p.drawLine(QPointF(29, 84), QPointF(52, 20));
        p.drawLine(QPointF(67, 84), QPointF(44, 20));

        // The logo swing's leaves at half size about the swing's foot.
        static constexpr std::array<std::array<double, 4>, 6> leaves {{{-8, -128, -26, -140}, {-8, -128, -4, -148},
            {8, -128, 24, -142}, {8, -128, 8, -150}, {-8, -128, -20, -122}, {8, -128, 22, -124}}};
        // Maps leaf coordinates, measured from the swing's foot, into the band: (-8, -128) becomes
        // (44, 20) and (8, -128) becomes (52, 20), the tops of the two poles.
        const auto half = [](double x, double y) { return QPointF(48 + x / 2, 84 + y / 2); };
        QPainterPath leafPath;
        for (const auto &[x0, y0, x1, y1] : leaves) {
            leafPath.moveTo(half(x0, y0));
            // Moving the control point 4 right and 4 up from the midpoint bends the leaf; from
            // (-8, -128) to (-26, -140) it is (-13, -138).
            leafPath.quadTo(half((x0 + x1) / 2 + 4, (y0 + y1) / 2 - 4), half(x1, y1));
        }
        p.strokePath(leafPath, roundPen(argb(0xFF6A994E), 1.6));

        p.save();
        // The origin moves to the pivot, close to where the poles cross, so ropes, seat and rider
        // turn as one piece. The coordinates below are relative to it until restore().
        p.translate(48, 29);
        // Four full swings per loop, up to 24 degrees each way.
        p.rotate(wave(4) * 24);
        p.setPen(flatPen(argb(0xFF7A5230), 0.8));
        p.drawLine(QPointF(0, 0), QPointF(-3.5, 44));
        p.drawLine(QPointF(0, 0), QPointF(3.5, 44));
        rrect(p, 0xFF8B5A2B, -5.5, 43, 11, 2.4, 1.2);
        QPainterPath legs({-0.5, 44});
        legs.lineTo(5, 44.5);
        legs.lineTo(6, 50);
        p.strokePath(legs, roundPen(argb(0xFF2B2D42), 2));
        rrect(p, 0xFFE63946, -3.4, 34, 6.4, 9, 2.8);
        head({0, 30.5}, 3.2);
        p.restore();
    }

    void tufts()
    {
        // cycles must stay whole for the loop to close without a jump; phase is a fraction of a
        // cycle that keeps the tufts out of step.
        struct Tuft {
            double x, scale;
            int cycles;
            double phase;
        };
        static constexpr std::array<Tuft, 7> all {{{0.25, 0.8, 3, 0.0}, {0.32, 1.0, 2, 0.2}, {0.5, 0.75, 3, 0.5},
            {0.57, 0.9, 2, 0.7}, {0.72, 0.85, 3, 0.3}, {0.8, 1.0, 2, 0.9}, {0.955, 0.8, 3, 0.6}}};
        static constexpr std::array<double, 5> lengths {13, 16, 17, 16, 13};
        static constexpr std::array<QRgb, 5> colors {0xFF8AB33F, 0xFFC9D86B, 0xFF6A994E, 0xFFA7C957, 0xFF8AB33F};
        for (const Tuft &tuft : all) {
            p.save();
            p.translate(tuft.x * w, 85);
            // The sway is 0.07 radians, converted because QPainter rotates in degrees: about 4
            // each way.
            p.rotate(wave(tuft.cycles, tuft.phase) * 0.07 * 180 / Pi);
            for (size_t i = 0; i < 5; ++i) {
                p.save();
                // Fans the five blades at -32, -16, 0, 16 and 32 degrees. The index also picks
                // length and colour, so both arrays need an entry per blade.
                p.rotate(16.0 * double(i) - 32);
                p.fillPath(blade(tuft.scale * lengths[i], 2.4 * tuft.scale), argb(colors[i]));
                p.restore();
            }
            p.restore();
        }
    }

    void flyer()
    {
        // The point between the feet; the whole figure is offset from it.
        const QPointF f(w - 44, 84);
        p.setPen(roundPen(argb(0xFF2B2D42), 2));
        p.drawLine(f + QPointF(-1.5, -7), f + QPointF(-2.6, 0));
        p.drawLine(f + QPointF(1.5, -7), f + QPointF(2.6, 0));
        rrect(p, 0xFF1FA055, f.x() - 3.5, f.y() - 16.5, 7, 10, 2.8);
        p.setPen(roundPen(argb(0xFFB5774A), 1.8));
        p.drawLine(f + QPointF(3, -15), f + QPointF(7, -22));
        head(f + QPointF(0, -20), 3.3);
    }

    void kites()
    {
        // Ten whole tail cycles per loop, with a shift per kite so that the tails differ: phase
        // 0.25 and shift 0.3 give 2.8, kept as 0.8.
        const auto tail = [this](double shift) { return std::fmod(10 * v + shift, 1.0); };
        paintKite(p, {0.385 * w, 30}, YellowKite, wave(4, 0.4) * 0.17 - 0.07, 0.13, tail(0.3));
        paintKite(p, {0.58 * w, 16}, BlueKite, wave(3, 0.1) * 0.16 + 0.14, 0.15, tail(0.6));
        paintKite(p, redKite(), RedKite, wave(4) * 0.12 - 0.1, 0.23, tail(0));
    }

    void head(QPointF c, double r)
    {
        QPainterPath face;
        face.addEllipse(c, r, r);
        p.fillPath(face, argb(0xFFB5774A));
        QPainterPath hair({c.x() - r, c.y() - 0.8});
        // The crown reaches only halfway to the control point: for r = 3.2 it is about 2.96 above
        // the centre, just inside the face.
        hair.quadTo(c.x(), c.y() - 1.6 * r, c.x() + r, c.y() - 0.8);
        hair.closeSubpath();
        p.fillPath(hair, argb(0xFF2B2118));
        QPainterPath tika;
        tika.addEllipse(QPointF(c.x(), c.y() - 0.6), 1, 0.7);
        p.fillPath(tika, argb(0xFFE5383B));
    }

    QPainter &p;
    double w;
    double v;
    QColor ink;
};

} // namespace

void paintDashainBand(QPainter &painter, double width, double phase, const QColor &ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Scene(painter, width, phase, ink).paint();
    painter.restore();
}

DashainBandScene::DashainBandScene(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The ink is looked up at each paint, so a repaint picks up the new palette.
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, [this] { update(); });
}

DashainBandScene::~DashainBandScene() = default;

double DashainBandScene::phase() const
{
    return m_clock ? m_clock->value() : 0.0;
}

void DashainBandScene::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_clock = std::make_unique<CappedLoop>(
        itemFrameTicker(*this), itemClock(*this), CappedLoopOptions {.period = std::chrono::seconds(12)});
    connect(m_clock.get(), &CappedLoop::updated, this, [this] {
        Q_EMIT phaseChanged();
        update();
    });
    // The setting is followed while the band shows: still, or moving on.
    connect(&ReducedMotion::instance(), &ReducedMotion::enabledChanged, this, &DashainBandScene::followMotionSetting);
    // Sets the initial state, as the connection above reports only later changes.
    followMotionSetting();
}

// Uses m_clock unchecked, so it may run only after componentComplete() has created it.
void DashainBandScene::followMotionSetting()
{
    if (ReducedMotion::instance().isEnabled())
        m_clock->holdAt(StillPhase);
    else
        m_clock->start();
}

void DashainBandScene::paint(QPainter *painter)
{
    // Only the width is passed on: the scene's heights are fixed pixels and do not scale with the
    // item.
    paintDashainBand(*painter, width(), phase(), AppColors::instance().palette().textTertiary);
}

} // namespace tessaron

#include "moc_dashainband.cpp"
