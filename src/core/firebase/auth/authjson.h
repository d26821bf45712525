#pragma once

#include <QJsonObject>
#include <QString>

namespace tessaron {

// The text of a field of an account record or a stored session; empty when
// it is missing or not a text.
inline QString stringField(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace tessaron
