#include "core/firebase/storage/storagemetadata.h"

namespace tessaron {

namespace {

QString text(const QJsonObject &json, QLatin1String key)
{
    return json.value(key).toString();
}

QDateTime instant(const QJsonObject &json, QLatin1String key)
{
    QDateTime value = QDateTime::fromString(text(json, key), Qt::ISODateWithMs);
    return value.isValid() ? value.toUTC() : QDateTime();
}

} // namespace

StorageMetadata StorageMetadata::fromJson(const QJsonObject &json)
{
    StorageMetadata metadata;
    metadata.bucket = text(json, QLatin1String("bucket"));
    metadata.path = text(json, QLatin1String("name"));
    metadata.contentType = text(json, QLatin1String("contentType"));
    metadata.cacheControl = text(json, QLatin1String("cacheControl"));
    // The size comes as a decimal text (64-bit values), some servers send a number.
    const QJsonValue size = json.value(QLatin1String("size"));
    metadata.size = size.isString() ? size.toString().toLongLong() : qint64(size.toDouble());
    metadata.timeCreated = instant(json, QLatin1String("timeCreated"));
    metadata.updated = instant(json, QLatin1String("updated"));
    const QStringList tokens = text(json, QLatin1String("downloadTokens")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (!token.trimmed().isEmpty())
            metadata.downloadTokens.append(token.trimmed());
    }
    return metadata;
}

} // namespace tessaron
