/*
 * Derives a badge's colour, initials and background from the symbol's text alone, with no stored
 * state.
 */
#include "kits/desk/desksymbolbadge.h"

#include "core/theme/appcolors.h"

#include <array>

namespace tessaron {

namespace {

// Order and count decide each symbol's colour. Case makes no difference because 32 is a multiple
// of the count.
constexpr std::array<QRgb, 8> badgeColours = {
    0xFF009E72,
    0xFF3B82F6,
    0xFF7C3AED,
    0xFFD97706,
    0xFFDB2777,
    0xFF0891B2,
    0xFF65A30D,
    0xFFDC2626,
};

} // namespace

int DeskSymbolBadgeRule::colorIndex(const QString &symbol)
{
    // "AB" sums to 65 + 66 = 131 and "ab" to 195; both leave 3.
    unsigned sum = 0;
    for (const QChar unit : symbol)
        sum += unit.unicode();
    return int(sum % badgeColours.size());
}

QColor DeskSymbolBadgeRule::color(const QString &symbol)
{
    return QColor::fromRgba(badgeColours[colorIndex(symbol)]);
}

QString DeskSymbolBadgeRule::initials(const QString &symbol)
{
    if (symbol.isEmpty())
        return QStringLiteral("?");
    return symbol.left(2).toUpper();
}

QColor DeskSymbolBadgeRule::fill(const QColor &colour, bool dark)
{
    return AppColors::withOpacityFactor(colour, dark ? 0.18 : 0.12);
}

} // namespace tessaron

#include "moc_desksymbolbadge.cpp"
