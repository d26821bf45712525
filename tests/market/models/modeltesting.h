#pragma once

#include <QJsonDocument>
#include <QJsonObject>

namespace tessaron::test {

// The object a JSON text holds; any other text reads as an empty object.
inline QJsonObject parseObject(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace tessaron::test
