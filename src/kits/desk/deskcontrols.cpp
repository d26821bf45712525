#include "kits/desk/deskcontrols.h"

#include "core/theme/appcolors.h"
#include "kits/desk/deskpalette.h"

#include <cmath>

namespace tessaron {

DeskControls::DeskControls()
{
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &DeskControls::themeChanged);
}

bool DeskControls::isDark()
{
    return DeskPalette::of().isDark;
}

QColor DeskControls::neutralFill(bool dark)
{
    return dark ? QColor::fromRgba(0x14FFFFFF) : QColor::fromRgba(0x0D0F172A);
}

QColor DeskControls::neutralHover(bool dark)
{
    return dark ? QColor::fromRgba(0x1FFFFFFF) : QColor::fromRgba(0x170F172A);
}

QColor DeskControls::thumbFill(bool dark)
{
    return dark ? QColor::fromRgba(0xFF1C2738) : QColor(Qt::white);
}

QColor DeskControls::brandText(bool dark)
{
    return dark ? QColor::fromRgba(0xFF009E72) : QColor::fromRgba(0xFF007A58);
}

QColor DeskControls::darkened(const QColor &colour)
{
    const QColor c = colour.toRgb();
    constexpr double keep = 0.88;
    return QColor::fromRgbF(float(c.redF() * keep), float(c.greenF() * keep), float(c.blueF() * keep), c.alphaF());
}

double DeskControls::segmentedScale(double available, double widestLabel, int count, bool dense)
{
    if (!std::isfinite(available) || available <= 0 || count <= 0)
        return 1;
    const double needed = count * (widestLabel + (dense ? 22 : 30)) + 4;
    return available < needed ? available / needed : 1;
}

double DeskControls::thumbAlignment(int index, int count)
{
    if (count <= 1)
        return 0;
    return 2.0 * index / (count - 1) - 1;
}

} // namespace tessaron

#include "moc_deskcontrols.cpp"
