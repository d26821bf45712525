/*
 * Draws the animated figures of the festive scenes, each as a function of the scene time alone. A
 * figure turns the time into a progress between 0 and 1, bends it through a timing curve or a
 * keyframe track, sets up the painter's transform and then paints its parts back to front, usually
 * inside a group so that they fade as one. Nothing is remembered from frame to frame except
 * shapes, a gradient and the rice grains, which are built on first use and then shared, so frames
 * may be drawn in any order.
 */
#include "kits/interface/festivefigures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaron::festive {

// The opacity multiplies the alpha already in the colour: 0xFFFFFFFF at 0.55 ends at alpha 0.55,
// while a colour with alpha 00 stays transparent.
QColor argb(QRgb rgb, double opacity)
{
    QColor color = QColor::fromRgba(rgb);
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QPen roundPen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen flatPen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

namespace {

constexpr double Pi = std::numbers::pi;

// The list must hold at least one point, since the first is read without a check.
QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        path.lineTo(*it);
    return path;
}

void fillCircle(QPainter &painter, QPointF centre, double radius, QRgb color)
{
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    painter.fillPath(circle, argb(color));
}

void fillOval(QPainter &painter, QPointF centre, double width, double height, QRgb color)
{
    QPainterPath oval;
    oval.addEllipse(centre, width / 2, height / 2);
    painter.fillPath(oval, argb(color));
}

// The arrow on the main kite: a rising zig-zag with its head.
const QPainterPath &kiteArrow()
{
    static const QPainterPath path = [] {
        QPainterPath arrow = polyline({{-12, -22}, {-4, -32}, {1, -26}, {10, -39}});
        arrow.addPath(polyline({{3, -39}, {10, -39}, {10, -32}}));
        return arrow;
    }();
    return path;
}

const QPainterPath &flamePath()
{
    static const QPainterPath path = [] {
        QPainterPath flame({0, 0});
        flame.cubicTo(-6, -1, -8, -8, -4, -14);
        flame.cubicTo(-2, -17, -1, -20, 0, -24);
        flame.cubicTo(2, -19, 7, -14, 7, -8);
        flame.cubicTo(7, -3, 4, 0, 0, 0);
        flame.closeSubpath();
        return flame;
    }();
    return path;
}

const QLinearGradient &flameGradient()
{
    static const QLinearGradient gradient = [] {
        QLinearGradient g(QPointF(0, 0), QPointF(0, -24));
        g.setColorAt(0, argb(0xFFFFF6C2));
        g.setColorAt(0.45, argb(0xFFFFC43D));
        g.setColorAt(1, argb(0xFFF3722C));
        return g;
    }();
    return gradient;
}

// The kite's tail, between two poses as a triangle wave of 1.4 s.
QPainterPath flyingTail(double t)
{
    static constexpr std::array<QPointF, 7> A {QPointF(0, 0), QPointF(-8, 10), QPointF(8, 18), QPointF(0, 28),
        QPointF(-8, 38), QPointF(6, 44), QPointF(0, 52)};
    static constexpr std::array<QPointF, 7> B {QPointF(0, 0), QPointF(8, 10), QPointF(-8, 18), QPointF(0, 28),
        QPointF(8, 38), QPointF(-6, 44), QPointF(-3, 51)};
    // q is the position within the cycle and w the share of pose B. At t = 0.35, q is 0.25 and w
    // is 0.5, so the second point lies midway between (-8, 10) and (8, 10), at (0, 10).
    const double q = std::fmod(t, 1.4) / 1.4;
    const double w = q < 0.5 ? 2 * q : 2 * (1 - q);
    std::array<QPointF, 7> p;
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = A[i] + (B[i] - A[i]) * w;
    QPainterPath tail(p[0]);
    tail.cubicTo(p[1], p[2], p[3]);
    tail.cubicTo(p[4], p[5], p[6]);
    return tail;
}

void hair(QPainter &painter, std::initializer_list<QPointF> points)
{
    // A start and three quadratic segments (control, end) closing the cap.
    auto it = points.begin();
    // The number of points must be odd: the start takes one and each pass of the loop two, so an
    // even count would read past the end of the list.
    QPainterPath path(*it++);
    while (it != points.end()) {
        const QPointF control = *it++;
        path.quadTo(control, *it++);
    }
    path.closeSubpath();
    painter.fillPath(path, argb(0xFF2B2118));
}

double swingAngle(double t)
{
    constexpr Cubic swing {0.45, 0.0, 0.55, 1.0};
    // One swing lasts 2.6 s, from -24 to 24 degrees in the first half and back in the second. At t
    // = 0.65 the curve is at its midpoint, so the angle is 0. The easing slows the swing at both
    // ends.
    const double a = std::fmod(t, 2.6) / 2.6;
    return a < 0.5 ? swing(2 * a) * 48 - 24 : 24 - swing(2 * (a - 0.5)) * 48;
}

} // namespace

double Cubic::operator()(double x) const
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    // Solve x(s) = x for the curve's parameter s (x(s) rises), then read y(s).
    auto coordinate = [](double p1, double p2, double s) {
        // The end points are 0 and 1, so the Bézier term of the first point vanishes and that of
        // the last is just s cubed.
        const double r = 1 - s;
        return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
    };
    double lo = 0;
    double hi = 1;
    double s = x;
    // Bisection needs x(s) to rise, which holds while a and c lie in [0, 1]. Each pass halves the
    // interval, so 40 passes bring it below 1e-12; 60 is only an upper bound.
    for (int i = 0; i < 60 && hi - lo > 1e-12; ++i) {
        s = (lo + hi) / 2;
        if (coordinate(a, c, s) < x)
            lo = s;
        else
            hi = s;
    }
    // The result may leave [0, 1]: curves such as Pop, with b = 1.4, go above 1 before they end
    // there. Callers that use it as a scale get their overshoot from this.
    return coordinate(b, d, (lo + hi) / 2);
}

// The duration must not be zero. With start 1.45 and duration 0.6, t = 1.75 gives 0.5.
double progress(double t, double start, double duration)
{
    return std::clamp((t - start) / duration, 0.0, 1.0);
}

double keyframes(
    std::initializer_list<double> times, std::initializer_list<double> values, const Cubic &curve, double x)
{
    const double *time = times.begin();
    const double *value = values.begin();
    // Both lists need at least two entries, because a segment reads the entry after its own.
    // Surplus entries in the longer list are ignored.
    const size_t segments = std::min(times.size(), values.size()) - 1;
    size_t i = 0;
    // Finds the segment that holds x, stopping at the last one. For times {0, 0.6, 1}, values {30,
    // -4, 0} and x = 0.8, i becomes 1 and local 0.5, so the result is -4 + 4 * curve(0.5).
    while (i + 1 < segments && x > time[i + 1])
        ++i;
    const double local = std::clamp((x - time[i]) / (time[i + 1] - time[i]), 0.0, 1.0);
    return value[i] + (value[i + 1] - value[i]) * curve(local);
}

double pingPong(double t, double period, double from, double to)
{
    // With period 4 from -3 to 3, t = 1 gives p = 0.25 and the value 0 on the way up; t = 3 gives
    // 0 again on the way down. The time must not be negative, as fmod keeps its sign and the value
    // would run past from.
    const double p = std::fmod(t, period) / period;
    return p < 0.5 ? from + (to - from) * 2 * p : to + (from - to) * 2 * (p - 0.5);
}

void group(QPainter &painter, double opacity, const std::function<void(QPainter &)> &draw)
{
    if (opacity <= 0.001)
        return;
    if (opacity >= 0.999) {
        draw(painter);
        return;
    }
    // Overlapping parts must not show through each other: draw the group
    // whole, then fade it as one picture.
    const QPaintDevice *device = painter.device();
    QImage layer(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(device->devicePixelRatioF());
    layer.fill(Qt::transparent);
    {
        // The inner painter shares only the hints and the transform, so the parts land where they
        // would have landed directly. Pen, brush and the like start at their defaults, and draw
        // has to set what it needs. The block ends this painter before the layer is read.
        QPainter inner(&layer);
        inner.setRenderHints(painter.renderHints());
        inner.setTransform(painter.transform());
        draw(inner);
    }
    painter.save();
    // The layer is already in device coordinates; drawing it under the old transform would apply
    // that transform twice.
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

void rrect(QPainter &painter, QRgb color, double left, double top, double width, double height, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, width, height), radius, radius);
    painter.fillPath(path, argb(color));
}

void limb(QPainter &painter, QRgb color, QPointF from, QPointF to, double width)
{
    // The pen stays set on the painter, so callers wrap their limbs in save and restore.
    painter.setPen(roundPen(argb(color), width));
    painter.drawLine(from, to);
}

// The full half width is only a control point, which the outline never reaches: halfway along the
// curves the left edge is about 0.64 of it from the axis and the right edge 0.56.
QPainterPath blade(double length, double halfWidth, double base)
{
    const double w = halfWidth;
    const double l = length;
    QPainterPath path({0, 0});
    path.cubicTo(-w, -base * l, -0.7 * w, -0.8 * l, 0, -l);
    path.cubicTo(0.5 * w, -0.8 * l, w, -base * l, 0, 0);
    path.closeSubpath();
    return path;
}

// Flattens the path and keeps its first subpath only. The two vectors run in parallel:
// m_lengths[i] is the distance along the line to m_points[i], starting at 0 and never falling,
// which the binary search in pointAt relies on.
MeasuredPath::MeasuredPath(const QPainterPath &path)
{
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    if (polygons.isEmpty() || polygons.first().isEmpty())
        return;
    double total = 0;
    for (const QPointF &point : polygons.first()) {
        if (!m_points.empty())
            total += QLineF(m_points.back(), point).length();
        m_points.push_back(point);
        m_lengths.push_back(total);
    }
}

QPointF MeasuredPath::pointAt(double fraction) const
{
    if (m_points.empty())
        return {};
    const double target = std::clamp(fraction, 0.0, 1.0) * length();
    // Finds the first vertex at or beyond the target and interpolates from the one before. With
    // lengths 0, 10, 30 and fraction 0.5 the target is 15, i is 2 and f is 5 / 20 = 0.25.
    const auto after = std::lower_bound(m_lengths.begin(), m_lengths.end(), target);
    if (after == m_lengths.begin())
        return m_points.front();
    if (after == m_lengths.end())
        return m_points.back();
    const size_t i = size_t(after - m_lengths.begin());
    const double span = m_lengths[i] - m_lengths[i - 1];
    const double f = span > 0 ? (target - m_lengths[i - 1]) / span : 0;
    return m_points[i - 1] + (m_points[i] - m_points[i - 1]) * f;
}

QPainterPath MeasuredPath::prefix(double fraction) const
{
    if (m_points.empty() || fraction <= 0)
        return {};
    const double target = std::min(fraction, 1.0) * length();
    QPainterPath path(m_points.front());
    // Takes the vertices that are fully covered; the line to pointAt then adds the cut piece of
    // the next segment, so the end moves smoothly between vertices.
    for (size_t i = 1; i < m_points.size() && m_lengths[i] <= target; ++i)
        path.lineTo(m_points[i]);
    path.lineTo(pointAt(fraction));
    return path;
}

void kite(QPainter &painter, QPointF anchor, const KiteStyle &style, QPointF from, double t, double scale, double start,
    double sway)
{
    const double p = progress(t, start, 1.0);
    if (p <= 0)
        return;
    constexpr Cubic flyIn {0.25, 0.9, 0.3, 1.15}; // overshoots a little before settling
    const double e = flyIn(p);
    const double opacity = keyframes({0, 0.3, 1}, {0, 1, 1}, flyIn, p);
    painter.save();
    painter.translate(anchor);
    painter.scale(scale, scale);
    // This comes after the scale, so from is measured in the kite's scaled units. While e is above
    // 1 the offset, the growth and the turn all pass their end values together and then come back.
    painter.translate(from * (1 - e));
    painter.scale(0.1 + 0.9 * e, 0.1 + 0.9 * e);
    painter.rotate(-60 * (1 - e));
    // The period depends on the scale, so kites of different sizes drift out of step; at scale 1
    // it is 3.6 s.
    painter.rotate(pingPong(t, scale + 2.6, -sway, sway));
    group(painter, opacity, [&](QPainter &g) {
        g.strokePath(flyingTail(t), roundPen(argb(style.colors.tail), 2.6));
        g.fillPath(kiteLeftHalf(), argb(style.colors.left));
        g.fillPath(kiteRightHalf(), argb(style.colors.right));
        g.strokePath(kiteSpars(), flatPen(argb(0xFFFFFFFF, 0.55), 1.6));
        if (style.arrow)
            g.strokePath(kiteArrow(), roundPen(argb(0xFFFFFFFF), 3.4));
    });
    painter.restore();
}

void tuft(QPainter &painter, QPointF at, double t, double start, double scale)
{
    static constexpr std::array<QRgb, 5> colors {0xFF8AB33F, 0xFFC9D86B, 0xFF6A994E, 0xFFA7C957, 0xFF8AB33F};
    static constexpr std::array<double, 5> lengths {13, 16, 17, 16, 13};
    painter.save();
    painter.translate(at);
    painter.scale(scale, scale);
    for (int i = 0; i < 5; ++i) {
        // Each blade starts 0.05 s after the one before and takes 0.6 s, so the tuft is complete
        // 0.8 s after start.
        const double g = Sprout(std::clamp((t - (start + 0.05 * i)) / 0.6, 0.0, 1.0));
        if (g <= 0)
            continue;
        painter.save();
        // Fans the blades from -32 to 32 degrees. Rotating before scaling makes each blade grow
        // along its own axis.
        painter.rotate(16 * i - 32);
        painter.scale(1, g);
        painter.fillPath(blade(lengths[size_t(i)], 2.4), argb(colors[size_t(i)]));
        painter.restore();
    }
    painter.restore();
}

void standingKid(QPainter &painter, QPointF feet, double t)
{
    const double p = progress(t, 1.45, 0.6);
    if (p <= 0)
        return;
    // Pop exceeds 1 within a segment, so this can rise above 1 too; group treats that as fully
    // opaque.
    const double opacity = keyframes({0, 0.6, 1}, {0, 1, 1}, Pop, p);
    const double offset = keyframes({0, 0.6, 1}, {30, -4, 0}, Pop, p);
    const double scale = keyframes({0, 0.6, 1}, {0.6, 1.04, 1}, Pop, p);
    painter.save();
    painter.translate(feet + QPointF(0, offset));
    painter.scale(scale, scale);
    group(painter, opacity, [](QPainter &g) {
        // At full opacity group hands over the outer painter itself, so the pen set by limb has to
        // be undone here.
        g.save();
        limb(g, 0xFF2B2D42, {-2.5, -13}, {-5, 0});
        limb(g, 0xFF2B2D42, {2.5, -13}, {5, 0});
        rrect(g, 0xFF1FA055, -6, -29, 12, 17, 5);
        limb(g, 0xFFB5774A, {-5, -26}, {-10, -17}, 2.8);
        limb(g, 0xFFB5774A, {5, -26}, {11, -38}, 2.8);
        fillCircle(g, {0, -35}, 5.6, 0xFFB5774A);
        hair(g, {{-5.8, -36}, {-5, -42.5}, {0, -42.5}, {5, -42.5}, {5.8, -36}, {2, -38.5}, {-5.8, -36}});
        dashainMarks(g, -35);
        g.restore();
    });
    painter.restore();
}

void dashainMarks(QPainter &painter, double headY)
{
    fillOval(painter, {0, headY - 1.2}, 3.8, 2.6, 0xFFE5383B);
    static constexpr std::array<std::pair<double, double>, 3> shoots {{{-18, 9}, {0, 11}, {20, 9}}};
    for (const auto &[angle, length] : shoots) {
        painter.save();
        painter.translate(3.6, headY - 4.6);
        painter.rotate(angle + 24);
        painter.fillPath(blade(length, 1.4, 0.4), argb(0xFF9CCC4A));
        painter.restore();
    }
}

std::vector<double> poleNodes(double baseX, double topX)
{
    const double length = std::hypot(topX - baseX, 128.0);
    std::vector<double> nodes;
    // For a pole from -38 to 8 the length is about 136, which gives ten nodes, at 0, 14 and so on
    // up to 126.
    for (double d = 0; d < length; d += 14)
        nodes.push_back(d);
    return nodes;
}

void pole(QPainter &painter, double baseX, double topX)
{
    painter.save();
    const QPointF base(baseX, 0);
    const QPointF top(topX, -128);
    limb(painter, 0xFF8B5A2B, base, top, 4.2);
    const double length = QLineF(base, top).length();
    const QPointF along = (top - base) / length;
    // Set after limb, which installs its own pen. At 4.6 against 4.2 the bands stand out slightly
    // on both sides of the pole.
    painter.setPen(flatPen(argb(0xFF5C3A1A), 4.6));
    for (double d : poleNodes(baseX, topX))
        painter.drawLine(base + along * d, base + along * std::min(d + 1, length));
    painter.restore();
}

void linge(QPainter &painter, double t)
{
    painter.save();
    painter.translate(46, 148);
    const double k = Sprout(progress(t, 0.15, 0.6));
    if (k > 0) {
        painter.save();
        // The origin is at the foot, so scaling y alone raises the poles and leaves from the
        // ground.
        painter.scale(1, k);
        pole(painter, -38, 8);
        pole(painter, 38, -8);
        static constexpr std::array<std::array<double, 4>, 6> leaves {{{-8, -128, -26, -140}, {-8, -128, -4, -148},
            {8, -128, 24, -142}, {8, -128, 8, -150}, {-8, -128, -20, -122}, {8, -128, 22, -124}}};
        QPainterPath path;
        for (const auto &[x0, y0, x1, y1] : leaves) {
            path.moveTo(x0, y0);
            path.quadTo((x0 + x1) / 2 + 4, (y0 + y1) / 2 - 4, x1, y1);
        }
        painter.strokePath(path, roundPen(argb(0xFF6A994E), 2.6));
        painter.restore();
    }
    group(painter, Ease(progress(t, 0.65, 0.5)), [t](QPainter &g) {
        g.save();
        // Moves the origin to the pivot near the crossing of the poles, so that ropes, seat and
        // child turn around it as one.
        g.translate(0, -110);
        g.rotate(swingAngle(t));
        limb(g, 0xFF7A5230, {0, 0}, {-8, 88}, 1.2);
        limb(g, 0xFF7A5230, {0, 0}, {8, 88}, 1.2);
        rrect(g, 0xFF8B5A2B, -11, 87, 22, 4, 2);
        limb(g, 0xFF2B2D42, {-1, 88}, {9, 89});
        limb(g, 0xFF2B2D42, {9, 89}, {11, 99});
        rrect(g, 0xFFE63946, -6, 71, 11, 16, 5);
        limb(g, 0xFFB5774A, {-3, 74}, {-7, 66}, 2.6);
        limb(g, 0xFFB5774A, {3, 74}, {7, 66}, 2.6);
        fillCircle(g, {0, 65}, 5.4, 0xFFB5774A);
        hair(g, {{-5.5, 64}, {-4, 57.5}, {0, 57.5}, {4.5, 57.5}, {5.5, 64}, {1, 61.5}, {-5.5, 64}});
        dashainMarks(g, 65);
        g.restore();
    });
    painter.restore();
}

void jamara(QPainter &painter, double letterX, double t)
{
    static constexpr std::array<QRgb, 7> colors {
        0xFF8AB33F, 0xFFC9D86B, 0xFF6A994E, 0xFFA7C957, 0xFF6A994E, 0xFFD4E27A, 0xFF8AB33F};
    painter.save();
    painter.translate(letterX + 28.35, 85.46);

    painter.save();
    painter.rotate(pingPong(t, 4, -3, 3));
    for (int i = 0; i < 7; ++i) {
        const double g = Sprout(std::clamp((t - (1.9 + 0.06 * i)) / 0.6, 0.0, 1.0));
        if (g <= 0)
            continue;
        // d is the distance from the middle blade, so the outer blades are 30 long and the middle
        // one 52.
        const double d = std::abs(i / 6.0 - 0.5);
        painter.save();
        painter.rotate(60 * i / 6.0 - 30);
        painter.scale(1, g);
        painter.fillPath(blade((1 - 2 * d) * 22 + 30, 3.6), argb(colors[size_t(i)]));
        painter.restore();
    }
    painter.restore();

    const double p = progress(t, 1.75, 0.45);
    if (p > 0) {
        // The sway has been undone by the restore above, so the tika stays still. It is painted
        // last and covers the roots of the shoots.
        painter.translate(0, -6);
        const double s = keyframes({0, 0.6, 1}, {0, 1.4, 1}, EaseOut, p);
        painter.scale(s, s);
        group(painter, EaseOut(p), [](QPainter &g) {
            static constexpr std::array<QRgb, 5> grainColors {
                0xFFFF4D2E, 0xFFE5383B, 0xFFF25C54, 0xFFFF6B3D, 0xFFD62828};
            fillCircle(g, {0, 0}, 9.6, 0xFFFFFFFF);
            fillCircle(g, {0, 0}, 8.6, 0xFFB3121F);
            const TikaGrains &grains = tikaGrains();
            for (size_t i = 0; i < grains.groups.size(); ++i)
                g.fillPath(grains.groups[i], argb(grainColors[i]));
            g.strokePath(grains.all, flatPen(argb(0xFF7A0A0A), 0.25));
        });
    }
    painter.restore();
}

void flame(QPainter &painter, double letterX, double t)
{
    const double p = progress(t, 1.1, 0.45);
    if (p <= 0)
        return;
    painter.save();
    painter.translate(letterX + 16.78, 60.1);
    const double s = 0.85 * keyframes({0, 0.6, 1}, {0, 1.4, 1}, EaseOut, p);
    painter.scale(s, s);
    group(painter, EaseOut(p), [t](QPainter &g) {
        g.save();
        // The glow breathes in and out over 3 s.
        const double a = t / 1.5;
        // Even half-cycles of 1.5 s brighten and odd ones dim. At t = 0 the centre's alpha is
        // 0.315, at t = 1.5 it is 0.7.
        const double n = std::floor(a);
        const double f = a - n;
        const double breath = EaseInOut(std::fmod(n, 2) == 0 ? f : 1 - f);
        QRadialGradient glow(QPointF(0, -11), 17);
        glow.setColorAt(0, argb(0xFFFFD166, (0.45 + 0.55 * breath) * 0.7));
        glow.setColorAt(1, argb(0x00FFD166));
        QPainterPath disc;
        disc.addEllipse(QPointF(0, -11), 17, 17);
        g.fillPath(disc, glow);

        const double m = std::fmod(t, 1.1) / 1.1;
        const auto track = [m](std::initializer_list<double> values) {
            return keyframes({0, 0.25, 0.5, 0.75, 1}, values, EaseInOut, m);
        };
        // Each track ends on its first value, so the 1.1 s flicker repeats without a jump. Width
        // and height move in opposite directions, and the base stays put because it is the origin.
        g.scale(track({1.0, 0.9, 1.06, 0.95, 1.0}), track({1.0, 1.1, 0.94, 1.05, 1.0}));
        g.shear(std::tan(track({0, 4, -3, 2, 0}) * Pi / 180), 0);
        g.fillPath(flamePath(), flameGradient());
        g.restore();
    });
    painter.restore();
}

TikaGrains buildTikaGrains()
{
    TikaGrains grains;
    // The fixed seed and the order of the three draws per grain decide the pattern; changing
    // either moves the grains.
    QRandomGenerator random(7);
    for (int i = 0; i < 90; ++i) {
        const double phi = 2 * Pi * random.generateDouble();
        // The square root spreads the grains evenly over the area: a draw of 0.25 gives radius 4,
        // and that inner circle holds a quarter of the disc.
        const double r = 8 * std::sqrt(random.generateDouble());
        const double theta = Pi * random.generateDouble();
        QPainterPath grain;
        grain.addEllipse(QPointF(0, 0), 1.7 / 2, 3.8 / 2);
        QTransform place;
        place.translate(r * std::cos(phi), r * std::sin(phi));
        place.rotateRadians(theta);
        const QPainterPath placed = place.map(grain);
        grains.groups[size_t(i % 5)].addPath(placed);
        grains.all.addPath(placed);
    }
    return grains;
}

const TikaGrains &tikaGrains()
{
    static const TikaGrains grains = buildTikaGrains();
    return grains;
}

} // namespace tessaron::festive
