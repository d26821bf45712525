/*
 * Checks the choices a script offers, opens the time span popup for an item and returns the result
 * of the popup's start function. Bad input or a failed load becomes a QML error, and the call then
 * gives undefined.
 */
#include "core/kit/timespanselectionsheet.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace tessaron {

TimespanSelectionSheet::TimespanSelectionSheet(QObject *parent) : QObject(parent) { }

QJSValue TimespanSelectionSheet::show(QQuickItem *context, const QJSValue &current, const QJSValue &options)
{
    // An object that QML does not know has no engine, hence nowhere to raise an error.
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return {};
    if (!context || !context->window()) {
        engine->throwError(QStringLiteral("TimespanSelectionSheet.show: the item is in no window"));
        return {};
    }
    const int count = options.property(QStringLiteral("length")).toInt();
    bool wellFormed = options.isArray() && count > 0;
    // Stops at the first entry without a value. The label is not checked, so {value: 1} alone
    // passes.
    for (int i = 0; wellFormed && i < count; ++i)
        wellFormed = options.property(i).hasProperty(QStringLiteral("value"));
    if (!wellFormed) {
        engine->throwError(
            QStringLiteral("TimespanSelectionSheet.show: options must be a non-empty list of {value, label}"));
        return {};
    }

    QQmlComponent component(
        engine, QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/internal/TimespanSheetPopup.qml")));
    // Creation is split in two so that the parent and ownership are in place before completeCreate
    // runs the completion handlers.
    QObject *sheet = component.beginCreate(qmlContext(context));
    if (!sheet) {
        engine->throwError(QStringLiteral("TimespanSelectionSheet.show: ") + component.errorString());
        return {};
    }
    // Owned by the item it was opened from; gone once closed.
    sheet->setParent(context);
    QQmlEngine::setObjectOwnership(sheet, QQmlEngine::CppOwnership);
    component.completeCreate();
    connect(sheet, SIGNAL(closed()), sheet, SLOT(deleteLater()));

    QJSValue object = engine->newQObject(sheet);
    // Called as a JavaScript method with the sheet as this, so current and options arrive as the
    // caller's own values.
    return object.property(QStringLiteral("start")).callWithInstance(object, {current, options});
}

} // namespace tessaron
