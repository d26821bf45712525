// The stand-in killed (SIGKILL) in the middle of uploads and deletes, then
// restarted: its storage must hold every object whole, as its metadata says.

#include "asynctesting.h"
#include "standinprocess.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Uploads and deletes both build their addresses from this one name, so a delete can meet an
// object that an earlier upload left.
const QString Bucket = QStringLiteral("crash-test.appspot.com");
// Each round is one load, kill, restart and check. The count also sets the bar at the end of the
// test: at least 30 / 3 = 10 rounds must have caught a request in flight.
constexpr int Rounds = 30;

// Compares the object files with the metadata rows in both directions. All files start out as
// unclaimed, each row strikes off the file it names, and what is left over belongs to no object.
// The database must already be open.
QStringList faultsOfObjects(const QString &storage, QSqlDatabase &db)
{
    QStringList faults;
    const QString objects = storage + QStringLiteral("/objects/");
    QSet<QString> unclaimed;
    // Hidden and system entries are asked for as well, because a plain listing would skip a
    // leftover whose name starts with a dot.
    for (const QString &file : QDir(objects).entryList(QDir::Files | QDir::Hidden | QDir::System))
        unclaimed.insert(file);
    QSqlQuery query(db);
    // Stops here, since without rows all files would be reported as lacking metadata and hide the
    // real cause.
    if (!query.exec(QStringLiteral("SELECT name, size, md5, file FROM objects")))
        return {QStringLiteral("metadata unreadable")};
    while (query.next()) {
        const QString name = query.value(0).toString();
        const QString file = query.value(3).toString();
        // remove() is false when the file is not on disk and also when an earlier row has already
        // claimed it, so two rows sharing one file count as a fault too.
        if (!unclaimed.remove(file)) {
            faults << QStringLiteral("metadata without a file: ") + name;
            continue;
        }
        QFile content(objects + file);
        QCryptographicHash md5(QCryptographicHash::Md5);
        // The order matters: the file has to be open before addData() can read it to its end. The
        // md5 column is compared as Base64 text, 24 characters for the 16 bytes of a digest, not
        // as hexadecimal.
        if (!content.open(QIODevice::ReadOnly) || !md5.addData(&content)
            || content.size() != query.value(1).toLongLong() || md5.result().toBase64() != query.value(2).toByteArray())
            faults << QStringLiteral("bytes that disagree with their metadata: ") + name;
    }
    for (const QString &file : std::as_const(unclaimed))
        faults << QStringLiteral("file without metadata: ") + file;
    return faults;
}

// What does not hold in the stand-in's storage: every object's bytes match
// its metadata, every file belongs to an object, no upload is left half way.
QStringList storageFaults(const QString &dataDir)
{
    const QString storage = dataDir + QStringLiteral("/storage");
    QStringList faults;
    // Walks the whole storage tree, not just objects/, so that a partial upload kept in a sibling
    // folder is found. A file at storage/tmp/x is reported as "tmp/x".
    QDirIterator files(storage, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.startsWith(storage + QStringLiteral("/objects/")))
            faults << QStringLiteral("temporary or stray file: ") + path.mid(storage.size() + 1);
    }
    // A name of its own keeps this connection apart from the default one, and removing it at the
    // end lets the next round add it again.
    const QString connection = QStringLiteral("storage-crash-check");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(dataDir + QStringLiteral("/storage.sqlite"));
        // Read-only, so that opening cannot create a missing database: an absent file is reported
        // as unreadable instead of passing as an empty store.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            faults += faultsOfObjects(storage, db);
        else
            faults << QStringLiteral("metadata unreadable");
    }
    // Must come after the inner block, which ends the life of the handle and of the query made on
    // it. Qt warns and leaks resources when a connection is removed while still in use.
    QSqlDatabase::removeDatabase(connection);
    return faults;
}

} // namespace

// One StandinProcess serves all rounds, so each restart opens the data folder the kill left
// behind, and damage from any round stays visible to the later checks.
TEST(StorageCrash, KilledDuringUploadsAndDeletes_RestartsWithEveryObjectWhole)
{
    test::StandinProcess standin;
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    const auto account = standin.postJson(QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k"),
        {{QStringLiteral("email"), QStringLiteral("crash@example.com")},
            {QStringLiteral("password"), QStringLiteral("secret-1")}, {QStringLiteral("returnSecureToken"), true}});
    ASSERT_EQ(account.status, 200);
    const QByteArray authorization = "Bearer " + account.json().value(QStringLiteral("idToken")).toString().toUtf8();
    const QString uid = account.json().value(QStringLiteral("localId")).toString();

    // A fixed seed repeats the same names, sizes and delays on each run. Which requests the kill
    // meets still depends on the speed of the machine.
    QRandomGenerator random(20240611);
    QNetworkAccessManager network;
    int killedMidRequest = 0;
    int tornRounds = 0;
    for (int round = 0; round < Rounds; ++round) {
        // A few names, so that uploads replace objects and deletes find them.
        std::vector<std::unique_ptr<QNetworkReply>> replies;
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("users/%1/file-%2.bin").arg(uid).arg(random.bounded(4));
            // The slashes are encoded too, so the whole name travels as one path segment:
            // users/ab/file-2.bin becomes users%2Fab%2Ffile-2.bin.
            const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(name));
            QNetworkRequest request;
            request.setRawHeader("Authorization", authorization);
            request.setTransferTimeout(10000);
            // About one request in three is a delete.
            if (random.bounded(3) == 0) {
                request.setUrl(
                    QUrl(standin.baseUrl().toString() + QStringLiteral("/v0/b/%1/o/%2").arg(Bucket, encoded)));
                replies.emplace_back(network.deleteResource(request));
            } else {
                request.setUrl(QUrl(standin.baseUrl().toString()
                    + QStringLiteral("/v0/b/%1/o?uploadType=media&name=%2").arg(Bucket, encoded)));
                request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
                // Between 65536 and 4259839 bytes, filled with a letter from a to h that follows
                // the request's index, so uploads of one round to the same name differ in content
                // and a mix of two would fail the checksum.
                const QByteArray bytes(64 * 1024 + random.bounded(4 * 1024 * 1024), char('a' + i));
                replies.emplace_back(network.post(request, bytes));
            }
        }
        // Short delays: on a fast machine most uploads are done within 100 ms.
        const int delayMs = random.bounded(2, 60);
        const QDeadlineTimer killAt(delayMs);
        // Waits by running the event loop, because the requests are only sent while it runs; a
        // plain sleep would leave nothing in flight.
        test::waitUntil([&] { return killAt.hasExpired(); }, std::chrono::milliseconds(delayMs + 1000));
        // Adds 0 or 1, so it counts rounds and not requests. It is taken before the kill, which
        // would itself end the open replies.
        killedMidRequest
            += std::any_of(replies.cbegin(), replies.cend(), [](const auto &r) { return !r->isFinished(); });
        standin.kill();
        // Deleting an unfinished reply aborts it, so nothing of this round carries over into the
        // next.
        replies.clear();

        // The restart picks a new port, which is why the requests above ask for baseUrl() again
        // each time.
        ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
        const QStringList faults = storageFaults(standin.dataDir());
        tornRounds += !faults.isEmpty();
        EXPECT_TRUE(faults.isEmpty()) << "round " << round << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(tornRounds, 0) << "of " << Rounds << " rounds";
    // Kills that never met a request in flight would prove nothing.
    EXPECT_GE(killedMidRequest, Rounds / 3);
}
