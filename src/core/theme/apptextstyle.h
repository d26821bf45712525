#pragma once

#include <QColor>
#include <QString>
#include <QtCore/qobjectdefs.h>
#include <QtQml/qqmlregistration.h>

class QFont;
Q_MOC_INCLUDE(<QFont>)

namespace tessaron {

// The typography of the mobile layout and the shared components: an immutable
// text style with named starting points (size and weight in the name) and
// modifiers that each return a new style with one property replaced.
//
//   C++: AppTextStyle::text12SemiBold().textSecondary().poppins()
//   QML: AppTextStyle.text12SemiBold.textSecondary.poppins   (the AppTextStyle singleton)
//        AppTextStyle.text14Regular.height(1.4)
//
// A property left unset is inherited: the family is always set (Inter unless
// changed), size and weight fall back to the text item's own, the colour to
// the ambient text colour AppColors.textPrimary. Palette colours are copied
// when the modifier runs, so a kept style keeps its colour after a theme
// switch; QML bindings re-run on a switch because the singleton's styles
// notify then. AppText (Tessaron.Core) shows a text in a style.
class AppTextStyle {
    Q_GADGET
    QML_VALUE_TYPE(appTextStyle)
    // What a text item reads.
    Q_PROPERTY(QFont font READ font)
    Q_PROPERTY(bool hasColor READ hasColor)
    Q_PROPERTY(QColor textColor READ textColor)
    Q_PROPERTY(double lineHeight READ lineHeight)
    Q_PROPERTY(bool tabularFigures READ hasTabularFigures)
    // Modifiers without arguments, read as properties in QML.
    Q_PROPERTY(tessaron::AppTextStyle text8 READ text8)
    Q_PROPERTY(tessaron::AppTextStyle text9 READ text9)
    Q_PROPERTY(tessaron::AppTextStyle text10 READ text10)
    Q_PROPERTY(tessaron::AppTextStyle text11 READ text11)
    Q_PROPERTY(tessaron::AppTextStyle text12 READ text12)
    Q_PROPERTY(tessaron::AppTextStyle text13 READ text13)
    Q_PROPERTY(tessaron::AppTextStyle text14 READ text14)
    Q_PROPERTY(tessaron::AppTextStyle text15 READ text15)
    Q_PROPERTY(tessaron::AppTextStyle text16 READ text16)
    Q_PROPERTY(tessaron::AppTextStyle text18 READ text18)
    Q_PROPERTY(tessaron::AppTextStyle text20 READ text20)
    Q_PROPERTY(tessaron::AppTextStyle text22 READ text22)
    Q_PROPERTY(tessaron::AppTextStyle text24 READ text24)
    Q_PROPERTY(tessaron::AppTextStyle text28 READ text28)
    Q_PROPERTY(tessaron::AppTextStyle text32 READ text32)
    Q_PROPERTY(tessaron::AppTextStyle regular READ regular)
    Q_PROPERTY(tessaron::AppTextStyle medium READ medium)
    Q_PROPERTY(tessaron::AppTextStyle semiBold READ semiBold)
    Q_PROPERTY(tessaron::AppTextStyle bold READ bold)
    Q_PROPERTY(tessaron::AppTextStyle textPrimary READ textPrimary)
    Q_PROPERTY(tessaron::AppTextStyle textSecondary READ textSecondary)
    Q_PROPERTY(tessaron::AppTextStyle textTertiary READ textTertiary)
    Q_PROPERTY(tessaron::AppTextStyle error READ error)
    Q_PROPERTY(tessaron::AppTextStyle loss READ loss)
    Q_PROPERTY(tessaron::AppTextStyle success READ success)
    Q_PROPERTY(tessaron::AppTextStyle gain READ gain)
    Q_PROPERTY(tessaron::AppTextStyle primary READ primary)
    Q_PROPERTY(tessaron::AppTextStyle secondary READ secondary)
    Q_PROPERTY(tessaron::AppTextStyle softGray READ softGray)
    Q_PROPERTY(tessaron::AppTextStyle white READ white)
    Q_PROPERTY(tessaron::AppTextStyle black READ black)
    Q_PROPERTY(tessaron::AppTextStyle poppins READ poppins)
    Q_PROPERTY(tessaron::AppTextStyle spaceGrotesk READ spaceGrotesk)
    Q_PROPERTY(tessaron::AppTextStyle monospace READ monospace)
    Q_PROPERTY(tessaron::AppTextStyle mediumHeight READ mediumHeight)
    Q_PROPERTY(tessaron::AppTextStyle tabular READ tabular)
public:
    enum Weight { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700 };

    // The base style: the Inter family, nothing else set.
    AppTextStyle();

    static AppTextStyle text10Regular() { return named(10, Regular); }
    static AppTextStyle text10Medium() { return named(10, Medium); }
    static AppTextStyle text10Bold() { return named(10, Bold); }
    static AppTextStyle text11Regular() { return named(11, Regular); }
    static AppTextStyle text11Medium() { return named(11, Medium); }
    static AppTextStyle text11SemiBold() { return named(11, SemiBold); }
    static AppTextStyle text11Bold() { return named(11, Bold); }
    static AppTextStyle text12Regular() { return named(12, Regular); }
    static AppTextStyle text12Medium() { return named(12, Medium); }
    static AppTextStyle text12SemiBold() { return named(12, SemiBold); }
    static AppTextStyle text12Bold() { return named(12, Bold); }
    static AppTextStyle text13Regular() { return named(13, Regular); }
    static AppTextStyle text13Medium() { return named(13, Medium); }
    static AppTextStyle text13SemiBold() { return named(13, SemiBold); }
    static AppTextStyle text13Bold() { return named(13, Bold); }
    static AppTextStyle text14Regular() { return named(14, Regular); }
    static AppTextStyle text14Medium() { return named(14, Medium); }
    static AppTextStyle text14SemiBold() { return named(14, SemiBold); }
    static AppTextStyle text14Bold() { return named(14, Bold); }
    static AppTextStyle text15SemiBold() { return named(15, SemiBold); }
    static AppTextStyle text15Bold() { return named(15, Bold); }
    static AppTextStyle text16Regular() { return named(16, Regular); }
    static AppTextStyle text16Medium() { return named(16, Medium); }
    static AppTextStyle text16SemiBold() { return named(16, SemiBold); }
    static AppTextStyle text16Bold() { return named(16, Bold); }
    static AppTextStyle text18Medium() { return named(18, Medium); }
    static AppTextStyle text18SemiBold() { return named(18, SemiBold); }
    static AppTextStyle text18Bold() { return named(18, Bold); }
    static AppTextStyle text20SemiBold() { return named(20, SemiBold); }
    static AppTextStyle text20Bold() { return named(20, Bold); }
    static AppTextStyle text22Bold() { return named(22, Bold); }
    static AppTextStyle text24Bold() { return named(24, Bold); }
    // Named 25 but drawn at 24, like text24Bold; only the weight differs.
    static AppTextStyle text25SemiBold() { return named(24, SemiBold); }
    static AppTextStyle text28Bold() { return named(28, Bold); }
    static AppTextStyle text32Bold() { return named(32, Bold); }

    AppTextStyle text8() const { return withSize(8); }
    AppTextStyle text9() const { return withSize(9); }
    AppTextStyle text10() const { return withSize(10); }
    AppTextStyle text11() const { return withSize(11); }
    AppTextStyle text12() const { return withSize(12); }
    AppTextStyle text13() const { return withSize(13); }
    AppTextStyle text14() const { return withSize(14); }
    AppTextStyle text15() const { return withSize(15); }
    AppTextStyle text16() const { return withSize(16); }
    AppTextStyle text18() const { return withSize(18); }
    AppTextStyle text20() const { return withSize(20); }
    AppTextStyle text22() const { return withSize(22); }
    AppTextStyle text24() const { return withSize(24); }
    AppTextStyle text28() const { return withSize(28); }
    AppTextStyle text32() const { return withSize(32); }

    AppTextStyle regular() const { return withWeight(Regular); }
    AppTextStyle medium() const { return withWeight(Medium); }
    AppTextStyle semiBold() const { return withWeight(SemiBold); }
    AppTextStyle bold() const { return withWeight(Bold); }

    // Palette colours, read when the modifier runs.
    AppTextStyle textPrimary() const;
    AppTextStyle textSecondary() const;
    AppTextStyle textTertiary() const;
    AppTextStyle error() const { return loss(); }
    AppTextStyle loss() const;
    AppTextStyle success() const { return gain(); }
    AppTextStyle gain() const;
    // Fixed colours.
    AppTextStyle primary() const;
    AppTextStyle secondary() const;
    AppTextStyle softGray() const;
    AppTextStyle white() const { return color(QColor::fromRgba(0xFFFFFFFF)); }
    AppTextStyle black() const { return color(QColor::fromRgba(0xFF000000)); }
    // An invalid colour removes the style's own colour.
    Q_INVOKABLE tessaron::AppTextStyle color(const QColor &colour) const;

    // Changing the family keeps size, weight and colour.
    AppTextStyle poppins() const { return withFamily(QStringLiteral("Poppins")); }
    AppTextStyle spaceGrotesk() const { return withFamily(QStringLiteral("SpaceGrotesk")); }
    // The bundled monospaced family (JetBrains Mono under a name of its own):
    // the platform's may be missing, and figures would then not line up.
    AppTextStyle monospace() const { return withFamily(QStringLiteral("TessaronMono")); }

    // Line height as a multiple of the font size.
    AppTextStyle mediumHeight() const { return height(1.4); }
    Q_INVOKABLE tessaron::AppTextStyle height(double factor) const;
    // In logical pixels.
    Q_INVOKABLE tessaron::AppTextStyle letterSpacing(double pixels) const;
    Q_INVOKABLE tessaron::AppTextStyle italic() const;
    // Any size in logical pixels and any weight (100 to 900), for values
    // without a named modifier.
    Q_INVOKABLE tessaron::AppTextStyle size(double pixels) const { return withSize(pixels); }
    Q_INVOKABLE tessaron::AppTextStyle weight(int weight) const { return withWeight(weight); }
    // Figures of equal width, so numbers line up in columns and keep their
    // width as they change: Inter and Poppins draw with their bundled tabular
    // cuts (Qt 6.4 cannot switch font features); the monospaced face needs
    // none, and other families keep their figures.
    AppTextStyle tabular() const;

    // What the style sets; 0 (or an invalid colour) where it sets nothing.
    const QString &fontFamily() const { return m_family; }
    double fontSize() const { return m_size; }
    int fontWeight() const { return m_weight; }
    QColor ownColor() const { return m_color; }
    double lineHeight() const { return m_height; }
    double letterSpacingValue() const { return m_letterSpacing; }
    bool isItalic() const { return m_italic; }
    bool hasTabularFigures() const { return m_tabular; }
    bool hasColor() const { return m_color.isValid(); }

    // The font a text item takes; unset size and weight stay the default's.
    QFont font() const;
    // The own colour, or the ambient text colour when none is set.
    QColor textColor() const;

    bool operator==(const AppTextStyle &) const = default;

private:
    static AppTextStyle named(double size, Weight weight) { return AppTextStyle().withSize(size).withWeight(weight); }
    AppTextStyle withSize(double size) const;
    AppTextStyle withWeight(int weight) const;
    AppTextStyle withFamily(const QString &family) const;

    QString m_family;
    double m_size = 0;
    int m_weight = 0;
    QColor m_color;
    double m_height = 0;
    double m_letterSpacing = 0;
    bool m_italic = false;
    bool m_tabular = false;
};

} // namespace tessaron
