/*
 * Holds both looks as ready-made value sets and picks one at each read by asking AppColors whether
 * the dark palette is applied. No copy of that state is kept here, so the two cannot disagree; the
 * constructor only passes the palette signal on as themeChanged.
 */
#include "core/theme/apptheme.h"

#include "core/theme/appcolors.h"

#include <QQmlEngine>

namespace tessaron {

AppTheme::AppTheme()
{
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &AppTheme::themeChanged);
}

AppTheme &AppTheme::instance()
{
    static AppTheme theme;
    return theme;
}

AppTheme *AppTheme::create(QQmlEngine *, QJSEngine *)
{
    // The instance is a function-local static, so the engine must not take ownership: it would
    // otherwise delete an object that was never allocated with new.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

bool AppTheme::isDark() const
{
    return AppColors::instance().isDark();
}

AppTheme::Values AppTheme::lightTheme()
{
    // Colours are written as 0xAARRGGBB, with FF as full opacity. They are literals rather than
    // reads of the active palette, so both looks can be built whichever palette is applied.
    Values v;
    v.pageBackground = QColor::fromRgba(0xFFFFFFFF);
    v.card = QColor::fromRgba(0xFFF5F6FB);
    v.divider = QColor::fromRgba(0xFFE5EDF7);
    v.iconColor = QColor::fromRgba(0xFF0F172A);
    v.textColor = QColor::fromRgba(0xFF0F172A);
    v.appBarBackground = QColor::fromRgba(0xFFECF3FF);
    v.appBarForeground = QColor::fromRgba(0xFF0F172A);
    v.primary = AppColors::brandGreen();
    v.secondary = AppColors::violet();
    v.surface = QColor::fromRgba(0xFFFFFFFF);
    v.error = QColor::fromRgba(0xFFEF4444);
    return v;
}

AppTheme::Values AppTheme::darkTheme()
{
    Values v;
    v.pageBackground = QColor::fromRgba(0xFF030712);
    v.card = QColor::fromRgba(0xFF030712);
    v.divider = QColor::fromRgba(0xFF1B2A3C);
    v.iconColor = QColor::fromRgba(0xFFE6F0FF);
    v.textColor = QColor::fromRgba(0xFFE6F0FF);
    v.appBarBackground = QColor::fromRgba(0xFF030712);
    v.appBarForeground = QColor::fromRgba(0xFFE6F0FF);
    v.primary = AppColors::brandGreen();
    v.secondary = AppColors::violet();
    v.surface = QColor::fromRgba(0xFF0A1220);
    v.error = QColor::fromRgba(0xFFFF5A5A);
    return v;
}

} // namespace tessaron

#include "moc_apptheme.cpp"
