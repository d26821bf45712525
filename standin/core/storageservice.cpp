#include "standin/core/storageservice.h"

#include "core/base/clock.h"
#include "standin/core/standinlogging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace tessaron::standin {

namespace {

const QString Columns = QStringLiteral("bucket, name, content_type, cache_control, size, md5, tokens, generation, "
                                       "metageneration, created_at, updated_at, custom_metadata, file");

QString rfc3339(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

QString newFileId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

StoredObject readObject(const QSqlQuery &query)
{
    StoredObject object;
    object.bucket = query.value(0).toString();
    object.name = query.value(1).toString();
    object.contentType = query.value(2).toString();
    object.cacheControl = query.value(3).toString();
    object.size = query.value(4).toLongLong();
    object.md5Hash = query.value(5).toString();
    object.downloadTokens = query.value(6).toString();
    object.generation = query.value(7).toLongLong();
    object.metageneration = query.value(8).toLongLong();
    object.createdAt = query.value(9).toLongLong();
    object.updatedAt = query.value(10).toLongLong();
    object.customMetadata = QJsonDocument::fromJson(query.value(11).toByteArray()).object();
    object.fileId = query.value(12).toString();
    return object;
}

StorageError databaseError(const QSqlQuery &query)
{
    qCWarning(lcStandin).noquote() << "Storage database error:" << query.lastError().text();
    return StorageError(500, QStringLiteral("Internal error."));
}

} // namespace

StorageService::StorageService(QString root, const Clock &clock)
    : m_root(std::move(root)),
      m_clock(clock),
      m_connection(QStringLiteral("standin-storage-") + QUuid::createUuid().toString(QUuid::Id128))
{
}

StorageService::~StorageService()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool StorageService::open(const QString &databaseFile, QString *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(databaseFile);
    QSqlQuery query(db);
    if (!db.open()
        || !query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS objects (bucket TEXT NOT NULL, name TEXT NOT NULL, "
                                      "content_type TEXT, cache_control TEXT, size INTEGER NOT NULL, md5 TEXT, "
                                      "tokens TEXT NOT NULL, generation INTEGER NOT NULL, metageneration INTEGER NOT "
                                      "NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, "
                                      "custom_metadata TEXT NOT NULL DEFAULT '{}', file TEXT NOT NULL DEFAULT '', "
                                      "PRIMARY KEY (bucket, name))"))) {
        *error = QStringLiteral("cannot open %1: %2").arg(databaseFile, db.lastError().text());
        return false;
    }
    for (const QString &folder : {objectsFolder(), incomingFolder()}) {
        if (!QDir().mkpath(folder)) {
            *error = QStringLiteral("cannot create the folder %1").arg(folder);
            return false;
        }
    }
    return migrateNamedFiles(error) && removeStrays(error);
}

// What a crash can leave: uploads half received, a file written but never
// named by its row, a replaced or deleted object's file not yet removed.
// Rows only ever name complete files, so whatever they do not name goes.
bool StorageService::removeStrays(QString *error)
{
    QDir incoming(incomingFolder());
    for (const QString &file : incoming.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!incoming.remove(file))
            qCWarning(lcStandin).noquote() << "Cannot remove the unfinished upload" << incoming.filePath(file);
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT bucket, name, file FROM objects"))) {
        *error = QStringLiteral("cannot read the storage database: %1").arg(query.lastError().text());
        return false;
    }
    QSet<QString> named;
    QList<QPair<QString, QString>> missing;
    while (query.next()) {
        const QString file = query.value(2).toString();
        named.insert(file);
        if (!QFileInfo::exists(filePath(file)))
            missing.append({query.value(0).toString(), query.value(1).toString()});
    }
    QDir objects(objectsFolder());
    int removed = 0;
    for (const QString &file : objects.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!named.contains(file))
            removed += objects.remove(file) ? 1 : 0;
    }
    if (removed > 0)
        qCInfo(lcStandin) << "Removed" << removed << "stored files no object named";
    // Cannot happen by the order of writes, but an object that cannot be
    // served must not be listed either.
    for (const auto &[bucket, name] : std::as_const(missing)) {
        qCWarning(lcStandin).noquote() << "Stored object without its file dropped:" << bucket << name;
        QSqlQuery drop(db);
        drop.prepare(QStringLiteral("DELETE FROM objects WHERE bucket = ? AND name = ?"));
        drop.addBindValue(bucket);
        drop.addBindValue(name);
        if (!drop.exec()) {
            *error = QStringLiteral("cannot update the storage database: %1").arg(drop.lastError().text());
            return false;
        }
    }
    return true;
}

// Data folders of older stand-ins hold each object's bytes under
// {root}/{bucket}/{name}: move them to files named by id.
bool StorageService::migrateNamedFiles(QString *error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    QSqlQuery query(db);
    bool hasFileColumn = false;
    query.exec(QStringLiteral("PRAGMA table_info(objects)"));
    while (query.next())
        hasFileColumn = hasFileColumn || query.value(1).toString() == QLatin1String("file");
    if (!hasFileColumn && !query.exec(QStringLiteral("ALTER TABLE objects ADD COLUMN file TEXT NOT NULL DEFAULT ''"))) {
        *error = QStringLiteral("cannot upgrade the storage database: %1").arg(query.lastError().text());
        return false;
    }
    if (!query.exec(QStringLiteral("SELECT bucket, name FROM objects WHERE file = ''"))) {
        *error = QStringLiteral("cannot read the storage database: %1").arg(query.lastError().text());
        return false;
    }
    QList<QPair<QString, QString>> named;
    while (query.next())
        named.append({query.value(0).toString(), query.value(1).toString()});
    QSet<QString> buckets;
    for (const auto &[bucket, name] : named) {
        buckets.insert(bucket);
        const QString fileId = newFileId();
        QSqlQuery update(db);
        if (QFile::rename(m_root + QLatin1Char('/') + bucket + QLatin1Char('/') + name, filePath(fileId))) {
            update.prepare(QStringLiteral("UPDATE objects SET file = ? WHERE bucket = ? AND name = ?"));
            update.addBindValue(fileId);
        } else {
            qCWarning(lcStandin).noquote() << "Stored object without its file dropped:" << bucket << name;
            update.prepare(QStringLiteral("DELETE FROM objects WHERE bucket = ? AND name = ?"));
        }
        update.addBindValue(bucket);
        update.addBindValue(name);
        if (!update.exec()) {
            *error = QStringLiteral("cannot upgrade the storage database: %1").arg(update.lastError().text());
            return false;
        }
    }
    for (const QString &bucket : buckets)
        QDir(m_root + QLatin1Char('/') + bucket).removeRecursively();
    return true;
}

QString StorageService::defaultContentType()
{
    return QStringLiteral("application/octet-stream");
}

bool StorageService::isValidBucket(const QString &bucket)
{
    static const QRegularExpression Pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,221}$"));
    return Pattern.match(bucket).hasMatch() && !bucket.contains(QLatin1String(".."));
}

bool StorageService::isValidObjectName(const QString &name)
{
    if (name.isEmpty() || name.toUtf8().size() > 1024 || name.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    for (const QString &segment : name.split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

bool StorageService::canWrite(const std::optional<AuthClaims> &caller, const QString &name)
{
    if (!caller || caller->uid.isEmpty())
        return false;
    if (name.startsWith(QStringLiteral("users/") + caller->uid + QLatin1Char('/'))
        || name.startsWith(QStringLiteral("feedback/") + caller->uid + QLatin1Char('/')))
        return true;
    return caller->admin
        && (name.startsWith(QLatin1String("banners/")) || name.startsWith(QLatin1String("promo_banners/")));
}

QString StorageService::objectsFolder() const
{
    return m_root + QStringLiteral("/objects");
}

QString StorageService::incomingFolder() const
{
    return m_root + QStringLiteral("/incoming");
}

QString StorageService::filePath(const QString &fileId) const
{
    return objectsFolder() + QLatin1Char('/') + fileId;
}

std::optional<StoredObject> StorageService::find(const QString &bucket, const QString &name) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT %1 FROM objects WHERE bucket = ? AND name = ?").arg(Columns));
    query.addBindValue(bucket);
    query.addBindValue(name);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return readObject(query);
}

QStringList StorageService::names(const QString &bucket, const QString &prefix) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    // substr, not LIKE: a prefix may hold '%' and '_'. The default collation orders by bytes.
    query.prepare(
        QStringLiteral("SELECT name FROM objects WHERE bucket = ? AND substr(name, 1, length(?)) = ? ORDER BY name"));
    query.addBindValue(bucket);
    query.addBindValue(prefix);
    query.addBindValue(prefix);
    if (!query.exec())
        throw databaseError(query);
    QStringList out;
    while (query.next())
        out.append(query.value(0).toString());
    return out;
}

void StorageService::save(const StoredObject &object)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(
        QStringLiteral("INSERT OR REPLACE INTO objects (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)").arg(Columns));
    for (const QVariant &value : {QVariant(object.bucket), QVariant(object.name), QVariant(object.contentType),
             QVariant(object.cacheControl), QVariant(object.size), QVariant(object.md5Hash),
             QVariant(object.downloadTokens), QVariant(object.generation), QVariant(object.metageneration),
             QVariant(object.createdAt), QVariant(object.updatedAt),
             QVariant(QString::fromUtf8(QJsonDocument(object.customMetadata).toJson(QJsonDocument::Compact))),
             QVariant(object.fileId)})
        query.addBindValue(value);
    if (!query.exec())
        throw databaseError(query);
}

StoredObject StorageService::put(
    const QString &bucket, const QString &name, QTemporaryFile &content, const UploadFields &fields)
{
    // The bytes become a new file; the row then names it in one transaction,
    // and only after that is the replaced file removed.
    StoredObject object;
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (!content.seek(0) || !md5.addData(&content)) {
        qCWarning(lcStandin).noquote() << "Cannot read an upload:" << content.errorString();
        throw StorageError(500, QStringLiteral("Could not store the object."));
    }
    object.size = content.size();
    object.md5Hash = QString::fromLatin1(md5.result().toBase64());
    object.fileId = newFileId();
    content.setAutoRemove(false);
    if (!content.rename(filePath(object.fileId))) {
        content.setAutoRemove(true);
        qCWarning(lcStandin).noquote() << "Cannot move an upload into the store:" << content.errorString();
        throw StorageError(500, QStringLiteral("Could not store the object."));
    }

    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    object.bucket = bucket;
    object.name = name;
    object.contentType = fields.contentType.isEmpty() ? defaultContentType() : fields.contentType;
    object.customMetadata = fields.customMetadata;
    object.downloadTokens = QUuid::createUuid().toString(QUuid::WithoutBraces);
    object.createdAt = now;
    object.updatedAt = now;
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    std::optional<StoredObject> previous;
    try {
        db.transaction();
        previous = find(bucket, name);
        object.cacheControl = fields.cacheControl.value_or(previous ? previous->cacheControl : QString());
        object.generation = std::max(now * 1000, previous ? previous->generation + 1 : 0);
        save(object);
        if (!db.commit())
            throw StorageError(500, QStringLiteral("Internal error."));
    } catch (...) {
        db.rollback();
        QFile::remove(filePath(object.fileId));
        throw;
    }
    if (previous)
        QFile::remove(filePath(previous->fileId));
    return object;
}

StoredObject StorageService::updateMetadata(const QString &bucket, const QString &name, const QJsonObject &changes)
{
    std::optional<StoredObject> object = find(bucket, name);
    if (!object)
        throw StorageError(404, QStringLiteral("Not Found."));
    // A field left out keeps its value, null clears it, a text replaces it.
    const auto text = [&changes](const QString &key) -> std::optional<QString> {
        const QJsonValue value = changes.value(key);
        if (value.isUndefined())
            return std::nullopt;
        if (!value.isNull() && !value.isString())
            throw StorageError(400, QStringLiteral("Metadata field %1 must be a string or null.").arg(key));
        return value.toString();
    };
    if (const auto contentType = text(QStringLiteral("contentType")))
        object->contentType = contentType->isEmpty() ? defaultContentType() : *contentType;
    if (const auto cacheControl = text(QStringLiteral("cacheControl")))
        object->cacheControl = *cacheControl;
    // Custom metadata is merged key by key: null removes a key, a text sets it;
    // "metadata": null removes them all.
    const QJsonValue custom = changes.value(QStringLiteral("metadata"));
    if (custom.isNull()) {
        object->customMetadata = {};
    } else if (!custom.isUndefined()) {
        const QJsonObject keys = custom.toObject();
        if (!custom.isObject() || std::any_of(keys.begin(), keys.end(), [](const QJsonValue &value) {
                return !value.isString() && !value.isNull();
            }))
            throw StorageError(400, QStringLiteral("Metadata field metadata must be an object of strings or nulls."));
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            if (it.value().isNull())
                object->customMetadata.remove(it.key());
            else
                object->customMetadata.insert(it.key(), it.value());
        }
    }
    object->metageneration += 1;
    object->updatedAt = m_clock.now().toMSecsSinceEpoch();
    save(*object);
    return *object;
}

QByteArray StorageService::read(const StoredObject &object) const
{
    QFile file(filePath(object.fileId));
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(404, QStringLiteral("Not Found."));
    return file.readAll();
}

void StorageService::remove(const QString &bucket, const QString &name)
{
    const std::optional<StoredObject> object = find(bucket, name);
    if (!object)
        throw StorageError(404, QStringLiteral("Not Found."));
    // The row goes first: a crash in between leaves a file nothing names,
    // which the next start removes.
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("DELETE FROM objects WHERE bucket = ? AND name = ?"));
    query.addBindValue(bucket);
    query.addBindValue(name);
    if (!query.exec())
        throw databaseError(query);
    QFile::remove(filePath(object->fileId));
}

QJsonObject StorageService::metadataJson(const StoredObject &object) const
{
    const QString fileName = object.name.section(QLatin1Char('/'), -1);
    QJsonObject json {
        {QStringLiteral("name"), object.name},
        {QStringLiteral("bucket"), object.bucket},
        {QStringLiteral("generation"), QString::number(object.generation)},
        {QStringLiteral("metageneration"), QString::number(object.metageneration)},
        {QStringLiteral("contentType"), object.contentType},
        {QStringLiteral("timeCreated"), rfc3339(object.createdAt)},
        {QStringLiteral("updated"), rfc3339(object.updatedAt)},
        {QStringLiteral("storageClass"), QStringLiteral("STANDARD")},
        {QStringLiteral("size"), QString::number(object.size)},
        {QStringLiteral("md5Hash"), object.md5Hash},
        {QStringLiteral("contentEncoding"), QStringLiteral("identity")},
        {QStringLiteral("contentDisposition"),
            QStringLiteral("inline; filename*=utf-8''") + QString::fromLatin1(QUrl::toPercentEncoding(fileName))},
        {QStringLiteral("downloadTokens"), object.downloadTokens},
    };
    if (!object.cacheControl.isEmpty())
        json.insert(QStringLiteral("cacheControl"), object.cacheControl);
    if (!object.customMetadata.isEmpty())
        json.insert(QStringLiteral("metadata"), object.customMetadata);
    return json;
}

} // namespace tessaron::standin
