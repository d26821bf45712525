/*
 * Gives the profile tests a storage whose uploads stop at a held call and reach the object map
 * only once answered, while addresses and removals complete at once.
 */
#pragma once

#include "core/firebase/storage/firebasestorage.h"
#include "core/firebase/storage/storageexception.h"
#include "heldcalls.h"

#include <QMap>

namespace tessaron::test {

// A bucket in memory whose uploads answer when the test says.
class HeldStorage : public FirebaseStorage {
public:
    struct Stored {
        QByteArray bytes;
        QString contentType;
        QString cacheControl;
    };

    QCoro::Task<StorageMetadata> upload(
        QString path, QByteArray bytes, QString contentType, QString cacheControl) override
    {
        // The coroutine lambda captures nothing and takes self as a parameter: parameters live in
        // the coroutine's frame, whereas captures would be gone with the lambda when upload
        // returns.
        auto put = [](HeldStorage *self, QString path, Stored object) -> QCoro::Task<StorageMetadata> {
            co_await self->uploads.call();
            self->objects.insert(path, object);
            StorageMetadata metadata;
            metadata.path = path;
            co_return metadata;
        };
        return put(this, path, Stored {bytes, contentType, cacheControl});
    }
    QCoro::Task<QUrl> downloadUrl(QString path) override
    {
        co_return QUrl(QStringLiteral("https://storage.invalid/") + path + QStringLiteral("?token=t"));
    }
    QCoro::Task<> remove(QString path) override
    {
        objects.remove(path);
        co_return;
    }

    // Answers every upload still waiting.
    void answerUploads()
    {
        // Counts on uploads being answered in order, so that the waiting ones are the newest: with
        // three made and two waiting it starts at index 1.
        for (int i = uploads.count() - uploads.waiting(); i < uploads.count(); ++i)
            uploads.answer(i);
    }

    HeldCalls<void> uploads;
    QMap<QString, Stored> objects;
};

} // namespace tessaron::test
