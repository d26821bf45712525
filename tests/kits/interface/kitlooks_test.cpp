/*
 * Pins the colours, borders and paddings that ButtonLook::of() and DialogLook::of() derive from a
 * type. A dialog look names a button type for its primary action, which ties the two tables
 * together.
 */
#include "kits/interface/kitlooks.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {
// Stands for a part that is not drawn: all four channels are 0, so a transparent colour with other
// channels set would not compare equal.
constexpr QRgb none = 0x00000000;

// One row gives the complete look of a type in one state, so a new button type needs two rows,
// enabled and disabled.
struct ButtonCase {
    ButtonType type;
    bool enabled;
    QRgb fill;
    QRgb border;
    double borderWidth;
    QRgb label;
    double horizontal;
    double vertical;
    // Filled buttons keep the same shadow when disabled, while their fill drops to half opacity;
    // buttons without a fill have none.
    QRgb shadow;
};

// Brand green 0x009E72, pink 0xD6336C; alpha 0x80 is 0.5, 0xB3 is 0.7, 0x4D is 0.3.
const ButtonCase ButtonCases[] = {
    {ButtonType::Primary, true, 0xFF009E72, none, 0, 0xFFFFFFFF, 16, 12, 0x4D009E72},
    {ButtonType::Primary, false, 0x80009E72, none, 0, 0xB3FFFFFF, 16, 12, 0x4D009E72},
    {ButtonType::Secondary, true, 0xFFD6336C, none, 0, 0xFFFFFFFF, 16, 12, 0x4DD6336C},
    {ButtonType::Secondary, false, 0x80D6336C, none, 0, 0xB3FFFFFF, 16, 12, 0x4DD6336C},
    {ButtonType::Outline, true, none, 0xFF009E72, 1.5, 0xFF009E72, 16, 12, none},
    {ButtonType::Outline, false, none, 0x80009E72, 1.5, 0x80009E72, 16, 12, none},
    {ButtonType::Text, true, none, none, 0, 0xFF009E72, 8, 4, none},
    {ButtonType::Text, false, none, none, 0, 0x80009E72, 8, 4, none},
};
} // namespace

TEST(KitLooksTest, ButtonLookByTypeAndState)
{
    for (const ButtonCase &c : ButtonCases) {
        const ButtonLook look = ButtonLook::of(c.type, c.enabled);
        const std::string tag = QMetaEnum::fromType<ButtonType>().valueToKey(int(c.type))
            + std::string(c.enabled ? " enabled" : " disabled");
        // rgba() rounds each channel to 8 bits, so an opacity of 0.3 is compared as 77, or 0x4D,
        // and small floating-point differences do not matter.
        EXPECT_EQ(look.fill.rgba(), c.fill) << tag;
        EXPECT_EQ(look.borderColor.rgba(), c.border) << tag;
        EXPECT_EQ(look.borderWidth, c.borderWidth) << tag;
        EXPECT_EQ(look.labelColor.rgba(), c.label) << tag;
        EXPECT_EQ(look.horizontalPadding, c.horizontal) << tag;
        EXPECT_EQ(look.verticalPadding, c.vertical) << tag;
        EXPECT_EQ(look.shadowColor.rgba(), c.shadow) << tag;
    }
}

TEST(KitLooksTest, DialogLookByKind_ErrorsGetThePinkButton)
{
    const struct {
        DialogType type;
        const char *icon;
        // This is the icon's colour. For an error it differs from the pink of the secondary button
        // that the same look selects.
        QRgb colour;
        ButtonType primary;
    } cases[] = {
        {DialogType::Success, "check-circle", 0xFF4CAF50, ButtonType::Primary},
        {DialogType::Error, "alert-circle", 0xFFFF6F61, ButtonType::Secondary},
        {DialogType::Warning, "alert-triangle", 0xFFFF9800, ButtonType::Primary},
        {DialogType::Info, "info", 0xFF009E72, ButtonType::Primary},
    };
    for (const auto &c : cases) {
        const DialogLook look = DialogLook::of(c.type);
        EXPECT_EQ(look.icon, QLatin1String(c.icon));
        EXPECT_EQ(look.color.rgba(), c.colour) << c.icon;
        EXPECT_EQ(look.primaryButton, c.primary) << c.icon;
    }
}
