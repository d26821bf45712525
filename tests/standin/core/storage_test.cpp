#include "backendfixture.h"
#include "standin/core/authservice.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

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

    QFile onDisk(backend->dataDir().storageRoot() + QLatin1Char('/') + Bucket + QLatin1Char('/') + name);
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
    EXPECT_FALSE(QFile::exists(onDisk.fileName()));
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
