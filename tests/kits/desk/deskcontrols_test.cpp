/*
 * Checks the pure functions behind the desk controls: how far a segmented control shrinks, where
 * its thumb sits, and which colours its fills, text and focus ring take. The first tests compare
 * with fixed numbers. The last one combines the others' functions, measuring with the contrast
 * function whether the chosen ring is visible on each listed fill of the light and dark palettes.
 */
#include "kits/desk/deskcontrols.h"

#include "kits/desk/deskpalette.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaron {
namespace {

// One call of segmentedScale and its result: available width divided by needed width, never above
// 1. With 107 of the 214 pixels needed, the scale is 0.5.
struct ScaleCase {
    const char *name;
    double available;
    double widest;
    int count;
    bool dense;
    double expected;
};

// Three labels of 40 need 3 * (40 + 30) + 4 = 214 pixels, dense 3 * 62 + 4 = 190.
TEST(DeskControlsTest, SegmentedScalesDownOnlyWhenTooNarrow)
{
    // An unbounded width and a width of 0 both mean that there is no real limit yet, so the
    // control keeps its full size.
    const double inf = std::numeric_limits<double>::infinity();
    const ScaleCase cases[] = {
        {"exact fit", 214, 40, 3, false, 1},
        {"wider", 500, 40, 3, false, 1},
        {"half", 107, 40, 3, false, 0.5},
        {"dense needs less padding", 190, 40, 3, true, 1},
        {"dense too narrow", 95, 40, 3, true, 0.5},
        {"unbounded", inf, 40, 3, false, 1},
        {"not laid out", 0, 40, 3, false, 1},
        {"no segments", 10, 40, 0, false, 1},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(DeskControls::segmentedScale(c.available, c.widest, c.count, c.dense), c.expected) << c.name;
}

// Positions run evenly from -1 to 1, as -1 + 2 * index / (count - 1): index 1 of 4 gives -1 + 2/3
// = -1/3. A single segment would divide by zero, hence its own case.
TEST(DeskControlsTest, ThumbAlignmentRunsFromLeftToRightEnd)
{
    EXPECT_DOUBLE_EQ(DeskControls::thumbAlignment(0, 1), 0) << "a single segment is centred";
    EXPECT_DOUBLE_EQ(DeskControls::thumbAlignment(0, 3), -1);
    EXPECT_DOUBLE_EQ(DeskControls::thumbAlignment(1, 3), 0);
    EXPECT_DOUBLE_EQ(DeskControls::thumbAlignment(2, 3), 1);
    EXPECT_DOUBLE_EQ(DeskControls::thumbAlignment(1, 4), -1.0 / 3);
}

TEST(DeskControlsTest, ColoursOfBothThemes)
{
    // The values read as alpha, red, green, blue. The neutral fills are thin tints, 0x14 being 20
    // of 255 or about 8% white, and hovering raises only the alpha; the thumb is opaque.
    EXPECT_EQ(DeskControls::neutralFill(true).rgba(), 0x14FFFFFFu);
    EXPECT_EQ(DeskControls::neutralFill(false).rgba(), 0x0D0F172Au);
    EXPECT_EQ(DeskControls::neutralHover(true).rgba(), 0x1FFFFFFFu);
    EXPECT_EQ(DeskControls::neutralHover(false).rgba(), 0x170F172Au);
    EXPECT_EQ(DeskControls::thumbFill(true).rgba(), 0xFF1C2738u);
    EXPECT_EQ(DeskControls::thumbFill(false).rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(DeskControls::brandText(false).rgba(), 0xFF007A58u);
}

TEST(DeskControlsTest, DarkenedMixesTowardBlackKeepingAlpha)
{
    const QColor mixed = DeskControls::darkened(QColor::fromRgba(0x80009E72));
    EXPECT_EQ(mixed.red(), 0);
    // Each channel keeps 88%: 0x9E is 158 and becomes about 139. The tolerance of 1 allows for
    // rounding to whole channel values.
    EXPECT_NEAR(mixed.green(), 0x9E * 0.88, 1);
    EXPECT_NEAR(mixed.blue(), 0x72 * 0.88, 1);
    EXPECT_EQ(mixed.alpha(), 0x80);
    EXPECT_EQ(DeskControls::darkened(Qt::black), QColor(Qt::black));
}

// The ratios WCAG gives for known pairs.
TEST(DeskControlsTest, ContrastAsWcagComputesIt)
{
    // The extremes follow from (lighter + 0.05) / (darker + 0.05): 1.05 / 0.05 = 21 for black and
    // white, and 1 for equal colours.
    EXPECT_NEAR(DeskControls::contrast(Qt::black, Qt::white), 21, 0.01);
    EXPECT_NEAR(DeskControls::contrast(Qt::white, Qt::white), 1, 0.001);
    EXPECT_NEAR(DeskControls::contrast(QColor::fromRgb(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    // A translucent colour counts as laid over the other.
    EXPECT_NEAR(DeskControls::contrast(QColor::fromRgba(0x00000000), Qt::white), 1, 0.001);
}

// Every fill a desk control draws under its ring, at rest and while
// focused, in both themes: the ring stands out from it and from every
// surface of the theme by 3:1.
TEST(DeskControlsTest, RingStandsOutFromEveryKitFillAndSurface)
{
    for (const bool dark : {false, true}) {
        const DeskPalette &palette = dark ? DeskPalette::dark() : DeskPalette::light();
        const QColor brand = DeskPaletteSingleton::brandGreen();
        const struct {
            const char *name;
            QColor fill;
        } fills[] = {
            {"bare", Qt::transparent},
            {"hover tint", palette.hover},
            {"selection tint", palette.selected()},
            {"neutral fill", DeskControls::neutralFill(dark)},
            {"neutral hover", DeskControls::neutralHover(dark)},
            {"thumb", DeskControls::thumbFill(dark)},
            {"primary", brand},
            {"primary, focused", DeskControls::darkened(brand)},
            {"loss-filled", palette.loss},
            {"loss-filled, focused", DeskControls::darkened(palette.loss)},
        };
        const QColor surfaces[] = {palette.background, palette.surface, palette.surfaceAlt, palette.chrome};
        for (const auto &f : fills) {
            SCOPED_TRACE(std::string(f.name) + (dark ? ", dark" : ", light"));
            const QColor ring = DeskControls::ringOn(f.fill, dark);
            // The fill as drawn on the theme's surface.
            const double a = f.fill.alphaF();
            // Blends by hand, top * a + under * (1 - a), so a transparent fill becomes the surface
            // itself. Given the translucent fill directly, contrast would lay it over the ring and
            // not over the surface.
            const auto mix = [a](double top, double under) { return float(top * a + under * (1 - a)); };
            const QColor drawn = QColor::fromRgbF(mix(f.fill.redF(), palette.surface.redF()),
                mix(f.fill.greenF(), palette.surface.greenF()), mix(f.fill.blueF(), palette.surface.blueF()));
            EXPECT_GE(DeskControls::contrast(ring, drawn), 3.0) << "against the fill " << drawn.name().toStdString();
            // The ring also borders on what lies around the control, so it is measured against
            // each surface and not just the fill.
            for (const QColor &surface : surfaces)
                EXPECT_GE(DeskControls::contrast(ring, surface), 3.0) << "against " << surface.name().toStdString();
        }
    }
}

} // namespace
} // namespace tessaron
