/*
 * Checks the app's colour palette in both looks, reading entries by property name as a QML binding
 * would. A hand-written table holds the expected dark and light values, and another test walks the
 * Qt meta-object so that the table can't fall behind the class. The tests share the one AppColors
 * instance and none puts it back, so a test that reads current colours first applies the look it
 * needs.
 */
#include "core/theme/appcolors.h"
#include "core/theme/themenotifier.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

struct Entry {
    const char *name;
    QRgb dark;
    QRgb light;
};

// The switched palette, as QML reads it by name.
const Entry PaletteTable[] = {
    {"background", 0xFF030712, 0xFFFFFFFF},
    {"surface", 0xFF0A1220, 0xFFFFFFFF},
    {"card", 0xFF111827, 0xFFF5F6FB},
    {"textPrimary", 0xFFE6F0FF, 0xFF0F172A},
    {"textSecondary", 0xFF9FB2C7, 0xFF334155},
    {"textTertiary", 0xFF6E8094, 0xFF64748B},
    {"border", 0xFF1B2A3C, 0xFFE2E8F0},
    {"divider", 0xFF1B2A3C, 0xFFE5EDF7},
    {"gain", 0xFF00FF88, 0xFF22C55E},
    {"loss", 0xFFFF5A5A, 0xFFEF4444},
    {"appBarBackground", 0xFF030712, 0xFFECF3FF},
    {"container", 0xFF030712, 0xFFF1F5F9},
    {"accent", 0xFF00D1FF, 0xFF0891B2},
    {"info", 0xFF60A5FA, 0xFF3B82F6},
    {"success", 0xFF00FF88, 0xFF22C55E},
    {"danger", 0xFFFF5A5A, 0xFFEF4444},
    {"muted", 0xFF0D1626, 0xFFF6F8FC},
    {"iconColor", 0xFFF5F6FB, 0xFF1F241F},
    {"serviceIconFgNepse", 0xFF60A5FA, 0xFF2563EB},
};

// A misspelt name gives an invalid QVariant and then an invalid QColor, whose rgba() is opaque
// black, 0xFF000000. No value expected in this file is that black, so the comparison fails.
QRgb entry(const char *name)
{
    return AppColors::instance().property(name).value<QColor>().rgba();
}

} // namespace

TEST(AppColorsTest, EveryEntryFollowsTheAppliedThemeMode)
{
    // The fixed modes are paired with the opposite platform setting, so a fixed mode that followed
    // the platform would fail. System mode runs with both settings and must copy them.
    struct Mode {
        ThemeMode mode;
        bool platformIsDark;
        bool dark;
    };
    const Mode modes[] = {
        {ThemeMode::dark, false, true},
        {ThemeMode::light, true, false},
        {ThemeMode::system, true, true},
        {ThemeMode::system, false, false},
    };
    for (const auto &m : modes) {
        ThemeNotifier::applyAppColors(m.mode, m.platformIsDark);
        EXPECT_EQ(AppColors::instance().isDark(), m.dark);
        for (const auto &e : PaletteTable)
            EXPECT_EQ(entry(e.name), m.dark ? e.dark : e.light)
                << e.name << " in " << qPrintable(themeModeText(m.mode)) << ", platform dark " << m.platformIsDark;
    }
}

TEST(AppColorsTest, TheTableCoversEveryPaletteEntryQmlSees)
{
    const QMetaObject &meta = AppColors::staticMetaObject;
    QStringList switched;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // A colour marked CONSTANT is taken as fixed and left out; any other QColor property
        // declared by the class itself must have a row in the table.
        if (property.metaType() == QMetaType::fromType<QColor>() && !property.isConstant())
            switched.append(QString::fromLatin1(property.name()));
    }
    QStringList listed;
    for (const auto &e : PaletteTable)
        listed.append(QString::fromLatin1(e.name));
    switched.sort();
    listed.sort();
    EXPECT_EQ(switched, listed);
}

TEST(AppColorsTest, FixedColoursStayInBothPalettes)
{
    const std::pair<const char *, QRgb> fixed[] = {
        {"brandGreen", 0xFF009E72},
        {"violet", 0xFF7C3AED},
        {"softGray", 0xFF9CA3AF},
        {"coral", 0xFFFF6F61},
        {"pink", 0xFFD6336C},
    };
    for (bool dark : {true, false}) {
        AppColors::instance().updateForTheme(dark);
        for (const auto &[name, value] : fixed)
            EXPECT_EQ(entry(name), value) << name << (dark ? " dark" : " light");
    }
}

TEST(AppColorsTest, Switching_ReplacesEveryEntryAtOnceAndTellsQml)
{
    auto &colours = AppColors::instance();
    // In place before the first switch, so the repeated one counts too: light, light, dark make
    // three signals.
    QSignalSpy changed(&colours, &AppColors::paletteChanged);
    colours.updateForTheme(false);
    colours.updateForTheme(false);
    EXPECT_EQ(colours.palette(), AppColors::lightPalette()); // the same switch twice changes nothing
    colours.updateForTheme(true);
    EXPECT_EQ(colours.palette(), AppColors::darkPalette());
    EXPECT_EQ(changed.count(), 3); // bindings re-read on every switch
}

TEST(AppColorsTest, PaletteRelations)
{
    const auto dark = AppColors::darkPalette();
    const auto light = AppColors::lightPalette();
    EXPECT_EQ(light.background, QColor(Qt::white));
    EXPECT_EQ(light.surface, QColor(Qt::white));
    EXPECT_NE(light.divider, light.border);
    EXPECT_EQ(dark.divider, dark.border);
    EXPECT_EQ(dark.container, dark.background);
    for (const auto &p : {dark, light}) {
        EXPECT_EQ(p.gain, p.success);
        EXPECT_EQ(p.loss, p.danger);
    }
    EXPECT_EQ(dark.serviceIconFgNepse, dark.info);
    EXPECT_NE(light.serviceIconFgNepse, light.info);
}

TEST(AppColorsTest, BeforeTheFirstSwitch_DarkButForGainAndContainer)
{
    // Two entries differ from the dark palette: gain is 0xFF009E72 instead of 0xFF00FF88,
    // container 0xFF0A1220 instead of 0xFF030712. The static function is compared because an
    // earlier test may have switched the shared instance.
    auto expected = AppColors::darkPalette();
    expected.gain = QColor::fromRgba(0xFF009E72);
    expected.container = QColor::fromRgba(0xFF0A1220);
    EXPECT_EQ(AppColors::initialPalette(), expected);
}

TEST(AppColorsTest, WithOpacityFactor_ReplacesTheOpacity)
{
    // 0x80 is 128 of 255, about 0.502, so multiplying by 0.5 would give 0.25. The tolerance leaves
    // room for rounding to eight bits: 0.12 * 255 = 30.6, and 31 / 255 = 0.1216.
    const QColor half = QColor::fromRgba(0x80009E72);
    EXPECT_NEAR(AppColors::withOpacityFactor(half, 0.5).alphaF(), 0.5, 0.002); // not 0.25
    EXPECT_NEAR(AppColors::withOpacityFactor(AppColors::brandGreen(), 0.12).alphaF(), 0.12, 0.002);
    EXPECT_EQ(AppColors::withOpacityFactor(AppColors::brandGreen(), 0.12).rgb(), AppColors::brandGreen().rgb());
    EXPECT_EQ(AppColors::withOpacityFactor(half, 1.5).alpha(), 255); // clamped
    EXPECT_EQ(AppColors::withOpacityFactor(half, -1).alpha(), 0);
}
