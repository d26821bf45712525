/*
 * Runs the update controller against scripted and flooding servers, with a fake clock, signature
 * check, installer start and browser. A download goes from Ready through Downloading to
 * Installing, where the saved file is checked, started and followed by the program's exit; a
 * failure on the way ends in Failed and a cancel goes back to Ready. The tests look at the stages,
 * the folder, the log and what the fakes recorded. Network traffic runs in real time, while time
 * limits and the exit delay follow the fake clock, so a test has to wait for the traffic before it
 * moves the clock.
 */
#include "features/desk_update/deskupdatecontroller.h"
#include "features/desk_update/deskupdateenvironment.h"
#include "features/desk_update/installerverifier.h"

#include "asynctesting.h"
#include "deskupdatefakes.h"
#include "dripping.h"
#include "fakeclock.h"
#include "floodhttpserver.h"
#include "logcapture.h"
#include "peakmemory.h"
#include "scriptedhttpserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// One server for the whole run, never destroyed: its destructor must not run
// while client sockets it accepted are still open.
test::ScriptedHttpServer &sharedServer()
{
    static auto *server = new test::ScriptedHttpServer;
    return *server;
}

using test::fileContents;

// Holds the world one test runs in. A test queues a reply on m_path, takes a controller from
// makeController and waits for a stage. Controllers are locals of the tests and point to the
// fixture's environment, so they are gone before it is.
class DeskUpdateControllerTest : public ::testing::Test {
protected:
    DeskUpdateControllerTest()
    {
        usePath();
        // The folder is named but not created here; a test that needs a file in it beforehand
        // makes the folder itself.
        m_folder = QDir(m_root.path()).filePath(QStringLiteral("Downloads"));
    }

    // Each scripted answer gets a path of its own (a path's last answer repeats).
    void usePath()
    {
        // Static, because the server is shared by the whole run: paths must differ between tests
        // too, or replies and request counts would mix.
        static int next = 0;
        m_path = "/run" + QByteArray::number(++next) + "/Tessaron-latest.exe";
    }

    // The installer's address on the download host, which the client routes to the server.
    QString installerUrl(const QByteArray &suffix = {}) const
    {
        return QStringLiteral("https://%1%2%3")
            .arg(test::DownloadHost, QString::fromLatin1(m_path), QString::fromLatin1(suffix));
    }

    std::unique_ptr<DeskUpdateController> makeController(std::optional<QString> url = {})
    {
        // A test that needs other parts sets m_environment before this call, and it is then used
        // as it is. Otherwise the standard fakes are wired to the shared server.
        if (!m_environment)
            m_environment
                = std::make_unique<DeskUpdateEnvironment>(m_clock, m_fakes.parts(m_server.baseUrl(), m_folder));
        auto controller = std::make_unique<DeskUpdateController>();
        controller->setEnvironment(m_environment.get());
        controller->setCurrentVersion(QStringLiteral("2.5.0"));
        controller->setLatestVersion(QStringLiteral("3.0.0"));
        // Without an address the installer comes from the present m_path, so usePath() has to run
        // before this.
        controller->setInstallerUrl(url.value_or(installerUrl()));
        // Connected after the setters, so the lists record what happens from here on. The
        // controller is also the context object, which ends the connections with it. The lists
        // belong to the fixture and keep growing when one test makes several controllers.
        QObject::connect(controller.get(), &DeskUpdateController::progressChanged, controller.get(),
            [this, c = controller.get()] { m_progress << c->progress(); });
        QObject::connect(controller.get(), &DeskUpdateController::stageChanged, controller.get(),
            [this, c = controller.get()] { m_stages << c->stage(); });
        return controller;
    }

    void waitForStage(const DeskUpdateController &controller, DeskUpdateController::Stage stage)
    {
        // The ten seconds are real time; the fake clock plays no part in this wait.
        test::waitOrFail([&] { return controller.stage() == stage; }, 10s);
    }

    // A started installer ends the program after the handover delay: the
    // test's clock runs it out, so the download does not stay suspended on a
    // clock that never moves again.
    void finishHandover()
    {
        // Call it once the installer has been started: time that passes before the delay begins
        // would not count towards it.
        m_clock.advance(600ms);
        EXPECT_EQ(m_fakes.handover->exits, QList<int> {0});
    }

    int requestCount() const { return m_server.requestCount(m_path); }
    QString savedFile(const QString &name = QStringLiteral("Tessaron-3.0.0.exe")) const
    {
        return QDir(m_folder).filePath(name);
    }
    QStringList folderEntries() const { return QDir(m_folder).entryList(QDir::Files); }

    QByteArray m_path;
    QTemporaryDir m_root;
    QString m_folder;
    test::FakeClock m_clock;
    test::ScriptedHttpServer &m_server = sharedServer();
    test::FakeUpdateParts m_fakes;
    // Declared after the clock, folder and fakes it was built from, so it is destroyed before
    // them.
    std::unique_ptr<DeskUpdateEnvironment> m_environment;
    test::LogCapture m_log;
    QList<double> m_progress;
    QList<DeskUpdateController::Stage> m_stages;
};

} // namespace

// The whole path with a length announced: 10000 bytes in three parts, the pauses between them
// leaving room for progress values between 0 and 1.
TEST_F(DeskUpdateControllerTest, KnownLength_ShowsProgressThenStartsTheCheckedInstallerAndEnds)
{
    test::ScriptedResponse reply = test::ScriptedResponse::text(200, {}, "application/octet-stream");
    reply.parts = {QByteArray(4000, 'a'), QByteArray(4000, 'b'), QByteArray(2000, 'c')};
    reply.delayBetweenParts = 40ms;
    m_server.enqueue(m_path, reply);
    auto controller = makeController();

    controller->download();
    EXPECT_EQ(controller->stage(), DeskUpdateController::Downloading);
    // No share is known yet, which reads as -1 and not as 0.
    EXPECT_EQ(controller->percent(), -1);
    waitForStage(*controller, DeskUpdateController::Installing);

    // Also guards the lines below, which take the last element and step past the first.
    ASSERT_FALSE(m_progress.isEmpty());
    EXPECT_EQ(m_progress.last(), 1.0);
    EXPECT_TRUE(std::is_sorted(m_progress.begin() + 1, m_progress.end()));
    EXPECT_TRUE(std::any_of(m_progress.begin(), m_progress.end(), [](double p) { return p > 0 && p < 1; }));
    EXPECT_EQ(controller->percent(), 100);
    EXPECT_EQ(controller->savedPath(), savedFile());
    EXPECT_EQ(fileContents(savedFile()), QByteArray(4000, 'a') + QByteArray(4000, 'b') + QByteArray(2000, 'c'));

    // Checked, started, and the program ends 600 ms later with code 0.
    test::waitOrFail([&] { return !m_fakes.handover->started.isEmpty(); }, 5s);
    EXPECT_EQ(m_fakes.verifier->checked, QStringList {savedFile()});
    EXPECT_EQ(m_fakes.handover->started, QStringList {savedFile()});
    // One millisecond short of the delay nothing may end; the next one completes the 600.
    m_clock.advance(599ms);
    EXPECT_TRUE(m_fakes.handover->exits.isEmpty());
    m_clock.advance(1ms);
    EXPECT_EQ(m_fakes.handover->exits, QList<int> {0});
    // Two entries and no more: the hand-over and the exit add no stage of their own.
    EXPECT_EQ(m_stages, (QList {DeskUpdateController::Downloading, DeskUpdateController::Installing}));
    EXPECT_TRUE(m_log.errors.isEmpty()) << qPrintable(m_log.errors.join('\n'));
}

TEST_F(DeskUpdateControllerTest, NoLength_KeepsTheProgressUnknownToTheEnd)
{
    test::ScriptedResponse reply = test::ScriptedResponse::text(200, {}, "application/octet-stream");
    reply.parts = {QByteArray(3000, 'a'), QByteArray(3000, 'b')};
    // Chunked, so no length arrives with the 6000 bytes. Progress then has to stay negative to the
    // end, even once the file is complete.
    reply.chunked = true;
    reply.delayBetweenParts = 40ms;
    m_server.enqueue(m_path, reply);
    auto controller = makeController();

    controller->download();
    waitForStage(*controller, DeskUpdateController::Installing);

    EXPECT_TRUE(std::all_of(m_progress.begin(), m_progress.end(), [](double p) { return p < 0; }));
    EXPECT_EQ(controller->percent(), -1);
    EXPECT_EQ(fileContents(savedFile()).size(), 6000);
    test::waitOrFail([&] { return !m_fakes.handover->started.isEmpty(); }, 5s);
    finishHandover();
}

// Two replies wait on the same path: the first stalls and is cancelled, the second is the complete
// installer for the new start.
TEST_F(DeskUpdateControllerTest, Cancel_ReturnsToReadyRemovesThePartAndCanStartAgain)
{
    test::ScriptedResponse open = test::ScriptedResponse::text(200, {}, "application/octet-stream");
    open.headers.append(QPair<QByteArray, QByteArray>("Content-Length", "100000"));
    open.parts = {QByteArray(1000, 'a')};
    open.keepOpen = true;
    m_server.enqueue(m_path, open);
    m_server.enqueue(m_path, test::ScriptedResponse::text(200, "MZ installer", "application/octet-stream"));
    auto controller = makeController();

    controller->download();
    // 1000 of the announced 100000 bytes make 1 percent, which shows that the first part has
    // arrived.
    test::waitOrFail([&] { return controller->percent() == 1; }, 10s);
    // The part already carries the final name while it grows, so a cancelled download that stayed
    // behind would look like a finished installer.
    EXPECT_EQ(folderEntries(), QStringList {QStringLiteral("Tessaron-3.0.0.exe")});

    controller->cancel();
    // Checked without running the event loop in between: cancel() itself resets the stage and
    // removes the file.
    EXPECT_EQ(controller->stage(), DeskUpdateController::Ready);
    EXPECT_EQ(controller->percent(), -1);
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_TRUE(m_log.lines.isEmpty()) << qPrintable(m_log.lines.join('\n'));
    EXPECT_TRUE(m_fakes.verifier->checked.isEmpty());

    controller->download();
    waitForStage(*controller, DeskUpdateController::Installing);
    EXPECT_EQ(requestCount(), 2);
    // The content comes from the second reply alone; nothing of the cancelled kilobyte is left in
    // it.
    EXPECT_EQ(fileContents(savedFile()), "MZ installer");
    test::waitOrFail([&] { return !m_fakes.handover->started.isEmpty(); }, 5s);
    finishHandover();
    // Closes the first reply, which the server still holds open.
    m_server.dropStreams();
}

TEST_F(DeskUpdateControllerTest, DialogGone_StopsTheDownloadAndStartsNothing)
{
    test::ScriptedResponse open = test::ScriptedResponse::text(200, {}, "application/octet-stream");
    open.headers.append(QPair<QByteArray, QByteArray>("Content-Length", "5000"));
    open.parts = {QByteArray(1000, 'a')};
    open.keepOpen = true;
    m_server.enqueue(m_path, open);
    auto controller = makeController();

    controller->download();
    // 1000 of 5000 bytes, so the controller goes while a transfer is really running.
    test::waitOrFail([&] { return controller->percent() == 20; }, 10s);
    EXPECT_EQ(folderEntries(), QStringList {QStringLiteral("Tessaron-3.0.0.exe")});
    controller.reset();
    // Gives work left over from the download a chance to run, so that a late check or start would
    // be seen below.
    test::settle();

    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_TRUE(m_fakes.verifier->checked.isEmpty());
    EXPECT_TRUE(m_fakes.handover->started.isEmpty());
    EXPECT_TRUE(m_log.lines.isEmpty()) << qPrintable(m_log.lines.join('\n'));
    m_server.dropStreams();
}

// The transfer succeeds and the check refuses the file. The failure has a kind of its own, apart
// from a failed download, and the log carries the reason given by the verifier.
TEST_F(DeskUpdateControllerTest, BadSignature_FailsDeletesTheFileAndNeverStartsIt)
{
    m_server.enqueue(m_path, test::ScriptedResponse::text(200, "MZ tampered", "application/octet-stream"));
    m_fakes.verifier->verdict = InstallerVerdict::refuse(QStringLiteral("the installer is signed by \"Someone\""));
    auto controller = makeController();

    controller->download();
    waitForStage(*controller, DeskUpdateController::Failed);

    EXPECT_EQ(m_fakes.verifier->checked, QStringList {savedFile()});
    EXPECT_TRUE(m_fakes.handover->started.isEmpty());
    EXPECT_TRUE(folderEntries().isEmpty());
    // The path is emptied along with the file, so nothing can point to an installer that was
    // deleted.
    EXPECT_TRUE(controller->savedPath().isEmpty());
    EXPECT_EQ(controller->failure(), DeskUpdateController::SignatureRefused) << "the download itself went well";
    EXPECT_EQ(
        m_log.errors, QStringList {QStringLiteral("Update download failed | the installer is signed by \"Someone\"")});
    // Well past the 600 ms after which a started installer ends the program, so an exit set off by
    // mistake would show.
    m_clock.advance(1000ms);
    EXPECT_TRUE(m_fakes.handover->exits.isEmpty());
}

#ifndef Q_OS_WIN
// Uses the real verifier on a system where it reports itself unavailable. An installer that cannot
// be checked is treated like one that must not run: it is deleted and not started, but with
// CannotVerify as the failure.
TEST_F(DeskUpdateControllerTest, NoSignatureCheckOnThisSystem_FailsClosed)
{
    ASSERT_FALSE(AuthenticodeVerifier::available());
    auto parts = m_fakes.parts(m_server.baseUrl(), m_folder);
    parts.verifier = std::make_shared<AuthenticodeVerifier>(QStringLiteral("Tessaron"));
    // Set before makeController, which would otherwise build an environment with the fake
    // verifier.
    m_environment = std::make_unique<DeskUpdateEnvironment>(m_clock, parts);
    m_server.enqueue(m_path, test::ScriptedResponse::text(200, "MZ installer", "application/octet-stream"));
    auto controller = makeController();

    controller->download();
    waitForStage(*controller, DeskUpdateController::Failed);

    EXPECT_TRUE(m_fakes.handover->started.isEmpty());
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_EQ(controller->failure(), DeskUpdateController::CannotVerify) << "downloaded, refused unchecked";
    ASSERT_EQ(m_log.errors.size(), 1);
    EXPECT_EQ(m_log.errors[0],
        QStringLiteral("Update download failed | the installer's signature cannot be checked on this system"));

    // The way left is the browser.
    controller->openInBrowser();
    EXPECT_EQ(m_fakes.launcher->opened, QList {QUrl(installerUrl())});
}
#endif

// Three addresses are refused: the download host over plain http, a foreign host over https, and
// the scripted server's own address. The foreign one carries a token in its query, which must not
// reach the log.
TEST_F(DeskUpdateControllerTest, RefusedAddress_FailsWithoutARequestAndIsNotOpenedEither)
{
    const QStringList refused {
        QStringLiteral("http://%1/Tessaron-latest.exe").arg(test::DownloadHost),
        QStringLiteral("https://evil.test/Tessaron-latest.exe?token=secret"),
        m_server.baseUrl().resolved(QUrl(QString::fromLatin1(m_path))).toString(),
    };
    for (const QString &url : refused) {
        // Cleared in each round, so entry 0 is the download's error and entry 1 the browser's.
        m_log.errors.clear();
        auto controller = makeController(url);
        bool closeRequested = false;
        QObject::connect(controller.get(), &DeskUpdateController::closeRequested, [&] { closeRequested = true; });

        controller->download();
        // Failed without any wait, because the address is judged before a request is made.
        EXPECT_EQ(controller->stage(), DeskUpdateController::Failed) << qPrintable(url);
        controller->openInBrowser();

        ASSERT_EQ(m_log.errors.size(), 2) << qPrintable(url);
        EXPECT_TRUE(m_log.errors[0].startsWith(QStringLiteral("Update download failed | ")))
            << qPrintable(m_log.errors[0]);
        EXPECT_TRUE(m_log.errors[1].startsWith(QStringLiteral("Update link could not be opened | ")));
        EXPECT_FALSE(m_log.errors.join(' ').contains(QStringLiteral("secret")));
        EXPECT_FALSE(closeRequested);
    }
    // Leaves time for a request sent by mistake to arrive, as a count taken at once could miss it.
    test::settle(50ms);
    EXPECT_EQ(requestCount(), 0);
    EXPECT_TRUE(m_fakes.launcher->opened.isEmpty());
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(DeskUpdateControllerTest, TransferFailures_FailWithoutTokensInTheLogAndLeaveNoFile)
{
    // Redirects from the installer's address to another host over plain http. The target is on the
    // same server, so its request count, checked at the end, shows whether the redirect was
    // followed.
    test::ScriptedResponse offHost = test::ScriptedResponse::text(302, {});
    offHost.headers.append(QPair<QByteArray, QByteArray>(
        "Location", "http://localhost:" + QByteArray::number(m_server.port()) + "/elsewhere.exe"));
    const QList<std::pair<test::ScriptedResponse, QString>> replies {
        {test::ScriptedResponse::text(404, "not here"), QStringLiteral("HTTP 404")},
        {test::ScriptedResponse::text(500, "broken"), QStringLiteral("HTTP 500")},
        {offHost, QStringLiteral("InsecureRedirectError")},
    };
    for (const auto &[reply, detail] : replies) {
        m_log.errors.clear();
        // A path's last reply repeats, so each round needs a new path, set before the reply is
        // queued and the address is built.
        usePath();
        m_server.enqueue(m_path, reply);
        auto controller = makeController(installerUrl("?alt=media&token=secret"));
        controller->download();
        waitForStage(*controller, DeskUpdateController::Failed);
        ASSERT_EQ(m_log.errors.size(), 1) << qPrintable(detail);
        EXPECT_TRUE(m_log.errors[0].startsWith(QStringLiteral("Update download failed | ")));
        EXPECT_TRUE(m_log.errors[0].contains(detail)) << qPrintable(m_log.errors[0]);
        EXPECT_FALSE(m_log.errors[0].contains(QStringLiteral("secret"))) << qPrintable(m_log.errors[0]);
        EXPECT_TRUE(folderEntries().isEmpty()) << qPrintable(detail);
        // These failures happen before there is a file to check, so they count as failed downloads
        // and the verifier is not asked.
        EXPECT_EQ(controller->failure(), DeskUpdateController::DownloadFailed) << qPrintable(detail);
    }
    EXPECT_EQ(m_server.requestCount("/elsewhere.exe"), 0);
    EXPECT_TRUE(m_fakes.verifier->checked.isEmpty());
}

TEST_F(DeskUpdateControllerTest, StalledTransfer_FailsAfterThirtyQuietSeconds)
{
    test::ScriptedResponse stalled = test::ScriptedResponse::text(200, {}, "application/octet-stream");
    stalled.headers.append(QPair<QByteArray, QByteArray>("Content-Length", "5000"));
    // 1000 of 5000 bytes arrive, then the connection stays open without sending, so the quiet time
    // is all that can end the transfer.
    stalled.parts = {QByteArray(1000, 'a')};
    stalled.keepOpen = true;
    m_server.enqueue(m_path, stalled);
    auto controller = makeController();

    controller->download();
    test::waitOrFail([&] { return controller->percent() == 20; }, 10s);
    // Lets the download finish with what has arrived before the clock jumps.
    test::settle(100ms);
    m_clock.advance(29999ms);
    // Gives a timeout that fired too early the chance to change the stage before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->stage(), DeskUpdateController::Downloading);
    // Completes the 30000 ms.
    m_clock.advance(1ms);

    waitForStage(*controller, DeskUpdateController::Failed);
    ASSERT_EQ(m_log.errors.size(), 1);
    EXPECT_TRUE(m_log.errors[0].contains(QStringLiteral("nothing arrived for 30 seconds")))
        << qPrintable(m_log.errors[0]);
    EXPECT_TRUE(folderEntries().isEmpty());
    m_server.dropStreams();
}

// A sender that drips a byte every few seconds is never idle, yet would
// never finish: past a minute with less than 64 KiB the download fails and
// its part goes.
TEST_F(DeskUpdateControllerTest, DrippingTransfer_FailsWhenAMinuteBringsTooLittle)
{
    m_server.enqueue(m_path, test::drippingReply("application/octet-stream"));
    auto controller = makeController();
    controller->download();
    // Waits for the first bytes, so the dripping starts on a transfer that is under way.
    test::waitOrFail([&] { return controller->progress() > 0; }, 10s);

    // Takes both server and clock, as bytes and time have to go forward together. 57 seconds are
    // past the 30 second quiet limit, so still being in Downloading shows that the drips count as
    // activity.
    test::drip(m_server, m_clock, 57s);
    EXPECT_EQ(controller->stage(), DeskUpdateController::Downloading) << "not idle, not a minute yet";
    // Completes the minute, and with it the check of how much arrived in it.
    test::drip(m_server, m_clock, 3s);

    waitForStage(*controller, DeskUpdateController::Failed);
    ASSERT_EQ(m_log.errors.size(), 1);
    EXPECT_TRUE(m_log.errors[0].contains(QStringLiteral("less than 64 KiB arrived in 60 seconds")))
        << qPrintable(m_log.errors[0]);
    EXPECT_TRUE(folderEntries().isEmpty());
    m_server.dropStreams();
}

// An installer past the size bound, announced or not, fails as soon as it
// is seen to be too large, and its part goes.
TEST_F(DeskUpdateControllerTest, InstallerPastTheSizeBound_FailsAndLeavesNoFile)
{
    // The server's chunk size doubles as the unit for the limits below.
    constexpr qint64 MiB = test::FloodHttpServer::Chunk;
    const struct {
        const char *name;
        bool announced;
    } cases[] = {{"announced", true}, {"unannounced", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_log.errors.clear();
        test::FloodHttpServer::Reply installer;
        installer.headers = {{"Content-Type", "application/octet-stream"}};
        // With the length announced, the download can be refused from its headers. Without it, the
        // bytes have to be counted as they arrive, and both must give the same error.
        if (c.announced)
            installer.headers.append({"Content-Length", QByteArray::number(installer.bodyLimit)});
        test::FloodHttpServer flood(installer);
        DeskUpdateEnvironment::Parts parts = m_fakes.parts(flood.baseUrl(), m_folder);
        parts.maxInstallerSize = 4 * MiB;
        // Replaces the standard environment, because the address of the flooding server and the
        // bound of 4 MiB are fixed when it is built.
        m_environment = std::make_unique<DeskUpdateEnvironment>(m_clock, std::move(parts));
        auto controller = makeController();

        controller->download();
        waitForStage(*controller, DeskUpdateController::Failed);
        ASSERT_EQ(m_log.errors.size(), 1);
        EXPECT_TRUE(m_log.errors[0].contains(QStringLiteral("the installer is larger than 4 MiB")))
            << qPrintable(m_log.errors[0]);
        EXPECT_TRUE(folderEntries().isEmpty());
        // Far above the bound, as bytes may already be in the sockets' buffers when the client
        // stops.
        EXPECT_LT(flood.bytesSent(), 64 * MiB) << "the client stops taking it";
        // The controller goes first because it points to the environment. Both go before the
        // server, which ends with this round.
        controller.reset();
        m_environment.reset();
    }
}

TEST_F(DeskUpdateControllerTest, FastSender_GoesToTheFileAsItArrives_AndIsNeverIdle)
{
    // A large installer written 1 MiB at a time without pause; the test
    // cancels long before its end.
    constexpr qint64 MiB = test::FloodHttpServer::Chunk;
    test::FloodHttpServer::Reply installer;
    installer.bodyLimit = 512 * MiB;
    installer.headers
        = {{"Content-Type", "application/octet-stream"}, {"Content-Length", QByteArray::number(installer.bodyLimit)}};
    test::FloodHttpServer flood(installer);
    m_environment = std::make_unique<DeskUpdateEnvironment>(m_clock, m_fakes.parts(flood.baseUrl(), m_folder));
    auto controller = makeController();
    // Asks the file system for the size, so it counts what has left the program's memory for the
    // file.
    const auto written = [&] { return QFileInfo(savedFile()).size(); };
    // Made before the download starts, so the growth read later covers the transfer.
    const test::PeakMemory peak;

    controller->download();
    // 8 MiB on disk show that data is written during the transfer and not saved up for its end.
    ASSERT_TRUE(test::waitUntil([&] { return written() >= 8 * MiB; }, 20s)) << written();
    // Forty seconds on the clock while the bytes keep coming.
    for (int i = 0; i < 4; ++i) {
        // Four jumps of 10 seconds make 40, past the quiet limit of 30. Between jumps at least 1
        // MiB more must reach the file, so the clock does not run ahead of the data, and neither
        // time limit may end the download.
        const qint64 before = written();
        m_clock.advance(10s);
        ASSERT_TRUE(test::waitUntil([&] { return written() >= before + MiB; }, 20s)) << written();
        EXPECT_EQ(controller->stage(), DeskUpdateController::Downloading);
    }
    EXPECT_GT(controller->progress(), 0);
    // Memory holds what is in flight, not what the sender pushed.
    if (const auto growth = peak.growth()) {
        EXPECT_LT(*growth, 16 * MiB);
    }
    // Sent but unwritten bytes stay bounded too: the sender has to wait for the disk instead of
    // filling buffers.
    EXPECT_LT(flood.bytesSent() - written(), 64 * MiB);

    controller->cancel();
    waitForStage(*controller, DeskUpdateController::Ready);
    EXPECT_TRUE(folderEntries().isEmpty());
    EXPECT_TRUE(m_log.errors.isEmpty()) << qPrintable(m_log.errors.join('\n'));
}

TEST_F(DeskUpdateControllerTest, ExistingInstaller_IsKeptAndTheNewOneSavedBesideIt)
{
    QDir().mkpath(m_folder);
    {
        // The block closes the file, so its content is on disk before the download looks for a
        // free name.
        QFile old(savedFile());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older download");
    }
    m_server.enqueue(m_path, test::ScriptedResponse::text(200, "MZ new", "application/octet-stream"));
    auto controller = makeController();

    controller->download();
    waitForStage(*controller, DeskUpdateController::Installing);

    EXPECT_EQ(fileContents(savedFile()), "older download");
    // The name is taken, so a number goes in front of the extension; savedPath() has to report the
    // name really used.
    EXPECT_EQ(controller->savedPath(), savedFile(QStringLiteral("Tessaron-3.0.0 (1).exe")));
    EXPECT_EQ(fileContents(controller->savedPath()), "MZ new");
    test::waitOrFail([&] { return !m_fakes.handover->started.isEmpty(); }, 5s);
    // The new file must be the one started: running the older download under the plain name would
    // install the wrong version.
    EXPECT_EQ(m_fakes.handover->started, QStringList {controller->savedPath()});
    finishHandover();
}

TEST_F(DeskUpdateControllerTest, InstallerThatWillNotStart_Fails)
{
    m_server.enqueue(m_path, test::ScriptedResponse::text(200, "MZ", "application/octet-stream"));
    // The check still passes; it is the start that fails.
    m_fakes.handover->starts = false;
    auto controller = makeController();

    controller->download();
    waitForStage(*controller, DeskUpdateController::Failed);

    EXPECT_EQ(
        m_log.errors, QStringList {QStringLiteral("Update download failed | the installer could not be started")});
    m_clock.advance(1000ms);
    // The program must stay open when no installer took over, even after the usual delay has
    // passed.
    EXPECT_TRUE(m_fakes.handover->exits.isEmpty());
}

TEST_F(DeskUpdateControllerTest, OpenInBrowser_OpensTheAddressAndAsksToClose_OrLogsAndStays)
{
    // The address has a query, to show that it reaches the browser unchanged.
    auto controller = makeController(installerUrl("?alt=media"));
    int closeRequests = 0;
    QObject::connect(controller.get(), &DeskUpdateController::closeRequested, [&] { ++closeRequests; });

    controller->openInBrowser();
    EXPECT_EQ(m_fakes.launcher->opened, QList {QUrl(installerUrl("?alt=media"))});
    EXPECT_EQ(closeRequests, 1);

    // From here the browser refuses. The count of close requests has to stay at 1, since closing
    // the dialog would leave the user with neither a page nor a message.
    m_fakes.launcher->opens = false;
    controller->openInBrowser();
    EXPECT_EQ(closeRequests, 1);
    ASSERT_EQ(m_log.errors.size(), 1);
    EXPECT_TRUE(m_log.errors[0].startsWith(QStringLiteral("Update link could not be opened | ")));
}
