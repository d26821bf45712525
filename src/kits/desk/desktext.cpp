/*
 * Builds the desktop text styles from a palette and hands them to QML. Each style function passes
 * its figures and a palette colour to base(), which assembles the AppTextStyle. The QML object
 * keeps no style of its own: each getter asks DeskPalette::of() for the palette when it is read. A
 * palette change therefore only has to fire stylesChanged for bindings to read the new colours.
 */
#include "kits/desk/desktext.h"

#include "core/theme/appcolors.h"
#include "kits/desk/deskpalette.h"

namespace tessaron {

// `height` is a factor of the font size, not a pixel height: DeskTextProperties::setStyle
// multiplies the two when it writes a text.
AppTextStyle DeskText::base(int weight, const QColor &color, double size, double height, double spacing, bool tabular)
{
    AppTextStyle style = AppTextStyle().size(size).weight(weight).color(color).height(height);
    // A spacing of 0 leaves the letter spacing of a fresh AppTextStyle untouched instead of
    // setting it.
    if (spacing != 0)
        style = style.letterSpacing(spacing);
    return tabular ? style.tabular() : style;
}

AppTextStyle DeskText::display(const DeskPalette &p)
{
    return base(700, p.text, 26, 1.15, -0.4);
}

AppTextStyle DeskText::h1(const DeskPalette &p)
{
    return base(700, p.text, 20, 1.2, -0.2);
}

AppTextStyle DeskText::h2(const DeskPalette &p)
{
    return base(600, p.text, 15, 1.25);
}

AppTextStyle DeskText::title(const DeskPalette &p)
{
    return base(600, p.text, 13.5, 1.25);
}

AppTextStyle DeskText::body(const DeskPalette &p)
{
    return base(400, p.text, 13, 1.4);
}

// Same weight, size and line height as body, so swapping one for the other changes the colour and
// not the layout.
AppTextStyle DeskText::bodyMuted(const DeskPalette &p)
{
    return base(400, p.textSecondary, 13, 1.4);
}

AppTextStyle DeskText::label(const DeskPalette &p)
{
    return base(500, p.textSecondary, 12, 1.3);
}

AppTextStyle DeskText::caption(const DeskPalette &p)
{
    return base(500, p.textMuted, 11, 1.3);
}

AppTextStyle DeskText::overline(const DeskPalette &p)
{
    return base(500, p.textMuted, 11.5, 1.2);
}

// The default `color` is an invalid QColor, which selects the palette's own; a valid one replaces
// only the colour. Tabular figures share one width, so digits line up down a column and a changing
// number does not shift.
AppTextStyle DeskText::number(const DeskPalette &p, const QColor &color)
{
    return base(600, color.isValid() ? color : p.text, 13, 1.25, 0, true);
}

// Falls back to the secondary text colour, unlike the other number styles, which fall back to the
// main one.
AppTextStyle DeskText::numberSmall(const DeskPalette &p, const QColor &color)
{
    return base(500, color.isValid() ? color : p.textSecondary, 12, 1.25, 0, true);
}

AppTextStyle DeskText::numberLarge(const DeskPalette &p, const QColor &color)
{
    return base(700, color.isValid() ? color : p.text, 22, 1.15, -0.3, true);
}

AppTextStyle DeskText::numberHero(const DeskPalette &p, const QColor &color)
{
    return base(700, color.isValid() ? color : p.text, 30, 1.1, -0.6, true);
}

// One signal serves all the style properties, since any of them may take a colour from the palette
// that changed.
DeskTextSingleton::DeskTextSingleton()
{
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &DeskTextSingleton::stylesChanged);
}

AppTextStyle DeskTextSingleton::display() const
{
    return DeskText::display(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::h1() const
{
    return DeskText::h1(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::h2() const
{
    return DeskText::h2(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::title() const
{
    return DeskText::title(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::body() const
{
    return DeskText::body(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::bodyMuted() const
{
    return DeskText::bodyMuted(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::label() const
{
    return DeskText::label(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::caption() const
{
    return DeskText::caption(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::overline() const
{
    return DeskText::overline(DeskPalette::of());
}
// Passes no colour, so QML receives the palette's own and sets another on the style it got.
AppTextStyle DeskTextSingleton::number() const
{
    return DeskText::number(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::numberSmall() const
{
    return DeskText::numberSmall(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::numberLarge() const
{
    return DeskText::numberLarge(DeskPalette::of());
}
AppTextStyle DeskTextSingleton::numberHero() const
{
    return DeskText::numberHero(DeskPalette::of());
}

} // namespace tessaron

#include "moc_desktext.cpp"
