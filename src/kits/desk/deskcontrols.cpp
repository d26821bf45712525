#include "kits/desk/deskcontrols.h"

#include "core/theme/appcolors.h"
#include "kits/desk/deskpalette.h"

#include <algorithm>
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

namespace {

QColor over(const QColor &top, const QColor &under)
{
    const QColor t = top.toRgb();
    const QColor u = under.toRgb();
    const float a = t.alphaF();
    return QColor::fromRgbF(
        t.redF() * a + u.redF() * (1 - a), t.greenF() * a + u.greenF() * (1 - a), t.blueF() * a + u.blueF() * (1 - a));
}

double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double DeskControls::contrast(const QColor &a, const QColor &b)
{
    const QColor base = over(b, Qt::white);
    const double la = luminance(over(a, base));
    const double lb = luminance(base);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DeskControls::ringOn(const QColor &fill, bool dark)
{
    const DeskPalette &palette = dark ? DeskPalette::dark() : DeskPalette::light();
    const QColor under = over(fill, palette.surface);
    const QColor ring = palette.focusRing();
    if (contrast(ring, under) >= 3)
        return ring;
    // Black rather than the text's slate: it keeps 3:1 also on the deep red
    // of a focused loss-coloured button.
    return dark ? QColor(Qt::white) : QColor(Qt::black);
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
