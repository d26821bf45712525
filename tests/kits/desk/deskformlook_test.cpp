/*
 * Checks the look of form controls against two tables of cases: a toggle's fill by state, hover
 * and theme, and a field's outline by error, focus and theme. The functions get the theme as an
 * argument, so the app's own theme is left alone here. Each row's name is printed when a check on
 * it fails.
 */
#include "kits/desk/deskformlook.h"

#include "kits/desk/deskpalette.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

TEST(DeskFormLookTest, ToggleFillByStateAndTheme)
{
    struct Case {
        const char *name;
        bool on;
        bool hovered;
        bool dark;
        QRgb colour;
        double opacity;
    };
    const QRgb brand = 0xFF009E72;
    const Case cases[] = {
        {"on, dark", true, false, true, brand, 0.18},
        {"on, hovered, dark", true, true, true, brand, 0.24},
        {"on, light", true, false, false, brand, 0.12},
        {"on, hovered, light", true, true, false, brand, 0.16},
        {"off, dark", false, false, true, 0, 0},
        {"off, hovered, dark", false, true, true, 0xFFFFFFFF, 0x1F / 255.0},
        {"off, light", false, false, false, 0, 0},
        {"off, hovered, light", false, true, false, 0xFF0F172A, 0x17 / 255.0},
    };
    for (const Case &c : cases) {
        const QColor fill = DeskFormLook::toggleFill(c.on, c.hovered, c.dark);
        // Alpha held in 8 bits moves in steps of 1/255, about 0.0039. A tolerance of 0.003 lets
        // the rounding through but not a whole step: 0.18 becomes 46/255, or 0.1804.
        EXPECT_NEAR(fill.alphaF(), c.opacity, 0.003) << c.name;
        // A clear fill shows no colour, so rows with opacity 0 skip this check and their colour is
        // a filler.
        if (c.opacity > 0) {
            EXPECT_EQ(fill.rgb(), QColor::fromRgba(c.colour).rgb()) << c.name;
        }
    }
}

TEST(DeskFormLookTest, FieldOutlineErrorOutranksFocus)
{
    struct Case {
        const char *name;
        bool error;
        bool focused;
        bool dark;
        QColor color;
        double width;
    };
    // An error decides the colour and focus decides the width, so a focused error is drawn in loss
    // at 2.
    const Case cases[] = {
        {"resting", false, false, true, Qt::transparent, 0},
        {"focused", false, true, true, DeskPalette::dark().focusRing(), 2},
        {"focused, light", false, true, false, DeskPalette::light().focusRing(), 2},
        {"error", true, false, true, DeskPalette::dark().loss, 1},
        {"error while focused", true, true, true, DeskPalette::dark().loss, 2},
        {"error, light", true, false, false, DeskPalette::light().loss, 1},
    };
    for (const Case &c : cases) {
        const DeskFormLook::Outline outline = DeskFormLook::fieldOutline(c.error, c.focused, c.dark);
        EXPECT_EQ(outline.color.rgba(), c.color.rgba()) << c.name;
        EXPECT_DOUBLE_EQ(outline.width, c.width) << c.name;
        // The width can also be asked for without a theme, and both answers must agree.
        EXPECT_DOUBLE_EQ(DeskFormLook::outlineWidth(c.error, c.focused), c.width) << c.name;
    }
}

} // namespace
} // namespace tessaron
