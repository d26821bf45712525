#pragma once

#include <QString>
#include <QUrl>

namespace tessaron {

// Object paths and the addresses built from them. A path always travels as
// one percent-encoded component, so no path can reach another resource of
// the service.
class StoragePath {
public:
    // Longest object name the service accepts, in UTF-8 bytes.
    static constexpr int MaxBytes = 1024;

    // The path without leading, trailing or doubled slashes. Throws
    // StorageException "invalid-argument" for an empty path, a "." or ".."
    // segment, a control character or an over-long name.
    static QString normalize(const QString &path);

    // {root}/b/{bucket}/o/{path}, root being the service's versioned root.
    static QUrl objectUrl(const QUrl &root, const QString &bucket, const QString &path);
    // {root}/b/{bucket}/o, where uploads go.
    static QUrl bucketObjectsUrl(const QUrl &root, const QString &bucket);
    // The public download address: the object's address with
    // ?alt=media&token={token}.
    static QUrl downloadUrl(const QUrl &root, const QString &bucket, const QString &path, const QString &token);

    // Percent-encoding of one component: every reserved character, "/" included.
    static QString encodeComponent(const QString &text);
};

} // namespace tessaron
