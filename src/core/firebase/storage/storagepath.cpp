#include "core/firebase/storage/storagepath.h"

#include "core/firebase/storage/storageexception.h"

#include <QStringList>

namespace tessaron {

namespace {

StorageException invalidPath(const QString &reason)
{
    return StorageException(QStringLiteral("invalid-argument"), reason);
}

QUrl withPath(const QUrl &root, const QString &encodedTail)
{
    QUrl url = root;
    QString path = root.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + encodedTail, QUrl::StrictMode);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace

QString StoragePath::normalize(const QString &path)
{
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        throw invalidPath(QStringLiteral("The storage path is empty"));
    for (const QString &segment : segments) {
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            throw invalidPath(QStringLiteral("The storage path has a \".\" or \"..\" segment"));
        for (const QChar c : segment) {
            if (c.category() == QChar::Other_Control)
                throw invalidPath(QStringLiteral("The storage path has a control character"));
        }
    }
    QString normalized = segments.join(QLatin1Char('/'));
    if (normalized.toUtf8().size() > MaxBytes)
        throw invalidPath(QStringLiteral("The storage path is longer than %1 bytes").arg(MaxBytes));
    return normalized;
}

QString StoragePath::encodeComponent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QUrl StoragePath::bucketObjectsUrl(const QUrl &root, const QString &bucket)
{
    return withPath(root, QStringLiteral("/b/") + encodeComponent(bucket) + QStringLiteral("/o"));
}

QUrl StoragePath::objectUrl(const QUrl &root, const QString &bucket, const QString &path)
{
    return withPath(
        root, QStringLiteral("/b/") + encodeComponent(bucket) + QStringLiteral("/o/") + encodeComponent(path));
}

QUrl StoragePath::downloadUrl(const QUrl &root, const QString &bucket, const QString &path, const QString &token)
{
    QUrl url = objectUrl(root, bucket, path);
    url.setQuery(QStringLiteral("alt=media&token=") + encodeComponent(token), QUrl::StrictMode);
    return url;
}

} // namespace tessaron
