#pragma once

#include <QString>

class QQuickItem;

namespace tessaron {

// What assistive technology reads for an item drawn in C++ (a chart, a heat
// map): the Accessible role (a QAccessible::Role) and name that QML sets on
// its own items. It needs the QML context the item was made in; an item made
// from C++ alone (a bench's), or one whose context has gone, is left as it is.
void setDeskAccessible(QQuickItem &item, int role, const QString &name);

} // namespace tessaron
