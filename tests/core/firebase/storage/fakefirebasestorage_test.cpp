/*
 * Takes the storage fake through an object's life, from upload and replacement to lookup and
 * removal, and through one injected failure. Each operation is waited for before the next one
 * starts, because the later checks read the state that earlier steps left behind.
 */
#include "core/firebase/storage/storageexception.h"
#include "core/firebase/storage/testing/fakefirebasestorage.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FakeFirebaseStorage, StoresReplacesAndRemovesObjects)
{
    test::FakeClock clock;
    FakeFirebaseStorage storage(clock);

    const StorageMetadata first = test::waitFor(storage.upload(QStringLiteral("users/u1/profile/avatar.jpg"), "one",
        QStringLiteral("image/jpeg"), QStringLiteral("public,max-age=86400")));
    const StorageMetadata second = test::waitFor(
        storage.upload(QStringLiteral("users/u1/profile/avatar.jpg"), "two!", QStringLiteral("image/jpeg")));

    // "two!" has four bytes and "one" has three, so 4 shows that the size belongs to the
    // replacement.
    EXPECT_EQ(second.size, 4);
    EXPECT_NE(first.downloadUrl, second.downloadUrl) << "a new token with every upload";
    EXPECT_EQ(test::waitFor(storage.downloadUrl(QStringLiteral("users/u1/profile/avatar.jpg"))), second.downloadUrl);
    EXPECT_EQ(storage.object(QStringLiteral("users/u1/profile/avatar.jpg"))->bytes, QByteArray("two!"));
    EXPECT_EQ(storage.paths(), QStringList {QStringLiteral("users/u1/profile/avatar.jpg")});

    test::waitFor(storage.remove(QStringLiteral("users/u1/profile/avatar.jpg")));
    // A plain try block instead of EXPECT_THROW, because the error's code is checked as well.
    try {
        test::waitFor(storage.downloadUrl(QStringLiteral("users/u1/profile/avatar.jpg")));
        ADD_FAILURE() << "still there";
    } catch (const StorageException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("object-not-found"));
    }
}

TEST(FakeFirebaseStorage, FailNext_FailsOneOperation)
{
    test::FakeClock clock;
    FakeFirebaseStorage storage(clock);
    // The failure is used up by the first upload, which leaves the count at 0. The same upload
    // then succeeds and raises it to 1.
    storage.failNext(QStringLiteral("unauthorized"));
    EXPECT_THROW(test::waitFor(storage.upload(QStringLiteral("a"), "x", {})), StorageException);
    EXPECT_EQ(storage.uploadCount(), 0);
    test::waitFor(storage.upload(QStringLiteral("a"), "x", {}));
    EXPECT_EQ(storage.uploadCount(), 1);
}
