/*
 * Compares ChartRectFill with QPainter::fillRect, pixel for pixel. A seeded list of rectangles is
 * drawn by both onto equal backgrounds, and the finished images must match exactly, so a rounding
 * difference in one blend is enough to fail.
 */
#include "features/chart/chartrectfill.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

struct Fill {
    QRect rect;
    QColor colour;
};

// Overlapping fills over a grid line, translucent and opaque, thin and wide
// (the painter blends long rows another way), some past the image's edges.
QList<Fill> stack(quint32 seed)
{
    QRandomGenerator random(seed);
    QList<Fill> fills {{QRect(0, 40, 300, 1), QColor(0, 0, 220, 102)}, {QRect(-20, 90, 400, 2), QColor(229, 231, 235)}};
    // The alphas include 0, 1 and fully opaque, the ends where a blend is most easily off by one.
    const QList<QColor> colours {QColor(22, 163, 74, 217), QColor(220, 38, 38, 235), QColor(22, 163, 74, 179),
        QColor(156, 163, 175, 1), QColor(10, 20, 30), QColor(255, 255, 255, 0)};
    for (int i = 0; i < 300; ++i) {
        // About half the widths are 1 to 5 pixels and the rest 1 to 259, as the upper bound is
        // exclusive.
        const int width = random.bounded(2) ? random.bounded(1, 6) : random.bounded(1, 260);
        const QRect rect(random.bounded(-10, 300), random.bounded(-10, 160), width, random.bounded(1, 90));
        fills.append({rect, colours.at(random.bounded(int(colours.size())))});
    }
    return fills;
}

QImage under(bool clear)
{
    QImage image(300, 150, QImage::Format_ARGB32_Premultiplied);
    // The clear ground tests blending onto transparent pixels; the other has an opaque ground with
    // antialiased edges on it.
    image.fill(clear ? QColor(Qt::transparent) : QColor(240, 240, 230));
    if (!clear) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(200, 0, 120, 150), 3));
        painter.drawEllipse(QRectF(30, 20, 200, 100));
    }
    return image;
}

} // namespace

TEST(ChartRectFill, GivesThePaintersPixels)
{
    for (const bool clear : {true, false}) {
        for (const quint32 seed : {1u, 7u, 42u}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << (clear ? ", clear" : ", over a drawing"));
            // One list feeds both images, so they get the same rectangles in the same order, which
            // matters for translucent overlaps.
            const QList<Fill> fills = stack(seed);
            QImage expected = under(clear);
            {
                QPainter painter(&expected);
                for (const Fill &fill : fills)
                    painter.fillRect(fill.rect, fill.colour);
            }
            QImage actual = under(clear);
            ChartRectFill filler;
            for (const Fill &fill : fills)
                filler.fill(actual, fill.rect, fill.colour);
            EXPECT_EQ(actual, expected);
        }
    }
}
