#include "backendfixture.h"
#include "fakeclock.h"
#include "standin/core/authservice.h"
#include "standin/core/server.h"
#include "standin/core/storageservice.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using harness::HttpReply;

namespace {

const QString Bucket = QStringLiteral("demo-project.appspot.com");

class Storage : public harness::BackendFixture {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        const QJsonObject owner = signUp(QStringLiteral("owner@example.com"));
        ownerUid = owner.value(QStringLiteral("localId")).toString();
        ownerToken = owner.value(QStringLiteral("idToken")).toString();
        strangerToken = signUp(QStringLiteral("stranger@example.com")).value(QStringLiteral("idToken")).toString();
        signUp(QStringLiteral("admin@example.com"));
        backend->auth().setCustomClaims(QStringLiteral("admin@example.com"), {{QStringLiteral("admin"), true}});
        adminToken = signIn(QStringLiteral("admin@example.com"), QStringLiteral("secret-1"))
                         .value(QStringLiteral("idToken"))
                         .toString();
    }

    static QString objectPath(const QString &name, const QString &bucket = Bucket)
    {
        return QStringLiteral("/v0/b/%1/o/%2").arg(bucket, QString::fromLatin1(QUrl::toPercentEncoding(name)));
    }
    static QList<QPair<QByteArray, QByteArray>> auth(const QString &token)
    {
        if (token.isEmpty())
            return {};
        return {{"Authorization", "Bearer " + token.toUtf8()}};
    }
    HttpReply upload(
        const QString &name, const QByteArray &bytes, const QString &token, const QByteArray &contentType = "image/png")
    {
        auto headers = auth(token);
        headers.append({"Content-Type", contentType});
        return send("POST",
            QStringLiteral("/v0/b/%1/o?uploadType=media&name=%2")
                .arg(Bucket, QString::fromLatin1(QUrl::toPercentEncoding(name))),
            bytes, headers);
    }

    // Every file holding stored bytes.
    QStringList storedFiles() const
    {
        QStringList files;
        QDirIterator it(backend->dataDir().storageRoot(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        return files;
    }

    QString ownerUid;
    QString ownerToken;
    QString strangerToken;
    QString adminToken;
};

} // namespace

TEST_F(Storage, Upload_MetadataDownloadAndDelete_RoundTrip)
{
    const QString name = QStringLiteral("users/%1/profile/avatar.png").arg(ownerUid);
    const HttpReply uploaded = upload(name, "PNG!!", ownerToken);
    ASSERT_EQ(uploaded.status, 200) << uploaded.body.toStdString();
    const QJsonObject metadata = uploaded.json();
    EXPECT_EQ(metadata.value(QStringLiteral("name")).toString(), name);
    EXPECT_EQ(metadata.value(QStringLiteral("bucket")).toString(), Bucket);
    EXPECT_EQ(metadata.value(QStringLiteral("contentType")).toString(), QStringLiteral("image/png"));
    EXPECT_EQ(metadata.value(QStringLiteral("size")).toString(), QStringLiteral("5"));
    const QString token = metadata.value(QStringLiteral("downloadTokens")).toString();
    ASSERT_FALSE(token.isEmpty());

    const QStringList files = storedFiles();
    ASSERT_EQ(files.size(), 1);
    QFile onDisk(files.first());
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    EXPECT_EQ(onDisk.readAll(), QByteArray("PNG!!"));

    EXPECT_EQ(
        send("GET", objectPath(name), {}, auth(ownerToken)).json().value(QStringLiteral("downloadTokens")).toString(),
        token);
    // The download address works for anybody who holds it.
    const HttpReply download = send("GET", objectPath(name) + QStringLiteral("?alt=media&token=") + token);
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.body, QByteArray("PNG!!"));
    EXPECT_EQ(download.headers.value("content-type"), QByteArray("image/png"));
    EXPECT_EQ(send("GET", objectPath(name) + QStringLiteral("?alt=media")).status, 403);
    EXPECT_EQ(
        send("GET", objectPath(name) + QStringLiteral("?alt=media&token=wrong"), {}, auth(strangerToken)).status, 403);

    const HttpReply patched = send("PATCH", objectPath(name), R"({"cacheControl":"public,max-age=604800"})",
        auth(ownerToken) + QList<QPair<QByteArray, QByteArray>> {{"Content-Type", "application/json"}});
    EXPECT_EQ(patched.json().value(QStringLiteral("cacheControl")).toString(), QStringLiteral("public,max-age=604800"));
    EXPECT_EQ(
        send("GET", objectPath(name) + QStringLiteral("?alt=media&token=") + token).headers.value("cache-control"),
        QByteArray("public,max-age=604800"));

    EXPECT_EQ(send("DELETE", objectPath(name), {}, auth(strangerToken)).status, 403);
    EXPECT_EQ(send("DELETE", objectPath(name), {}, auth(ownerToken)).status, 204);
    EXPECT_EQ(send("GET", objectPath(name), {}, auth(ownerToken)).status, 404);
    EXPECT_EQ(storedFiles(), QStringList());
}

TEST_F(Storage, NamesUpToTheServicesLimit_AreStoredWhateverTheirSegmentsLength)
{
    const QString home = QStringLiteral("users/%1/").arg(ownerUid);
    // Two-byte letters: the limit counts bytes of UTF-8, not characters.
    const QString wide = home + QString(300, QChar(0xe9)) + QLatin1Char('/');
    const QString longest = wide + QString(1024 - wide.toUtf8().size(), QLatin1Char('x'));
    ASSERT_EQ(longest.toUtf8().size(), 1024);
    const struct {
        const char *what;
        QString name;
        int status;
    } cases[] = {
        {"a 300-byte segment", home + QString(300, QLatin1Char('s')) + QStringLiteral(".png"), 200},
        {"1024 bytes", longest, 200},
        {"1025 bytes", longest + QLatin1Char('x'), 400},
    };
    for (const auto &c : cases) {
        const HttpReply uploaded = upload(c.name, c.what, ownerToken);
        ASSERT_EQ(uploaded.status, c.status) << c.what << ": " << uploaded.body.toStdString();
        if (c.status != 200)
            continue;
        EXPECT_EQ(uploaded.json().value(QStringLiteral("name")).toString(), c.name) << c.what;
        const QString token = uploaded.json().value(QStringLiteral("downloadTokens")).toString();
        EXPECT_EQ(send("GET", objectPath(c.name) + QStringLiteral("?alt=media&token=") + token).body, c.what);
        EXPECT_EQ(send("DELETE", objectPath(c.name), {}, auth(ownerToken)).status, 204) << c.what;
    }
}

TEST_F(Storage, WriteRules_OwnFoldersForUsers_BannersForAdmins)
{
    const struct {
        const char *who;
        QString token;
        QString name;
        int status;
    } cases[] = {
        {"owner, own folder", ownerToken, QStringLiteral("users/%1/a.png").arg(ownerUid), 200},
        {"owner, feedback", ownerToken, QStringLiteral("feedback/%1/f1.jpg").arg(ownerUid), 200},
        {"stranger, owner's folder", strangerToken, QStringLiteral("users/%1/b.png").arg(ownerUid), 403},
        {"owner, banners", ownerToken, QStringLiteral("banners/x.png"), 403},
        {"admin, banners", adminToken, QStringLiteral("banners/x.png"), 200},
        {"admin, promo banners", adminToken, QStringLiteral("promo_banners/1700000000000.png"), 200},
        {"admin, someone's folder", adminToken, QStringLiteral("users/%1/c.png").arg(ownerUid), 403},
        {"signed out", QString(), QStringLiteral("users/%1/d.png").arg(ownerUid), 403},
        {"bad token", QStringLiteral("bad.token.here"), QStringLiteral("users/%1/e.png").arg(ownerUid), 401},
    };
    for (const auto &c : cases)
        EXPECT_EQ(upload(c.name, "x", c.token).status, c.status) << c.who;
}

TEST_F(Storage, NamesThatCouldLeaveTheBucketFolder_AreRefused)
{
    const QString home = QStringLiteral("users/%1/").arg(ownerUid);
    for (const QString &name : {home + QStringLiteral("../../../escape.txt"), home + QStringLiteral("./x"),
             home + QStringLiteral("a//b"), QStringLiteral("/") + home + QStringLiteral("x"),
             home + QStringLiteral("a\\b"), home + QStringLiteral("nul\u0001"), QString()}) {
        EXPECT_EQ(upload(name, "x", ownerToken).status, 400) << name.toStdString();
    }
    EXPECT_EQ(
        send("GET", objectPath(home + QStringLiteral("x"), QStringLiteral("..%2Fescape")), {}, auth(ownerToken)).status,
        400);
    const QStringList everything = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(everything, QStringList {QStringLiteral("data")});
    EXPECT_FALSE(QFile::exists(backend->dataDir().storageRoot() + QStringLiteral("/escape.txt")));
}

TEST_F(Storage, UploadsInProgress_AreWrittenToDiskAsTheyArrive)
{
    const QString incoming = backend->dataDir().storageRoot() + QStringLiteral("/incoming");
    const auto sizesOnDisk = [&] {
        QList<qint64> sizes;
        for (const QFileInfo &file : QDir(incoming).entryInfoList(QDir::Files))
            sizes.append(file.size());
        return sizes;
    };
    const QByteArray half(4 * 1024 * 1024, 'a');
    const QString name = QStringLiteral("users/%1/big.bin").arg(ownerUid);
    const QByteArray head = "POST /v0/b/" + Bucket.toUtf8() + "/o?uploadType=media&name="
        + QUrl::toPercentEncoding(name) + " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + ownerToken.toUtf8()
        + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(2 * half.size())
        + "\r\n\r\n";
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, backend->server().port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(head + half);
    // Half the upload sent: that half is in a file, not held in memory.
    EXPECT_TRUE(harness::waitUntil([&] { return sizesOnDisk() == QList<qint64> {half.size()}; }, 10000));
    socket.write(half);
    QByteArray answer;
    harness::waitUntil(
        [&] {
            answer += socket.readAll();
            return answer.contains("downloadTokens");
        },
        10000);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
    EXPECT_TRUE(answer.contains(R"("size":"8388608")"));
    EXPECT_TRUE(sizesOnDisk().isEmpty());
}

TEST(StorageData, FilesOfAnOlderDataFolder_MoveToFilesNamedById)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/storage");
    const QString database = dir.path() + QStringLiteral("/storage.sqlite");
    {
        // The layout of older stand-ins: bytes under {root}/{bucket}/{name}.
        const QString connection = QStringLiteral("legacy-storage");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(database);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral(
                "CREATE TABLE objects (bucket TEXT NOT NULL, name TEXT NOT NULL, content_type TEXT, cache_control "
                "TEXT, size INTEGER NOT NULL, md5 TEXT, tokens TEXT NOT NULL, generation INTEGER NOT NULL, "
                "metageneration INTEGER NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, "
                "custom_metadata TEXT NOT NULL DEFAULT '{}', PRIMARY KEY (bucket, name))")));
            for (const char *name : {"users/u1/a.png", "users/u1/gone.png"}) {
                ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO objects VALUES ('b', '%1', 'image/png', '', 3, "
                                                      "'', 't', 1, 1, 0, 0, '{}')")
                                           .arg(QLatin1String(name))));
            }
        }
        QSqlDatabase::removeDatabase(connection);
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/b/users/u1")));
        QFile legacy(root + QStringLiteral("/b/users/u1/a.png"));
        ASSERT_TRUE(legacy.open(QIODevice::WriteOnly));
        legacy.write("PNG");
    }

    test::FakeClock clock;
    StorageService storage(root, clock);
    QString error;
    ASSERT_TRUE(storage.open(database, &error)) << error.toStdString();
    const auto kept = storage.find(QStringLiteral("b"), QStringLiteral("users/u1/a.png"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(storage.read(*kept), QByteArray("PNG"));
    // A row whose file was already gone cannot be served: it is dropped.
    EXPECT_FALSE(storage.find(QStringLiteral("b"), QStringLiteral("users/u1/gone.png")));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/b")));
}

TEST(StorageData, WhatACrashLeaves_IsClearedAtStart)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/storage");
    const QString database = dir.path() + QStringLiteral("/storage.sqlite");
    test::FakeClock clock;
    QString error;
    QString goneFile;
    {
        StorageService storage(root, clock);
        ASSERT_TRUE(storage.open(database, &error)) << error.toStdString();
        for (const char *name : {"users/u1/kept.png", "users/u1/gone.png"}) {
            QTemporaryFile upload(storage.incomingFolder() + QStringLiteral("/upload-XXXXXX"));
            ASSERT_TRUE(upload.open());
            upload.write(name);
            storage.put(QStringLiteral("b"), QLatin1String(name), upload, QStringLiteral("image/png"));
        }
        goneFile = storage.find(QStringLiteral("b"), QStringLiteral("users/u1/gone.png"))->fileId;
    }
    const auto touch = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    ASSERT_TRUE(touch(root + QStringLiteral("/incoming/upload-half")));
    ASSERT_TRUE(touch(root + QStringLiteral("/objects/0123456789abcdef0123456789abcdef")));
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("/objects/") + goneFile));

    StorageService storage(root, clock);
    ASSERT_TRUE(storage.open(database, &error)) << error.toStdString();
    const auto kept = storage.find(QStringLiteral("b"), QStringLiteral("users/u1/kept.png"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(storage.read(*kept), QByteArray("users/u1/kept.png"));
    EXPECT_FALSE(storage.find(QStringLiteral("b"), QStringLiteral("users/u1/gone.png")));
    EXPECT_EQ(QDir(root + QStringLiteral("/incoming")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(root + QStringLiteral("/objects")).entryList(QDir::Files), QStringList {kept->fileId});
}
