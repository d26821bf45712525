/*
 * Reads typed values out of a document map and throws when a present value has the wrong type,
 * where QVariant would convert it quietly. The readers ask present() first, so a missing, invalid
 * or null entry never reaches the type check. Two helpers go the other way, turning a time into
 * text and adding an id to the data.
 */
#include "features/market_tools/strictjson.h"

#include "core/base/variantnumber.h"
#include "core/firebase/timestamp.h"

#include <cmath>
#include <stdexcept>

namespace tessaron::strictjson {

namespace {

[[noreturn]] void refuse(const QString &key, const char *what)
{
    throw std::invalid_argument(QStringLiteral("\"%1\" %2").arg(key, QLatin1String(what)).toStdString());
}

bool present(const QVariantMap &json, const QString &key)
{
    const auto it = json.constFind(key);
    return it != json.constEnd() && it->isValid() && !it->isNull();
}

} // namespace

QString text(const QVariantMap &json, const QString &key, std::optional<QString> fallback)
{
    if (!present(json, key)) {
        if (!fallback)
            refuse(key, "is missing");
        return *fallback;
    }
    const QVariant value = json.value(key);
    if (value.metaType() != QMetaType::fromType<QString>())
        refuse(key, "is not a text");
    return value.toString();
}

bool flag(const QVariantMap &json, const QString &key, bool fallback)
{
    if (!present(json, key))
        return fallback;
    const QVariant value = json.value(key);
    if (value.metaType() != QMetaType::fromType<bool>())
        refuse(key, "is not a boolean");
    return value.toBool();
}

int whole(const QVariantMap &json, const QString &key, int fallback)
{
    if (!present(json, key))
        return fallback;
    const QVariant value = json.value(key);
    if (!isVariantNumber(value))
        refuse(key, "is not a number");
    const double number = value.toDouble();
    // Must come before the cast, because converting a double outside int's range is undefined. The
    // limit of 2e9 lies just under int's maximum of 2147483647; -2.7 passes and reads -2.
    if (!std::isfinite(number) || std::fabs(number) > 2e9)
        refuse(key, "is out of range");
    return int(std::trunc(number));
}

std::optional<QDateTime> optionalTime(const QVariantMap &json, const QString &key)
{
    if (!present(json, key))
        return std::nullopt;
    const QVariant value = json.value(key);
    // The type is settled before timestampToDateTime() is asked, so a bare number is refused
    // whatever that function would make of it.
    const bool readable = value.metaType() == QMetaType::fromType<QString>()
        || value.metaType() == QMetaType::fromType<Timestamp>() || value.metaType() == QMetaType::fromType<QDateTime>();
    const auto read = readable ? timestampToDateTime(value) : std::nullopt;
    if (!read)
        refuse(key, "is not a time");
    return read->toUTC();
}

QDateTime time(const QVariantMap &json, const QString &key)
{
    const auto read = optionalTime(json, key);
    if (!read)
        refuse(key, "is missing");
    return *read;
}

QVariant timeJson(const std::optional<QDateTime> &time)
{
    return time ? QVariant(time->toUTC().toString(Qt::ISODateWithMs)) : QVariant::fromValue(nullptr);
}

QVariantMap withId(const QString &id, QVariantMap data)
{
    // insert() replaces an "id" already in the data, so the id passed in wins over a stored field.
    data.insert(QStringLiteral("id"), id);
    return data;
}

} // namespace tessaron::strictjson
