#pragma once

#include "core/theme/apptextstyle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class DeskPalette;

// The desktop text styles, each a function of a palette: the base text style
// with size, weight, colour, line height, letter spacing and figures set. A
// variant (another size or weight) starts from one of these and changes only
// that property. The number styles take a colour that replaces their own.
class DeskText {
public:
    static AppTextStyle display(const DeskPalette &p);
    static AppTextStyle h1(const DeskPalette &p);
    static AppTextStyle h2(const DeskPalette &p);
    static AppTextStyle title(const DeskPalette &p);
    static AppTextStyle headline(const DeskPalette &p) { return title(p); }
    static AppTextStyle body(const DeskPalette &p);
    static AppTextStyle bodyMuted(const DeskPalette &p);
    static AppTextStyle label(const DeskPalette &p);
    static AppTextStyle caption(const DeskPalette &p);
    static AppTextStyle overline(const DeskPalette &p);
    static AppTextStyle number(const DeskPalette &p, const QColor &color = {});
    static AppTextStyle numberSmall(const DeskPalette &p, const QColor &color = {});
    static AppTextStyle numberLarge(const DeskPalette &p, const QColor &color = {});
    static AppTextStyle numberHero(const DeskPalette &p, const QColor &color = {});

private:
    static AppTextStyle base(
        int weight, const QColor &color, double size, double height, double spacing = 0, bool tabular = false);
};

// QML's DeskText: the styles in the current palette, notifying on every theme
// switch. A number style in another colour: DeskText.number.color(c).
class DeskTextSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskText)
    QML_SINGLETON
    Q_PROPERTY(tessaron::AppTextStyle display READ display NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle h1 READ h1 NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle h2 READ h2 NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle title READ title NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle headline READ title NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle body READ body NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle bodyMuted READ bodyMuted NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle label READ label NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle caption READ caption NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle overline READ overline NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle number READ number NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle numberSmall READ numberSmall NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle numberLarge READ numberLarge NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle numberHero READ numberHero NOTIFY stylesChanged)
public:
    static DeskTextSingleton *create(QQmlEngine *, QJSEngine *) { return new DeskTextSingleton; }

    AppTextStyle display() const;
    AppTextStyle h1() const;
    AppTextStyle h2() const;
    AppTextStyle title() const;
    AppTextStyle body() const;
    AppTextStyle bodyMuted() const;
    AppTextStyle label() const;
    AppTextStyle caption() const;
    AppTextStyle overline() const;
    AppTextStyle number() const;
    AppTextStyle numberSmall() const;
    AppTextStyle numberLarge() const;
    AppTextStyle numberHero() const;

Q_SIGNALS:
    void stylesChanged();

private:
    DeskTextSingleton();
};

} // namespace tessaron
