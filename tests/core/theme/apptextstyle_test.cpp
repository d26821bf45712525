/*
 * Checks text styles from their named presets, through chained modifiers, to the QFont a text item
 * draws with. A style is a value: a modifier returns a changed copy, and a palette colour is
 * copied in when its modifier runs. That ties the tests to the shared AppColors instance, so those
 * that compare palette colours choose the look first. Tests that measure text load the bundled
 * fonts beforehand, since a missing font would be replaced by another. The last test covers the
 * signal that makes QML read its styles again.
 */
#include "core/theme/apptextstyle.h"
#include "core/theme/apptextstyles.h"

#include "core/theme/appcolors.h"
#include "core/ui/appfonts.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QSignalSpy>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaron;

namespace {

// The caller owns what create() returns, here through the unique_ptr. Each test that calls this
// gets its own object, and no QML engine is needed to read its properties.
std::unique_ptr<AppTextStyles> qmlStyles()
{
    return std::unique_ptr<AppTextStyles>(AppTextStyles::create(nullptr, nullptr));
}

// Gives the style's own colour as 0xAARRGGBB. Check hasColor() first where a style may have none,
// as the modifier table does.
QRgb rgba(const AppTextStyle &style)
{
    return style.ownColor().rgba();
}

// Where a text item puts the edges of each character of a one-line text.
QList<qreal> characterEdges(const QString &text, const QFont &font)
{
    // A QTextLine is only a handle into its layout, so the layout must stay alive while the edges
    // are read, and createLine() must come between beginLayout() and endLayout().
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<qreal> edges;
    // Runs one past the last character, so n characters give n + 1 edges: "1,111.11" gives nine,
    // the last being the width of the text.
    for (int i = 0; i <= text.size(); ++i)
        edges.append(line.cursorToX(i));
    return edges;
}

} // namespace

TEST(AppTextStyleTest, NamedStyles_SetOnlySizeAndWeight)
{
    struct Case {
        const char *name;
        double size;
        int weight;
    };
    const Case cases[] = {
        {"text10Regular", 10, 400},
        {"text10Medium", 10, 500},
        {"text10Bold", 10, 700},
        {"text11Regular", 11, 400},
        {"text11Medium", 11, 500},
        {"text11SemiBold", 11, 600},
        {"text11Bold", 11, 700},
        {"text12Regular", 12, 400},
        {"text12Medium", 12, 500},
        {"text12SemiBold", 12, 600},
        {"text12Bold", 12, 700},
        {"text13Regular", 13, 400},
        {"text13Medium", 13, 500},
        {"text13SemiBold", 13, 600},
        {"text13Bold", 13, 700},
        {"text14Regular", 14, 400},
        {"text14Medium", 14, 500},
        {"text14SemiBold", 14, 600},
        {"text14Bold", 14, 700},
        {"text15SemiBold", 15, 600},
        {"text15Bold", 15, 700},
        {"text16Regular", 16, 400},
        {"text16Medium", 16, 500},
        {"text16SemiBold", 16, 600},
        {"text16Bold", 16, 700},
        {"text18Medium", 18, 500},
        {"text18SemiBold", 18, 600},
        {"text18Bold", 18, 700},
        {"text20SemiBold", 20, 600},
        {"text20Bold", 20, 700},
        {"text22Bold", 22, 700},
        {"text24Bold", 24, 700},
        {"text25SemiBold", 24, 600}, // named 25, drawn at 24
        {"text28Bold", 28, 700},
        {"text32Bold", 32, 700},
    };
    // Read the way QML reads them: the singleton's properties by name.
    const auto styles = qmlStyles();
    for (const auto &c : cases) {
        const QVariant value = styles->property(c.name);
        // An unknown name gives an invalid QVariant, which can't convert. Stopping here avoids a
        // row of misleading failures from comparing a default style.
        ASSERT_TRUE(value.canConvert<AppTextStyle>()) << c.name;
        const auto style = value.value<AppTextStyle>();
        EXPECT_EQ(style.fontFamily(), QStringLiteral("Inter")) << c.name;
        EXPECT_EQ(style.fontSize(), c.size) << c.name;
        EXPECT_EQ(style.fontWeight(), c.weight) << c.name;
        EXPECT_FALSE(style.hasColor()) << c.name;
        EXPECT_EQ(style.lineHeight(), 0) << c.name;
        EXPECT_EQ(style.letterSpacingValue(), 0) << c.name;
        EXPECT_FALSE(style.isItalic()) << c.name;
    }
    EXPECT_EQ(styles->property("base").value<AppTextStyle>(), AppTextStyle());
    EXPECT_EQ(AppTextStyle().fontSize(), 0);
    EXPECT_EQ(AppTextStyle().fontWeight(), 0);
}

TEST(AppTextStyleTest, ModifierChains_ReplaceOnePropertyAndKeepTheRest)
{
    // Must come before the table below, because its styles take their palette colours while the
    // array is built. With the light look applied, textSecondary would hold 0xFF334155 instead of
    // 0xFF9FB2C7.
    AppColors::instance().updateForTheme(true);
    struct Case {
        const char *chain;
        AppTextStyle style;
        QString family;
        double size;
        int weight;
        QRgb colour; // 0: none
    };
    const Case cases[] = {
        {"text12Bold.text14", AppTextStyle::text12Bold().text14(), "Inter", 14, 700, 0},
        {"text12Bold.text14.regular", AppTextStyle::text12Bold().text14().regular(), "Inter", 14, 400, 0},
        {"text10Regular.text8.semiBold", AppTextStyle::text10Regular().text8().semiBold(), "Inter", 8, 600, 0},
        {"base.text9.medium", AppTextStyle().text9().medium(), "Inter", 9, 500, 0},
        {"text11Regular.text32.bold", AppTextStyle::text11Regular().text32().bold(), "Inter", 32, 700, 0},
        {"text12SemiBold.textSecondary", AppTextStyle::text12SemiBold().textSecondary(), "Inter", 12, 600, 0xFF9FB2C7},
        {"textSecondary.poppins keeps the colour", AppTextStyle::text12SemiBold().textSecondary().poppins(), "Poppins",
            12, 600, 0xFF9FB2C7},
        {"text12Bold.spaceGrotesk", AppTextStyle::text12Bold().spaceGrotesk(), "SpaceGrotesk", 12, 700, 0},
        {"text14Medium.primary.monospace", AppTextStyle::text14Medium().primary().monospace(), "TessaronMono", 14, 500,
            0xFF009E72},
        {"poppins.text16", AppTextStyle().poppins().text16(), "Poppins", 16, 0, 0},
        {"text16Medium.white", AppTextStyle::text16Medium().white(), "Inter", 16, 500, 0xFFFFFFFF},
        {"text16Medium.black", AppTextStyle::text16Medium().black(), "Inter", 16, 500, 0xFF000000},
        {"secondary", AppTextStyle::text13Regular().secondary(), "Inter", 13, 400, 0xFF7C3AED},
        {"softGray", AppTextStyle::text13Regular().softGray(), "Inter", 13, 400, 0xFF9CA3AF},
        {"textTertiary.textPrimary", AppTextStyle::text10Bold().textTertiary().textPrimary(), "Inter", 10, 700,
            0xFFE6F0FF},
        {"color(coral)", AppTextStyle::text20SemiBold().color(AppColors::coral()), "Inter", 20, 600, 0xFFFF6F61},
        {"color(invalid) removes the colour", AppTextStyle::text20SemiBold().primary().color(QColor()), "Inter", 20,
            600, 0},
        {"size(13.5).weight(500)", AppTextStyle::text12Bold().textSecondary().size(13.5).weight(500), "Inter", 13.5,
            500, 0xFF9FB2C7},
        {"tabular.poppins", AppTextStyle::text13SemiBold().tabular().poppins(), "Poppins", 13, 600, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.style.fontFamily(), c.family) << c.chain;
        EXPECT_EQ(c.style.fontSize(), c.size) << c.chain;
        EXPECT_EQ(c.style.fontWeight(), c.weight) << c.chain;
        EXPECT_EQ(c.style.hasColor() ? rgba(c.style) : 0, c.colour) << c.chain;
    }

    // Letter spacing, slant and line height aren't in the table, so one long chain covers them.
    // mediumHeight() sets 1.4, height(1.0) then replaces it in a copy, and text12() on the
    // untouched original still carries the colour and the italics.
    const auto spaced = AppTextStyle::text11Regular().textTertiary().letterSpacing(1.1).italic().mediumHeight();
    EXPECT_EQ(spaced.letterSpacingValue(), 1.1);
    EXPECT_TRUE(spaced.isItalic());
    EXPECT_EQ(spaced.lineHeight(), 1.4);
    EXPECT_EQ(spaced.height(1.0).lineHeight(), 1.0);
    EXPECT_EQ(spaced.text12().fontSize(), 12);
    EXPECT_EQ(rgba(spaced.text12()), 0xFF6E8094u);
    EXPECT_TRUE(spaced.text12().isItalic());

    // Tabular figures survive later changes of weight and size, and they count in equality: two
    // styles that differ in nothing else compare unequal.
    const auto tabular = AppTextStyle::text12Medium().tabular();
    EXPECT_TRUE(tabular.hasTabularFigures());
    EXPECT_TRUE(tabular.bold().size(11.5).hasTabularFigures());
    EXPECT_FALSE(AppTextStyle::text12Medium().hasTabularFigures());
    EXPECT_NE(tabular, AppTextStyle::text12Medium());
}

TEST(AppTextStyleTest, PaletteColours_AreReadWhenTheModifierRuns)
{
    using Modifier = AppTextStyle (AppTextStyle::*)() const;
    // Holds a pointer to the modifier, not a finished style, so that the same modifier can run
    // once under each palette.
    struct Case {
        const char *name;
        Modifier modifier;
        QRgb dark;
        QRgb light;
    };
    const Case cases[] = {
        {"textPrimary", &AppTextStyle::textPrimary, 0xFFE6F0FF, 0xFF0F172A},
        {"textSecondary", &AppTextStyle::textSecondary, 0xFF9FB2C7, 0xFF334155},
        {"textTertiary", &AppTextStyle::textTertiary, 0xFF6E8094, 0xFF64748B},
        {"error", &AppTextStyle::error, 0xFFFF5A5A, 0xFFEF4444},
        {"loss", &AppTextStyle::loss, 0xFFFF5A5A, 0xFFEF4444},
        {"success", &AppTextStyle::success, 0xFF00FF88, 0xFF22C55E},
        {"gain", &AppTextStyle::gain, 0xFF00FF88, 0xFF22C55E},
        {"primary", &AppTextStyle::primary, 0xFF009E72, 0xFF009E72},
        {"secondary", &AppTextStyle::secondary, 0xFF7C3AED, 0xFF7C3AED},
        {"softGray", &AppTextStyle::softGray, 0xFF9CA3AF, 0xFF9CA3AF},
    };
    for (const auto &c : cases) {
        AppColors::instance().updateForTheme(true);
        // Kept across the switch to light. For textPrimary it stays 0xFFE6F0FF while a fresh call
        // gives 0xFF0F172A, so code that stores a style must build it again after a switch to get
        // the new colour. The last three rows use fixed colours and expect one value in both
        // looks.
        const AppTextStyle keptFromDark = std::invoke(c.modifier, AppTextStyle::text12Regular());
        EXPECT_EQ(rgba(keptFromDark), c.dark) << c.name;
        AppColors::instance().updateForTheme(false);
        EXPECT_EQ(rgba(std::invoke(c.modifier, AppTextStyle::text12Regular())), c.light) << c.name;
        EXPECT_EQ(rgba(keptFromDark), c.dark) << c.name << ": a kept style keeps its colour";
    }
    AppColors::instance().updateForTheme(true);
}

TEST(AppTextStyleTest, TextColor_IsTheOwnColourOrTheAmbientText)
{
    // A style without a colour falls back to the palette's textPrimary, looked up at the call: the
    // same preset gives 0xFF0F172A in the light look and 0xFFE6F0FF in the dark one. An own colour
    // takes precedence.
    AppColors::instance().updateForTheme(false);
    EXPECT_EQ(AppTextStyle::text12Regular().textColor().rgba(), 0xFF0F172Au);
    AppColors::instance().updateForTheme(true);
    EXPECT_EQ(AppTextStyle::text12Regular().textColor().rgba(), 0xFFE6F0FFu);
    EXPECT_EQ(AppTextStyle::text12Regular().primary().textColor().rgba(), 0xFF009E72u);
}

TEST(AppTextStyleTest, Font_CarriesWhatTheStyleSets)
{
    const QFont font = AppTextStyle::text12SemiBold().spaceGrotesk().letterSpacing(1.5).italic().font();
    EXPECT_EQ(font.family(), QStringLiteral("SpaceGrotesk"));
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    EXPECT_TRUE(font.italic());
    // Absolute spacing adds 1.5 pixels between letters; the percentage type would read 1.5 as a
    // share of the normal spacing.
    EXPECT_EQ(font.letterSpacingType(), QFont::AbsoluteSpacing);
    EXPECT_EQ(font.letterSpacing(), 1.5);

    // Unset size and weight are left to the text item's default.
    const QFont base = AppTextStyle().font();
    EXPECT_EQ(base.family(), QStringLiteral("Inter"));
    // The resolve mask records which attributes were set explicitly. A clear bit lets the text
    // item's own font supply that attribute; setting any size here, even Qt's default, would
    // override it.
    EXPECT_FALSE(base.resolveMask() & QFont::SizeResolved);
    EXPECT_FALSE(base.resolveMask() & QFont::WeightResolved);

    // The monospaced style draws with the bundled face whatever the machine has
    // installed, so its figures line up.
    ASSERT_TRUE(loadAppFonts());
    const QFont mono = AppTextStyle::text12Regular().monospace().font();
    // QFont repeats the family it was asked for, while QFontInfo reports the face that was
    // matched, so only the latter shows a silent substitution.
    const QFontInfo monoInfo(mono);
    EXPECT_EQ(monoInfo.family(), QStringLiteral("TessaronMono"));
    EXPECT_TRUE(monoInfo.fixedPitch());
    const QFontMetricsF metrics(mono);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("1111")), metrics.horizontalAdvance(QStringLiteral("8888")));
}

// Prices in a column and a ticking price: numbers of one length take one width,
// every figure and decimal point in the same place, in each face and weight
// the tabular styles draw with.
TEST(AppTextStyleTest, TabularFigures_LayNumbersOfOneLengthOutAlike)
{
    ASSERT_TRUE(loadAppFonts());
    // Same length, with the comma and the point at the same positions, and between them the four
    // numbers use all ten digits.
    const QString numbers[] = {
        QStringLiteral("1,111.11"), QStringLiteral("8,888.88"), QStringLiteral("4,702.59"), QStringLiteral("6,370.04")};
    struct Case {
        const char *name;
        AppTextStyle style;
    };
    const Case cases[] = {
        {"Inter 400", AppTextStyle::text16Regular()},
        {"Inter 500", AppTextStyle::text16Medium()},
        {"Inter 600", AppTextStyle::text16SemiBold()},
        {"Inter 700", AppTextStyle::text16Bold()},
        {"Inter 800", AppTextStyle::text16Bold().weight(800)},
        {"Inter 700, spaced", AppTextStyle::text22Bold().letterSpacing(-0.3)},
        {"Poppins 400", AppTextStyle::text16Regular().poppins()},
        {"Poppins 500", AppTextStyle::text16Medium().poppins()},
        {"Poppins 600", AppTextStyle::text16SemiBold().poppins()},
        {"Poppins 700", AppTextStyle::text16Bold().poppins()},
    };
    for (const auto &c : cases) {
        const QFont plain = c.style.font();
        const QFont tabular = c.style.tabular().font();
        // The numbers tell proportional figures apart, so the check can fail.
        EXPECT_NE(characterEdges(numbers[0], plain), characterEdges(numbers[1], plain)) << c.name;

        const QList<qreal> first = characterEdges(numbers[0], tabular);
        // Without a width the comparisons below would prove nothing, because lists of zeros are
        // equal too.
        EXPECT_GT(first.last(), 0) << c.name;
        for (const QString &number : numbers)
            EXPECT_EQ(characterEdges(number, tabular), first) << c.name << " " << qPrintable(number);

        // The same weight, and the letters beside the figures in the same face.
        const QFontInfo plainInfo(plain);
        const QFontInfo tabularInfo(tabular);
        EXPECT_EQ(tabularInfo.styleName(), plainInfo.styleName()) << c.name;
        // Accepts a tabular family whose name extends the plain one, but not a fallback to some
        // other font.
        EXPECT_TRUE(tabularInfo.family().startsWith(plainInfo.family()))
            << c.name << " " << qPrintable(tabularInfo.family());
        // QRawFont stands for one physical font without fallback, so supportsCharacter() tells
        // whether the tabular face itself has the letter. A text layout would quietly borrow it
        // from another font.
        const QRawFont raw = QRawFont::fromFont(tabular);
        for (char16_t letter : {u'R', u's', u'%', u'K'})
            EXPECT_TRUE(raw.supportsCharacter(letter)) << c.name << " " << char(letter);
    }
}

TEST(AppTextStyleTest, QmlStyles_NotifyOnEveryPaletteSwitch)
{
    const auto styles = qmlStyles();
    QSignalSpy changed(styles.get(), &AppTextStyles::stylesChanged);
    // Two switches, two signals. A style already handed out keeps its old colours, so QML must be
    // told to read the styles again.
    AppColors::instance().updateForTheme(false);
    AppColors::instance().updateForTheme(true);
    EXPECT_EQ(changed.count(), 2);
}
