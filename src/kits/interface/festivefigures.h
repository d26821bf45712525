#pragma once

#include "kits/interface/festivekite.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

// The figures of the festive scenes and the small animation functions they
// share. Every routine draws in design units of the scene it is given and
// leaves the painter's state as it found it; t is the scene time in seconds.
namespace tessaron::festive {

// A timing curve: the cubic Bézier from (0, 0) to (1, 1) with the control
// points (a, b) and (c, d), as CSS cubic-bezier reads it.
struct Cubic {
    double a, b, c, d;
    double operator()(double x) const;
};

inline constexpr Cubic Linear {0, 0, 1, 1};
inline constexpr Cubic Ease {0.25, 0.1, 0.25, 1.0};
inline constexpr Cubic EaseOut {0.0, 0.0, 0.58, 1.0};
inline constexpr Cubic EaseInOut {0.42, 0.0, 0.58, 1.0};
// Rises past 1 and settles: letters and children popping up, blades sprouting.
inline constexpr Cubic Pop {0.3, 1.4, 0.5, 1.0};
inline constexpr Cubic Sprout {0.3, 1.3, 0.5, 1.0};
// Slow start, quick finish, as a line drawn by hand.
inline constexpr Cubic DrawLine {0.6, 0.0, 0.3, 1.0};

// A colour given as 0xAARRGGBB, with its alpha scaled by opacity.
QColor argb(QRgb rgb, double opacity = 1.0);
// Strokes with round caps and joins, and with butt caps.
QPen roundPen(const QColor &color, double width);
QPen flatPen(const QColor &color, double width);

// clamp((t - start) / duration, 0, 1).
double progress(double t, double start, double duration);
// A keyframe track: times ascending, one value per time, the curve applied
// inside each segment; the first value before the first time, the last after
// the last.
double keyframes(
    std::initializer_list<double> times, std::initializer_list<double> values, const Cubic &curve, double x);
// A triangle wave from `from` to `to` and back over the period.
double pingPong(double t, double period, double from, double to);
// Draws as one group at the opacity: nothing at 0.001 or less, directly at
// 0.999 or more, else into a layer composited at that opacity.
void group(QPainter &painter, double opacity, const std::function<void(QPainter &)> &draw);

void rrect(QPainter &painter, QRgb color, double left, double top, double width, double height, double radius);
void limb(QPainter &painter, QRgb color, QPointF from, QPointF to, double width = 3.2);
// A leaf pointing up from the origin, slightly fuller on its left.
QPainterPath blade(double length, double halfWidth, double base = 0.3);

// A path with its length measured, drawn in part as it grows.
class MeasuredPath {
public:
    explicit MeasuredPath(const QPainterPath &path = {});
    double length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }
    QPointF pointAt(double fraction) const;
    // The first fraction of the path's length, as a polyline.
    QPainterPath prefix(double fraction) const;

private:
    std::vector<QPointF> m_points;
    std::vector<double> m_lengths;
};

struct KiteStyle {
    KiteColors colors;
    bool arrow;
};
inline constexpr KiteStyle FirstSkyKite {BlueKite, false};
inline constexpr KiteStyle SecondSkyKite {YellowKite, false};
inline constexpr KiteStyle MainKite {RedKite, true};

// A kite flying in from `from` (its own scaled units) to the anchor from
// `start` on, swaying by ±sway degrees.
void kite(QPainter &painter, QPointF anchor, const KiteStyle &style, QPointF from, double t, double scale, double start,
    double sway);
// Five blades of grass sprouting one after the other from `start` on.
void tuft(QPainter &painter, QPointF at, double t, double start, double scale);
// The child holding the main kite's string, feet at `feet`.
void standingKid(QPainter &painter, QPointF feet, double t);
// The tika dot and jamara shoots on a head at headY.
void dashainMarks(QPainter &painter, double headY);
// The bamboo swing with its swinging child, foot at (46, 148).
void linge(QPainter &painter, double t);
void pole(QPainter &painter, double baseX, double topX);
// Where along a pole its dark nodes start: every 14 units from the base.
std::vector<double> poleNodes(double baseX, double topX);
// The jamara shoots and the rice tika on the letter whose left edge is x.
void jamara(QPainter &painter, double letterX, double t);
// The lamp flame on the letter whose left edge is x.
void flame(QPainter &painter, double letterX, double t);

// 90 rice grains over a disc of radius 8: five fill groups and all of them
// for the outline. The same grains on every run.
struct TikaGrains {
    std::array<QPainterPath, 5> groups;
    QPainterPath all;
};
TikaGrains buildTikaGrains();
const TikaGrains &tikaGrains();

} // namespace tessaron::festive
