#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The colours shared by the desk controls besides the palette, in the current
// theme, and the few calculations of their look.
class DeskControls : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskControls)
    QML_SINGLETON
    // The resting fill of buttons, fields and segmented frames.
    Q_PROPERTY(QColor neutralFill READ neutralFill NOTIFY themeChanged)
    Q_PROPERTY(QColor neutralHover READ neutralHover NOTIFY themeChanged)
    // The raised thumb of segmented controls and menus.
    Q_PROPERTY(QColor thumbFill READ thumbFill NOTIFY themeChanged)
    // Brand-coloured text: the brand green, darker in the light theme.
    Q_PROPERTY(QColor brandText READ brandText NOTIFY themeChanged)
public:
    static DeskControls *create(QQmlEngine *, QJSEngine *) { return new DeskControls; }

    static QColor neutralFill(bool dark);
    static QColor neutralHover(bool dark);
    static QColor thumbFill(bool dark);
    static QColor brandText(bool dark);

    QColor neutralFill() const { return neutralFill(isDark()); }
    QColor neutralHover() const { return neutralHover(isDark()); }
    QColor thumbFill() const { return thumbFill(isDark()); }
    QColor brandText() const { return brandText(isDark()); }

    // The contrast ratio of two colours as WCAG 2 computes it (1 to 21); a
    // translucent colour counts as laid over the other.
    static double contrast(const QColor &a, const QColor &b);
    // The keyboard ring drawn over a fill (laid over the theme's surface when
    // translucent): the palette's ring where it stands out from the fill by
    // 3:1, else the ink, black in the light theme and white in the dark, that
    // stands out from both the fill and the theme's surfaces.
    Q_INVOKABLE static QColor ringOn(const QColor &fill, bool dark);
    // The hover colour of a filled button: its colour 12 % toward black.
    Q_INVOKABLE static QColor darkened(const QColor &colour);
    // The uniform scale that fits count equal segments, each the widest label
    // plus its padding, with the frame in the available width: 1 when they
    // fit or the width is unbounded (not finite or not positive).
    Q_INVOKABLE static double segmentedScale(double available, double widestLabel, int count, bool dense);
    // The thumb's alignment, -1 at the left end to +1 at the right end.
    Q_INVOKABLE static double thumbAlignment(int index, int count);

Q_SIGNALS:
    void themeChanged();

private:
    DeskControls();
    static bool isDark();
};

} // namespace tessaron
