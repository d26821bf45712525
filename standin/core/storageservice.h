#pragma once

#include "standin/core/authclaims.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

class QTemporaryFile;

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

// A refused storage request: an HTTP status and the message of the body.
class StorageError : public std::exception {
public:
    StorageError(int status, QString message) : m_status(status), m_message(std::move(message)) { }
    int status() const { return m_status; }
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return "storage refusal"; }

private:
    int m_status;
    QString m_message;
};

struct StoredObject {
    QString bucket;
    QString name;
    QString contentType;
    QString cacheControl;
    qint64 size = 0;
    QString md5Hash; // base64
    QString downloadTokens; // comma-separated
    qint64 generation = 0;
    qint64 metageneration = 1;
    qint64 createdAt = 0; // ms
    qint64 updatedAt = 0;
    QJsonObject customMetadata;
    QString fileId; // the file under {root}/objects/ holding the bytes
};

// What an upload says of the object besides its bytes.
struct UploadFields {
    QString contentType; // empty: defaultContentType()
    std::optional<QString> cacheControl; // none: the replaced object's
    QJsonObject customMetadata;
};

// Files of the storage service: metadata (content type, download tokens,
// ...) in a SQLite file, each object's bytes in a file under {root}/objects/
// named by a unique id, never by the object's name, so that every name the
// service takes fits whatever the file system allows; and the access rules.
class StorageService {
public:
    StorageService(QString root, const Clock &clock);
    ~StorageService();
    StorageService(const StorageService &) = delete;
    StorageService &operator=(const StorageService &) = delete;

    bool open(const QString &databaseFile, QString *error);

    // The type of an object stored without one: uploaded without a type, or
    // whose type an update cleared.
    static QString defaultContentType();
    // Letters, digits, '.', '_', '-'.
    static bool isValidBucket(const QString &bucket);
    // Up to 1024 bytes of UTF-8 as in the real service; "/"-separated with no
    // empty, "." or ".." segment, no backslash or control character.
    static bool isValidObjectName(const QString &name);
    // users/{uid}/ and feedback/{uid}/ for their owner; banners/ and
    // promo_banners/ for admins.
    static bool canWrite(const std::optional<AuthClaims> &caller, const QString &name);

    std::optional<StoredObject> find(const QString &bucket, const QString &name) const;
    // The names of the bucket's objects that start with `prefix`, in byte order.
    QStringList names(const QString &bucket, const QString &prefix) const;
    // Where the bytes of uploads are written before put() takes them: on the
    // same file system as the stored files.
    QString incomingFolder() const;

    // Every failure throws StorageError.
    // Moves content, a complete file in incomingFolder(), into the store.
    StoredObject put(const QString &bucket, const QString &name, QTemporaryFile &content, const UploadFields &fields);
    StoredObject updateMetadata(const QString &bucket, const QString &name, const QJsonObject &changes);
    QByteArray read(const StoredObject &object) const;
    void remove(const QString &bucket, const QString &name);

    QJsonObject metadataJson(const StoredObject &object) const;

private:
    QString filePath(const QString &fileId) const;
    QString objectsFolder() const;
    bool migrateNamedFiles(QString *error);
    bool removeStrays(QString *error);
    void save(const StoredObject &object);

    QString m_root;
    const Clock &m_clock;
    QString m_connection;
};

} // namespace tessaron::standin
