#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

namespace tessaron {

// What the storage service keeps about one stored object.
struct StorageMetadata {
    QString bucket;
    QString path; // the object's full name, "users/<uid>/profile/avatar.jpg"
    QString contentType;
    QString cacheControl;
    qint64 size = 0;
    QDateTime timeCreated;
    QDateTime updated;
    // Secrets that let anyone holding them read the object.
    QStringList downloadTokens;
    // The public download address built from the first token; empty when
    // the object has none.
    QUrl downloadUrl;

    // The service's metadata resource; the download address is left empty.
    static StorageMetadata fromJson(const QJsonObject &json);

    bool operator==(const StorageMetadata &) const = default;
};

} // namespace tessaron
