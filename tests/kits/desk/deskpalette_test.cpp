/*
 * Checks the desk palette and the text styles built on it, in the dark and the light variant.
 * Tests on the fixture may switch the app's shared theme; DeskPalette::of() and the object made
 * for QML then follow it, so colours have to be read after the switch. Other tests take a palette
 * directly and need no switch. Small helpers compute blending and contrast to judge the focus
 * ring, and have a test of their own. The rest covers colours by sign, the mapping of app colours
 * and the table of text styles.
 */
#include "core/theme/appcolors.h"
#include "kits/desk/deskcontrols.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/desktext.h"
#include "kits/desk/deskvocabulary.h"

#include "deskkittesting.h"

#include <QFont>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Switches the app's theme brightness for one test and restores it after.
class DeskPaletteTest : public ::testing::Test {
protected:
    // AppColors is one instance shared by the whole process. Without saving and restoring its
    // theme, the result of a later test could depend on which tests ran before it.
    void SetUp() override { m_wasDark = AppColors::instance().isDark(); }
    void TearDown() override { AppColors::instance().updateForTheme(m_wasDark); }
    static void setDark(bool dark) { AppColors::instance().updateForTheme(dark); }

private:
    // SetUp overwrites this before the test body runs, so the initial value does not matter.
    bool m_wasDark = true;
};

using test::notANumber;

} // namespace

TEST_F(DeskPaletteTest, FollowsTheThemeBrightness)
{
    // Created without an engine, the object belongs to the test, which deletes it at the end.
    DeskPaletteSingleton *qml = DeskPaletteSingleton::create(nullptr, nullptr);
    // The spy listens before the first switch, so the change to light and the change to dark both
    // count, which makes 2.
    QSignalSpy switched(qml, &DeskPaletteSingleton::paletteChanged);
    setDark(false);
    // Compares addresses: of() hands out one of the two shared palettes, not a copy with equal
    // colours.
    EXPECT_EQ(&DeskPalette::of(), &DeskPalette::light());
    EXPECT_FALSE(qml->isDark());
    EXPECT_EQ(qml->background().rgba(), 0xFFF4F6FAu);
    setDark(true);
    EXPECT_EQ(&DeskPalette::of(), &DeskPalette::dark());
    EXPECT_EQ(qml->background().rgba(), 0xFF030712u);
    EXPECT_EQ(switched.count(), 2);
    delete qml;
}

TEST_F(DeskPaletteTest, TintsDifferByVariant)
{
    const struct {
        const DeskPalette &p;
        QRgb selected, gainSoft, lossSoft, neutralSoft, hairline;
    } cases[] = {
        // 0.16 is alpha 0x29, 0.14 is 0x24, 0.12 is 0x1F, 0.10 is 0x1A.
        {DeskPalette::dark(), 0x29009E72, 0x2400FF88, 0x24FF5A5A, 0x1F8A9BB0, 0x14FFFFFF},
        {DeskPalette::light(), 0x1A009E72, 0x1F15803D, 0x1ADC2626, 0x1F64748B, 0x140F172A},
    };
    for (const auto &c : cases) {
        const char *tag = c.p.isDark ? "dark" : "light";
        EXPECT_EQ(c.p.selected().rgba(), c.selected) << tag;
        EXPECT_EQ(c.p.gainSoft().rgba(), c.gainSoft) << tag;
        EXPECT_EQ(c.p.lossSoft().rgba(), c.lossSoft) << tag;
        EXPECT_EQ(c.p.changeSoft(std::nullopt).rgba(), c.neutralSoft) << tag;
        EXPECT_EQ(c.p.changeSoft(0.0).rgba(), c.neutralSoft) << tag;
        EXPECT_EQ(c.p.changeSoft(2.0).rgba(), c.gainSoft) << tag;
        EXPECT_EQ(c.p.changeSoft(-2.0).rgba(), c.lossSoft) << tag;
        // NaN is neither equal to 0 nor greater than 0. It takes the loss tint, unlike a missing
        // value, which is neutral.
        EXPECT_EQ(c.p.changeSoft(notANumber).rgba(), c.lossSoft) << tag;
        EXPECT_EQ(c.p.changeSoft(0.0001).rgba(), c.gainSoft) << tag;
        EXPECT_EQ(c.p.changeSoft(-0.0001).rgba(), c.lossSoft) << tag;
        EXPECT_EQ(c.p.hairline().rgba(), c.hairline) << tag;
    }
}

namespace {

// WCAG 2 relative luminance and contrast ratio of opaque colours.
double luminance(const QColor &colour)
{
    // Turns an sRGB channel from 0 to 1 into linear light, with a straight line near black and a
    // power curve above it. For 0x76, 118/255 is 0.463 and comes out as about 0.181.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor c = colour.toRgb();
    // The weights add up to 1, so a grey has the luminance of its single channel value, white has
    // 1 and black 0.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1. The added 0.05 keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `tint` laid over the opaque `base`, as the scene graph blends it.
QColor over(const QColor &base, const QColor &tint)
{
    const double a = tint.alphaF();
    // Moves each channel from base towards tint by the tint's alpha: 0 gives the base, 1 the tint,
    // and black at 0.6 over white gives 0.4. The result is opaque, as contrast needs.
    const auto mix = [a](double b, double t) { return b + (t - b) * a; };
    return QColor::fromRgbF(float(mix(base.redF(), tint.redF())), float(mix(base.greenF(), tint.greenF())),
        float(mix(base.blueF(), tint.blueF())));
}

} // namespace

// The ring stands out 3:1 from every surface of its theme that a focused
// control sits on or fills itself with: bare, hovered (a focused surface
// takes the hover tint), selected, or a neutral button's fill.
TEST_F(DeskPaletteTest, FocusRingStandsOutOnEverySurfaceOfItsTheme)
{
    DeskPaletteSingleton *qml = DeskPaletteSingleton::create(nullptr, nullptr);
    for (const bool dark : {false, true}) {
        setDark(dark);
        // The palette, the app colours and the ring all follow the theme, so they are read inside
        // the loop, after the switch.
        const DeskPalette &p = DeskPalette::of();
        const AppColors &app = AppColors::instance();
        const QColor ring = qml->focusRing();
        ASSERT_EQ(ring.alpha(), 255) << "an opaque ring: its contrast does not depend on what is under it";
        const struct {
            const char *name;
            QColor colour;
        } surfaces[] = {{"background", p.background}, {"surface", p.surface}, {"surfaceAlt", p.surfaceAlt},
            {"chrome", p.chrome}, {"app background", app.background()}, {"app surface", app.surface()},
            {"app card", app.card()}, {"app container", app.container()}, {"app muted", app.muted()}};
        // Each tint is laid over each surface, 5 by 9, so 45 pairs are checked per theme. The
        // transparent entry leaves the surface as it is. A new surface or tint that can lie under
        // a focused control belongs in these tables.
        const struct {
            const char *name;
            QColor colour;
        } tints[] = {{"bare", Qt::transparent}, {"hover", p.hover}, {"selected", p.selected()},
            {"neutral fill", DeskControls::neutralFill(dark)}, {"neutral hover", DeskControls::neutralHover(dark)}};
        for (const auto &surface : surfaces) {
            for (const auto &tint : tints) {
                const QColor under = over(surface.colour, tint.colour);
                EXPECT_GE(contrast(ring, under), 3.0) << (dark ? "dark " : "light ") << surface.name << ", "
                                                      << tint.name << ": " << qPrintable(under.name());
            }
        }
    }
    delete qml;
}

// The ratio as WCAG states it: white on black is 21:1, a colour on itself 1:1,
// and the old ring, brand green at 60 % over white, falls short.
TEST(DeskContrastRatio, MatchesTheWcagFormula)
{
    EXPECT_NEAR(contrast(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(contrast(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0, 1e-9);
    // The luminance of this grey is about 0.181, so the ratio is 1.05 / 0.231, or 4.54.
    EXPECT_NEAR(contrast(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    const QColor oldRing = AppColors::withOpacityFactor(AppColors::brandGreen(), 0.6);
    EXPECT_LT(contrast(over(Qt::white, oldRing), Qt::white), 3.0);
}

TEST_F(DeskPaletteTest, ChangeColourBySign)
{
    const DeskPalette &p = DeskPalette::dark();
    const struct {
        std::optional<double> value;
        QColor expected;
    } cases[] = {
        {std::nullopt, p.neutral},
        {0.0, p.neutral},
        {-0.0, p.neutral},
        // The value's own sign, however small: 0.0001 rises though it reads 0.00.
        {0.0001, p.gain},
        {-0.0001, p.loss},
        {0.005, p.gain},
        {12, p.gain},
        {-0.006, p.loss},
        {notANumber, p.loss},
    };
    // A missing value is printed as -999 when a row fails.
    for (const auto &c : cases)
        EXPECT_EQ(p.change(c.value), c.expected) << (c.value ? *c.value : -999);

    // From QML: null and undefined are no value.
    DeskPaletteSingleton *qml = DeskPaletteSingleton::create(nullptr, nullptr);
    // The QML object answers for the current theme while p is the dark palette, so the theme must
    // be dark before the two are compared.
    setDark(true);
    EXPECT_EQ(qml->tones().change(QVariant()), p.neutral);
    EXPECT_EQ(qml->tones().change(QVariant::fromValue(nullptr)), p.neutral);
    EXPECT_EQ(qml->tones().change(QVariant(3)), p.gain);
    EXPECT_EQ(qml->tones().change(QVariant(-0.5)), p.loss);
    EXPECT_EQ(qml->tones().changeSoft(QVariant()), p.changeSoft(std::nullopt));
    delete qml;
}

TEST(DeskPaletteSign, FollowsTheFigureAsDrawnAtItsDecimals)
{
    // One decimal, as an RSI move is shown ("+2.4", "+0.0", "-0.1"): a move
    // that rounds to nothing takes no rise's or fall's colour.
    const struct {
        // A QVariant, so that null and undefined take the same way in as a value from QML. Both
        // give sign 0.
        QVariant value;
        int decimals;
        int sign;
    } cases[] = {
        {2.35, 1, 1},
        {0.05, 1, 1},
        {0.04, 1, 0},
        {0.0, 1, 0},
        {-0.04, 1, 0},
        {-0.06, 1, -1},
        {-2.35, 1, -1},
        {0.004, 2, 0},
        {0.005, 2, 1},
        {-0.4, 0, 0},
        {-0.6, 0, -1},
        {QVariant(), 1, 0},
        {QVariant::fromValue(nullptr), 1, 0},
    };
    DeskPaletteSingleton *qml = DeskPaletteSingleton::create(nullptr, nullptr);
    for (const auto &c : cases)
        EXPECT_EQ(qml->shownSign(c.value, c.decimals), c.sign)
            << c.value.toString().toStdString() << " at " << c.decimals;
    delete qml;
}

TEST_F(DeskPaletteTest, FromAppMapsSharedColoursOntoThePalette)
{
    for (bool dark : {true, false}) {
        setDark(dark);
        const DeskPalette &p = DeskPalette::of();
        const AppColors &app = AppColors::instance();
        // The inputs mix fixed colours with the app's current ones, and a listed colour maps to
        // the role in the current palette. So 0xFF00FF88 becomes the light gain when the theme is
        // light.
        const struct {
            QColor in;
            QColor out;
        } cases[] = {
            {QColor::fromRgba(0xFF00FF88), p.gain},
            {app.success(), p.gain},
            {QColor::fromRgba(0xFF16A34A), p.gain},
            {QColor::fromRgba(0xFFEF4444), p.loss},
            {app.loss(), p.loss},
            {app.danger(), p.loss},
            {QColor::fromRgba(0xFFC98F0A), p.amber},
            {QColor::fromRgba(0xFFF59E0B), p.amber},
            {QColor::fromRgba(0xFF3B82F6), p.blue},
            {app.info(), p.blue},
            // Unlisted colours pass through, also one that is a palette colour.
            {QColor::fromRgba(0xFF123456), QColor::fromRgba(0xFF123456)},
            {DeskPalette::light().gain, DeskPalette::light().gain},
            {DeskPalette::dark().violet, DeskPalette::dark().violet},
        };
        for (const auto &c : cases)
            EXPECT_EQ(p.fromApp(c.in).rgba(), c.out.rgba()) << (dark ? "dark " : "light ") << c.in.name().toStdString();
    }
}

TEST_F(DeskPaletteTest, TextStylesFollowTheTable)
{
    const struct {
        const char *name;
        // A plain function pointer. The number styles can also be given a colour, so the table
        // wraps them in lambdas without captures, which convert to this type.
        AppTextStyle (*style)(const DeskPalette &);
        double size;
        int weight;
        double height;
        double spacing;
        bool tabular;
        // A pointer to a member rather than a colour, so one row serves both palettes: the loop
        // reads the field from the palette it is testing.
        QColor DeskPalette::*colour;
    } cases[] = {
        {"display", DeskText::display, 26, 700, 1.15, -0.4, false, &DeskPalette::text},
        {"h1", DeskText::h1, 20, 700, 1.2, -0.2, false, &DeskPalette::text},
        {"h2", DeskText::h2, 15, 600, 1.25, 0, false, &DeskPalette::text},
        {"title", DeskText::title, 13.5, 600, 1.25, 0, false, &DeskPalette::text},
        {"headline", DeskText::headline, 13.5, 600, 1.25, 0, false, &DeskPalette::text},
        {"body", DeskText::body, 13, 400, 1.4, 0, false, &DeskPalette::text},
        {"bodyMuted", DeskText::bodyMuted, 13, 400, 1.4, 0, false, &DeskPalette::textSecondary},
        {"label", DeskText::label, 12, 500, 1.3, 0, false, &DeskPalette::textSecondary},
        {"caption", DeskText::caption, 11, 500, 1.3, 0, false, &DeskPalette::textMuted},
        {"overline", DeskText::overline, 11.5, 500, 1.2, 0, false, &DeskPalette::textMuted},
        {"number", [](const DeskPalette &p) { return DeskText::number(p); }, 13, 600, 1.25, 0, true,
            &DeskPalette::text},
        {"numberSmall", [](const DeskPalette &p) { return DeskText::numberSmall(p); }, 12, 500, 1.25, 0, true,
            &DeskPalette::textSecondary},
        {"numberLarge", [](const DeskPalette &p) { return DeskText::numberLarge(p); }, 22, 700, 1.15, -0.3, true,
            &DeskPalette::text},
        {"numberHero", [](const DeskPalette &p) { return DeskText::numberHero(p); }, 30, 700, 1.1, -0.6, true,
            &DeskPalette::text},
    };
    for (const DeskPalette *p : {&DeskPalette::dark(), &DeskPalette::light()}) {
        for (const auto &c : cases) {
            const std::string tag = std::string(c.name) + (p->isDark ? " dark" : " light");
            const AppTextStyle style = c.style(*p);
            // The styles must not set a family of their own, so each is compared with a default
            // AppTextStyle.
            EXPECT_EQ(style.fontFamily(), AppTextStyle().fontFamily()) << tag;
            EXPECT_EQ(style.fontSize(), c.size) << tag;
            EXPECT_EQ(style.fontWeight(), c.weight) << tag;
            EXPECT_EQ(style.lineHeight(), c.height) << tag;
            EXPECT_EQ(style.letterSpacingValue(), c.spacing) << tag;
            EXPECT_EQ(style.hasTabularFigures(), c.tabular) << tag;
            EXPECT_EQ(style.ownColor(), (*p).*c.colour) << tag;
            EXPECT_FALSE(style.isItalic()) << tag;
        }
    }
}

TEST_F(DeskPaletteTest, NumberStylesTakeAColourAndVariantsChangeOneProperty)
{
    const DeskPalette &p = DeskPalette::light();
    const QColor green = p.gain;
    EXPECT_EQ(DeskText::number(p, green).ownColor(), green);
    EXPECT_EQ(DeskText::numberSmall(p, green).ownColor(), green);
    EXPECT_EQ(DeskText::numberLarge(p, green).ownColor(), green);
    EXPECT_EQ(DeskText::numberHero(p, green).ownColor(), green);

    // The table above gives numberSmall size 12 and weight 500. The chain changes just these two,
    // and the tabular figures and the colour must come through.
    const AppTextStyle small = DeskText::numberSmall(p).size(11.5).semiBold();
    EXPECT_EQ(small.fontSize(), 11.5);
    EXPECT_EQ(small.fontWeight(), 600);
    EXPECT_TRUE(small.hasTabularFigures());
    EXPECT_EQ(small.ownColor(), p.textSecondary);
    // QFont keeps letter spacing in fixed point with steps of 1/64, so -0.4 does not come back
    // exactly.
    EXPECT_NEAR(DeskText::display(p).font().letterSpacing(), -0.4, 1.0 / 64);
}

TEST(DeskVocabularyTest, TextFormNamesTheTypeAndValue)
{
    // The expected texts join the enum's name and the value's name with a point. Both enums go
    // through the same function name, so a renamed value shows up here.
    EXPECT_EQ(deskName(DeskTone::up), "DeskTone.up");
    EXPECT_EQ(deskName(DeskTone::caution), "DeskTone.caution");
    EXPECT_EQ(deskName(DeskTone::info), "DeskTone.info");
    EXPECT_EQ(deskName(DeskLevelKind::resistance), "DeskLevelKind.resistance");
    EXPECT_EQ(deskName(DeskLevelKind::fib), "DeskLevelKind.fib");
}
