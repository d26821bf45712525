/*
 * Tests the animated logo on two levels. FestiveWordLayout is rendered directly at a chosen time
 * and checked by the colours in parts of the image, while FestiveLogoScene is checked for its
 * width, for how long it keeps a layout, and for how it starts. The app fonts must be loaded
 * first, since letter widths decide where everything stands. The theme and the reduced motion
 * setting are shared by the whole process, so tests that change them put them back.
 */
#include "core/theme/appcolors.h"
#include "core/ui/appfonts.h"
#include "kits/interface/festivelogo.h"
#include "kits/interface/festivewordlayout.h"
#include "kits/interface/reducedmotion.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <set>

using namespace tessaron;

namespace {

constexpr QRgb Ink = 0xFF101828;
// A colour that stands out from the rest of the scene, so finding it points to the letter outline.
constexpr QRgb Outline = 0xFFFF00FF;

class FestiveLogoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(loadAppFonts()); }
    // Runs after a failed test too, so the setting can't leak into the next one.
    void TearDown() override { ReducedMotion::instance().setEnabled(false); }

    // The scene at full design size (1 pixel per unit) at time t.
    static QImage render(const FestiveWordLayout &layout, double t)
    {
        // Rounded up so that a fractional width loses no column. The height of 210 equals the
        // design height, which gives the scale of 1.
        QImage image(int(std::ceil(layout.right())), 210, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        layout.paint(painter, t, 210);
        return image;
    }

    // The exact colours in a box of the image (design y, so +30 for pixels).
    static std::set<QRgb> coloursIn(const QImage &image, QRectF designBox)
    {
        std::set<QRgb> colours;
        // The box is widened to whole pixels and then cut to the image; a box fully outside gives
        // an empty set. Only opaque pixels are collected, which leaves out the soft outer edges.
        const QRect box = designBox.translated(0, 30).toAlignedRect().intersected(image.rect());
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255)
                    colours.insert(image.pixel(x, y));
        return colours;
    }
};

// What QML does once it has set the item's properties.
void complete(QQmlParserStatus &item)
{
    item.classBegin();
    item.componentComplete();
}

} // namespace

TEST_F(FestiveLogoTest, WordIsBalooExtraBoldAndSetsTheWidth)
{
    // QFontInfo reports the font really in use, so a silent fallback to another family fails here.
    const QFontInfo resolved(FestiveWordLayout::letterFont());
    EXPECT_EQ(resolved.family(), QStringLiteral("Baloo 2"));

    const FestiveWordLayout layout(QColor::fromRgba(Ink), QColor::fromRgba(Outline));
    const QFontMetricsF metrics(FestiveWordLayout::letterFont());
    double advances = 0;
    for (QChar letter : QStringLiteral("Tessaron"))
        advances += metrics.horizontalAdvance(letter);
    EXPECT_GT(advances, 300);
    // The word starts at 104 and 111 follow it. Advances are summed letter by letter, so kerning
    // between letters plays no part.
    EXPECT_DOUBLE_EQ(layout.right(), 104 + advances + 111);
    EXPECT_DOUBLE_EQ(layout.letterX(0), 104);
    EXPECT_DOUBLE_EQ(layout.letterX(7) + layout.letterWidth(7), layout.end());

    FestiveLogoScene logo;
    logo.setHeight(40);
    EXPECT_DOUBLE_EQ(logo.implicitWidth(), logo.layout()->right() * 40 / 210);
    logo.setHeight(84);
    // The width follows the height: 84 / 210 scales the layout's width by 0.4.
    EXPECT_DOUBLE_EQ(logo.implicitWidth(), logo.layout()->right() * 84 / 210);
}

TEST_F(FestiveLogoTest, LayoutIsKeptForTheSameColoursAndReplacedForNewOnes)
{
    FestiveLogoScene logo;
    // Held weakly on purpose: a shared pointer kept here would keep the old layout alive, and
    // expired() below could never become true.
    const std::weak_ptr<const FestiveWordLayout> first = logo.layout();
    EXPECT_EQ(logo.layout(), first.lock()) << "a rebuild with the same colours";
    EXPECT_EQ(first.lock()->outline(), AppColors::instance().palette().card);

    logo.setOutlineColor(QColor::fromRgba(Outline));
    const std::weak_ptr<const FestiveWordLayout> outlined = logo.layout();
    EXPECT_TRUE(first.expired()) << "the old layout is released";
    EXPECT_EQ(outlined.lock()->outline(), QColor::fromRgba(Outline));

    const bool dark = AppColors::instance().isDark();
    // The scene has to drop its layout on the theme change itself, since layout() is not called
    // again before the check.
    AppColors::instance().updateForTheme(!dark);
    EXPECT_TRUE(outlined.expired()) << "a theme switch changes the ink";
    EXPECT_EQ(logo.layout()->ink(), AppColors::instance().palette().textPrimary);
    // Puts the shared theme back for the tests that follow.
    AppColors::instance().updateForTheme(dark);
}

TEST_F(FestiveLogoTest, NothingAtTimeZeroAndTheWholeSceneAtTheStillFrame)
{
    const FestiveWordLayout layout(QColor::fromRgba(Ink), QColor::fromRgba(Outline));
    const QImage empty = render(layout, 0);
    // Compared with a blank image of the same size and format, so one stray pixel at time 0 fails
    // the test.
    EXPECT_EQ(empty, [&] {
        QImage blank(empty.size(), empty.format());
        blank.fill(Qt::transparent);
        return blank;
    }());

    const QImage still = render(layout, 10);
    const double X = layout.end();
    const auto whole = coloursIn(still, QRectF(0, -30, layout.right(), 210));
    const struct {
        const char *figure;
        QRgb colour;
    } figures[] = {
        {"ink letters", Ink},
        {"green letters", 0xFF16A34A},
        {"letter outline", Outline},
        {"first sky kite", BlueKite.left},
        {"second sky kite", YellowKite.left},
        {"main kite", RedKite.right},
        {"swing pole", 0xFF8B5A2B},
        {"grass", 0xFFC9D86B},
        {"standing child's shirt", 0xFF1FA055},
        {"tika", 0xFFB3121F},
        {"hair", 0xFF2B2118},
    };
    for (const auto &f : figures)
        EXPECT_TRUE(whole.count(f.colour)) << f.figure;

    // The first five letters in ink, the last three in green.
    const auto first = coloursIn(still, QRectF(layout.letterX(0), 40, layout.letterWidth(0), 80));
    EXPECT_TRUE(first.count(Ink));
    EXPECT_FALSE(first.count(0xFF16A34A));
    const auto last = coloursIn(still, QRectF(layout.letterX(7), 60, layout.letterWidth(7), 60));
    EXPECT_TRUE(last.count(0xFF16A34A));
    EXPECT_FALSE(last.count(Ink));
    // Where a letter's outlines overlap (the bar and stem of the T) it is
    // filled all the same.
    QPainterPath glyph;
    glyph.addText(QPointF(layout.letterX(0), FestiveWordLayout::Baseline + 30), FestiveWordLayout::letterFont(),
        QStringLiteral("T"));
    // Copied before the fill rule changes, so this one keeps the default odd-even rule, under
    // which an area covered twice counts as outside.
    QPainterPath evenOdd = glyph;
    glyph.setFillRule(Qt::WindingFill);
    int overlaps = 0;
    for (int y = 0; y < still.height(); ++y) {
        for (int x = int(layout.letterX(0)); x < int(layout.letterX(1)); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            // The whole 3 x 3 square around the pixel must be inside, which keeps blended edge
            // pixels out of the exact colour check.
            const bool wellInside = glyph.contains(QRectF(centre - QPointF(1.5, 1.5), QSizeF(3, 3)));
            // Inside by winding but outside by odd-even means that two contours overlap here.
            if (wellInside && !evenOdd.contains(centre)) {
                ++overlaps;
                EXPECT_EQ(still.pixel(x, y), Ink) << x << "," << y;
            }
        }
    }
    // Without an overlap the loop would have checked nothing and passed.
    EXPECT_GT(overlaps, 0) << "the T's contours overlap";
    // The child stands at the end of the word, the main kite above and right of it.
    EXPECT_TRUE(coloursIn(still, QRectF(X + 30, 40, 20, 40)).count(0xFF1FA055));
    EXPECT_TRUE(coloursIn(still, QRectF(X + 70, -30, 40, 40)).count(RedKite.right));
}

TEST_F(FestiveLogoTest, ReducedMotionStartsOnTheStillSceneWithoutAClock)
{
    FestiveLogoScene moving;
    complete(moving);
    EXPECT_TRUE(moving.isStarted());
    // Starting does not advance the time by itself; it stays 0 until a frame arrives.
    EXPECT_EQ(moving.time(), 0.0) << "the clock has shown no frame yet";

    // Set before the second scene is completed, because that is when it chooses between the clock
    // and the still frame.
    ReducedMotion::instance().setEnabled(true);
    FestiveLogoScene still;
    complete(still);
    EXPECT_TRUE(still.isStarted());
    // The same time that the still frame is rendered at above.
    EXPECT_EQ(still.time(), 10.0);
}
