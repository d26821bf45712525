/*
 * Checks that the swing zigzag painter gives exactly the pixels that one plain drawLines call
 * gives for the same legs. Each case is drawn both ways on equal canvases with the same pen, clip
 * and painter state, and the two images are compared whole.
 */
#include "features/swing/swingzigzag.h"

#include <QImage>
#include <QLineF>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tessaron;

namespace {

// Legs joined end to end through the points.
std::vector<QLineF> legsThrough(const std::vector<QPointF> &points)
{
    std::vector<QLineF> legs;
    // Starts at the second point, so n points give n - 1 legs, and one point gives none.
    for (size_t i = 1; i < points.size(); ++i)
        legs.emplace_back(points[i - 1], points[i]);
    return legs;
}

struct Case {
    const char *name;
    std::vector<QPointF> points;
    double width;
    QRectF clip; // none when empty
    std::function<void(QPainter &)> setUp;
};

// What the painter draws over: a zigzag lands on pixels drawn before it.
QImage canvas()
{
    QImage image(420, 260, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before two canvases can be
    // compared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRectF(30, 40, 200, 120), QColor(20, 160, 90, 60));
    return image;
}

QImage draw(const Case &c, bool zigzag)
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!c.clip.isEmpty())
        painter.setClipRect(c.clip);
    // Runs after the clip is set, so a translate or scale made here moves the drawing but not the
    // clip.
    c.setUp(painter);
    QColor colour(100, 110, 130);
    // With a translucent pen, a pixel painted twice turns out darker than one painted once, so
    // overlaps at the turns show up.
    colour.setAlphaF(0.45f);
    QPen pen(colour, c.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    const std::vector<QLineF> legs = legsThrough(c.points);
    if (zigzag)
        drawSwingZigzag(painter, legs.data(), int(legs.size()));
    else
        painter.drawLines(legs.data(), int(legs.size()));
    return image;
}

} // namespace

TEST(SwingZigzag, DrawsThePixelsOfOneStrokeOfItsLegs)
{
    // The first point lies left of the canvas, so a leg also crosses its edge.
    const std::vector<QPointF> turns {{-7.52, 185.96}, {86.52, 188.28}, {199.38, 136.55}, {312.24, 239.11},
        {325.1, 22.0}, {337.95, 223.87}, {410.81, 120.83}};
    // Does nothing but must be there: calling an empty std::function throws.
    const auto plain = [](QPainter &) {};
    const std::vector<Case> cases {
        {"turns across the chart", turns, 1.2, {}, plain},
        {"clipped to the plot", turns, 1.2, QRectF(0, 10, 348, 187.68), plain},
        {"a wider pen", turns, 2.2, {}, plain},
        {"moved by a fraction", turns, 1.2, {}, [](QPainter &p) { p.translate(0.37, 0.61); }},
        {"scaled", {{3.3, 20.1}, {40.7, 100.2}, {90.4, 30.9}, {150.1, 110.3}}, 1.2, {},
            [](QPainter &p) { p.scale(1.5, 1.5); }},
        {"legs too short for columns of their own", {{10, 10}, {12, 200}, {13.5, 20}, {200, 220}}, 1.2, {}, plain},
        {"a leg running back", {{10, 10}, {120, 200}, {60, 20}, {200, 220}}, 1.2, {}, plain},
        {"one leg", {{10, 10}, {300, 200}}, 1.2, {}, plain},
        {"drawn at half opacity", turns, 1.2, {}, [](QPainter &p) { p.setOpacity(0.5); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage expected = draw(c, false);
        const QImage drawn = draw(c, true);
        EXPECT_EQ(drawn, expected);
        // Without this, two untouched canvases would be equal and the case would pass.
        EXPECT_NE(expected, canvas()); // the case draws something
    }
}
