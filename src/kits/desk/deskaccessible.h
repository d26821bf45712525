#pragma once

#include <QString>

class QQuickItem;
class QVariant;

namespace tessaron {

// What assistive technology reads for an item drawn in C++ (a chart, a heat
// map): the Accessible role (a QAccessible::Role) and name that QML sets on
// its own items. It needs the QML context the item was made in; an item made
// from C++ alone (a bench's), or one whose context has gone, is left as it is.
void setDeskAccessible(QQuickItem &item, int role, const QString &name);

// Writes an attached property ("Accessible.name", "ToolTip.text") by its QML
// name, as the item's file would. Nothing is written once the item's context
// is gone: a view (a Repeater, a delegate model) drops an item's context at
// once and the item itself later, and an answer arriving between the two must not resolve a
// name through the dead context.
void writeAttached(QQuickItem &item, const QString &property, const QVariant &value);

} // namespace tessaron
