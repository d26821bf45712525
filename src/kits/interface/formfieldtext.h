#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QJSValue;
class QLocale;

namespace tessaron {

// The texts the form fields make: what an e-mail field keeps of an edit and
// how a picked date or time is written into a field.
class FormFieldText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether the device writes times with AM/PM.
    Q_PROPERTY(bool twelveHourClock READ systemTwelveHourClock CONSTANT)
public:
    static FormFieldText *create(QQmlEngine *, QJSEngine *) { return new FormFieldText; }

    // The text without any whitespace character (spaces, tabs, line breaks,
    // no-break and other Unicode spaces), the rest in order.
    Q_INVOKABLE static QString withoutWhitespace(const QString &text);
    // "05/03/2025"
    static QString dateText(QDate day);
    // As above, for the local day of a JS Date.
    Q_INVOKABLE static QString dateText(const QJSValue &day);
    // "9:05 AM" where the locale writes AM/PM, else "09:05".
    static QString timeText(QTime time, const QLocale &locale);
    // As above, in the device's locale.
    Q_INVOKABLE static QString timeText(int hour, int minute);

    static bool twelveHourClock(const QLocale &locale);
    static bool systemTwelveHourClock();
};

} // namespace tessaron
