#pragma once

#include <QString>
#include <QtGlobal>

class QMessageLogContext;

namespace tessaron {

// Whether a logged message is a warning or an error from QML: the engine's
// reports (binding loops, undefined properties, failed imports: they name a
// .qml or .js source, as their context's file or in their text),
// console.warn() and console.error(), the engine's own categories and the
// lines Qt Quick's items print about their use from a page. Debug
// and info lines never are. The screen runner and the QML tests treat these
// as faults.
bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message);

} // namespace tessaron
