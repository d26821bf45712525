#include "core/firebase/storage/testing/fakefirebasestorage.h"

#include "core/base/clock.h"
#include "core/firebase/storage/storageexception.h"
#include "core/firebase/storage/storagepath.h"

#include <QUuid>

namespace tessaron {

namespace {

StorageException notFound()
{
    return StorageException(QStringLiteral("object-not-found"), QStringLiteral("No object at this path"), 404);
}

} // namespace

FakeFirebaseStorage::FakeFirebaseStorage(Clock &clock, QString bucket) : m_clock(clock), m_bucket(std::move(bucket)) { }

void FakeFirebaseStorage::failNext(const QString &code, const QString &message)
{
    m_failure = qMakePair(code, message.isEmpty() ? QStringLiteral("Injected failure") : message);
}

void FakeFirebaseStorage::throwIfFailing()
{
    if (auto failure = std::exchange(m_failure, std::nullopt))
        throw StorageException(failure->first, failure->second);
}

std::optional<FakeFirebaseStorage::StoredObject> FakeFirebaseStorage::object(const QString &path) const
{
    const auto found = m_objects.constFind(StoragePath::normalize(path));
    if (found == m_objects.constEnd())
        return std::nullopt;
    return found.value();
}

QCoro::Task<StorageMetadata> FakeFirebaseStorage::upload(
    QString path, QByteArray bytes, QString contentType, QString cacheControl)
{
    const QString name = StoragePath::normalize(path);
    throwIfFailing();
    ++m_uploads;
    StoredObject stored;
    StorageMetadata &metadata = stored.metadata;
    metadata.bucket = m_bucket;
    metadata.path = name;
    metadata.contentType = contentType.trimmed().isEmpty() ? QStringLiteral("application/octet-stream") : contentType;
    metadata.cacheControl = cacheControl.trimmed();
    metadata.size = bytes.size();
    const auto existing = m_objects.constFind(name);
    metadata.timeCreated = existing != m_objects.constEnd() ? existing->metadata.timeCreated : m_clock.now();
    metadata.updated = m_clock.now();
    metadata.downloadTokens = {QUuid::createUuid().toString(QUuid::WithoutBraces)};
    metadata.downloadUrl
        = StoragePath::downloadUrl(QUrl(QString::fromLatin1(Root)), m_bucket, name, metadata.downloadTokens.first());
    stored.bytes = std::move(bytes);
    m_objects.insert(name, stored);
    StorageMetadata result = metadata;
    co_return result;
}

QCoro::Task<QUrl> FakeFirebaseStorage::downloadUrl(QString path)
{
    const QString name = StoragePath::normalize(path);
    throwIfFailing();
    const auto found = m_objects.constFind(name);
    if (found == m_objects.constEnd())
        throw notFound();
    QUrl url = found->metadata.downloadUrl;
    co_return url;
}

QCoro::Task<> FakeFirebaseStorage::remove(QString path)
{
    const QString name = StoragePath::normalize(path);
    throwIfFailing();
    if (m_objects.remove(name) == 0)
        throw notFound();
    co_return;
}

} // namespace tessaron
