#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The look of a stock's symbol badge: a colour picked from the symbol's text,
// so one symbol keeps its colour everywhere and in both themes, and the
// initials shown on it.
class DeskSymbolBadgeRule {
public:
    // The sum of the symbol's UTF-16 code units picks one of eight colours;
    // upper and lower case pick the same one (they differ by 32).
    static int colorIndex(const QString &symbol);
    static QColor color(const QString &symbol);
    // The first two characters upper-cased; "?" for an empty symbol.
    static QString initials(const QString &symbol);
    // The badge's background: the colour softened for the theme.
    static QColor fill(const QColor &colour, bool dark);
};

// QML's DeskSymbols: DeskSymbols.color("NABIL"), DeskSymbols.initials(s),
// DeskSymbols.fill(colour, DeskPalette.isDark).
class DeskSymbolsSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskSymbols)
    QML_SINGLETON
public:
    Q_INVOKABLE QColor color(const QString &symbol) const { return DeskSymbolBadgeRule::color(symbol); }
    Q_INVOKABLE QString initials(const QString &symbol) const { return DeskSymbolBadgeRule::initials(symbol); }
    Q_INVOKABLE QColor fill(const QColor &colour, bool dark) const { return DeskSymbolBadgeRule::fill(colour, dark); }
};

} // namespace tessaron
