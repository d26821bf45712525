#include "host/hostprogram.h"

#include "host/commandline.h"

#include "hosttestsupport.h"
#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The common beginning of every run that gets as far as creating the window. OnDestroy comes
// before OnCreate here, during creation itself; the one logged on closing is a second entry.
const QStringList StartLines {
    QStringLiteral("wWinMain entered"),
    QStringLiteral("CoInitializeEx result: 0"),
    QStringLiteral("EngineProject created with data directory"),
    QStringLiteral("Creating HostWindow"),
    QStringLiteral("HostWindow::OnDestroy entered"),
    QStringLiteral("HostWindow::OnCreate entered"),
    QStringLiteral("Client area: 1280x720"),
    QStringLiteral("EngineViewController constructed"),
};

struct HostRun {
    int exitCode;
    QStringList log;
};

// Takes the arguments by value because argv needs writable buffers that outlive the run. The log
// is read before the capture goes away and removes its folder.
HostRun runHost(const QString &baseDirectory, std::vector<QByteArray> arguments)
{
    test::NativeLogCapture capture;
    arguments.insert(arguments.begin(), "tessaron");
    // The pointers are collected only after the program name is inserted, as the insertion can
    // move the arrays.
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    // argv ends with a null pointer that argc does not count.
    argv.push_back(nullptr);
    int argc = int(arguments.size());
    const int exitCode = HostProgram(argc, argv.data(), baseDirectory).run();
    return {exitCode, capture.messages()};
}

} // namespace

// The log stops at the failed creation: no line for entering the message loop may follow.
TEST(HostProgramTest, Run_ApplicationModuleMissing_ExitsWithOneWithoutEnteringTheLoop)
{
    QTemporaryDir emptyBase;
    const HostRun run = runHost(emptyBase.path(), {});

    EXPECT_EQ(run.exitCode, 1);
    const QStringList failure {
        QStringLiteral("EngineViewController engine/view missing"), QStringLiteral("HostWindow.Create failed")};
    EXPECT_EQ(run.log, StartLines + failure);
}

TEST(HostProgramTest, Run_HelpAndVersion_PrintAndExitBeforeAnyWindow)
{
    for (const QByteArray &option : {QByteArray("--help"), QByteArray("-v")}) {
        SCOPED_TRACE(option.constData());
        testing::internal::CaptureStdout();
        const HostRun run = runHost(test::fixtureDirectory(), {"-platform", "offscreen", option});
        const QByteArray printed = QByteArray::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(printed, option == "--help" ? UsageText() : VersionText());
        // Even the first start line is absent, so the options were answered before the normal
        // start began.
        EXPECT_TRUE(run.log.isEmpty()) << run.log.join(u'\n').toStdString();
    }
}

TEST(HostProgramTest, Run_EntryPointFails_ExitsWithOne)
{
    const HostRun run = runHost(test::fixtureDirectory(), {"--fail"});

    EXPECT_EQ(run.exitCode, 1);
    // The start lines are skipped; what remains must equal the missing-module failure, so a
    // failing entry point and an absent module look the same in the log.
    EXPECT_EQ(run.log.mid(StartLines.size()),
        (QStringList {
            QStringLiteral("EngineViewController engine/view missing"), QStringLiteral("HostWindow.Create failed")}));
}

TEST(HostProgramTest, Run_NormalStartAndClose_LogsTheWholeSequenceAndExitsWithZero)
{
    const HostRun run = runHost(test::fixtureDirectory(), {"--close-after-first-frame", "नेपाल"});

    EXPECT_EQ(run.exitCode, 0);
    // The window is shown only after the loop is entered, since the first frame's callback fires
    // from there.
    const QStringList rest {
        QStringLiteral("EngineViewController engine and view ready"),
        QStringLiteral("RegisterPlugins starting"),
        QStringLiteral("RegisterPlugins completed"),
        QStringLiteral("Engine child content attached"),
        QStringLiteral("ForceRedraw requested"),
        QStringLiteral("HostWindow.Create succeeded"),
        QStringLiteral("Entering Windows message loop"),
        QStringLiteral("First engine frame callback fired; showing window"),
        QStringLiteral("HostWindow::OnDestroy entered"),
        QStringLiteral("Message loop exited"),
    };
    EXPECT_EQ(run.log, StartLines + rest);

    // The module got the arguments after the program path, as UTF-8.
    QLibrary module(QDir(test::fixtureDirectory()).filePath(QStringLiteral("data/app.so")));
    using Arguments = const QByteArrayList *(*)();
    // The loader maps a file once per process, so this reaches the arguments recorded during the
    // run above as long as the module has stayed loaded.
    const auto arguments = reinterpret_cast<Arguments>(module.resolve("testModuleArguments"));
    ASSERT_NE(arguments, nullptr);
    EXPECT_EQ(*arguments(), (QByteArrayList {"--close-after-first-frame", QStringLiteral("नेपाल").toUtf8()}));
}

TEST(HostProgramTest, Run_LeavesTheDataAndCacheFoldersToTheirOwner)
{
    test::TemporaryUserFolders homes;
    ASSERT_TRUE(homes.isValid());
    // Asked for only after the temporary homes are in place, or the paths would be the real
    // user's.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Only the data folder exists beforehand, with open permissions; the cache folder does not.
    // One run thus covers both tightening a folder and making one.
    ASSERT_TRUE(test::TemporaryUserFolders::makeOpenFolder(data));

    EXPECT_EQ(runHost(test::fixtureDirectory(), {"--close-after-first-frame"}).exitCode, 0);
    EXPECT_TRUE(test::TemporaryUserFolders::isOwnerOnly(data)) << "left open by an earlier run";
    EXPECT_TRUE(test::TemporaryUserFolders::isOwnerOnly(cache)) << "new";
}

#ifdef Q_OS_LINUX
// The web engine comes with the first web view: starting the program (its
// window, the application module and the first frame) maps none of it.
TEST(HostProgramTest, Run_LeavesTheWebEngineUnloaded)
{
    ASSERT_EQ(runHost(test::fixtureDirectory(), {"--close-after-first-frame"}).exitCode, 0);

    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // Guards the check below, which would also pass on an empty or unreadable list.
    ASSERT_TRUE(mapped.contains("libQt6Quick")) << "the process's mappings are not listed";
    // The list covers the whole process, so a web engine loaded by an earlier test in the same
    // binary and still mapped would fail this too.
    EXPECT_FALSE(mapped.contains("libQt6WebEngine"));
}
#endif
