#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The state colours of the form kit: its icon toggles and its field boxes,
// in either theme. QML passes DeskPalette.isDark so that a binding follows
// the theme.
class DeskFormLook : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskFormLook)
    QML_SINGLETON
public:
    // A field box's outline; no outline has width 0 and a clear colour.
    struct Outline {
        QColor color = Qt::transparent;
        double width = 0;
    };

    static DeskFormLook *create(QQmlEngine *, QJSEngine *) { return new DeskFormLook; }

    // A toggle that is on wears a brand tint, stronger under the pointer; one
    // that is off is clear at rest and takes the neutral hover.
    Q_INVOKABLE static QColor toggleFill(bool on, bool hovered, bool dark);
    // An error outranks focus: a thin loss-coloured line, thicker while
    // focused; focus alone draws the kit's opaque 2 px ring, which stands out
    // from the field's fill and the page by 3:1.
    static Outline fieldOutline(bool error, bool focused, bool dark);

    // The outline's parts, for QML.
    Q_INVOKABLE static QColor outlineColor(bool error, bool focused, bool dark)
    {
        return fieldOutline(error, focused, dark).color;
    }
    Q_INVOKABLE static double outlineWidth(bool error, bool focused)
    {
        return fieldOutline(error, focused, true).width;
    }
};

} // namespace tessaron
