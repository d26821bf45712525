/*
 * Turns one read scalar into a QJsonValue by its kind; an absent value and a Nested one that holds
 * no pointer both become Undefined.
 */
#include "features/utils/jsonscalar.h"

namespace tessaron {

QJsonValue JsonScalar::toJsonValue() const
{
    switch (kind) {
    case Absent: return QJsonValue(QJsonValue::Undefined);
    case Null: return QJsonValue(QJsonValue::Null);
    case Bool: return QJsonValue(boolean);
    case Int: return QJsonValue(integer);
    case Real: return QJsonValue(real);
    case String: return QJsonValue(string());
    case Nested: return nested ? *nested : QJsonValue(QJsonValue::Undefined);
    }
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace tessaron
