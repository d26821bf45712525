/*
 * Checks how StoragePath turns object names into normalized paths and then into request addresses.
 * The first test runs a table of names through normalize() and expects either the cleaned name or
 * a StorageException. The second builds object, bucket and download addresses from one root and
 * bucket and compares the encoded text, so double encoding or a lost escape shows up.
 */
#include "core/firebase/storage/storageexception.h"
#include "core/firebase/storage/storagepath.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(StoragePath, Normalize_TrimsSlashesOrRejectsNamesThatAreNoObject)
{
    struct Case {
        QString path;
        // Empty can stand for rejection because no name normalizes to nothing: "" and "///" are
        // themselves refused.
        QString normalized; // empty: rejected
    };
    const Case cases[] = {
        {QStringLiteral("users/u1/profile/avatar.jpg"), QStringLiteral("users/u1/profile/avatar.jpg")},
        {QStringLiteral("/users//u1/avatar.png/"), QStringLiteral("users/u1/avatar.png")},
        {QStringLiteral("users/u1/a b+c&d=e#f?.png"), QStringLiteral("users/u1/a b+c&d=e#f?.png")},
        {QStringLiteral("users/u1/..avatar"), QStringLiteral("users/u1/..avatar")},
        {QStringLiteral(""), {}},
        {QStringLiteral("///"), {}},
        {QStringLiteral("users/u1/../u2/avatar.jpg"), {}},
        {QStringLiteral("users/./u1"), {}},
        {QStringLiteral("users/u1/a\nb"), {}},
        {QStringLiteral("users/") + QString(1030, QLatin1Char('x')), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A row such as "/users//u1/avatar.png/" loses its outer and doubled slashes, while
        // "users/u1/..avatar" passes because ".." is refused just as a whole segment.
        if (c.normalized.isEmpty()) {
            try {
                StoragePath::normalize(c.path);
                // Reached only if normalize() returned. ADD_FAILURE does not throw, so the handler
                // below cannot swallow it.
                ADD_FAILURE() << "accepted";
            } catch (const StorageException &error) {
                EXPECT_EQ(error.code(), QStringLiteral("invalid-argument"));
            }
        } else {
            EXPECT_EQ(StoragePath::normalize(c.path), c.normalized);
        }
    }
}

TEST(StoragePath, Addresses_CarryThePathAsOneEncodedComponent)
{
    const QUrl root(QStringLiteral("http://127.0.0.1:9199/v0/"));
    const QString bucket = QStringLiteral("tessaron-app.appspot.com");

    EXPECT_EQ(StoragePath::objectUrl(root, bucket, QStringLiteral("users/u1/avatar.jpg")).toString(QUrl::FullyEncoded),
        QStringLiteral("http://127.0.0.1:9199/v0/b/tessaron-app.appspot.com/o/users%2Fu1%2Favatar.jpg"));
    EXPECT_EQ(StoragePath::bucketObjectsUrl(root, bucket).toString(QUrl::FullyEncoded),
        QStringLiteral("http://127.0.0.1:9199/v0/b/tessaron-app.appspot.com/o"));

    // Characters that would end the path, start a query or climb up stay data.
    const QUrl tricky = StoragePath::objectUrl(root, bucket, QStringLiteral("users/u1/a b?x=1#y%2F..%ज"));
    // The name's own "%2F" becomes "%252F", so decoding once gives back the literal text and not a
    // slash. The ".." stays as it is, being no segment of its own between encoded slashes.
    EXPECT_EQ(tricky.path(QUrl::FullyEncoded),
        QStringLiteral("/v0/b/tessaron-app.appspot.com/o/users%2Fu1%2Fa%20b%3Fx%3D1%23y%252F..%25%E0%A4%9C"));
    EXPECT_FALSE(tricky.hasQuery());
    EXPECT_FALSE(tricky.hasFragment());

    // The plus in the token must become %2B, because many query parsers read a bare plus as a
    // space.
    EXPECT_EQ(StoragePath::downloadUrl(root, bucket, QStringLiteral("users/u1/a.png"), QStringLiteral("t0k+n"))
                  .toString(QUrl::FullyEncoded),
        QStringLiteral(
            "http://127.0.0.1:9199/v0/b/tessaron-app.appspot.com/o/users%2Fu1%2Fa.png?alt=media&token=t0k%2Bn"));
}
