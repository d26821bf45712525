/*
 * Tests a store of JSON values, grouped in named boxes, that answers reads from memory and writes
 * to an SQLite file behind them. A put, remove or clear shows in memory at once, and its task ends
 * when the outcome on the file is known. The tests therefore look at both sides: through the same
 * store before a task is awaited, and through a second store opened on the same folder after the
 * first has closed. The rest covers files that are damaged, foreign or impossible to create, where
 * the store must turn itself off and leave the file as it was.
 */
#include "asynctesting.h"
#include "core/storage/sqliteboxstore.h"
#include "logcapture.h"
#include "userfolders.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <qcorotask.h>
#include <sqlite3.h>

using namespace tessaron;

namespace {

const QString BoxA = QStringLiteral("box_a");
const QString BoxB = QStringLiteral("box_b");

// GoogleTest builds a new fixture for each test, so each starts with an empty folder. Stores are
// locals of the test body or of a scope in it, so they close before m_dir deletes the folder.
class SqliteBoxStoreTest : public ::testing::Test {
protected:
    QString folder() const { return m_dir.path(); }
    QString filePath() const { return m_dir.filePath(QString::fromLatin1(SqliteBoxStore::FileName)); }

    std::unique_ptr<SqliteBoxStore> openStore(const QStringList &boxes = {BoxA, BoxB})
    {
        auto store = std::make_unique<SqliteBoxStore>(folder());
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(test::waitFor(store->open(boxes)));
        return store;
    }

    QByteArray fileDigest() const
    {
        QFile file(filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    // Runs one statement on the file behind the store's back.
    void execOnFile(const char *sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(filePath()).constData(), &db), SQLITE_OK);
        char *message = nullptr;
        // sqlite3_exec runs all statements in the text, so sql may hold several, separated by
        // semicolons.
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        // message stays null on success. The text is copied before it is freed, and the check
        // comes last because a failing ASSERT returns at once and would leave the database open.
        const QString error = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << error.toStdString();
    }

    void expectUnavailable(SqliteBoxStore &store)
    {
        EXPECT_FALSE(store.isAvailable());
        EXPECT_FALSE(store.isBoxOpen(BoxA));
        EXPECT_FALSE(store.get(BoxA, QStringLiteral("k")).has_value());
        EXPECT_FALSE(test::waitFor(store.put(BoxA, QStringLiteral("k"), 1)));
        EXPECT_FALSE(test::waitFor(store.remove(BoxA, QStringLiteral("k"))));
        EXPECT_FALSE(test::waitFor(store.clear(BoxA)));
        // Asked a second time because the refused put must not have left its value in memory.
        EXPECT_FALSE(store.get(BoxA, QStringLiteral("k")).has_value());
    }

    QTemporaryDir m_dir;
};

TEST_F(SqliteBoxStoreTest, Writes_SurviveReopening)
{
    const QJsonObject object {{QStringLiteral("symbol"), QStringLiteral("NABIL")},
        {QStringLiteral("depth"), QJsonObject {{QStringLiteral("buy"), QJsonArray {1, 2.5, QJsonValue::Null}}}}};
    // The integer is 2^53 + 1, which a double cannot hold: stored as one, it would come back as
    // 9007199254740992. The key with a quote and a bracket, and the text that looks like the seam
    // between two arrays, would upset a store that joined keys or values without escaping them.
    const QList<QPair<QString, QJsonValue>> values {
        {QStringLiteral("object"), object},
        {QStringLiteral("list"), QJsonArray {object, QStringLiteral("x"), true}},
        {QStringLiteral("text"), QStringLiteral("2025-01-05")},
        {QStringLiteral("quote\"and]bracket"), QStringLiteral("],[\"")},
        {QStringLiteral("number"), 1234567.25},
        {QStringLiteral("integer"), qint64(9007199254740993LL)},
        {QStringLiteral("flag"), false},
        {QStringLiteral("null"), QJsonValue::Null},
    };
    {
        auto store = openStore();
        for (const auto &[key, value] : values)
            EXPECT_TRUE(test::waitFor(store->put(BoxA, key, value))) << key.toStdString();
        EXPECT_TRUE(test::waitFor(store->put(BoxA, QStringLiteral("gone"), 1)));
        EXPECT_TRUE(test::waitFor(store->remove(BoxA, QStringLiteral("gone"))));
        EXPECT_TRUE(test::waitFor(store->put(BoxB, QStringLiteral("cleared"), 1)));
        EXPECT_TRUE(test::waitFor(store->clear(BoxB)));
        // Follows the clear of the same box, so it also shows that the clear takes only what was
        // there before it.
        EXPECT_TRUE(test::waitFor(store->put(BoxB, QStringLiteral("after clear"), 2)));
    }
    auto reopened = openStore();
    // For the key "null" the result must be an optional holding JSON null, not an empty optional,
    // which means that there is no such key.
    for (const auto &[key, value] : values)
        EXPECT_EQ(reopened->get(BoxA, key), std::optional<QJsonValue>(value)) << key.toStdString();
    EXPECT_FALSE(reopened->get(BoxA, QStringLiteral("gone")).has_value());
    EXPECT_FALSE(reopened->get(BoxB, QStringLiteral("cleared")).has_value());
    EXPECT_EQ(reopened->get(BoxB, QStringLiteral("after clear")), std::optional<QJsonValue>(2));
}

TEST_F(SqliteBoxStoreTest, ValuesPutAsText_ReadAsTheirValueAndGiveWayToLaterWrites)
{
    const QByteArray envelope = R"({"_cachedAt":1767096000000,"data":[{"symbol":"A","ltp":612.5,"x":null},[]]})";
    const QJsonValue value = QJsonDocument::fromJson(envelope).object();
    {
        auto store = openStore();
        // Read back before and after it reaches the file; a value after a text and a text after a value.
        auto put = store->putText(BoxA, QStringLiteral("text"), envelope);
        // The put has not been awaited, so the store must be able to give the parsed value from
        // the text it was just handed.
        EXPECT_EQ(store->get(BoxA, QStringLiteral("text")), std::optional<QJsonValue>(value));
        EXPECT_TRUE(test::waitFor(std::move(put)));
        EXPECT_TRUE(test::waitFor(store->putText(BoxA, QStringLiteral("replaced"), envelope)));
        EXPECT_TRUE(test::waitFor(store->put(BoxA, QStringLiteral("replaced"), 7)));
        EXPECT_EQ(store->get(BoxA, QStringLiteral("replaced")), std::optional<QJsonValue>(7));
        EXPECT_TRUE(test::waitFor(store->put(BoxA, QStringLiteral("as text"), 7)));
        // The text is JSON, quotes included, so what is read back is the string t without them.
        EXPECT_TRUE(test::waitFor(store->putText(BoxA, QStringLiteral("as text"), "\"t\"")));
        EXPECT_EQ(store->get(BoxA, QStringLiteral("as text")), std::optional<QJsonValue>(QStringLiteral("t")));
        EXPECT_TRUE(test::waitFor(store->putText(BoxA, QStringLiteral("removed"), envelope)));
        EXPECT_TRUE(test::waitFor(store->remove(BoxA, QStringLiteral("removed"))));
        EXPECT_FALSE(store->get(BoxA, QStringLiteral("removed")).has_value());
        EXPECT_TRUE(test::waitFor(store->putText(BoxB, QStringLiteral("cleared"), envelope)));
        EXPECT_TRUE(test::waitFor(store->clear(BoxB)));
        EXPECT_FALSE(store->get(BoxB, QStringLiteral("cleared")).has_value());
    }
    auto reopened = openStore();
    EXPECT_EQ(reopened->get(BoxA, QStringLiteral("text")), std::optional<QJsonValue>(value));
    EXPECT_EQ(reopened->get(BoxA, QStringLiteral("replaced")), std::optional<QJsonValue>(7));
    EXPECT_EQ(reopened->get(BoxA, QStringLiteral("as text")), std::optional<QJsonValue>(QStringLiteral("t")));
    EXPECT_FALSE(reopened->get(BoxA, QStringLiteral("removed")).has_value());
    EXPECT_FALSE(reopened->get(BoxB, QStringLiteral("cleared")).has_value());
    // A store that was never opened refuses texts too. The temporary store lives until the end of
    // the whole expression, so it outlasts the wait.
    EXPECT_FALSE(test::waitFor(std::make_unique<SqliteBoxStore>(folder())->putText(BoxA, QStringLiteral("k"), "1")));
}

TEST_F(SqliteBoxStoreTest, Reads_SeeWritesBeforeTheyReachTheFile)
{
    auto store = openStore();
    auto put = store->put(BoxA, QStringLiteral("k"), QStringLiteral("v1"));
    EXPECT_EQ(store->get(BoxA, QStringLiteral("k")), std::optional<QJsonValue>(QStringLiteral("v1")));
    // Called while the put may still be on its way to the file. Memory must follow the order of
    // the calls, and both tasks must still end well.
    auto remove = store->remove(BoxA, QStringLiteral("k"));
    EXPECT_FALSE(store->get(BoxA, QStringLiteral("k")).has_value());
    EXPECT_TRUE(test::waitFor(std::move(put)));
    EXPECT_TRUE(test::waitFor(std::move(remove)));
}

TEST_F(SqliteBoxStoreTest, OverlappingWrites_LastCallWinsInMemoryAndOnDisk)
{
    {
        auto store = openStore();
        std::vector<QCoro::Task<bool>> writes;
        for (int i = 0; i < 25; ++i)
            writes.push_back(store->put(BoxA, QStringLiteral("k"), i));
        // The puts stored 0 to 24, and none has been awaited yet: the last call counts, however
        // far the earlier ones have got.
        EXPECT_EQ(store->get(BoxA, QStringLiteral("k")), std::optional<QJsonValue>(24));
        for (auto &write : writes)
            EXPECT_TRUE(test::waitFor(std::move(write)));
        // Not awaited: still lands before the store closes.
        auto last = store->put(BoxA, QStringLiteral("k"), 99);
    }
    // The value from disk must be 99 and not 24, so the closing store has to finish its queued
    // write first.
    EXPECT_EQ(openStore()->get(BoxA, QStringLiteral("k")), std::optional<QJsonValue>(99));
}

TEST_F(SqliteBoxStoreTest, BoxesOpenedLater_LoadFromDiskAndOpenBoxesKeepMemory)
{
    {
        auto store = openStore({BoxA, BoxB});
        EXPECT_TRUE(test::waitFor(store->put(BoxB, QStringLiteral("k"), QStringLiteral("disk"))));
    }
    auto store = openStore({BoxA});
    EXPECT_TRUE(store->isBoxOpen(BoxA));
    EXPECT_FALSE(store->isBoxOpen(BoxB));
    EXPECT_FALSE(store->get(BoxB, QStringLiteral("k")).has_value());
    // The store is available, but a box that was not opened takes no writes. The value "disk",
    // read further down, shows that this 1 did not reach the file either.
    EXPECT_FALSE(test::waitFor(store->put(BoxB, QStringLiteral("k"), 1)));

    // Left pending on purpose: box_a has a value that may not be on disk yet when open is called
    // again. Loading the box afresh at that point could lose it.
    auto pending = store->put(BoxA, QStringLiteral("k"), QStringLiteral("memory"));
    EXPECT_TRUE(test::waitFor(store->open({BoxA, BoxB})));
    EXPECT_EQ(store->get(BoxA, QStringLiteral("k")), std::optional<QJsonValue>(QStringLiteral("memory")));
    EXPECT_EQ(store->get(BoxB, QStringLiteral("k")), std::optional<QJsonValue>(QStringLiteral("disk")));
    EXPECT_TRUE(test::waitFor(std::move(pending)));
}

TEST_F(SqliteBoxStoreTest, BeforeOpen_ReadsGiveNothingAndWritesDoNothing)
{
    SqliteBoxStore store(folder());
    expectUnavailable(store);
    // Neither building the store nor any refused call may create the database file.
    EXPECT_FALSE(QFile::exists(filePath()));
}

TEST_F(SqliteBoxStoreTest, FileThatIsNotADatabase_LeavesStoreUnavailableAndFileUntouched)
{
    QFile garbage(filePath());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 38 bytes repeated 200 times make 7600. The file must not be empty, because SQLite takes an
    // empty file for a new database and would open it.
    garbage.write(QByteArray("these are not the pages of a database\n").repeated(200));
    garbage.close();
    const QByteArray before = fileDigest();

    test::LogCapture log;
    SqliteBoxStore store(folder());
    EXPECT_FALSE(test::waitFor(store.open({BoxA})));
    expectUnavailable(store);
    EXPECT_FALSE(test::waitFor(store.open({BoxA})));
    EXPECT_EQ(fileDigest(), before);
    // One line for two failed opens and all the refused calls between them: the store reports the
    // trouble once, not at each use.
    EXPECT_EQ(log.count(QStringLiteral("BoxStore: the box store is unavailable"), AppLogger::Level::Error), 1);
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(SqliteBoxStoreTest, DamagedDatabase_LeavesStoreUnavailableAndFileUntouched)
{
    {
        auto store = openStore();
        // Twenty texts of 10000 characters make the file large enough to have pages well past the
        // ones at its start.
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(test::waitFor(store->put(BoxA, QString::number(i), QString(10000, QLatin1Char('x')))));
    }
    {
        // Scribble over interior pages, keeping the header intact.
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The bytes from 8192 to 24576 are overwritten, so the file must reach beyond that;
        // otherwise the write would add to its end instead of damaging it.
        ASSERT_GT(file.size(), 40000);
        file.seek(8192);
        file.write(QByteArray(16384, '\xA5'));
    }
    const QByteArray before = fileDigest();

    test::LogCapture log;
    SqliteBoxStore store(folder());
    // The header still names an SQLite database, so open has to find the damage further in and
    // must not report success on the header alone.
    EXPECT_FALSE(test::waitFor(store.open({BoxA})));
    expectUnavailable(store);
    EXPECT_EQ(fileDigest(), before);
    EXPECT_EQ(log.count(QStringLiteral("BoxStore: the box store is unavailable"), AppLogger::Level::Error), 1);
}

TEST_F(SqliteBoxStoreTest, FolderThatCannotBeCreated_LeavesStoreUnavailable)
{
    // A plain file where the folder should be: no user, root included, can create it.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    test::LogCapture log;
    SqliteBoxStore store(m_dir.filePath(QStringLiteral("blocker/data")));
    EXPECT_FALSE(test::waitFor(store.open({BoxA})));
    expectUnavailable(store);
    EXPECT_EQ(log.count(QStringLiteral("BoxStore: the box store is unavailable"), AppLogger::Level::Error), 1);
}

TEST(SqliteBoxStoreFolderTest, TheApplicationDataFolder_IsItsOwnersAlone_NewOrLeftOpen)
{
    for (const bool leftOpen : {false, true}) {
        test::TemporaryUserFolders homes;
        ASSERT_TRUE(homes.isValid());
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (leftOpen) {
            // In the second round the folder exists already and others can get in. Creating it
            // with the right mode is then not enough: the store has to narrow it.
            ASSERT_TRUE(test::TemporaryUserFolders::makeOpenFolder(folder));
        }
        // Built without a folder, so the store picks its place itself; the check of its path below
        // proves that this is the folder being tested.
        SqliteBoxStore store;
        EXPECT_TRUE(test::waitFor(store.open({BoxA})));
        EXPECT_EQ(QFileInfo(store.filePath()).absolutePath(), folder);
        EXPECT_TRUE(test::TemporaryUserFolders::isOwnerOnly(folder)) << (leftOpen ? "left open" : "new");
    }
}

TEST_F(SqliteBoxStoreTest, UnreadableValue_IsDroppedAloneWithAnErrorLine)
{
    {
        auto store = openStore();
        EXPECT_TRUE(test::waitFor(store->put(BoxA, QStringLiteral("good"), QJsonArray {1, 2})));
        EXPECT_TRUE(test::waitFor(store->put(BoxA, QStringLiteral("bad"), 1)));
        EXPECT_TRUE(test::waitFor(store->put(BoxA, QStringLiteral("two values"), 1)));
    }
    // Both texts are broken in their own way. The first stops in the middle of an object. The
    // second is two values, which would pass as [1,2] if a loader only put brackets round the
    // stored text, so it has to be counted as well as parsed.
    execOnFile("UPDATE entries SET value = '{\"broken\": ' WHERE key = 'bad';"
               "UPDATE entries SET value = '1,2' WHERE key = 'two values'");

    test::LogCapture log;
    auto store = openStore();
    EXPECT_TRUE(store->isAvailable());
    EXPECT_EQ(store->get(BoxA, QStringLiteral("good")), std::optional<QJsonValue>(QJsonArray {1, 2}));
    EXPECT_FALSE(store->get(BoxA, QStringLiteral("bad")).has_value());
    EXPECT_FALSE(store->get(BoxA, QStringLiteral("two values")).has_value());
    // One error for each unreadable value and none for "good"; the line names the box and the key.
    ASSERT_EQ(log.errors.size(), 2);
    EXPECT_TRUE(log.errors.join(QLatin1Char('\n')).contains(QStringLiteral("box_a/bad")));

    // A new value replaces the unreadable one.
    EXPECT_TRUE(test::waitFor(store->put(BoxA, QStringLiteral("bad"), QStringLiteral("fixed"))));
    // Closes the store, so that the next one has to load the new value from the file.
    store.reset();
    EXPECT_EQ(openStore()->get(BoxA, QStringLiteral("bad")), std::optional<QJsonValue>(QStringLiteral("fixed")));
}

} // namespace
