/*
 * Checks the startup and crash logs by pointing APPDATA at a temporary directory, initialising the
 * static CrashLog with a fake clock and reading the files back. The folder is chosen at init, so
 * APPDATA has to be set first. CrashLog keeps using the clock it was given until that clock is
 * released, which the last test covers. The environment variable and the static state are shared
 * by the whole process, so the fixture puts both back after each test.
 */
#include "core/base/crashlog.h"

#include "fakeclock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {
// A missing file reads as an empty string, so the checks on its content fail instead of the
// helper.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class CrashLogTest : public ::testing::Test {
protected:
    void SetUp() override { m_savedAppData = qgetenv("APPDATA"); }
    void TearDown() override
    {
        qputenv("APPDATA", m_savedAppData);
        // TearDown runs before the fixture's members are destroyed, so m_clock is still alive at
        // this reset.
        CrashLog::reset();
    }
    QByteArray m_savedAppData;
    // The stamps in the log are local time. Building the moment as local and converting it to UTC
    // makes 09:41:07.123 the expected text in whatever time zone the test runs.
    test::FakeClock m_clock {QDateTime(QDate(2026, 3, 5), QTime(9, 41, 7, 123), Qt::LocalTime).toUTC()};
};
} // namespace

TEST_F(CrashLogTest, Init_WritesToAppDataLogsFolder_AndAppendsAcrossRuns)
{
    QTemporaryDir dir;
    qputenv("APPDATA", dir.path().toUtf8());
    CrashLog::init(m_clock);
    CrashLog::info(QStringLiteral("App main entered"));
    // Stands for a second start of the program: it must add to the file, so the first run's lines
    // are still there below.
    CrashLog::init(m_clock);
    CrashLog::info(QStringLiteral("second run"));

    const QString folder = QDir(dir.path()).filePath(QStringLiteral("Tessaron/Logs"));
    EXPECT_EQ(CrashLog::logDirectory(), folder);
    const QString log = readAll(QDir(folder).filePath(QStringLiteral("tessaron_startup.log")));
    EXPECT_TRUE(log.startsWith(QStringLiteral("[2026-03-05T09:41:07.123] CrashLog initialized at ")))
        << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("[2026-03-05T09:41:07.123] App main entered\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("second run")));
}

TEST_F(CrashLogTest, Record_WritesOneBlockWithStack)
{
    QTemporaryDir dir;
    qputenv("APPDATA", dir.path().toUtf8());
    CrashLog::init(m_clock);
    CrashLog::record(QStringLiteral("UIError"), QStringLiteral("boom token=abc123"), QStringLiteral("#0 main"));

    const QString log = readAll(QDir(CrashLog::logDirectory()).filePath(QStringLiteral("tessaron_crash.log")));
    const QStringList lines = log.split(QLatin1Char('\n'));
    // The checks below index up to lines[5], so a shorter block has to end the test here.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QString(40, QLatin1Char('=')));
    EXPECT_EQ(lines[1], QStringLiteral("[2026-03-05T09:41:07.123] FATAL during: UIError"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Platform: ")));
    // Only the start is compared, because the token value after it is masked.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Error: boom")));
    EXPECT_FALSE(log.contains(QStringLiteral("abc123"))) << "secrets never reach the file";
    EXPECT_EQ(lines[4], QStringLiteral("Stack:"));
    EXPECT_EQ(lines[5], QStringLiteral("#0 main"));
}

TEST_F(CrashLogTest, UncreatableFolder_FallsBackToTempFolder)
{
    QTemporaryDir dir;
    const QString blocker = QDir(dir.path()).filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("APPDATA", blocker.toUtf8()); // a file, so no folder can be made under it
    CrashLog::init(m_clock);
    EXPECT_EQ(CrashLog::logDirectory(), QDir::tempPath());
}

TEST_F(CrashLogTest, AReleasedClock_IsNoLongerRead_AndAnotherOwnersReleaseLeavesTheClockInUse)
{
    QTemporaryDir dir;
    qputenv("APPDATA", dir.path().toUtf8());
    test::FakeClock other {QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC)};
    CrashLog::init(m_clock);
    // Releasing a clock that is not the one in use must change nothing, so the next line still
    // carries the 2026 stamp of m_clock.
    CrashLog::releaseClock(other);
    CrashLog::info(QStringLiteral("still stamped"));
    {
        // A clock that goes after its release: a later line must not read it.
        auto gone = std::make_unique<test::FakeClock>(QDateTime(QDate(2030, 6, 1), QTime(12, 0), Qt::UTC));
        CrashLog::init(*gone);
        // Must come before the end of the scope, where the clock is destroyed and a kept reference
        // to it would dangle.
        CrashLog::releaseClock(*gone);
    }
    CrashLog::info(QStringLiteral("after the clock went"));

    const QString log = readAll(QDir(CrashLog::logDirectory()).filePath(QStringLiteral("tessaron_startup.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("[2026-03-05T09:41:07.123] still stamped\n"))) << qPrintable(log);
    const qsizetype after = log.indexOf(QStringLiteral("] after the clock went"));
    // The search finds the closing bracket. A stamp such as 2026-03-05T09:41:07.123 has 23
    // characters and its opening bracket makes 24, so a position beyond that leaves room to step
    // back over the stamp.
    ASSERT_GT(after, 24);
    EXPECT_FALSE(log.mid(after - 23, 23).startsWith(QStringLiteral("2030-06-01"))) << qPrintable(log);
}
