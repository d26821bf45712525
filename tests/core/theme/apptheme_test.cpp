/*
 * Checks the theme that QML sees against fixed values and against the palette. No test sets the
 * theme directly: each look is chosen through AppColors::updateForTheme, and the AppTheme
 * singleton has to follow. The static light and dark themes serve as the reference for the one in
 * use.
 */
#include "core/theme/appcolors.h"
#include "core/theme/apptheme.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Light comes before dark here. A null entry means that only the fixed value is checked: the dark
// card is 0xFF030712, while the palette's dark card is 0xFF111827.
struct Setting {
    const char *name;
    QRgb light;
    QRgb dark;
    // The palette entry the value must equal (none for the scheme roles).
    const char *lightEntry;
    const char *darkEntry;
};

// The two looks as QML reads them by name.
const Setting Settings[] = {
    {"pageBackground", 0xFFFFFFFF, 0xFF030712, "background", "background"},
    {"card", 0xFFF5F6FB, 0xFF030712, "card", nullptr},
    {"divider", 0xFFE5EDF7, 0xFF1B2A3C, "divider", "divider"},
    {"iconColor", 0xFF0F172A, 0xFFE6F0FF, "textPrimary", "textPrimary"},
    {"textColor", 0xFF0F172A, 0xFFE6F0FF, "textPrimary", "textPrimary"},
    {"appBarBackground", 0xFFECF3FF, 0xFF030712, "appBarBackground", "appBarBackground"},
    {"appBarForeground", 0xFF0F172A, 0xFFE6F0FF, "textPrimary", "textPrimary"},
    {"primary", 0xFF009E72, 0xFF009E72, nullptr, nullptr},
    {"secondary", 0xFF7C3AED, 0xFF7C3AED, nullptr, nullptr},
    {"surface", 0xFFFFFFFF, 0xFF0A1220, "surface", "surface"},
    {"error", 0xFFEF4444, 0xFFFF5A5A, nullptr, nullptr},
};

QRgb read(const QObject &object, const char *name)
{
    return object.property(name).value<QColor>().rgba();
}

} // namespace

TEST(AppThemeTest, EachLookHoldsItsValues_AndTheOneInUseFollowsThePaletteSwitch)
{
    AppColors &colours = AppColors::instance();
    const AppTheme &theme = AppTheme::instance();
    for (const bool dark : {false, true}) {
        colours.updateForTheme(dark);
        EXPECT_EQ(theme.isDark(), dark);
        EXPECT_EQ(theme.current(), dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        for (const Setting &s : Settings) {
            EXPECT_EQ(read(theme, s.name), dark ? s.dark : s.light) << s.name << (dark ? " dark" : " light");
            if (const char *entry = dark ? s.darkEntry : s.lightEntry) {
                // Both objects are read after the same switch, so a theme lagging behind the
                // palette would differ here.
                EXPECT_EQ(read(theme, s.name), read(colours, entry)) << s.name << " against the palette's " << entry;
            }
        }
    }
}

TEST(AppThemeTest, DarkCardIsThePageBackground_NotThePaletteCard)
{
    AppColors::instance().updateForTheme(true);
    EXPECT_EQ(AppTheme::darkTheme().card, AppTheme::darkTheme().pageBackground);
    EXPECT_NE(AppTheme::instance().card(), AppColors::instance().card());
}

TEST(AppThemeTest, EveryPaletteSwitchNotifies)
{
    AppColors &colours = AppColors::instance();
    // Done before the spy exists, so it isn't counted. The two dark switches after it give two
    // signals, although the second changes no colour.
    colours.updateForTheme(false);
    QSignalSpy changed(&AppTheme::instance(), &AppTheme::themeChanged);
    colours.updateForTheme(true);
    colours.updateForTheme(true); // a re-applied palette redraws as well
    EXPECT_EQ(changed.count(), 2);
}
