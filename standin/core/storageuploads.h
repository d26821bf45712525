#pragma once

#include "standin/core/storageservice.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <map>
#include <memory>

class QFile;
class QTemporaryFile;

namespace tessaron::standin {

// The object's fields from an upload's metadata resource (contentType,
// cacheControl, metadata), the content type falling back to fallbackType.
// Throws StorageError(400) for a field of the wrong type.
UploadFields uploadFields(const QJsonObject &resource, const QString &fallbackType);

// The two parts of a multipart/related upload.
struct MultipartUpload {
    QJsonObject resource; // the metadata part
    QString mediaType; // the media part's Content-Type
    std::unique_ptr<QTemporaryFile> media; // the media part's bytes
};

// The boundary of a "multipart/related; boundary=..." content type; empty
// when it is not one.
QByteArray multipartBoundary(const QByteArray &contentType);

// Splits body, read from the file without holding it in memory, into its
// metadata part (a JSON object) and its media part, whose bytes are copied
// to a new file in folder. Throws StorageError(400) unless body is exactly
// these two parts.
MultipartUpload splitMultipart(QFile &body, const QByteArray &boundary, const QString &folder);

// Unfinished resumable uploads, their bytes in files of folder. At most
// MaxSessions are kept: a new one past that ends the one left alone longest.
class ResumableUploads {
public:
    static constexpr int MaxSessions = 32;

    struct Session {
        QString bucket;
        QString name;
        UploadFields fields;
        qint64 declaredSize = -1; // -1: not announced
        std::unique_ptr<QTemporaryFile> file;
        quint64 lastUse = 0;
    };

    explicit ResumableUploads(QString folder);
    ~ResumableUploads();
    ResumableUploads(const ResumableUploads &) = delete;
    ResumableUploads &operator=(const ResumableUploads &) = delete;

    // A new session (its file created here); its id. Throws StorageError.
    QString start(Session session);
    // None when the id is unknown (never started, finished or cancelled).
    Session *find(const QString &id);
    void remove(const QString &id);
    // Appends chunk, which must start at offset (the bytes received so far),
    // keeping the total within limit. Throws StorageError.
    static void append(Session &session, QFile &chunk, qint64 offset, qint64 limit);

private:
    QString m_folder;
    std::map<QString, Session> m_sessions;
    quint64 m_uses = 0;
};

} // namespace tessaron::standin
