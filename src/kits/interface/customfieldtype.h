#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The kinds of CustomFormField: CustomFieldType.Email in QML.
namespace CustomFieldType {
Q_NAMESPACE
QML_ELEMENT

enum Type { Text, Password, Email, Number, Decimal, Multiline, DatePicker, TimePicker };
Q_ENUM_NS(Type)

} // namespace CustomFieldType
} // namespace tessaron
