/*
 * Checks the storage service from two sides. The Storage tests act as HTTP clients with an owner,
 * a stranger and an admin, and cover uploads in one piece, multipart and resumable, along with
 * metadata, listing, access rules and the files left on disk. The StorageData tests use
 * StorageService without a server and look at what open() does with a data folder from an earlier
 * run. In both, an answer is usually compared with a later read or with the folder itself, so that
 * what is reported and what is stored cannot drift apart.
 */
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

// Also the default bucket of objectPath(), where a test can put another one in its place.
const QString Bucket = QStringLiteral("demo-project.appspot.com");

// Gives each test three accounts whose rights differ, plus short forms of the requests. The
// helpers return the reply without judging it, so the same call serves for accepted and refused
// cases.
class Storage : public harness::BackendFixture {
protected:
    void SetUp() override
    {
        // Must run first, because the sign-ups below already talk to the backend.
        BackendFixture::SetUp();
        const QJsonObject owner = signUp(QStringLiteral("owner@example.com"));
        ownerUid = owner.value(QStringLiteral("localId")).toString();
        ownerToken = owner.value(QStringLiteral("idToken")).toString();
        strangerToken = signUp(QStringLiteral("stranger@example.com")).value(QStringLiteral("idToken")).toString();
        signUp(QStringLiteral("admin@example.com"));
        // The claim is set after the account exists, and a token carries the claims it was issued
        // with. Hence the separate sign-in on the next line: the token from the sign-up would not
        // count as an admin's.
        backend->auth().setCustomClaims(QStringLiteral("admin@example.com"), {{QStringLiteral("admin"), true}});
        adminToken = signIn(QStringLiteral("admin@example.com"), QStringLiteral("secret-1"))
                         .value(QStringLiteral("idToken"))
                         .toString();
    }

    // The slashes of the name are encoded too, so "users/u1/a.png" becomes the single path segment
    // "users%2Fu1%2Fa.png". The bucket is inserted as it is, which lets a test pass one that is
    // already encoded. Both go into one arg() call: with two calls in a row, a "%2F" in the bucket
    // would be taken for the place marker %2.
    static QString objectPath(const QString &name, const QString &bucket = Bucket)
    {
        return QStringLiteral("/v0/b/%1/o/%2").arg(bucket, QString::fromLatin1(QUrl::toPercentEncoding(name)));
    }
    // An empty token gives no Authorization header at all, which is how a signed-out request is
    // made.
    static QList<QPair<QByteArray, QByteArray>> auth(const QString &token)
    {
        if (token.isEmpty())
            return {};
        return {{"Authorization", "Bearer " + token.toUtf8()}};
    }
    // The simple kind of upload: the body is the object's bytes and nothing else, so the name
    // travels in the query and the type in the Content-Type header.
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
        // Starts at the storage root, so it also finds files in the "incoming" folder. A test that
        // expects one file, or none, therefore notices a temporary file left behind as well.
        // Folders are not counted.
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
    // The size travels as text. toString() gives an empty string for a JSON number, so this line
    // checks the type along with the value, 5 for the five bytes of "PNG!!".
    EXPECT_EQ(metadata.value(QStringLiteral("size")).toString(), QStringLiteral("5"));
    const QString token = metadata.value(QStringLiteral("downloadTokens")).toString();
    ASSERT_FALSE(token.isEmpty());

    const QStringList files = storedFiles();
    // One file means that the object is there and that its temporary upload file is gone.
    ASSERT_EQ(files.size(), 1);
    QFile onDisk(files.first());
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    EXPECT_EQ(onDisk.readAll(), QByteArray("PNG!!"));

    // Reading the metadata must not issue a new token, or addresses already handed out would stop
    // working.
    EXPECT_EQ(
        send("GET", objectPath(name), {}, auth(ownerToken)).json().value(QStringLiteral("downloadTokens")).toString(),
        token);
    // The download address works for anybody who holds it.
    const HttpReply download = send("GET", objectPath(name) + QStringLiteral("?alt=media&token=") + token);
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.body, QByteArray("PNG!!"));
    EXPECT_EQ(download.headers.value("content-type"), QByteArray("image/png"));
    // Neither request holds the right token. Being signed in does not make up for a wrong one, as
    // the stranger's request shows.
    EXPECT_EQ(send("GET", objectPath(name) + QStringLiteral("?alt=media")).status, 403);
    EXPECT_EQ(
        send("GET", objectPath(name) + QStringLiteral("?alt=media&token=wrong"), {}, auth(strangerToken)).status, 403);

    // The value is checked in the answer and then as a header of the download, where it has its
    // effect.
    const HttpReply patched = send("PATCH", objectPath(name), R"({"cacheControl":"public,max-age=604800"})",
        auth(ownerToken) + QList<QPair<QByteArray, QByteArray>> {{"Content-Type", "application/json"}});
    EXPECT_EQ(patched.json().value(QStringLiteral("cacheControl")).toString(), QStringLiteral("public,max-age=604800"));
    EXPECT_EQ(
        send("GET", objectPath(name) + QStringLiteral("?alt=media&token=") + token).headers.value("cache-control"),
        QByteArray("public,max-age=604800"));

    // The refused attempt comes first: the owner's 204 after it shows that the object was still
    // there. Then the 404 and the empty folder show that the record and the bytes went together.
    EXPECT_EQ(send("DELETE", objectPath(name), {}, auth(strangerToken)).status, 403);
    EXPECT_EQ(send("DELETE", objectPath(name), {}, auth(ownerToken)).status, 204);
    EXPECT_EQ(send("GET", objectPath(name), {}, auth(ownerToken)).status, 404);
    EXPECT_EQ(storedFiles(), QStringList());
}

TEST_F(Storage, MetadataUpdate_LeftOutKeeps_NullClears_CustomKeysMergeOneByOne)
{
    const QString name = QStringLiteral("users/%1/notes/a.txt").arg(ownerUid);
    ASSERT_EQ(upload(name, "text", ownerToken, "text/plain").status, 200);
    const auto patch = [&](const QByteArray &changes) {
        return send("PATCH", objectPath(name), changes,
            auth(ownerToken) + QList<QPair<QByteArray, QByteArray>> {{"Content-Type", "application/json"}});
    };
    // The starting point for the steps below: one plain field and three custom keys, named after
    // what the first step does with them.
    const HttpReply set
        = patch(R"({"cacheControl": "no-cache", "metadata": {"keep": "1", "drop": "2", "change": "3"}})");
    ASSERT_EQ(set.status, 200) << set.body.toStdString();

    // What the answer says of the three fields (absent when it leaves one out).
    const auto described = [](const QJsonObject &metadata) {
        // The expected and the actual object both pass through here. QJsonObject keeps its keys
        // sorted, so the texts are equal whatever order the JSON was written in. A field that is
        // present with the value null is still copied, so it would not pass for one that is
        // absent.
        QJsonObject picked;
        for (const QString &key :
            {QStringLiteral("contentType"), QStringLiteral("cacheControl"), QStringLiteral("metadata")}) {
            if (metadata.contains(key))
                picked.insert(key, metadata.value(key));
        }
        return QJsonDocument(picked).toJson(QJsonDocument::Compact).toStdString();
    };
    // The steps build on each other: each expected object is what the steps before it left behind.
    // The "text/markdown" set in the second step is still expected in the third and fourth, so
    // rows cannot be moved or removed on their own.
    const struct {
        const char *what;
        QByteArray changes;
        const char *expected;
    } steps[] = {
        {"a key set to null goes, a key with a text is set, the others stay",
            R"({"metadata": {"drop": null, "change": "30", "add": "4"}})",
            R"({"contentType": "text/plain", "cacheControl": "no-cache", "metadata": {"keep": "1", "change": "30", "add": "4"}})"},
        {"no metadata keeps every key", R"({"contentType": "text/markdown"})",
            R"({"contentType": "text/markdown", "cacheControl": "no-cache", "metadata": {"keep": "1", "change": "30", "add": "4"}})"},
        {"an empty map changes no key", R"({"metadata": {}})",
            R"({"contentType": "text/markdown", "cacheControl": "no-cache", "metadata": {"keep": "1", "change": "30", "add": "4"}})"},
        {"null clears the cache control", R"({"cacheControl": null})",
            R"({"contentType": "text/markdown", "metadata": {"keep": "1", "change": "30", "add": "4"}})"},
        {"null clears the content type: answered as an object uploaded without one", R"({"contentType": null})",
            R"({"contentType": "application/octet-stream", "metadata": {"keep": "1", "change": "30", "add": "4"}})"},
        {"metadata null clears every key", R"({"metadata": null})", R"({"contentType": "application/octet-stream"})"},
    };
    // Compared twice per step: the answer to the change, then a separate read, which would show a
    // change that was answered but not stored.
    for (const auto &step : steps) {
        const HttpReply reply = patch(step.changes);
        ASSERT_EQ(reply.status, 200) << step.what << ": " << reply.body.toStdString();
        const std::string expected = described(QJsonDocument::fromJson(step.expected).object());
        EXPECT_EQ(described(reply.json()), expected) << step.what;
        EXPECT_EQ(described(send("GET", objectPath(name), {}, auth(ownerToken)).json()), expected) << step.what;
    }

    // The cleared object is answered and served as one uploaded without a type (a
    // resumable upload, since the network client gives every other upload a type).
    const QString fresh = QStringLiteral("users/%1/notes/untyped.bin").arg(ownerUid);
    // The Content-Type here describes the JSON body of the start request. The object's own type
    // would go in X-Goog-Upload-Header-Content-Type, which is left out on purpose.
    const HttpReply started = send("POST", QStringLiteral("/v0/b/%1/o").arg(Bucket),
        QJsonDocument(QJsonObject {{QStringLiteral("name"), fresh}}).toJson(QJsonDocument::Compact),
        auth(ownerToken)
            + QList<QPair<QByteArray, QByteArray>> {{"X-Goog-Upload-Protocol", "resumable"},
                {"X-Goog-Upload-Command", "start"}, {"Content-Type", "application/json"}});
    ASSERT_EQ(started.status, 200) << started.body.toStdString();
    // The header holds a complete address, while send() takes a path on this server, so the path
    // and query are cut out in their encoded form.
    const QUrl address(QString::fromLatin1(started.headers.value("x-goog-upload-url")));
    const HttpReply untyped
        = send("POST", address.path(QUrl::FullyEncoded) + QLatin1Char('?') + address.query(QUrl::FullyEncoded), "bytes",
            {{"X-Goog-Upload-Command", "upload, finalize"}, {"X-Goog-Upload-Offset", "0"},
                {"Content-Type", "application/octet-stream"}});
    ASSERT_EQ(untyped.status, 200) << untyped.body.toStdString();
    const QJsonObject cleared = send("GET", objectPath(name), {}, auth(ownerToken)).json();
    // Compares two answers of the service with each other, so the cleared object and the untyped
    // one have to agree whatever the default type is.
    EXPECT_EQ(cleared.value(QStringLiteral("contentType")), untyped.json().value(QStringLiteral("contentType")));
    const HttpReply download = send("GET",
        objectPath(name) + QStringLiteral("?alt=media&token=")
            + cleared.value(QStringLiteral("downloadTokens")).toString());
    EXPECT_EQ(download.headers.value("content-type"), QByteArray("application/octet-stream"));
    // The cache control was cleared in the fourth step, so the download must leave the header out
    // rather than send it empty.
    EXPECT_FALSE(download.headers.contains("cache-control"));
}

TEST_F(Storage, MetadataUpdate_OfTheWrongTypes_IsRefusedAndChangesNothing)
{
    const QString name = QStringLiteral("users/%1/notes/a.txt").arg(ownerUid);
    ASSERT_EQ(upload(name, "text", ownerToken, "text/plain").status, 200);
    const auto patch = [&](const QByteArray &changes) {
        return send("PATCH", objectPath(name), changes,
            auth(ownerToken) + QList<QPair<QByteArray, QByteArray>> {{"Content-Type", "application/json"}});
    };
    ASSERT_EQ(patch(R"({"cacheControl": "no-cache", "metadata": {"k": "v"}})").status, 200);
    // The whole metadata is kept, not just the fields under test, so a refused change that touched
    // anything the answer shows would be noticed.
    const QJsonObject before = send("GET", objectPath(name), {}, auth(ownerToken)).json();
    // The last two bodies mix a valid change with a wrong one. Each must be refused as a whole: if
    // the valid half were applied first, the key "k" or the cache control would be missing from
    // the final comparison.
    for (const QByteArray &changes : {QByteArray(R"({"contentType": 5})"), QByteArray(R"({"cacheControl": true})"),
             QByteArray(R"({"metadata": "k"})"), QByteArray(R"({"metadata": {"k": 1}})"),
             QByteArray(R"({"metadata": {"k": null, "n": {}}})"),
             QByteArray(R"({"cacheControl": null, "contentType": []})")}) {
        EXPECT_EQ(patch(changes).status, 400) << changes.constData();
    }
    EXPECT_EQ(send("GET", objectPath(name), {}, auth(ownerToken)).json(), before);
}

TEST_F(Storage, NamesUpToTheServicesLimit_AreStoredWhateverTheirSegmentsLength)
{
    const QString home = QStringLiteral("users/%1/").arg(ownerUid);
    // Two-byte letters: the limit counts bytes of UTF-8, not characters.
    const QString wide = home + QString(300, QChar(0xe9)) + QLatin1Char('/');
    // Fills up to the limit with one-byte letters. If the uid had 28 letters, the part before
    // would take 35 + 600 + 1 = 636 bytes, leaving 388 for the filler. The name would then have
    // 724 characters but 1024 bytes.
    const QString longest = wide + QString(1024 - wide.toUtf8().size(), QLatin1Char('x'));
    ASSERT_EQ(longest.toUtf8().size(), 1024);
    // A segment of over 300 bytes is longer than common file systems allow for one file name, so
    // an object cannot be stored under its own name. The other two rows sit on either side of the
    // limit.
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
        // The label of the case is also the content, so the download below shows that the bytes of
        // this very object came back.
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
    // The admin claim opens the banner folders but not another user's folder, where an admin gets
    // the same 403 as a stranger. Having no token is a question of rights and gives 403, while a
    // token that cannot be verified gives 401.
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

TEST_F(Storage, List_GivesFoldersAndItemsUnderAPrefixPageByPage)
{
    const QString own = QStringLiteral("users/%1/").arg(ownerUid);
    // Uploaded out of alphabetical order, so that a sorted listing cannot come from the upload
    // order by chance. "docs/x/y.pdf" lies two levels down and must appear just as the folder
    // "docs/", and "c%_.txt" contains the wildcard characters of SQL's LIKE.
    for (const QString &name : {QStringLiteral("b.png"), QStringLiteral("a.png"), QStringLiteral("photos/1.png"),
             QStringLiteral("photos/2.png"), QStringLiteral("docs/x/y.pdf"), QStringLiteral("c%_.txt")})
        ASSERT_EQ(upload(own + name, "x", ownerToken).status, 200) << name.toStdString();
    // Lies outside the listed prefix, so it must not turn up in the results below.
    ASSERT_EQ(upload(QStringLiteral("banners/outside.png"), "x", adminToken).status, 200);
    const auto list = [&](const QString &query, const QString &token) {
        return send("GET", QStringLiteral("/v0/b/%1/o?%2").arg(Bucket, query), {}, auth(token));
    };
    const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // Puts folders before items, which is the order the expected lists use.
    const auto names = [](const QJsonObject &body) {
        QStringList out;
        for (const QJsonValue &prefix : body.value(QStringLiteral("prefixes")).toArray())
            out.append(prefix.toString());
        for (const QJsonValue &item : body.value(QStringLiteral("items")).toArray())
            out.append(item.toObject().value(QStringLiteral("name")).toString());
        return out;
    };

    // The two photos collapse into one "photos/" entry, so six objects give two folders and three
    // items. The encoded prefix contains "%2F", which is why both values go into a single arg()
    // call.
    const HttpReply folder = list(QStringLiteral("prefix=%1&delimiter=%2").arg(encoded(own), encoded("/")), ownerToken);
    ASSERT_EQ(folder.status, 200) << folder.body.toStdString();
    EXPECT_EQ(names(folder.json()),
        QStringList({own + "docs/", own + "photos/", own + "a.png", own + "b.png", own + "c%_.txt"}));
    EXPECT_EQ(folder.json().value(QStringLiteral("items")).toArray().first().toObject().value(QStringLiteral("bucket")),
        Bucket);
    // A token is given only when more is to come, and the paging loop below relies on that to
    // stop.
    EXPECT_FALSE(folder.json().contains(QStringLiteral("nextPageToken")));
    // Without a delimiter every object below the prefix.
    EXPECT_EQ(names(list(QStringLiteral("prefix=%1").arg(encoded(own + "photos/")), ownerToken).json()),
        QStringList({own + "photos/1.png", own + "photos/2.png"}));
    // Both characters have a meaning in a LIKE pattern, but in a prefix they stand for themselves.
    EXPECT_EQ(names(list(QStringLiteral("prefix=%1").arg(encoded(own + "c%_")), ownerToken).json()),
        QStringList({own + "c%_.txt"}));

    // Pages of two, folders and items counted together, until no token comes back.
    QStringList paged;
    QString token;
    // Five entries in pages of two need three rounds: 2, 2 and 1. The bound of five keeps the test
    // from running forever if a token came back each time.
    for (int page = 0; page < 5; ++page) {
        QString query = QStringLiteral("prefix=%1&delimiter=%2&maxResults=2").arg(encoded(own), encoded("/"));
        if (!token.isEmpty())
            query += QStringLiteral("&pageToken=") + encoded(token);
        const QJsonObject body = list(query, ownerToken).json();
        EXPECT_LE(names(body).size(), 2);
        paged += names(body);
        token = body.value(QStringLiteral("nextPageToken")).toString();
        if (token.isEmpty())
            break;
    }
    // Each page lists its folders before its items: compare what all pages gave.
    QStringList whole = names(folder.json());
    // The sorted lists are compared with repeats kept, so an entry given twice or skipped between
    // two pages makes them differ.
    paged.sort();
    whole.sort();
    EXPECT_EQ(paged.join(QLatin1Char(' ')).toStdString(), whole.join(QLatin1Char(' ')).toStdString());

    // The prefix without its closing slash is refused because it would also match the folder of a
    // user whose uid merely begins the same way. An admin may list a folder here, although the
    // write rules keep admins from uploading into it.
    const struct {
        const char *what;
        QString query;
        QString token;
        int status;
    } refusals[] = {
        {"stranger", QStringLiteral("prefix=%1&delimiter=%2").arg(encoded(own), encoded("/")), strangerToken, 403},
        {"signed out", QStringLiteral("prefix=%1").arg(encoded(own)), QString(), 403},
        {"the whole bucket", QStringLiteral("delimiter=%2").arg(encoded("/")), ownerToken, 403},
        {"a prefix wider than the own folder", QStringLiteral("prefix=users%2F") + ownerUid, ownerToken, 403},
        {"admin", QStringLiteral("prefix=%1").arg(encoded(own)), adminToken, 200},
        {"maxResults 0", QStringLiteral("prefix=%1&maxResults=0").arg(encoded(own)), ownerToken, 400},
        {"maxResults 1001", QStringLiteral("prefix=%1&maxResults=1001").arg(encoded(own)), ownerToken, 400},
        {"bad page token", QStringLiteral("prefix=%1&pageToken=!!!").arg(encoded(own)), ownerToken, 400},
    };
    // The table ends with requests that fail on their parameters. They use the owner's token, so
    // that a 400 cannot be mistaken for a question of rights.
    for (const auto &c : refusals)
        EXPECT_EQ(list(c.query, c.token).status, c.status) << c.what;
}

TEST_F(Storage, NamesThatCouldLeaveTheBucketFolder_AreRefused)
{
    const QString home = QStringLiteral("users/%1/").arg(ownerUid);
    // One name for each kind of refusal: parent steps, a "." segment, an empty segment, a leading
    // slash, a backslash, a control character and no name at all. Most of them begin in the
    // owner's own folder, where the write rules would let an ordinary name through.
    for (const QString &name : {home + QStringLiteral("../../../escape.txt"), home + QStringLiteral("./x"),
             home + QStringLiteral("a//b"), QStringLiteral("/") + home + QStringLiteral("x"),
             home + QStringLiteral("a\\b"), home + QStringLiteral("nul\u0001"), QString()}) {
        EXPECT_EQ(upload(name, "x", ownerToken).status, 400) << name.toStdString();
    }
    // The same attempt through the bucket. Its slash is already encoded, so the server receives it
    // inside one path segment and has to judge the decoded text "../escape".
    EXPECT_EQ(
        send("GET", objectPath(home + QStringLiteral("x"), QStringLiteral("..%2Fescape")), {}, auth(ownerToken)).status,
        400);
    // Looks at the folder that holds the data folder: anything written one level too high would
    // show up beside "data".
    const QStringList everything = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(everything, QStringList {QStringLiteral("data")});
    EXPECT_FALSE(QFile::exists(backend->dataDir().storageRoot() + QStringLiteral("/escape.txt")));
}

TEST_F(Storage, UploadsInProgress_AreWrittenToDiskAsTheyArrive)
{
    // The folder where uploads lie until they are complete. Sizes are read rather than names,
    // since the size shows how much has reached the disk.
    const QString incoming = backend->dataDir().storageRoot() + QStringLiteral("/incoming");
    const auto sizesOnDisk = [&] {
        QList<qint64> sizes;
        for (const QFileInfo &file : QDir(incoming).entryInfoList(QDir::Files))
            sizes.append(file.size());
        return sizes;
    };
    const QByteArray half(4 * 1024 * 1024, 'a');
    const QString name = QStringLiteral("users/%1/big.bin").arg(ownerUid);
    // Written by hand on a socket, because the test has to stop in the middle of the body. The
    // header announces both halves, 2 * 4194304 = 8388608 bytes, so after the first half the
    // server must still be waiting for the rest.
    const QByteArray head = "POST /v0/b/" + Bucket.toUtf8() + "/o?uploadType=media&name="
        + QUrl::toPercentEncoding(name) + " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + ownerToken.toUtf8()
        + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(2 * half.size())
        + "\r\n\r\n";
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, backend->server().port());
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(head + half);
    // Half the upload sent: that half is in a file, not held in memory.
    EXPECT_TRUE(
        test::waitUntil([&] { return sizesOnDisk() == QList<qint64> {half.size()}; }, std::chrono::seconds(10)));
    // Sent only after the wait above, so the size seen there cannot include any of this half.
    socket.write(half);
    QByteArray answer;
    // The answer can arrive in pieces, so it is gathered until a field of the metadata appears.
    // The result of the wait is not checked here; if it runs out, the expectations below fail and
    // show what did arrive.
    test::waitUntil(
        [&] {
            answer += socket.readAll();
            return answer.contains("downloadTokens");
        },
        std::chrono::seconds(10));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(200).toStdString();
    EXPECT_TRUE(answer.contains(R"("size":"8388608")"));
    // A finished upload leaves nothing behind in the incoming folder.
    EXPECT_TRUE(sizesOnDisk().isEmpty());
}

namespace {

// Builds the metadata part followed by the media part. The line break before a delimiter belongs
// to the delimiter and not to the media, so the media is stored without it. There is no line break
// after the closing "--", and the tests that cut bytes off the end count on that.
QByteArray multipartBody(const QByteArray &boundary, const QByteArray &resource, const QByteArray &media,
    const QByteArray &mediaType = "text/plain")
{
    return "--" + boundary + "\r\nContent-Type: application/json; charset=utf-8\r\n\r\n" + resource + "\r\n--"
        + boundary + "\r\nContent-Type: " + mediaType + "\r\n\r\n" + media + "\r\n--" + boundary + "--";
}

} // namespace

TEST_F(Storage, MultipartUpload_StoresTheMediaPartAsDescribedByTheMetadataPart)
{
    const QString name = QStringLiteral("users/%1/notes.txt").arg(ownerUid);
    const QByteArray boundary = "b0undary42";
    const QByteArray resource
        = QJsonDocument(QJsonObject {{QStringLiteral("name"), name}, {QStringLiteral("fullPath"), name},
                            {QStringLiteral("contentType"), QStringLiteral("text/plain")},
                            {QStringLiteral("cacheControl"), QStringLiteral("no-cache")},
                            {QStringLiteral("metadata"), QJsonObject {{"k", "v"}}}})
              .toJson(QJsonDocument::Compact);
    // Look-alikes of the delimiter inside, and the real one across the end
    // of the first MiB, where the body is searched in blocks.
    const QByteArray start = "line\r\n--b0undary4\r\n--b0undary\r\n\x00\xff";
    // The media is 1048571 bytes long, 5 short of a MiB. The delimiter after it, a line break plus
    // "--b0undary42", has 14 bytes. Counted from the start of the media, 5 of them lie before the
    // MiB mark and 9 after it, so a search that forgot the end of the previous block would miss
    // it.
    const QByteArray media = start + QByteArray(1024 * 1024 - 5 - start.size(), 'm');
    const QList<QPair<QByteArray, QByteArray>> multipart = auth(ownerToken)
        + QList<QPair<QByteArray, QByteArray>> {
            {"X-Goog-Upload-Protocol", "multipart"}, {"Content-Type", "multipart/related; boundary=" + boundary}};

    // The first round gives the name in the query as well as in the metadata part, the second in
    // the metadata part alone. Both store under the same name, so the second also replaces an
    // existing object.
    for (const QString &query : {QStringLiteral("?name=") + QString::fromLatin1(QUrl::toPercentEncoding(name)),
             QStringLiteral("?uploadType=multipart")}) {
        const HttpReply uploaded = send("POST", QStringLiteral("/v0/b/%1/o").arg(Bucket) + query,
            multipartBody(boundary, resource, media), multipart);
        ASSERT_EQ(uploaded.status, 200) << query.toStdString() << ": " << uploaded.body.toStdString();
        const QJsonObject metadata = uploaded.json();
        EXPECT_EQ(metadata.value(QStringLiteral("name")).toString(), name);
        EXPECT_EQ(metadata.value(QStringLiteral("size")).toString(), QString::number(media.size()));
        EXPECT_EQ(metadata.value(QStringLiteral("contentType")).toString(), QStringLiteral("text/plain"));
        EXPECT_EQ(metadata.value(QStringLiteral("cacheControl")).toString(), QStringLiteral("no-cache"));
        EXPECT_EQ(metadata.value(QStringLiteral("metadata")).toObject(), (QJsonObject {{"k", "v"}}));
        // Uses the token from this round's own answer, because the object has been uploaded anew.
        const HttpReply download = send("GET",
            objectPath(name) + QStringLiteral("?alt=media&token=")
                + metadata.value(QStringLiteral("downloadTokens")).toString());
        // Compared inside EXPECT_TRUE so that a failure prints the size and not a MiB of content.
        EXPECT_TRUE(download.body == media) << "stored " << download.body.size() << " bytes";
    }
}

TEST_F(Storage, MalformedMultipartOrUnknownProtocol_IsRefusedAndStoresNothing)
{
    const QString name = QStringLiteral("users/%1/bad.txt").arg(ownerUid);
    const QByteArray resource = R"({"name":")" + name.toUtf8() + R"("})";
    // Seven bytes, which is what the "media never ends" case cuts off the end of a complete body.
    const QByteArray closing = "\r\n--B--";
    const QByteArray metadataOnly = "--B\r\nContent-Type: application/json\r\n\r\n" + resource + closing;
    // Each row breaks one rule of an otherwise usable request. For "three parts" the final "--" is
    // cut off, which turns the closing delimiter into an ordinary one; the text added after it is
    // then a third part without headers and with the content "y". The boundary in quotes under
    // "names differ" is a valid way to write it, so the difference in names is what is wrong
    // there.
    const struct {
        const char *what;
        QByteArray query;
        QByteArray protocol;
        QByteArray contentType;
        QByteArray body;
    } cases[] = {
        {"no boundary", "", "multipart", "multipart/related", multipartBody("B", resource, "x")},
        {"not multipart", "", "multipart", "text/plain", multipartBody("B", resource, "x")},
        {"metadata part only", "", "multipart", "multipart/related; boundary=B", metadataOnly},
        {"three parts", "", "multipart", "multipart/related; boundary=B",
            multipartBody("B", resource, "x").chopped(2) + "\r\n\r\ny\r\n--B--"},
        {"metadata not JSON", "", "multipart", "multipart/related; boundary=B", multipartBody("B", "{name", "x")},
        {"media never ends", "", "multipart", "multipart/related; boundary=B",
            multipartBody("B", resource, "x").chopped(closing.size())},
        {"names differ", "&name=users%2Fother", "multipart", "multipart/related; boundary=\"B\"",
            multipartBody("B", resource, "x")},
        {"protocols differ", "&uploadType=resumable", "multipart", "multipart/related; boundary=B",
            multipartBody("B", resource, "x")},
        {"unknown protocol", "&uploadType=chunked", "", "text/plain", "x"},
        {"resumable without start", "&name=" + QUrl::toPercentEncoding(name), "resumable", "application/json",
            resource},
    };
    for (const auto &c : cases) {
        QList<QPair<QByteArray, QByteArray>> headers = auth(ownerToken);
        headers.append({"Content-Type", c.contentType});
        if (!c.protocol.isEmpty())
            headers.append({"X-Goog-Upload-Protocol", c.protocol});
        // The "x=1" is there so that a row's query can be empty or simply begin with "&".
        const HttpReply reply = send("POST", QStringLiteral("/v0/b/%1/o?x=1").arg(Bucket) + c.query, c.body, headers);
        EXPECT_EQ(reply.status, 400) << c.what << ": " << reply.body.toStdString();
        EXPECT_FALSE(reply.errorMessage().isEmpty()) << c.what;
    }
    // The name is free and the folder is empty, so no half-read upload stayed behind, not even in
    // the incoming folder.
    EXPECT_EQ(send("GET", objectPath(name), {}, auth(ownerToken)).status, 404);
    EXPECT_EQ(storedFiles(), QStringList());
}

TEST_F(Storage, ResumableUpload_StartsThenTakesChunksAndFinalizes)
{
    const QString name = QStringLiteral("users/%1/photo.png").arg(ownerUid);
    // 400 KiB in all, 409600 bytes. The two letters make it visible if the chunks were joined in
    // the wrong order, which a single repeated letter would hide.
    const QByteArray bytes = QByteArray(300 * 1024, 'p') + QByteArray(100 * 1024, 'q');
    // Opens a session without sending any of the object's bytes. The headers with "Header" in
    // their name describe the finished object, while the plain Content-Type belongs to the JSON
    // body of this request.
    const auto start = [&](qint64 announced, const QString &token) {
        QList<QPair<QByteArray, QByteArray>> headers = auth(token);
        headers += {{"X-Goog-Upload-Protocol", "resumable"}, {"X-Goog-Upload-Command", "start"},
            {"X-Goog-Upload-Header-Content-Length", QByteArray::number(announced)},
            {"X-Goog-Upload-Header-Content-Type", "image/png"}, {"Content-Type", "application/json; charset=utf-8"}};
        return send("POST", QStringLiteral("/v0/b/%1/o?name=").arg(Bucket) + QUrl::toPercentEncoding(name),
            QJsonDocument(QJsonObject {{QStringLiteral("name"), name}, {QStringLiteral("fullPath"), name},
                              {QStringLiteral("metadata"), QJsonObject {{"by", "resumable"}}}})
                .toJson(QJsonDocument::Compact),
            headers);
    };
    // The address the bytes go to, as a path and query of this server.
    const auto target = [](const HttpReply &started) {
        const QUrl url(QString::fromLatin1(started.headers.value("x-goog-upload-url")));
        return url.path(QUrl::FullyEncoded) + QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    };
    // Sends one command to an open session. With the default of -1 no offset header is sent, which
    // suits the commands that carry no bytes: query, cancel and finalize alone.
    const auto command
        = [&](const QString &address, const QByteArray &what, const QByteArray &chunk = {}, qint64 offset = -1) {
              QList<QPair<QByteArray, QByteArray>> headers {
                  {"X-Goog-Upload-Command", what}, {"Content-Type", "application/octet-stream"}};
              if (offset >= 0)
                  headers.append({QByteArray("X-Goog-Upload-Offset"), QByteArray::number(offset)});
              return send("POST", address, chunk, headers);
          };

    const HttpReply started = start(bytes.size(), ownerToken);
    ASSERT_EQ(started.status, 200) << started.body.toStdString();
    EXPECT_EQ(started.headers.value("x-goog-upload-status"), QByteArray("active"));
    // The session is known by its address alone. The commands below send no Authorization header,
    // since the rights were checked when the upload was started.
    const QString address = target(started);
    ASSERT_TRUE(address.contains(QLatin1String("upload_id="))) << address.toStdString();
    EXPECT_EQ(send("GET", objectPath(name), {}, auth(ownerToken)).status, 404) << "nothing stored before the end";

    const HttpReply first = command(address, "upload", bytes.left(256 * 1024), 0);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.headers.value("x-goog-upload-status"), QByteArray("active"));
    // 262144 bytes have been received, so a chunk that claims to start at 100 does not follow on.
    // The query after it still reports 262144, so the refused chunk was not added.
    EXPECT_EQ(command(address, "upload", bytes.mid(100), 100).status, 400) << "an offset that does not follow";
    const HttpReply asked = command(address, "query");
    EXPECT_EQ(asked.headers.value("x-goog-upload-size-received"), QByteArray::number(256 * 1024));
    // 262144 of the announced 409600 bytes are there. The refusal must not end the session,
    // because the next command continues it.
    EXPECT_EQ(command(address, "finalize").status, 400) << "short of the announced size";

    // Both commands in one request: the remaining 147456 bytes are added first and then the object
    // is completed.
    const HttpReply last = command(address, "upload, finalize", bytes.mid(256 * 1024), 256 * 1024);
    ASSERT_EQ(last.status, 200) << last.body.toStdString();
    EXPECT_EQ(last.headers.value("x-goog-upload-status"), QByteArray("final"));
    const QJsonObject metadata = last.json();
    EXPECT_EQ(metadata.value(QStringLiteral("size")).toString(), QString::number(bytes.size()));
    EXPECT_EQ(metadata.value(QStringLiteral("contentType")).toString(), QStringLiteral("image/png"));
    EXPECT_EQ(metadata.value(QStringLiteral("metadata")).toObject(), (QJsonObject {{"by", "resumable"}}));
    const HttpReply download = send("GET",
        objectPath(name) + QStringLiteral("?alt=media&token=")
            + metadata.value(QStringLiteral("downloadTokens")).toString());
    EXPECT_TRUE(download.body == bytes) << "stored " << download.body.size() << " bytes";
    EXPECT_EQ(command(address, "query").status, 404) << "a finished upload's address is spent";

    // Cancelled, nothing is stored; refused, no session starts.
    const QString cancelled = target(start(10, ownerToken));
    // The upload announced 10 bytes and gets the first 4. The chunk sent after the cancel would
    // have fitted exactly, six bytes at offset 4, so its 404 can only mean that the session is
    // gone.
    EXPECT_EQ(command(cancelled, "upload", "0123", 0).status, 200);
    EXPECT_EQ(command(cancelled, "cancel").headers.value("x-goog-upload-status"), QByteArray("cancelled"));
    EXPECT_EQ(command(cancelled, "upload, finalize", "456789", 4).status, 404);
    // The write rules are applied at the start, so a caller without rights is never given an
    // address to send bytes to.
    const HttpReply refused = start(10, strangerToken);
    EXPECT_EQ(refused.status, 403);
    EXPECT_FALSE(refused.headers.contains("x-goog-upload-url"));
    // The cancelled and the refused upload were for the same name. The object stored earlier must
    // still be served under its old token, and the single file counted below shows that the four
    // cancelled bytes were removed.
    EXPECT_EQ(send("GET",
                  objectPath(name) + QStringLiteral("?alt=media&token=")
                      + metadata.value(QStringLiteral("downloadTokens")).toString())
                  .body.size(),
        bytes.size());
    EXPECT_EQ(storedFiles().size(), 1);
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
            // The connection and the query live in a block of their own, because removeDatabase()
            // must not be called while either still exists. It also leaves the database closed
            // before the service opens it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(database);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(QStringLiteral(
                "CREATE TABLE objects (bucket TEXT NOT NULL, name TEXT NOT NULL, content_type TEXT, cache_control "
                "TEXT, size INTEGER NOT NULL, md5 TEXT, tokens TEXT NOT NULL, generation INTEGER NOT NULL, "
                "metageneration INTEGER NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, "
                "custom_metadata TEXT NOT NULL DEFAULT '{}', PRIMARY KEY (bucket, name))")));
            // Two rows, but only "a.png" gets a file below. The size of 3 in the row matches its
            // content, "PNG".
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
    // open() does the moving, so both the database and the old files must be complete by now. The
    // block above has ended, which has also closed the file.
    ASSERT_TRUE(storage.open(database, &error)) << error.toStdString();
    const auto kept = storage.find(QStringLiteral("b"), QStringLiteral("users/u1/a.png"));
    ASSERT_TRUE(kept);
    // Read through the service, so the record must already lead to the file's new place.
    EXPECT_EQ(storage.read(*kept), QByteArray("PNG"));
    // A row whose file was already gone cannot be served: it is dropped.
    EXPECT_FALSE(storage.find(QStringLiteral("b"), QStringLiteral("users/u1/gone.png")));
    // The old bucket folder goes away once its files have moved, including the empty folders
    // within it.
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
        // Lives in a block so that it is gone before the second service opens the same database,
        // as it would be after a restart.
        StorageService storage(root, clock);
        ASSERT_TRUE(storage.open(database, &error)) << error.toStdString();
        for (const char *name : {"users/u1/kept.png", "users/u1/gone.png"}) {
            // Follows the path of a real upload: a file in the incoming folder is handed to put()
            // together with its name. The content is the object's own name, so a later read shows
            // whether the right bytes were kept.
            QTemporaryFile upload(storage.incomingFolder() + QStringLiteral("/upload-XXXXXX"));
            ASSERT_TRUE(upload.open());
            upload.write(name);
            storage.put(QStringLiteral("b"), QLatin1String(name), upload, UploadFields());
        }
        // Files are named by id, so the id has to be fetched now; without it the test could not
        // tell which file to delete.
        goneFile = storage.find(QStringLiteral("b"), QStringLiteral("users/u1/gone.png"))->fileId;
    }
    const auto touch = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    // Three kinds of leftovers are made while no service is running: an upload that was never
    // completed, an object file that no record mentions, and, by deleting a file, a record without
    // its bytes.
    ASSERT_TRUE(touch(root + QStringLiteral("/incoming/upload-half")));
    ASSERT_TRUE(touch(root + QStringLiteral("/objects/0123456789abcdef0123456789abcdef")));
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("/objects/") + goneFile));

    StorageService storage(root, clock);
    ASSERT_TRUE(storage.open(database, &error)) << error.toStdString();
    const auto kept = storage.find(QStringLiteral("b"), QStringLiteral("users/u1/kept.png"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(storage.read(*kept), QByteArray("users/u1/kept.png"));
    // A record without bytes could not be served, so it is dropped rather than kept as an object
    // that fails on each download.
    EXPECT_FALSE(storage.find(QStringLiteral("b"), QStringLiteral("users/u1/gone.png")));
    EXPECT_EQ(QDir(root + QStringLiteral("/incoming")).entryList(QDir::Files), QStringList());
    // The stray file is gone and the one with a record is left, so the clearing has to compare the
    // folder with the database and not just empty it.
    EXPECT_EQ(QDir(root + QStringLiteral("/objects")).entryList(QDir::Files), QStringList {kept->fileId});
}
