/*
 * Reads and checks a picked photo, then uploads it and gives back its download address.
 * readPickedFile() hands the bytes to photoFromBytes(), which settles the extension; the upload
 * derives both the storage path and the content type from that extension, so the two agree.
 */
#include "features/profile/profilephotorepository.h"

#include "core/firebase/storage/firebasestorage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace tessaron {

namespace {

const QString TooLarge = QStringLiteral("Choose a photo smaller than 5 MB.");
const QString Unreadable = QStringLiteral("Could not read the selected photo.");

} // namespace

std::optional<PickedProfilePhoto> ProfilePhotoRepository::readPickedFile(const QUrl &file)
{
    if (file.isEmpty())
        return std::nullopt;
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    QFile input(path);
    // Checked before reading, so a huge file is never held in memory.
    if (QFileInfo(path).size() > MaxBytes)
        throw ProfilePhotoException(TooLarge);
    if (!input.open(QIODevice::ReadOnly))
        throw ProfilePhotoException(Unreadable);
    // Asking for one byte over the limit catches a file that grew after the size check: 5242881
    // bytes exceed 5242880, and photoFromBytes() refuses them.
    return photoFromBytes(QFileInfo(path).fileName(), input.read(MaxBytes + 1));
}

PickedProfilePhoto ProfilePhotoRepository::photoFromBytes(const QString &fileName, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        throw ProfilePhotoException(Unreadable);
    if (bytes.size() > MaxBytes)
        throw ProfilePhotoException(TooLarge);
    // This constructor makes a deep copy, so the photo does not depend on the caller's buffer.
    return PickedProfilePhoto {QByteArray(bytes.constData(), bytes.size()), normalizedExtension(fileName)};
}

QString ProfilePhotoRepository::normalizedExtension(const QString &fileNameOrExtension)
{
    static const QRegularExpression stray(QStringLiteral("[^a-z0-9]"));
    // Takes the text after the last dot, or the whole text when there is none, so "Me.PNG" and
    // "png" both give "png". Whatever is neither png nor webp becomes "jpg", "photo.jpeg"
    // included. Its own results pass through unchanged, so a stored extension can be given in
    // again.
    QString extension = fileNameOrExtension.section(QLatin1Char('.'), -1).trimmed().toLower();
    extension.remove(stray);
    if (extension == QLatin1String("png") || extension == QLatin1String("webp"))
        return extension;
    return QStringLiteral("jpg");
}

QString ProfilePhotoRepository::contentTypeFor(const QString &fileNameOrExtension)
{
    const QString extension = normalizedExtension(fileNameOrExtension);
    if (extension == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (extension == QLatin1String("webp"))
        return QStringLiteral("image/webp");
    return QStringLiteral("image/jpeg");
}

QString ProfilePhotoRepository::storagePathFor(const QString &fileNameOrExtension, const QString &uid)
{
    // For user "u1" and "Me.PNG" this gives "users/u1/profile/avatar.png".
    return QStringLiteral("users/") + uid + QStringLiteral("/profile/avatar.")
        + normalizedExtension(fileNameOrExtension);
}

QCoro::Task<QString> ProfilePhotoRepository::uploadProfilePhoto(PickedProfilePhoto photo, QString uid)
{
    // The storage outlives the repository, which goes with the edit page:
    // after the upload, only the storage is used.
    FirebaseStorage *storage = m_storage;
    const QString path = storagePathFor(photo.extension, uid);
    // The address is asked for only after the upload has finished, since the object must exist
    // first. Photo and uid are held by value, so they last across both awaits.
    co_await storage->upload(path, photo.bytes, contentTypeFor(photo.extension), QString::fromLatin1(CacheControl));
    const QUrl address = co_await storage->downloadUrl(path);
    co_return address.toString();
}

} // namespace tessaron
