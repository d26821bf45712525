/*
 * Checks how a chosen photo gets from a file name and its bytes to a stored object. The static
 * helpers are called directly with names and temporary files, while the upload tests run the
 * repository against HeldStorage, which keeps an upload waiting until the test answers or fails
 * it. Such a test starts the upload, settles it and only then waits for the result; waiting first
 * would stall, as nothing else answers. The object's path follows from the user and the cleaned
 * extension.
 */
#include "asynctesting.h"
#include "destroyedinplace.h"
#include "features/profile/profilephotorepository.h"
#include "profiletesting.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

TEST(ProfilePhotoRepository, Extensions_AreCleanedAndAnythingUnknownIsStoredAsJpeg)
{
    struct Case {
        const char *given;
        const char *extension;
        const char *type;
    };
    // Letter case, spaces, tabs and hyphens do not count: "we-bp" is read as webp. A name without
    // a dot is taken whole, so "webp" is recognised while "no-dot" falls back to jpg.
    const Case cases[] = {
        {"Holiday.JPEG", "jpg", "image/jpeg"},
        {"photo.jpg", "jpg", "image/jpeg"},
        {"me.PNG ", "png", "image/png"},
        {"me.png\t", "png", "image/png"},
        {"snap.we-bp", "webp", "image/webp"},
        {"scan.tiff", "jpg", "image/jpeg"},
        {"phone.heic", "jpg", "image/jpeg"},
        {"no-dot", "jpg", "image/jpeg"},
        {"", "jpg", "image/jpeg"},
        {"webp", "webp", "image/webp"},
    };
    for (const Case &c : cases) {
        const QString given = QString::fromUtf8(c.given);
        EXPECT_EQ(ProfilePhotoRepository::normalizedExtension(given), QString::fromUtf8(c.extension)) << c.given;
        EXPECT_EQ(ProfilePhotoRepository::contentTypeFor(given), QString::fromUtf8(c.type)) << c.given;
    }
    EXPECT_EQ(ProfilePhotoRepository::storagePathFor(QStringLiteral("IMG.JPG"), QStringLiteral("u1")),
        QStringLiteral("users/u1/profile/avatar.jpg"));
}

TEST(ProfilePhotoRepository, PickedFile_IsReadWhole_UpToFiveMegabytes)
{
    QTemporaryDir folder;
    // The QFile closes as the lambda returns, so the bytes are on disk before the repository opens
    // the address.
    const auto write = [&](const QString &name, qint64 size) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return QUrl::fromLocalFile(file.fileName());
    };
    // Gives the exception's message, or an empty string when the read succeeds, so a refusal that
    // does not come shows up as a mismatch.
    const auto refusal = [](const QUrl &file) -> QString {
        try {
            ProfilePhotoRepository::readPickedFile(file);
        } catch (const ProfilePhotoException &error) {
            return error.message();
        }
        return {};
    };

    // 5'242'880 is 5 * 1024 * 1024. The limit is inclusive: this size is read whole, one byte more
    // is refused.
    const auto exact = ProfilePhotoRepository::readPickedFile(write(QStringLiteral("big.PNG"), 5'242'880));
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->bytes.size(), 5'242'880);
    EXPECT_EQ(exact->extension, QStringLiteral("png"));

    EXPECT_EQ(
        refusal(write(QStringLiteral("bigger.jpg"), 5'242'881)), QStringLiteral("Choose a photo smaller than 5 MB."));
    // An empty file can be opened, yet it is refused with the same message as a file that does not
    // exist.
    EXPECT_EQ(refusal(write(QStringLiteral("empty.jpg"), 0)), QStringLiteral("Could not read the selected photo."));
    EXPECT_EQ(refusal(QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.jpg")))),
        QStringLiteral("Could not read the selected photo."));
    EXPECT_FALSE(ProfilePhotoRepository::readPickedFile(QUrl()).has_value()) << "a cancelled dialog picks nothing";
}

TEST(ProfilePhotoRepository, Upload_StoresTheBytesUnchangedPerTypeAndGivesTheDownloadAddress)
{
    test::HeldStorage storage;
    ProfilePhotoRepository photos(storage);
    // The length is passed because the data holds a zero byte; without it QByteArray would stop
    // after the three bytes of "II*".
    const QByteArray tiff("II*\0tiff-bytes", 14);

    auto first = photos.uploadProfilePhoto(
        ProfilePhotoRepository::photoFromBytes(QStringLiteral("a.tif"), tiff), QStringLiteral("u1"));
    storage.answerUploads();
    EXPECT_EQ(
        test::waitFor(std::move(first)), QStringLiteral("https://storage.invalid/users/u1/profile/avatar.jpg?token=t"));
    const auto jpeg = storage.objects.value(QStringLiteral("users/u1/profile/avatar.jpg"));
    EXPECT_EQ(jpeg.bytes, tiff);
    // "tif" is not a known extension, so the object is named and declared as JPEG although its
    // bytes are still TIFF.
    EXPECT_EQ(jpeg.contentType, QStringLiteral("image/jpeg"));
    EXPECT_EQ(jpeg.cacheControl, QStringLiteral("public,max-age=86400"));

    auto second = photos.uploadProfilePhoto(
        ProfilePhotoRepository::photoFromBytes(QStringLiteral("b.png"), QByteArray("png")), QStringLiteral("u1"));
    storage.answerUploads();
    test::waitFor(std::move(second));
    // QMap gives its keys sorted, so the expected order is alphabetical and not the order of the
    // uploads.
    EXPECT_EQ(storage.objects.keys(),
        (QStringList {QStringLiteral("users/u1/profile/avatar.jpg"), QStringLiteral("users/u1/profile/avatar.png")}))
        << "a photo of another type leaves the earlier one in place";
    EXPECT_EQ(
        storage.objects.value(QStringLiteral("users/u1/profile/avatar.png")).contentType, QStringLiteral("image/png"));
}

// Leaving the edit page while the photo uploads: the repository goes with
// the page, and the upload still ends with the photo's address, asked of the
// storage alone.
TEST(ProfilePhotoRepository, AnUploadOutlivingItsPage_StillGivesTheAddress)
{
    test::HeldStorage storage;
    test::DestroyedInPlace<ProfilePhotoRepository> photos(storage);
    auto upload = photos->uploadProfilePhoto({QByteArray("x"), QStringLiteral("png")}, QStringLiteral("u1"));
    // Destroyed between the start and the answer, so all that follows the wait, the request for
    // the address included, runs without the repository.
    photos.destroy();
    storage.answerUploads();
    EXPECT_EQ(test::waitFor(std::move(upload)),
        QStringLiteral("https://storage.invalid/users/u1/profile/avatar.png?token=t"));
    // Asked last, so that it also covers what ran after the upload was answered.
    EXPECT_TRUE(photos.untouched());
}

TEST(ProfilePhotoRepository, Upload_PassesStorageFailuresThrough)
{
    test::HeldStorage storage;
    ProfilePhotoRepository photos(storage);
    auto upload = photos.uploadProfilePhoto({QByteArray("x"), QStringLiteral("jpg")}, QStringLiteral("u1"));
    storage.uploads.fail(0, StorageException(QStringLiteral("unauthorized"), QStringLiteral("denied")));
    EXPECT_THROW(test::waitFor(std::move(upload)), StorageException);
    // The failure comes out of the wait that precedes the insert in HeldStorage, so nothing was
    // stored.
    EXPECT_TRUE(storage.objects.isEmpty());
}

} // namespace
} // namespace tessaron
