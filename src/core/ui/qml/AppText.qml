import QtQuick
import Tessaron.Theme

// A text in one of the application's text styles: the style's font, its own
// colour or else the ambient text colour, and its line height as a multiple of
// the font size. Bind `style` to a chain such as
// AppTextStyle.text12SemiBold.textSecondary; it runs again on a theme switch.
Text {
    property appTextStyle style: AppTextStyle.base

    font: style.font
    color: style.hasColor ? style.textColor : AppColors.textPrimary
    lineHeightMode: style.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    // The style's own pixel size where it sets one: the same figure as the
    // matched font's, without a font lookup for every text made.
    lineHeight: style.lineHeight > 0 ? style.lineHeight * (font.pixelSize > 0 ? font.pixelSize : fontInfo.pixelSize) : 1
}
