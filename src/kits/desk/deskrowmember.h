#pragma once

#include <QString>
#include <QVariant>

namespace tessaron {

// row[name] as script reads it from a table's row: a gadget's property, a
// map's entry, an object's property; invalid when it has none.
QVariant deskRowMember(const QVariant &row, const QString &name);

} // namespace tessaron
