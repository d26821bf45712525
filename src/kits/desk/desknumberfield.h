#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The text rules of the desk number field. The field takes only digits (and
// one kind of point in decimal fields), so no sign can be typed; what the user
// typed is kept while it still reads as the page's value.
class DeskNumberText {
public:
    // The text with every character dropped that the field does not take.
    static QString filter(const QString &text, bool decimal);
    // An integer when the text is one, else a real number, else none (empty
    // text, a lone point, several points).
    static std::optional<double> parse(const QString &text);
    // The text of a value: integers without a point in integer fields, else
    // the shortest text that reads back to the value, with at least one
    // decimal ("5.0", "0.1"); empty for none.
    static QString of(std::optional<double> value, bool decimal);
    // The text after the page hands back newValue in place of oldValue.
    static QString synced(
        const QString &text, std::optional<double> oldValue, std::optional<double> newValue, bool decimal);
};

// QML's DeskNumberText: the same rules, numbers given as numbers or null.
class DeskNumberTextSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskNumberText)
    QML_SINGLETON
public:
    static DeskNumberTextSingleton *create(QQmlEngine *, QJSEngine *) { return new DeskNumberTextSingleton; }

    Q_INVOKABLE QString filter(const QString &text, bool decimal) const;
    // A number, or null.
    Q_INVOKABLE QVariant parse(const QString &text) const;
    Q_INVOKABLE QString of(const QVariant &value, bool decimal) const;
    Q_INVOKABLE QString synced(
        const QString &text, const QVariant &oldValue, const QVariant &newValue, bool decimal) const;
};

} // namespace tessaron
