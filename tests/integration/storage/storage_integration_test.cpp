#include "core/base/clock.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/storage/restfirebasestorage.h"
#include "core/firebase/storage/storageexception.h"

#include "asynctesting.h"
#include "qtprinters.h"
#include "signedintokens.h"
#include "standintest.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Runs the task to its end and returns the StorageException it threw, so a test can check the code
// in one expression. Any other type of exception passes through to the test.
template <typename T> StorageException expectFailure(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const StorageException &error) {
        return error;
    }
    ADD_FAILURE() << "the operation succeeded";
    // ADD_FAILURE records the failure but does not leave the function, so a value is still needed;
    // the test has failed by then whatever the caller compares.
    return StorageException({}, {});
}

class StorageIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        const QJsonObject session = signInDemo();
        ASSERT_FALSE(session.isEmpty());
        // The client holds the same token object, so a test that changes the token later changes
        // what the client sends without building a new one.
        tokens->token = session.value(QStringLiteral("idToken")).toString();
        uid = session.value(QStringLiteral("localId")).toString();
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, standin().clientEnvironment());
        storage = std::make_unique<RestFirebaseStorage>(endpoints.storage, options.storageBucket, tokens, clock);
    }

    // An anonymous GET of a download address, as a browser or image view would do it.
    test::StandinProcess::Reply fetch(const QUrl &url) const
    {
        return standin().request(
            "GET", url.path(QUrl::FullyEncoded) + QLatin1Char('?') + url.query(QUrl::FullyEncoded));
    }

    const FirebaseOptions options = FirebaseOptions::fromBuild();
    SystemClock clock;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    QString uid;
    // Declared last, so the client is destroyed before the clock and the tokens it was built with.
    std::unique_ptr<RestFirebaseStorage> storage;
};

} // namespace

TEST_F(StorageIntegrationTest, OwnFile_UploadsDownloadsAndDeletes)
{
    const QString path = QStringLiteral("users/%1/profile/avatar.png").arg(uid);
    // Eight signature bytes and 3000 filler bytes make 3008. The non-text bytes would show up any
    // conversion to text on the way.
    const QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(3000, '\x07');

    const StorageMetadata metadata = test::waitFor(
        storage->upload(path, bytes, QStringLiteral("image/png"), QStringLiteral("public,max-age=86400")));

    EXPECT_EQ(metadata.path, path);
    EXPECT_EQ(metadata.size, bytes.size());
    EXPECT_EQ(metadata.contentType, QStringLiteral("image/png"));
    EXPECT_EQ(metadata.cacheControl, QStringLiteral("public,max-age=86400"));
    ASSERT_FALSE(metadata.downloadUrl.isEmpty());
    EXPECT_EQ(metadata.downloadUrl.host(), QStringLiteral("127.0.0.1"));

    const QUrl address = test::waitFor(storage->downloadUrl(path));
    EXPECT_EQ(address, metadata.downloadUrl);
    const auto download = fetch(address);
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.body, bytes) << "anyone with the address reads the bytes";

    test::waitFor(storage->remove(path));
    EXPECT_EQ(expectFailure(storage->downloadUrl(path)).code(), QStringLiteral("object-not-found"));
    // An address handed out earlier must die with the object, not only the look-up of a new one.
    EXPECT_NE(fetch(address).status, 200);
    EXPECT_EQ(expectFailure(storage->remove(path)).code(), QStringLiteral("object-not-found"));
}

TEST_F(StorageIntegrationTest, NameWithReservedCharacters_StaysOneObjectInOwnFolder)
{
    // Unescaped, the question mark and the hash would cut the address short. The literal %2F has
    // to be encoded once more, to %252F, or it would come back as a slash. arg() fills only the
    // lowest marker, %1, and leaves the %2 alone.
    const QString path = QStringLiteral("users/%1/notes/a b+c?d=1&e#f%2F.txt").arg(uid);

    const StorageMetadata metadata = test::waitFor(storage->upload(path, "hello", QStringLiteral("text/plain")));

    EXPECT_EQ(metadata.path, path);
    EXPECT_EQ(fetch(test::waitFor(storage->downloadUrl(path))).body, QByteArray("hello"));
    test::waitFor(storage->remove(path));
}

TEST_F(StorageIntegrationTest, WritingOutsideOwnFolder_IsRefused)
{
    struct Case {
        const char *label;
        QString path;
        QString code;
    };
    // The last path also leads to another user's folder, but is turned down as a malformed name
    // and not as a matter of rights, hence its different code.
    const Case cases[] = {
        {"another user's folder", QStringLiteral("users/someone-else/profile/avatar.jpg"),
            QStringLiteral("unauthorized")},
        {"an admin folder", QStringLiteral("banners/home.png"), QStringLiteral("unauthorized")},
        {"climbing out of one's folder", QStringLiteral("users/%1/../someone-else/a.jpg").arg(uid),
            QStringLiteral("invalid-argument")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(expectFailure(storage->upload(c.path, "x", QStringLiteral("image/jpeg"))).code(), c.code);
    }

    // The folder is the user's own this time, so only the missing sign-in can be the reason for
    // the refusal.
    tokens->token.clear();
    EXPECT_EQ(
        expectFailure(storage->upload(QStringLiteral("users/%1/a.jpg").arg(uid), "x", QStringLiteral("image/jpeg")))
            .code(),
        QStringLiteral("unauthorized"))
        << "nobody signed in";
}

TEST_F(StorageIntegrationTest, ExpiredToken_IsUnauthenticated)
{
    // The token object still holds its old string and hands it out again even when asked to
    // refresh, so the client cannot recover by asking for another. A stale token gives a different
    // code from having no token at all.
    ASSERT_TRUE(standin().expireTokens());
    EXPECT_EQ(
        expectFailure(storage->upload(QStringLiteral("users/%1/a.jpg").arg(uid), "x", QStringLiteral("image/jpeg")))
            .code(),
        QStringLiteral("unauthenticated"));
}
