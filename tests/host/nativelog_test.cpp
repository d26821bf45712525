/*
 * Checks where the native log goes, who may open its folders and how its lines look. The folder is
 * chosen from environment variables, so tests that change them directly hold an EnvironmentGuard,
 * and the others use NativeLogCapture. Exact stamps need a fake clock, which is set for the whole
 * process and has to be taken out again before it is destroyed.
 */
#include "host/nativelog.h"

#include "fakeclock.h"
#include "hosttestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Saves and restores the variables the folder choice reads.
class EnvironmentGuard {
public:
    EnvironmentGuard()
    {
        // Both the flag and the value are kept, since qgetenv returns the same empty array for an
        // unset variable and an empty one.
        for (const char *name : {"APPDATA", "TMPDIR", "XDG_DATA_HOME"})
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~EnvironmentGuard()
    {
        // A variable that was unset is removed again, not left behind as empty, because the log's
        // folder choice would otherwise carry over into later tests.
        for (const auto &[name, wasSet, value] : m_saved) {
            if (wasSet)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

private:
    struct Saved {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

} // namespace

#ifdef Q_OS_WIN
TEST(NativeLogTest, Directory_ChoosesAppDataThenTempThenCurrentFolder)
{
    EnvironmentGuard guard;
    QTemporaryDir appData;
    QTemporaryDir temp;
    QTemporaryDir current;
    const QString savedCurrent = QDir::currentPath();
    QDir::setCurrent(current.path());
    // Two nested names, 120 and 140 long, because a single name of that total length would exceed
    // what file systems accept. With the separator they make 261 characters even before the
    // temporary folder's own path, above the 259 checked below.
    const QString tooLong
        = temp.filePath(QString(120, QLatin1Char('x')) + QLatin1Char('/') + QString(140, QLatin1Char('y')));
    ASSERT_TRUE(QDir().mkpath(tooLong));
    ASSERT_GT(tooLong.size(), 259);

    // An empty optional unsets "APPDATA", while QString() sets it to nothing; both have to lead to
    // the temporary folder. A path that is too long falls through to ".", the current folder.
    const struct {
        const char *name;
        std::optional<QString> appData;
        QString tmpDir;
        QString expectedBase;
    } cases[] = {
        {"APPDATA set", appData.path(), temp.path(), appData.path()},
        {"APPDATA empty", QString(), temp.path(), temp.path()},
        {"APPDATA unset", std::nullopt, temp.path(), temp.path()},
        {"temp with a trailing separator", std::nullopt, temp.path() + QLatin1Char('/'), temp.path()},
        {"temp path too long", std::nullopt, tooLong, QStringLiteral(".")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.appData)
            qputenv("APPDATA", c.appData->toUtf8());
        else
            qunsetenv("APPDATA");
        qputenv("TMPDIR", c.tmpDir.toUtf8());

        const QString folder = NativeLogDirectory();
        EXPECT_EQ(folder, c.expectedBase + QStringLiteral("/Tessaron/Logs"));
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    // The current folder belongs to the whole process, and Windows will not delete a folder that
    // is in use as one, so it is put back before the temporary folders are removed.
    QDir::setCurrent(savedCurrent);
}
#else
// Without "APPDATA" the log lies in the user's own data folder, beside the
// module's logs, never in the temporary folder that every user shares; the
// folders it makes are the owner's alone.
TEST(NativeLogTest, Directory_ChoosesAppDataThenTheUsersDataFolder_MadeOwnerOnly)
{
    EnvironmentGuard guard;
    QTemporaryDir appData;
    QTemporaryDir temp;
    QTemporaryDir home;
    // Only named, not created: the log has to make this folder itself when "APPDATA" gives no
    // base.
    const QString dataHome = home.filePath(QStringLiteral("share"));
    qputenv("TMPDIR", temp.path().toUtf8());
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());

    const struct {
        const char *name;
        std::optional<QString> appData;
        QString expectedBase;
    } cases[] = {
        {"APPDATA set", appData.path(), appData.path()},
        {"APPDATA empty", QString(), dataHome},
        {"APPDATA unset", std::nullopt, dataHome},
    };
    // Every permission bit of group and others; a folder passes when none of them is set.
    constexpr auto othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.appData)
            qputenv("APPDATA", c.appData->toUtf8());
        else
            qunsetenv("APPDATA");

        const QString folder = NativeLogDirectory();
        EXPECT_EQ(folder, c.expectedBase + QStringLiteral("/Tessaron/Logs"));
        ASSERT_TRUE(QFileInfo(folder).isDir());
        // Both levels are checked, "Logs" and the "Tessaron" folder above it, since each is made
        // on the way.
        for (const QString &made : {folder, QFileInfo(folder).path()})
            EXPECT_EQ((QFileInfo(made).permissions() & othersMay).toInt(), 0) << qPrintable(made);
    }
    // "TMPDIR" was pointed at a folder of the test's own, so any use of it would show here.
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("Tessaron"))));
}
#endif

// A base folder named by "APPDATA" has to exist already. If it does not, the call returns
// normally, with neither folder nor line written.
TEST(NativeLogTest, Append_MissingBaseFolder_IsNeverCreatedAndTheLineIsDropped)
{
    EnvironmentGuard guard;
    QTemporaryDir parent;
    const QString missing = parent.filePath(QStringLiteral("missing"));
    qputenv("APPDATA", missing.toUtf8());

    AppendNativeLog("lost line");

    EXPECT_FALSE(QFileInfo::exists(missing));
}

// Milliseconds fill three places, so 42 becomes "042", but the year is not padded: 987 stays three
// digits.
TEST(NativeLogTest, Timestamp_HasPaddedFieldsAndAPlainYear)
{
    const struct {
        QDateTime time;
        const char *text;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3, 42)), "2026-03-07T09:05:03.042"},
        {QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59, 999)), "2025-12-31T23:59:59.999"},
        {QDateTime(QDate(987, 1, 2), QTime(3, 4, 5, 6)), "987-01-02T03:04:05.006"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatNativeLogTimestamp(c.time), QString::fromLatin1(c.text));
}

TEST(NativeLogTest, Append_WritesStampedCrLfLines_AndAppendsToAnExistingFile)
{
    test::NativeLogCapture capture;
    // The stamp is local time: the clock runs in UTC, the tests in New York.
    test::FakeClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3, 42), Qt::LocalTime).toUTC());
    SetNativeLogClock(&clock);

    AppendNativeLog("wWinMain entered");
    // 1001 ms changes both the seconds and the milliseconds: 03.042 becomes 04.043.
    clock.advance(std::chrono::milliseconds(1001));
    AppendNativeLog("Client area: 1280x720");
    // The log holds only a pointer to the local clock, so it is cleared before that clock goes out
    // of scope.
    SetNativeLogClock(nullptr);

    EXPECT_EQ(capture.contents(),
        QByteArray("[2026-03-07T09:05:03.042] wWinMain entered\r\n"
                   "[2026-03-07T09:05:04.043] Client area: 1280x720\r\n"));

    // This stamp is no longer fixed, so the line is checked through messages(), which strips it.
    // Three lines show that the first two were kept.
    AppendNativeLog("another run");
    EXPECT_EQ(capture.messages().size(), 3);
    EXPECT_EQ(capture.messages().last(), QStringLiteral("another run"));
}
