/*
 * Checks how a symbol's text alone decides its badge: a colour picked by the sum of its code
 * units, up to two upper-case initials, and a translucent fill made from the colour for either
 * theme.
 */
#include "kits/desk/desksymbolbadge.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(DeskSymbolBadgeRule, ColourAndInitialsFollowTheSymbol)
{
    // The index is the sum modulo 8: 358 = 44 * 8 + 6 gives 6. An empty symbol sums to 0 and gets
    // a question mark.
    const struct {
        QString symbol;
        int index;
        QRgb colour;
        QString initials;
    } cases[] = {
        {QStringLiteral("NABIL"), 6, 0xFF65A30D, QStringLiteral("NA")}, // code-unit sum 358
        {QStringLiteral("NTC"), 5, 0xFF0891B2, QStringLiteral("NT")}, // 229
        {QStringLiteral("A"), 1, 0xFF3B82F6, QStringLiteral("A")}, // 65
        {QString(), 0, 0xFF009E72, QStringLiteral("?")},
        {QStringLiteral("nica"), 3, 0xFFD97706, QStringLiteral("NI")}, // 411, lower case
        {QStringLiteral("API"), 2, 0xFF7C3AED, QStringLiteral("AP")}, // 218
        {QStringLiteral("UPPER"), 4, 0xFFDB2777, QStringLiteral("UP")}, // 396
        {QStringLiteral("SHL"), 7, 0xFFDC2626, QStringLiteral("SH")}, // 231
        {QStringLiteral("\u0928\u0947"), 7, 0xFFDC2626, QStringLiteral("\u0928\u0947")}, // no case to change
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DeskSymbolBadgeRule::colorIndex(c.symbol), c.index) << c.symbol.toStdString();
        EXPECT_EQ(DeskSymbolBadgeRule::color(c.symbol).rgba(), c.colour) << c.symbol.toStdString();
        EXPECT_EQ(DeskSymbolBadgeRule::initials(c.symbol), c.initials) << c.symbol.toStdString();
    }
}

// Upper and lower case of an ASCII letter differ by 32, a multiple of 8, so the index stays the
// same.
TEST(DeskSymbolBadgeRule, LetterCaseNeverChangesTheColour)
{
    for (const QString symbol : {"NABIL", "Nica", "sHl", "API", "x1"})
        EXPECT_EQ(DeskSymbolBadgeRule::color(symbol), DeskSymbolBadgeRule::color(symbol.toLower()))
            << symbol.toStdString();
}

TEST(DeskSymbolBadgeRule, FillSoftensTheColourByTheme)
{
    const QColor colour = QColor::fromRgba(0xFF65A30D);
    // 0.18 is alpha 0x2E, 0.12 is 0x1F.
    EXPECT_EQ(DeskSymbolBadgeRule::fill(colour, true).rgba(), 0x2E65A30Du);
    // Only alpha changes: 255 * 0.18 = 45.9 rounds to 46, and 255 * 0.12 = 30.6 to 31.
    EXPECT_EQ(DeskSymbolBadgeRule::fill(colour, false).rgba(), 0x1F65A30Du);
}
