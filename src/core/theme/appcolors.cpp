/*
 * Holds the dark and light colour tables and the one object that exposes whichever is current. It
 * starts from a variation of the dark table; updateForTheme() then replaces the whole palette and
 * emits a single signal, on which QML reads the entries again.
 */
#include "core/theme/appcolors.h"

#include <QQmlEngine>

namespace tessaron {

AppColors::AppColors() : m_palette(initialPalette()) { }

AppColors &AppColors::instance()
{
    // Built on first use and shared by C++ and QML, so both see the same palette.
    static AppColors colours;
    return colours;
}

AppColors *AppColors::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could take ownership and delete an object that has static
    // storage.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

AppColors::Palette AppColors::initialPalette()
{
    // Before the first switch two entries hold start-up values of their own.
    Palette p = darkPalette();
    // The first updateForTheme(true) changes both: gain goes from 009E72 to 00FF88 and container
    // from 0A1220 to 030712.
    p.gain = QColor::fromRgba(0xFF009E72);
    p.container = QColor::fromRgba(0xFF0A1220);
    return p;
}

AppColors::Palette AppColors::darkPalette()
{
    Palette p;
    // The values are written as alpha, red, green, blue; the leading FF makes each colour opaque.
    p.background = QColor::fromRgba(0xFF030712);
    p.surface = QColor::fromRgba(0xFF0A1220);
    p.card = QColor::fromRgba(0xFF111827);
    p.textPrimary = QColor::fromRgba(0xFFE6F0FF);
    p.textSecondary = QColor::fromRgba(0xFF9FB2C7);
    p.textTertiary = QColor::fromRgba(0xFF6E8094);
    p.border = QColor::fromRgba(0xFF1B2A3C);
    p.divider = QColor::fromRgba(0xFF1B2A3C);
    p.gain = QColor::fromRgba(0xFF00FF88);
    p.loss = QColor::fromRgba(0xFFFF5A5A);
    p.appBarBackground = QColor::fromRgba(0xFF030712);
    p.container = QColor::fromRgba(0xFF030712);
    p.accent = QColor::fromRgba(0xFF00D1FF);
    p.info = QColor::fromRgba(0xFF60A5FA);
    p.success = QColor::fromRgba(0xFF00FF88);
    p.danger = QColor::fromRgba(0xFFFF5A5A);
    p.muted = QColor::fromRgba(0xFF0D1626);
    p.iconColor = QColor::fromRgba(0xFFF5F6FB);
    p.serviceIconFgNepse = QColor::fromRgba(0xFF60A5FA);
    return p;
}

// Must set every field that darkPalette() sets, as a field left out would be an invalid QColor.
AppColors::Palette AppColors::lightPalette()
{
    Palette p;
    p.background = QColor::fromRgba(0xFFFFFFFF);
    p.surface = QColor::fromRgba(0xFFFFFFFF);
    p.card = QColor::fromRgba(0xFFF5F6FB);
    p.textPrimary = QColor::fromRgba(0xFF0F172A);
    p.textSecondary = QColor::fromRgba(0xFF334155);
    p.textTertiary = QColor::fromRgba(0xFF64748B);
    p.border = QColor::fromRgba(0xFFE2E8F0);
    p.divider = QColor::fromRgba(0xFFE5EDF7);
    p.gain = QColor::fromRgba(0xFF22C55E);
    p.loss = QColor::fromRgba(0xFFEF4444);
    p.appBarBackground = QColor::fromRgba(0xFFECF3FF);
    p.container = QColor::fromRgba(0xFFF1F5F9);
    p.accent = QColor::fromRgba(0xFF0891B2);
    p.info = QColor::fromRgba(0xFF3B82F6);
    p.success = QColor::fromRgba(0xFF22C55E);
    p.danger = QColor::fromRgba(0xFFEF4444);
    p.muted = QColor::fromRgba(0xFFF6F8FC);
    p.iconColor = QColor::fromRgba(0xFF1F241F);
    p.serviceIconFgNepse = QColor::fromRgba(0xFF2563EB);
    return p;
}

void AppColors::updateForTheme(bool isDark)
{
    // Palette and flag are both replaced before the signal, so a handler never sees a mix of old
    // and new. The signal is sent even when the variant stays the same.
    m_palette = isDark ? darkPalette() : lightPalette();
    m_isDark = isDark;
    // Bindings in QML need a change signal; the pages rebuild on the theme
    // notifier's notification either way.
    Q_EMIT paletteChanged();
}

QColor AppColors::withOpacityFactor(const QColor &colour, double opacity)
{
    QColor c = colour;
    // Out-of-range factors are clamped: 1.5 gives full opacity and -0.2 full transparency. A
    // colour at half opacity given 0.5 stays at half, not a quarter.
    c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return c;
}

} // namespace tessaron

#include "moc_appcolors.cpp"
