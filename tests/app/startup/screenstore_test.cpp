/*
 * Drives a file-backed secure store through its asynchronous read, write and remove, and through
 * the static seal and open that turn values into file bytes and back. The first test ends one
 * store before it makes a second on the same path, so a value can reach the second only through
 * the file. The second test puts unusable bytes on disk and expects each operation to throw and
 * leave them as they were. Both tests work inside a temporary directory that goes when they end.
 */
#include "app/startup/screenstore.h"
#include "asynctesting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Long, distinctive texts, so that a search of the sealed bytes for the key or the secret cannot
// match by chance.
const QByteArray RunnerKey = QByteArrayLiteral("0123456789abcdefKEY");
const QString RunnerSecret = QStringLiteral("refresh-token-that-must-not-show");

// A file that cannot be opened gives empty bytes, the same as an empty file, so a caller that
// looks for absent text must first check that there are bytes.
QByteArray runnerFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT_TRUE leaves only this helper, which must therefore return void; the calling test
// goes on with the failure recorded. The QFile closes on return, so the bytes are written out
// before a store reads the path.
void writeRunnerFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A value written by one run is read by the next run of the profile, and the
// file shows neither the value nor its key.
TEST(ScreenRunnerSecureStoreTest, ValuesLastAcrossRunsAndTheFileShowsNoSecret)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("runner-store"));
    {
        ScreenRunnerSecureStore first(path, RunnerKey);
        EXPECT_EQ(test::waitFor(first.read(QStringLiteral("auth_session"))), std::nullopt);
        test::waitFor(first.write(QStringLiteral("auth_session"), RunnerSecret));
        test::waitFor(first.write(QStringLiteral("device_id"), QStringLiteral("d-1")));
        test::waitFor(first.remove(QStringLiteral("device_id")));
        // Removing a name that was never stored must succeed quietly: an exception here would fail
        // the test.
        test::waitFor(first.remove(QStringLiteral("never_written")));
    }
    const QByteArray bytes = runnerFileBytes(path);
    // Without this guard the three checks for absent text would also pass on a missing file.
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains(RunnerSecret.toUtf8()));
    EXPECT_FALSE(bytes.contains("auth_session"));
    EXPECT_FALSE(bytes.contains(RunnerKey));

    ScreenRunnerSecureStore second(path, RunnerKey);
    EXPECT_EQ(test::waitFor(second.read(QStringLiteral("auth_session"))), std::optional<QString>(RunnerSecret));
    EXPECT_EQ(test::waitFor(second.read(QStringLiteral("device_id"))), std::nullopt);
    // Sealed anew on every write: the same values never give the same bytes.
    EXPECT_NE(ScreenRunnerSecureStore::seal({{QStringLiteral("k"), RunnerSecret}}, RunnerKey),
        ScreenRunnerSecureStore::seal({{QStringLiteral("k"), RunnerSecret}}, RunnerKey));
}

// A file that another key sealed, or that was changed, cut short or is not a
// store at all, fails every operation with a message that holds no value.
TEST(ScreenRunnerSecureStoreTest, ADamagedOrForeignFileFailsWithoutShowingValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("runner-store"));
    const QByteArray good = ScreenRunnerSecureStore::seal({{QStringLiteral("auth_session"), RunnerSecret}}, RunnerKey);
    // Shows that the bytes open before they are damaged, so the failures below come from the
    // damage and not from a bad start.
    ASSERT_TRUE(ScreenRunnerSecureStore::open(good, RunnerKey));

    QByteArray flipped = good;
    // Flips the lowest bit of the middle byte. The length stays the same, so only a check of the
    // content can notice it.
    flipped[flipped.size() / 2] = char(flipped.at(flipped.size() / 2) ^ 0x01);
    const std::pair<const char *, QByteArray> cases[] = {
        {"another key",
            ScreenRunnerSecureStore::seal({{QStringLiteral("auth_session"), RunnerSecret}}, "another-key-0123456")},
        {"one bit changed", flipped},
        {"cut short", good.left(good.size() - 1)},
        {"not a store", QByteArrayLiteral("{\"auth_session\":\"plain\"}")},
        {"empty", QByteArray()},
    };
    for (const auto &[name, bytes] : cases) {
        EXPECT_FALSE(ScreenRunnerSecureStore::open(bytes, RunnerKey)) << name;
        writeRunnerFile(path, bytes);
        ScreenRunnerSecureStore store(path, RunnerKey);
        // Write and remove must fail as well as read: going ahead would replace contents that the
        // right key might still open.
        for (int operation = 0; operation < 3; ++operation) {
            try {
                if (operation == 0)
                    test::waitFor(store.read(QStringLiteral("auth_session")));
                else if (operation == 1)
                    test::waitFor(store.write(QStringLiteral("auth_session"), RunnerSecret));
                else
                    test::waitFor(store.remove(QStringLiteral("auth_session")));
                // Reached only when the operation did not throw. An exception of another type is
                // not caught below and fails the test too.
                ADD_FAILURE() << name << ": operation " << operation << " succeeded";
            } catch (const SecureStoreException &error) {
                EXPECT_TRUE(error.message().contains(QStringLiteral("damaged or sealed with another key")))
                    << name << ": " << error.message().toStdString();
                EXPECT_FALSE(error.message().contains(RunnerSecret)) << name;
            }
        }
        // Nothing was overwritten.
        EXPECT_EQ(runnerFileBytes(path), bytes) << name;
    }

    // Without a key nothing is kept at all.
    ScreenRunnerSecureStore keyless(dir.filePath(QStringLiteral("other")), QByteArray());
    EXPECT_THROW(test::waitFor(keyless.write(QStringLiteral("auth_session"), RunnerSecret)), SecureStoreException);
    // The refusal must come before the file is created, so not even an empty one may be left
    // behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other"))));
}

} // namespace
