/*
 * Checks the options handed over from QML, then opens the timespan sheet through presentSheet and
 * returns what that gives.
 */
#include "kits/interface/timespanselectionsheet.h"

#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>

namespace tessaron {

TimespanSelectionSheet::TimespanSelectionSheet(QObject *parent) : QObject(parent) { }

QJSValue TimespanSelectionSheet::show(QQuickItem *context, const QJSValue &current, const QJSValue &options)
{
    // Only an object that belongs to a QML engine has one here; otherwise the caller gets
    // undefined, not a promise.
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return {};
    // A missing length reads as 0 and so fails the check. The loop stops at the first entry
    // without a value; labels are not checked.
    const int count = options.property(QStringLiteral("length")).toInt();
    bool wellFormed = options.isArray() && count > 0;
    for (int i = 0; wellFormed && i < count; ++i)
        wellFormed = options.property(i).hasProperty(QStringLiteral("value"));
    if (!wellFormed) {
        // The error surfaces as a JavaScript exception in the calling QML code.
        engine->throwError(
            QStringLiteral("TimespanSelectionSheet.show: options must be a non-empty list of {value, label}"));
        return {};
    }

    return presentSheet(*engine, context,
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/internal/TimespanSheetPopup.qml")), "start",
        {QVariant::fromValue(current), QVariant::fromValue(options)}, u"TimespanSelectionSheet.show");
}

} // namespace tessaron

#include "moc_timespanselectionsheet.cpp"
