/*
 * Chooses the fills and outlines of form controls from their state flags and the theme, making its
 * tints by lowering the brand green's alpha.
 */
#include "kits/desk/deskformlook.h"

#include "kits/desk/deskcontrols.h"
#include "kits/desk/deskpalette.h"

namespace tessaron {

namespace {

QColor brandAt(double opacity)
{
    QColor colour = DeskPaletteSingleton::brandGreen();
    colour.setAlphaF(float(opacity));
    return colour;
}

} // namespace

QColor DeskFormLook::toggleFill(bool on, bool hovered, bool dark)
{
    if (on)
        return brandAt(hovered ? (dark ? 0.24 : 0.16) : (dark ? 0.18 : 0.12));
    return hovered ? DeskControls::neutralHover(dark) : QColor(Qt::transparent);
}

// The theme changes the colour alone; the width depends on error and focus, and outlineWidth
// relies on this by passing a fixed theme.
DeskFormLook::Outline DeskFormLook::fieldOutline(bool error, bool focused, bool dark)
{
    const DeskPalette &palette = dark ? DeskPalette::dark() : DeskPalette::light();
    if (error)
        return {palette.loss, focused ? 2.0 : 1.0};
    if (focused)
        return {palette.focusRing(), 2};
    return {};
}

} // namespace tessaron

#include "moc_deskformlook.cpp"
