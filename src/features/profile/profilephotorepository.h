#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

#include <qcorotask.h>

class QUrl;

namespace tessaron {

class FirebaseStorage;

// One photo chosen for the profile: the file's bytes as stored on disk and
// its extension, "jpg", "png" or "webp".
struct PickedProfilePhoto {
    QByteArray bytes;
    QString extension;

    bool operator==(const PickedProfilePhoto &) const = default;
};

// A picked photo that cannot be used; the message is for the user.
class ProfilePhotoException : public std::runtime_error {
public:
    explicit ProfilePhotoException(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Profile photos in cloud storage at users/<uid>/profile/avatar.<extension>,
// one object per extension.
class ProfilePhotoRepository {
public:
    static constexpr qint64 MaxBytes = 5 * 1024 * 1024;
    static constexpr auto CacheControl = "public,max-age=86400";

    explicit ProfilePhotoRepository(FirebaseStorage &storage) : m_storage(&storage) { }
    virtual ~ProfilePhotoRepository() = default;

    // The file the system's file dialog chose, read whole; none for an empty
    // address (the dialog was cancelled). Raises ProfilePhotoException for an
    // empty or unreadable file and one over 5 MB.
    static std::optional<PickedProfilePhoto> readPickedFile(const QUrl &file);
    // The same checks on bytes already read; the name gives the extension.
    static PickedProfilePhoto photoFromBytes(const QString &fileName, const QByteArray &bytes);

    // Stores the photo for the user, replacing the object of the same type,
    // and gives its download address. Storage failures pass through.
    virtual QCoro::Task<QString> uploadProfilePhoto(PickedProfilePhoto photo, QString uid);

    static QString normalizedExtension(const QString &fileNameOrExtension);
    static QString contentTypeFor(const QString &fileNameOrExtension);
    static QString storagePathFor(const QString &fileNameOrExtension, const QString &uid);

protected:
    ProfilePhotoRepository() = default; // a test's fake

private:
    FirebaseStorage *m_storage = nullptr;
};

} // namespace tessaron
