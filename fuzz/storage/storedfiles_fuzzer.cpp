// Feeds arbitrary bytes to the readers of what the app stored: as the box
// store's file, as the document cache's file and as one box value's text.
// A file that does not open is left exactly as it was; one that opens loads
// every box, dropping the entries it cannot read; a value's text that reads
// is written and read back the same.
#include "core/firebase/firestore/firestorecache.h"
#include "core/storage/sqliteboxfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const QStringList boxes {QStringLiteral("stocks_cache"), QStringLiteral("cache_metadata"), QStringLiteral("settings")};

// A fresh file holding the bytes, its -wal and -shm gone.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/stored-files-fuzz-XXXXXX"));
    const QString path = dir.filePath(name);
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void boxFile(const QByteArray &bytes)
{
    const QString path = writeFile(QStringLiteral("boxes.sqlite"), bytes);
    SqliteBoxFile file;
    QString error;
    if (!file.open(path, &error)) {
        check(!error.isEmpty() && contents(path) == bytes);
        return;
    }
    const SqliteBoxFile::Loaded loaded = file.load(boxes);
    check(loaded.ok == loaded.error.isEmpty());
    for (const SqliteBoxFile::Box &box : loaded.boxes) {
        for (const QJsonValue &value : box)
            check(SqliteBoxFile::decode(SqliteBoxFile::encode(value)) == value);
    }
}

void documentCache(const QByteArray &bytes)
{
    const QString path = writeFile(QStringLiteral("documents.sqlite"), bytes);
    {
        const FirestoreCache cache(path, FirestoreValueCodec(QStringLiteral("projects/p/databases/(default)")));
        if (!cache.isPersistent()) {
            check(contents(path) == bytes);
            return;
        }
        cache.document(QStringLiteral("users/u1"));
        cache.document(QStringLiteral("app_config/settings"));
        if (const auto paths = cache.queryResult(QStringLiteral("users/u1/portfolios")))
            for (const QString &document : *paths)
                cache.document(document);
    }
}

void valueText(const QByteArray &bytes)
{
    if (const std::optional<QJsonValue> value = SqliteBoxFile::decode(bytes)) {
        const QByteArray text = SqliteBoxFile::encode(*value);
        check(SqliteBoxFile::decode(text) == value);
        check(SqliteBoxFile::encode(*SqliteBoxFile::decode(text)) == text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0: boxFile(bytes); break;
    case 1: documentCache(bytes); break;
    case 2: valueText(bytes); break;
    }
    return 0;
}
