#pragma once

class QByteArray;
class QQmlComponent;
class QQmlEngine;
class QString;
class QUrl;

namespace tessaron {

// The bindingless drawing of a C++ cell, compiled once per engine and found
// again by `name`: the cell makes its items from it and writes their looks
// and texts itself. A drawing that does not load is warned of, as `what`.
QQmlComponent *deskCellPart(
    QQmlEngine *engine, const QString &name, const QByteArray &qml, const QUrl &url, const char *what);

} // namespace tessaron
