#pragma once

#include "core/firebase/storage/firebasestorage.h"

#include <QMap>

#include <optional>

namespace tessaron {

class Clock;

// An in-memory bucket. Objects get a fresh download token on every upload;
// download addresses use a root that resolves nowhere. A failure set with
// failNext() is raised by the next operation, whatever it is.
class FakeFirebaseStorage final : public FirebaseStorage {
public:
    static constexpr auto Root = "https://storage.invalid/v0";

    explicit FakeFirebaseStorage(Clock &clock, QString bucket = QStringLiteral("tessaron-test.appspot.com"));

    struct StoredObject {
        QByteArray bytes;
        StorageMetadata metadata;
    };

    void failNext(const QString &code, const QString &message = {});
    // Inspection and set-up.
    std::optional<StoredObject> object(const QString &path) const;
    QStringList paths() const { return m_objects.keys(); }
    int uploadCount() const { return m_uploads; }

    QCoro::Task<StorageMetadata> upload(
        QString path, QByteArray bytes, QString contentType, QString cacheControl = {}) override;
    QCoro::Task<QUrl> downloadUrl(QString path) override;
    QCoro::Task<> remove(QString path) override;

private:
    void throwIfFailing();

    Clock &m_clock;
    QString m_bucket;
    QMap<QString, StoredObject> m_objects;
    std::optional<QPair<QString, QString>> m_failure;
    int m_uploads = 0;
};

} // namespace tessaron
