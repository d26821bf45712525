/*
 * Checks the preview line twice: as geometry, by reading the elements of the path, and as a
 * drawing, by counting painted pixels on either side of a column.
 */
#include "features/portfolio_switch/portfoliopreviewline.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

TEST(PortfolioPreviewLine, TheCurvePassesThroughItsTenPoints_WithFlatControlsAtEachSegmentsMiddle)
{
    // At 90 wide the ten points lie 10 apart, and at 100 high each y value reads as a percentage
    // of the height.
    const QPainterPath path = PortfolioPreviewLine::linePath(QSizeF(90, 100));
    // One starting point plus three elements for each of nine cubic segments makes 28.
    ASSERT_EQ(path.elementCount(), 1 + 9 * 3);
    // Measured from the top, so the fall from 72 to 12 is a line that climbs.
    const double heights[] = {72, 64, 70, 52, 56, 38, 44, 24, 30, 12};
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(0, 72));
    for (int i = 1; i < 10; ++i) {
        // Segment 1 uses elements 1 to 3: controls at (5, 72) and (5, 64), then the end at (10,
        // 64).
        const QPointF first = path.elementAt(3 * i - 2);
        const QPointF second = path.elementAt(3 * i - 1);
        const QPointF end = path.elementAt(3 * i);
        EXPECT_NEAR(end.x(), 10.0 * i, 1e-9) << i;
        EXPECT_NEAR(end.y(), heights[i], 1e-9) << i;
        EXPECT_NEAR(first.x(), 10.0 * i - 5, 1e-9) << i;
        EXPECT_NEAR(second.x(), 10.0 * i - 5, 1e-9) << i;
        EXPECT_NEAR(first.y(), heights[i - 1], 1e-9) << i;
        EXPECT_NEAR(second.y(), heights[i], 1e-9) << i;
    }
}

// Counts the drawn pixels left and right of a column.
std::pair<int, int> drawnAround(const QImage &image, int column)
{
    int left = 0, right = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ++(x < column ? left : right);
        }
    }
    return {left, right};
}

TEST(PortfolioPreviewLine, DrawsOnlyUpToTheProgress_AndNothingWithoutProgressOrRoom)
{
    struct Case {
        const char *name;
        QSizeF size;
        double progress;
        bool drawsLeft;
        bool drawsRight;
    };
    const Case cases[] = {
        {"half", QSizeF(90, 60), 0.5, true, false},
        {"whole", QSizeF(90, 60), 1, true, true},
        {"not started", QSizeF(90, 60), 0, false, false},
        {"backwards", QSizeF(90, 60), -0.2, false, false},
        {"no height", QSizeF(90, 0), 1, false, false},
    };
    for (const Case &c : cases) {
        QImage image(90, 60, QImage::Format_ARGB32_Premultiplied);
        // Starts fully transparent, so any pixel with alpha above zero was painted by the line.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PortfolioPreviewLine::paintLine(painter, c.size, c.progress, QColor(0xFF009E72));
        painter.end();
        // Half of 90 is 45; splitting at 46 leaves a pixel for the soft edge where the line is cut
        // off.
        const auto [left, right] = drawnAround(image, 46);
        EXPECT_EQ(left > 0, c.drawsLeft) << c.name;
        EXPECT_EQ(right > 0, c.drawsRight) << c.name;
    }
}

} // namespace
} // namespace tessaron
