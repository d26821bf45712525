/*
 * Builds text styles by copying: a modifier copies the style, changes one field in the copy and
 * returns it, so chains never alter their starting style. Colour modifiers go through color(),
 * which stores a resolved QColor rather than a palette role. font() turns the stored fields into a
 * QFont at the end of the chain, while line height and colour stay outside the font and are read
 * separately.
 */
#include "core/theme/apptextstyle.h"

#include "core/theme/appcolors.h"

#include <QFont>

namespace tessaron {

AppTextStyle::AppTextStyle() : m_family(QStringLiteral("Inter")) { }

AppTextStyle AppTextStyle::withSize(double size) const
{
    AppTextStyle style = *this;
    style.m_size = size;
    return style;
}

AppTextStyle AppTextStyle::withWeight(int weight) const
{
    AppTextStyle style = *this;
    style.m_weight = weight;
    return style;
}

AppTextStyle AppTextStyle::withFamily(const QString &family) const
{
    AppTextStyle style = *this;
    style.m_family = family;
    return style;
}

AppTextStyle AppTextStyle::color(const QColor &colour) const
{
    AppTextStyle style = *this;
    style.m_color = colour;
    return style;
}

AppTextStyle AppTextStyle::height(double factor) const
{
    AppTextStyle style = *this;
    style.m_height = factor;
    return style;
}

AppTextStyle AppTextStyle::letterSpacing(double pixels) const
{
    AppTextStyle style = *this;
    style.m_letterSpacing = pixels;
    return style;
}

AppTextStyle AppTextStyle::italic() const
{
    AppTextStyle style = *this;
    style.m_italic = true;
    return style;
}

// Only a flag is stored and font() picks the cut later, so poppins().tabular() and
// tabular().poppins() both end up with PoppinsTabular.
AppTextStyle AppTextStyle::tabular() const
{
    AppTextStyle style = *this;
    style.m_tabular = true;
    return style;
}

AppTextStyle AppTextStyle::textPrimary() const
{
    return color(AppColors::instance().textPrimary());
}

AppTextStyle AppTextStyle::textSecondary() const
{
    return color(AppColors::instance().textSecondary());
}

AppTextStyle AppTextStyle::textTertiary() const
{
    return color(AppColors::instance().textTertiary());
}

AppTextStyle AppTextStyle::loss() const
{
    return color(AppColors::instance().loss());
}

AppTextStyle AppTextStyle::gain() const
{
    return color(AppColors::instance().gain());
}

AppTextStyle AppTextStyle::primary() const
{
    return color(AppColors::brandGreen());
}

AppTextStyle AppTextStyle::secondary() const
{
    return color(AppColors::violet());
}

AppTextStyle AppTextStyle::softGray() const
{
    return color(AppColors::softGray());
}

namespace {

// Qt 6.4 cannot switch on the font feature for tabular figures, so the bundled
// faces come in cuts that draw their figures at one width (see the fonts'
// README). The monospaced face needs none; other faces keep their figures.
QString tabularCut(const QString &family)
{
    // The match is exact and case-sensitive; an empty result tells font() to keep the plain
    // family.
    if (family == QLatin1String("Inter"))
        return QStringLiteral("InterTabular");
    if (family == QLatin1String("Poppins"))
        return QStringLiteral("PoppinsTabular");
    return {};
}

} // namespace

QFont AppTextStyle::font() const
{
    QFont font(m_family);
    if (const QString cut = m_tabular ? tabularCut(m_family) : QString(); !cut.isEmpty())
        font.setFamilies({cut, m_family}); // the plain face while the bundled fonts are not loaded
    if (m_family == QLatin1String("TessaronMono"))
        font.setStyleHint(QFont::Monospace); // the platform's while the bundled fonts are not loaded
    // Pixel sizes are whole numbers in QFont, so 12.5 becomes 13. A size of 0 skips the call and
    // leaves the default font's size in place.
    if (m_size > 0)
        font.setPixelSize(qRound(m_size));
    if (m_weight > 0)
        font.setWeight(QFont::Weight(m_weight));
    if (m_italic)
        font.setItalic(true);
    // Zero means unset; a negative value passes and draws the letters closer together.
    if (m_letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing);
    return font;
}

QColor AppTextStyle::textColor() const
{
    // The fallback is looked up at each call, so a style without its own colour gives the new
    // primary text colour after a palette switch, while a stored colour stays as it was.
    return m_color.isValid() ? m_color : AppColors::instance().textPrimary();
}

} // namespace tessaron

#include "moc_apptextstyle.cpp"
