#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// Icons by their Lucide names: AppIcons.glyph("chevron-left") is the text that
// draws it in the "Lucide" (or "Lucide600") font. An unknown name is a QML
// error, so a misspelt icon fails the QML tests and the screen runner.
class AppIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AppIcons *create(QQmlEngine *, QJSEngine *) { return new AppIcons; }

    // The glyph's text, or an empty text when the font has no such icon.
    static QString glyphFor(QStringView name);

    Q_INVOKABLE QString glyph(const QString &name) const;
};

} // namespace tessaron
