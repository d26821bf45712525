/*
 * Holds the two colour sets and picks colours from them by theme, by the sign of a number or by a
 * known app colour. DeskPalette::of() asks AppColors for the brightness at the time of the call,
 * so the theme is not cached here. The QML singleton forwards the theme signal, while
 * DeskChangeTones carries only a dark flag and looks up its set from that. Two notions of sign
 * exist: the change colours go by the exact value, shownSign() by the rounded figure.
 */
#include "kits/desk/deskpalette.h"

#include "core/theme/appcolors.h"
#include "kits/desk/deskcontrols.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/desknumber.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

QColor argb(QRgb value)
{
    // fromRgba() keeps the alpha byte, which the QColor(QRgb) constructor would drop: 0x0FFFFFFF
    // is white at 15/255, about 6 %.
    return QColor::fromRgba(value);
}

QColor withOpacity(const QColor &colour, double opacity)
{
    return AppColors::withOpacityFactor(colour, opacity);
}

} // namespace

const DeskPalette &DeskPalette::dark()
{
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const DeskPalette palette = [] {
        DeskPalette p;
        p.isDark = true;
        p.background = argb(0xFF030712);
        p.surface = argb(0xFF0A1220);
        p.surfaceAlt = argb(0xFF111827);
        p.chrome = argb(0xFF070F1C);
        p.border = argb(0xFF172536);
        p.borderStrong = argb(0xFF26384E);
        p.hover = argb(0x0FFFFFFF);
        p.pressed = argb(0x1AFFFFFF);
        p.text = argb(0xFFE6F0FF);
        p.textSecondary = argb(0xFF9FB2C7);
        p.textMuted = argb(0xFF6E8094);
        p.gain = argb(0xFF00FF88);
        p.loss = argb(0xFFFF5A5A);
        p.neutral = argb(0xFF8A9BB0);
        p.cyan = argb(0xFF00D1FF);
        p.blue = argb(0xFF60A5FA);
        p.amber = argb(0xFFFBBF24);
        p.violet = argb(0xFFC084FC);
        return p;
    }();
    return palette;
}

const DeskPalette &DeskPalette::light()
{
    static const DeskPalette palette = [] {
        DeskPalette p;
        p.isDark = false;
        p.background = argb(0xFFF4F6FA);
        p.surface = argb(0xFFFFFFFF);
        p.surfaceAlt = argb(0xFFF7F9FC);
        p.chrome = argb(0xFFECEFF4);
        p.border = argb(0xFFE2E8F0);
        p.borderStrong = argb(0xFFCBD5E1);
        p.hover = argb(0x0A0F172A);
        p.pressed = argb(0x140F172A);
        p.text = argb(0xFF0F172A);
        p.textSecondary = argb(0xFF334155);
        p.textMuted = argb(0xFF5B6B80);
        p.gain = argb(0xFF15803D);
        p.loss = argb(0xFFDC2626);
        p.neutral = argb(0xFF64748B);
        p.cyan = argb(0xFF0891B2);
        p.blue = argb(0xFF2563EB);
        p.amber = argb(0xFFB45309);
        p.violet = argb(0xFF9333EA);
        return p;
    }();
    return palette;
}

const DeskPalette &DeskPalette::of()
{
    return AppColors::instance().isDark() ? dark() : light();
}

int DeskPalette::shownSign(std::optional<double> value, int decimals)
{
    if (!value)
        return 0;
    // Not-a-number counts as falling, like a value below zero.
    if (std::isnan(*value))
        return -1;
    // The figure as the formatter draws it: 0.004 reads "0.00", no rise.
    const double shown = *DeskFormat::shownValue(value, decimals);
    return shown > 0 ? 1 : shown < 0 ? -1 : 0;
}

namespace {
// The sign of the value itself, however few decimals show it: 0.0001 rises.
// None and zero (also -0.0) are flat; not-a-number falls.
int valueSign(std::optional<double> value)
{
    // Not-a-number is neither equal to 0 nor above it, so it passes this test and ends as -1
    // below.
    if (!value || *value == 0)
        return 0;
    return *value > 0 ? 1 : -1;
}
} // namespace

QColor DeskPalette::change(std::optional<double> value) const
{
    const int sign = valueSign(value);
    // With 0.004 this gives gain, although shownSign() at two decimals gives 0.
    return sign == 0 ? neutral : sign > 0 ? gain : loss;
}

QColor DeskPalette::changeSoft(std::optional<double> value) const
{
    const int sign = valueSign(value);
    return sign == 0 ? withOpacity(neutral, 0.12) : sign > 0 ? gainSoft() : lossSoft();
}

QColor DeskPalette::gainSoft() const
{
    return withOpacity(gain, isDark ? 0.14 : 0.12);
}

QColor DeskPalette::lossSoft() const
{
    return withOpacity(loss, isDark ? 0.14 : 0.10);
}

QColor DeskPalette::selected() const
{
    return withOpacity(AppColors::brandGreen(), isDark ? 0.16 : 0.10);
}

QColor DeskPalette::hairline() const
{
    // The alpha is 0x14, 20/255 or about 8 %, in both variants; only the tint differs.
    return argb(isDark ? 0x14FFFFFF : 0x140F172A);
}

QColor DeskPalette::focusRing() const
{
    // The brand green of the kit's text: the bright one is too faint on white.
    return DeskControls::brandText(isDark);
}

QColor DeskPalette::fromApp(const QColor &colour) const
{
    const AppColors &app = AppColors::instance();
    const QRgb c = colour.rgba();
    // The whole ARGB value has to match, so a translucent form of a listed colour passes through
    // unchanged.
    const auto any = [c](std::initializer_list<QRgb> values) {
        return std::find(values.begin(), values.end(), c) != values.end();
    };
    // The lists are tried in order, so a colour found in two of them takes the earlier answer;
    // 0xFF22C55E becomes this palette's gain.
    if (any({0xFF00FF88, app.success().rgba(), 0xFF22C55E, 0xFF16A34A}))
        return gain;
    if (any({0xFFFF5A5A, 0xFFEF4444, app.loss().rgba(), app.danger().rgba()}))
        return loss;
    if (any({0xFFC98F0A, 0xFFFC980A, 0xFFF59E0B}))
        return amber;
    if (any({0xFF60A5FA, 0xFF3B82F6, app.info().rgba()}))
        return blue;
    return colour;
}

DeskPaletteSingleton::DeskPaletteSingleton()
{
    // Signal to signal: a theme switch makes QML bindings read the properties again, and the
    // palette getters then ask of() afresh.
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &DeskPaletteSingleton::paletteChanged);
}

QColor DeskPaletteSingleton::brandGreen()
{
    return AppColors::brandGreen();
}

QColor DeskChangeTones::change(const QVariant &value) const
{
    // palette() goes by the stored flag, not the current theme, so a tones value keeps its variant
    // until QML reads a new one.
    return palette().change(deskNumber(value));
}

QColor DeskChangeTones::changeSoft(const QVariant &value) const
{
    return palette().changeSoft(deskNumber(value));
}

int DeskPaletteSingleton::shownSign(const QVariant &value, int decimals) const
{
    return DeskPalette::shownSign(deskNumber(value), decimals);
}

} // namespace tessaron

#include "moc_deskpalette.cpp"
