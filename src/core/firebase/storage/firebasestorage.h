#pragma once

#include "core/firebase/storage/storagemetadata.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <qcorotask.h>

namespace tessaron {

// Files in the cloud project's storage bucket, addressed by their path
// ("users/<uid>/profile/avatar.jpg"). Every operation fails with
// StorageException.
class FirebaseStorage {
public:
    virtual ~FirebaseStorage() = default;

    // Stores the bytes at the path, replacing what was there. An empty
    // content type is stored as "application/octet-stream"; an empty cache
    // control sets none. Gives the stored object's metadata with its
    // download address.
    virtual QCoro::Task<StorageMetadata> upload(
        QString path, QByteArray bytes, QString contentType, QString cacheControl = {})
        = 0;
    // The object's public download address (its download token included).
    virtual QCoro::Task<QUrl> downloadUrl(QString path) = 0;
    // Deletes the object; "object-not-found" when there is none.
    virtual QCoro::Task<> remove(QString path) = 0;
};

} // namespace tessaron
