/*
 * Picks the control fills by theme. The singleton reads the theme from DeskPalette on each call
 * and keeps no colour itself, so passing on paletteChanged as colorsChanged is enough to make QML
 * read the new values.
 */
#include "desktop/kit/deskcontrolcolors.h"

#include "core/theme/appcolors.h"
#include "desktop/kit/deskpalette.h"

namespace tessaron {

QColor DeskControlColors::neutralFill(bool dark)
{
    // The first byte is alpha: 0x14 is 20 of 255, about 8% white over what lies below. fromRgba
    // keeps it, where QColor(QRgb) would ignore it.
    return QColor::fromRgba(dark ? 0x14FFFFFF : 0x0D0F172A);
}

QColor DeskControlColors::neutralHover(bool dark)
{
    return QColor::fromRgba(dark ? 0x1FFFFFFF : 0x170F172A);
}

QColor DeskControlColors::raisedFill(bool dark)
{
    return QColor::fromRgba(dark ? 0xFF1C2738 : 0xFFFFFFFF);
}

DeskControlColorsSingleton::DeskControlColorsSingleton()
{
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &DeskControlColorsSingleton::colorsChanged);
}

QColor DeskControlColorsSingleton::neutralFill() const
{
    return DeskControlColors::neutralFill(DeskPalette::of().isDark);
}

QColor DeskControlColorsSingleton::neutralHover() const
{
    return DeskControlColors::neutralHover(DeskPalette::of().isDark);
}

QColor DeskControlColorsSingleton::raisedFill() const
{
    return DeskControlColors::raisedFill(DeskPalette::of().isDark);
}

} // namespace tessaron
