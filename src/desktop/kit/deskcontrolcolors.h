#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The fills shared by the desk controls, one pair per theme: the resting fill
// of buttons, fields and chips, its hover, and the raised fill of thumbs and
// menus.
class DeskControlColors {
public:
    static QColor neutralFill(bool dark);
    static QColor neutralHover(bool dark);
    static QColor raisedFill(bool dark);
};

// QML's DeskControlColors, in the current theme, notifying on every switch.
class DeskControlColorsSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskControlColors)
    QML_SINGLETON
    Q_PROPERTY(QColor neutralFill READ neutralFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor neutralHover READ neutralHover NOTIFY colorsChanged)
    Q_PROPERTY(QColor raisedFill READ raisedFill NOTIFY colorsChanged)
public:
    static DeskControlColorsSingleton *create(QQmlEngine *, QJSEngine *) { return new DeskControlColorsSingleton; }

    QColor neutralFill() const;
    QColor neutralHover() const;
    QColor raisedFill() const;

Q_SIGNALS:
    void colorsChanged();

private:
    DeskControlColorsSingleton();
};

} // namespace tessaron
