/*
 * Drives the desktop update check against scripted HTTP servers and compares the answered info and
 * the log lines. A test queues a reply under a path of its own on one shared server, builds a
 * service whose manifest address is that path, and waits for the task. Timeouts run on a fake
 * clock, so a test must see the request arrive before it moves time. Version rules, the store
 * folder and the manifest address are checked without a server, and the last test turns to the app
 * update service.
 */
#include "core/services/appupdateservice.h"
#include "core/services/desktopupdateservice.h"

#include "asynctesting.h"
#include "dripping.h"
#include "fakeclock.h"
#include "floodhttpserver.h"
#include "logcapture.h"
#include "peakmemory.h"
#include "scriptedhttpserver.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// One server for the whole run, never destroyed: its destructor must not run
// while client sockets it accepted are still open.
test::ScriptedHttpServer &sharedServer()
{
    // Queued replies and recorded requests therefore outlive a single test, which is why the
    // fixture keeps tests apart by path.
    static auto *server = new test::ScriptedHttpServer;
    return *server;
}

class DesktopUpdateServiceTest : public ::testing::Test {
protected:
    DesktopUpdateServiceTest() { usePath(); }

    // Each scripted answer gets a path of its own (a path's last answer repeats).
    void usePath()
    {
        // Static, so numbering continues across fixtures: /run1/downloads/version.json, then
        // /run2/downloads/version.json. A counter per fixture would hand out the same path again
        // and meet replies from an earlier test.
        static int next = 0;
        m_path = "/run" + QByteArray::number(++next) + "/downloads/version.json";
    }

    DesktopUpdateSettings settings() const
    {
        DesktopUpdateSettings settings;
        // m_path is read at this moment, so usePath() has to come before the service is made; a
        // later change does not reach a service that already exists.
        settings.manifestUrl = m_server.baseUrl().resolved(QUrl(QString::fromLatin1(m_path)));
        return settings;
    }

    // The strings are copied into the callbacks, so the service does not depend on the caller's
    // arguments staying alive. The default executable lies outside the store folder, which leaves
    // the check enabled.
    std::unique_ptr<DesktopUpdateService> makeService(
        const QString &installed, const QString &executable = QStringLiteral("/opt/tessaron/tessaron"))
    {
        return std::make_unique<DesktopUpdateService>(
            m_clock, settings(), [installed] { return installed; }, [executable] { return executable; });
    }

    // One full check on a fresh path, so it can be called repeatedly within a test. The reply must
    // be queued before the check starts, and the service lives until the task has answered.
    std::optional<DesktopUpdateInfo> check(const QString &installed, const QByteArray &manifest)
    {
        usePath();
        m_server.enqueue(m_path, test::ScriptedResponse::json(200, manifest));
        auto service = makeService(installed);
        return test::waitFor(service->checkForUpdate());
    }

    QList<test::RecordedRequest> requests() const
    {
        // The server's list covers the whole run, so requests of other tests are filtered out by
        // path.
        QList<test::RecordedRequest> mine;
        for (const auto &r : m_server.requests()) {
            if (r.path() == m_path)
                mine << r;
        }
        return mine;
    }

    // Call it after starting a check and before the first clock advance; otherwise the deadlines
    // under test might not be counting yet.
    void waitForRequest()
    {
        test::waitOrFail([&] { return !requests().isEmpty(); });
        // The client hears that its request went out a moment after the server
        // has it; that counts as activity and must land before the clock moves.
        test::settle(std::chrono::milliseconds(100));
    }

    QByteArray m_path;
    test::FakeClock m_clock;
    test::ScriptedHttpServer &m_server = sharedServer();
    test::LogCapture m_log;
};

} // namespace

TEST(DesktopUpdateVersionTest, NormaliseAndCompare_FollowNumericParts)
{
    struct Case {
        const char *manifest;
        const char *normalised;
        const char *installed;
        bool newer;
    };
    // Normalising trims, removes one leading v or V and cuts from the plus sign: " 2.1.0+45 "
    // becomes 2.1.0 and equals the installed 2.1.0. "vv1.0" keeps its second v yet still beats
    // 0.9. A -beta suffix stays in the text but does not affect the order, and missing parts count
    // as zero, so 2.0 equals 2.0.0. The part of twenty nines exceeds 64 bits and must still rank
    // above 1. "+45" leaves nothing, and an empty version is never newer.
    const Case cases[] {
        {"v1.10.0", "1.10.0", "1.9.0", true},
        {"2.0.0", "2.0.0", "2.0", false},
        {"2.0", "2.0", "2.0.0", false},
        {" 2.1.0+45 ", "2.1.0", "2.1.0", false},
        {"2.1.1+45", "2.1.1", "2.1.0", true},
        {"V2.1.0-beta", "2.1.0-beta", "2.1.0", false},
        {"1.0.0", "1.0.0", "1.0.1", false},
        {"10", "10", "9.9.9", true},
        {"1.2.3.1", "1.2.3.1", "1.2.3", true},
        {"1.99999999999999999999", "1.99999999999999999999", "1.1", true},
        {"vv1.0", "v1.0", "0.9", true},
        {"+45", "", "1.0", false},
    };
    for (const Case &c : cases) {
        const QString normalised = DesktopUpdateService::normaliseVersion(QString::fromLatin1(c.manifest));
        EXPECT_EQ(normalised, QString::fromLatin1(c.normalised)) << c.manifest;
        EXPECT_EQ(DesktopUpdateService::isNewer(normalised, QString::fromLatin1(c.installed)), c.newer) << c.manifest;
    }
}

TEST(DesktopUpdateVersionTest, StoreInstallPath_MatchesTheStoreFolderInAnyCase)
{
    EXPECT_TRUE(DesktopUpdateService::isStoreInstallPath(
        QStringLiteral("C:\\Program Files\\WINDOWSAPPS\\Tessaron_1.0_x64\\tessaron.exe")));
    EXPECT_TRUE(DesktopUpdateService::isStoreInstallPath(
        QStringLiteral("c:\\program files\\WindowsApps\\Tessaron\\tessaron.exe")));
    EXPECT_FALSE(DesktopUpdateService::isStoreInstallPath(QStringLiteral("C:\\Program Files\\Tessaron\\tessaron.exe")));
    // A folder of that name in a path with forward slashes is not a store install.
    EXPECT_FALSE(DesktopUpdateService::isStoreInstallPath(QStringLiteral("/opt/windowsapps/tessaron")));
}

TEST(DesktopUpdateVersionTest, Settings_BuildTheManifestAddressOrTakeTheOverride)
{
    // Cleared first, because a value inherited from the environment would replace the address
    // built from the bucket.
    qunsetenv(DesktopUpdateSettings::ManifestUrlVariable);
    // The bucket ends in a slash here, and the result must not contain a double one.
    const auto settings = DesktopUpdateSettings::fromStorageBucket(QStringLiteral("https://files.example.com/bucket/"));
    EXPECT_EQ(
        settings.manifestUrl.toString(), QStringLiteral("https://files.example.com/bucket/downloads/version.json"));
    EXPECT_EQ(settings.trustedDownloadHost(), QStringLiteral("files.example.com"));

    qputenv(DesktopUpdateSettings::ManifestUrlVariable, "http://127.0.0.1:9000/downloads/version.json");
    const auto overridden
        = DesktopUpdateSettings::fromStorageBucket(QStringLiteral("https://files.example.com/bucket"));
    // The environment belongs to the whole process, so the override is removed at once to keep it
    // from later tests.
    qunsetenv(DesktopUpdateSettings::ManifestUrlVariable);
    EXPECT_EQ(overridden.manifestUrl.toString(), QStringLiteral("http://127.0.0.1:9000/downloads/version.json"));
}

TEST_F(DesktopUpdateServiceTest, NewerVersion_AnswersInfoAndSendsNoCacheHeader)
{
    // The blank windowsVersion counts as missing, so version is used: " v3.0.0+7 " is trimmed and
    // normalised to 3.0.0. Address and notes are trimmed as well.
    const auto info = check(QStringLiteral("2.5.0"),
        R"({"windowsVersion":"  ","version":" v3.0.0+7 ","url":" https://127.0.0.1/Tessaron-Setup.exe ","notes":" Faster charts "})");

    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(*info,
        (DesktopUpdateInfo {QStringLiteral("2.5.0"), QStringLiteral("3.0.0"), QStringLiteral("Faster charts"),
            QStringLiteral("https://127.0.0.1/Tessaron-Setup.exe")}));
    // Must stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(requests().size(), 1);
    EXPECT_EQ(requests()[0].header("Cache-Control"), QByteArray("no-cache"));
    EXPECT_EQ(m_log.infos, QStringList {QStringLiteral("Desktop update available: 2.5.0 -> 3.0.0")});
    EXPECT_TRUE(m_log.errors.isEmpty());
}

TEST_F(DesktopUpdateServiceTest, WindowsKeys_ArePreferredAndNotesDefaultToEmpty)
{
    // The general version is higher on purpose: a service that picked the greater number instead
    // of the Windows key would answer 9.0.0.
    const auto info = check(QStringLiteral("1.0.0"),
        R"({"windowsVersion":"1.1.0","version":"9.0.0","windowsInstallerUrl":"https://127.0.0.1/win.exe","url":"https://127.0.0.1/other.exe"})");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->latestVersion, QStringLiteral("1.1.0"));
    EXPECT_EQ(info->installerUrl, QStringLiteral("https://127.0.0.1/win.exe"));
    EXPECT_EQ(info->notes, QString());
}

TEST_F(DesktopUpdateServiceTest, UpToDate_AnswersNoneWithItsInfoLine)
{
    EXPECT_FALSE(check(QStringLiteral("2.1.0"), R"({"version":"V2.1.0-beta","url":"https://127.0.0.1/s.exe"})"));
    // The log keeps the -beta suffix although the comparison ignores it, so 2.1.0 and 2.1.0-beta
    // count as equal and no update is offered.
    EXPECT_EQ(m_log.infos, QStringList {QStringLiteral("Desktop update: up to date (2.1.0 >= 2.1.0-beta)")});
    EXPECT_TRUE(m_log.errors.isEmpty());
}

TEST_F(DesktopUpdateServiceTest, PlatformNamesNoVersion_TheBuildsVersionIsInstalled)
{
    // As on Linux: only Windows reads the version from the executable.
    ASSERT_TRUE(QCoreApplication::applicationVersion().isEmpty());
    m_server.enqueue(
        m_path, test::ScriptedResponse::json(200, R"({"version":"0.0.1","url":"https://127.0.0.1/s.exe"})"));
    // The empty callback stands for a platform that names no installed version. The manifest
    // offers 0.0.1, low enough for the build's own version to count as up to date.
    DesktopUpdateService service(m_clock, settings(), {}, [] { return QStringLiteral("/opt/tessaron/tessaron"); });

    EXPECT_FALSE(test::waitFor(service.checkForUpdate()));
    // The build's version is not spelled out in this test, so the log line is checked by its parts
    // instead of as a whole.
    const QStringList upToDate = m_log.withPrefix(QStringLiteral("Desktop update: up to date ("));
    ASSERT_EQ(upToDate.size(), 1) << m_log.lines.join(u'\n').toStdString();
    EXPECT_TRUE(upToDate[0].endsWith(QStringLiteral(" >= 0.0.1)")));
    EXPECT_FALSE(upToDate[0].startsWith(QStringLiteral(" >= "))) << "an installed version";
}

TEST_F(DesktopUpdateServiceTest, IncompleteManifest_AnswersNoneQuietly)
{
    // Nothing to offer is not a failure: a missing or blank address, a missing version and an
    // empty body all end without an error line. "v+1" belongs here because it loses its v and
    // everything from the plus sign, which leaves an empty version.
    const QList<QByteArray> manifests {
        R"({"version":"3.0.0"})",
        R"({"version":"3.0.0","url":"   "})",
        R"({"url":"https://127.0.0.1/s.exe"})",
        R"({"version":"v+1","url":"https://127.0.0.1/s.exe"})",
        "",
    };
    for (const QByteArray &manifest : manifests) {
        EXPECT_FALSE(check(QStringLiteral("1.0.0"), manifest)) << manifest.constData();
    }
    EXPECT_TRUE(m_log.errors.isEmpty()) << qPrintable(m_log.errors.join(QLatin1Char('\n')));
}

TEST_F(DesktopUpdateServiceTest, UntrustedInstallerAddress_IsRejected)
{
    const QList<QByteArray> manifests {
        R"({"version":"3.0.0","url":"http://127.0.0.1/s.exe"})",
        R"({"version":"3.0.0","url":"https://downloads.evil.example/s.exe"})",
        R"({"version":"3.0.0","url":"file:///C:/Windows/evil.exe"})",
    };
    for (const QByteArray &manifest : manifests) {
        // Emptied for each manifest, so that the count of one below belongs to this manifest and
        // not to an earlier one.
        m_log.errors.clear();
        EXPECT_FALSE(check(QStringLiteral("1.0.0"), manifest)) << manifest.constData();
        ASSERT_EQ(m_log.errors.size(), 1) << manifest.constData();
        EXPECT_TRUE(m_log.errors[0].startsWith(QStringLiteral("Desktop update: installer address rejected")));
    }
    EXPECT_TRUE(m_log.infos.isEmpty());
}

TEST_F(DesktopUpdateServiceTest, BadReplies_AnswerNoneWithTheFailureLine)
{
    // Each reply is paired with a fragment that the failure line must contain. Unlike a missing
    // key, a key of the wrong type fails the whole check: notes given as a list spoils a manifest
    // whose version and address are fine. Text that is not JSON is also an error, whereas an empty
    // body is not.
    const QList<std::pair<test::ScriptedResponse, QString>> replies {
        {test::ScriptedResponse::json(200, R"({"windowsVersion":3,"url":"https://127.0.0.1/s.exe"})"),
            QStringLiteral("windowsVersion")},
        {test::ScriptedResponse::json(200, R"({"version":"3.0.0","url":"https://127.0.0.1/s.exe","notes":["x"]})"),
            QStringLiteral("notes")},
        {test::ScriptedResponse::json(200, R"(["3.0.0"])"), QStringLiteral("not a JSON object")},
        {test::ScriptedResponse::text(200, "<html>"), QStringLiteral("not a JSON object")},
        {test::ScriptedResponse::json(500, R"({"version":"3.0.0"})"), QStringLiteral("500")},
        {test::ScriptedResponse::json(404, "{}"), QStringLiteral("404")},
    };
    for (const auto &[reply, detail] : replies) {
        m_log.errors.clear();
        // Spelled out instead of calling check(), which can queue nothing but JSON with status
        // 200.
        usePath();
        m_server.enqueue(m_path, reply);
        auto service = makeService(QStringLiteral("1.0.0"));
        EXPECT_FALSE(test::waitFor(service->checkForUpdate()));
        ASSERT_EQ(m_log.errors.size(), 1) << qPrintable(detail);
        EXPECT_TRUE(m_log.errors[0].startsWith(QStringLiteral("Desktop update check failed | ")));
        EXPECT_TRUE(m_log.errors[0].contains(detail)) << qPrintable(m_log.errors[0]);
    }
}

TEST_F(DesktopUpdateServiceTest, SilentServer_TimesOutAfterEightSeconds)
{
    test::ScriptedResponse silent;
    silent.silent = true;
    m_server.enqueue(m_path, silent);
    auto service = makeService(QStringLiteral("1.0.0"));
    auto task = service->checkForUpdate();
    // The request has to be out before time moves, so that the 8 seconds count from a known point.
    waitForRequest();
    m_clock.advance(7999ms);
    // Gives a timeout that fired too early the chance to run and log; without this the empty log
    // would prove little. At 7999 ms nothing may have happened, and the next millisecond completes
    // the 8 seconds.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_log.errors.isEmpty());
    m_clock.advance(1ms);

    EXPECT_FALSE(test::waitFor(std::move(task)));
    ASSERT_EQ(m_log.errors.size(), 1);
    EXPECT_TRUE(m_log.errors[0].contains(QStringLiteral("timed out after 8 seconds"))) << qPrintable(m_log.errors[0]);
}

TEST_F(DesktopUpdateServiceTest, EndlessManifest_StopsAtTheSizeLimitAndAtTheDeadline)
{
    // Written 1 MiB at a time without pause, past the limit of 1 MiB.
    {
        const test::FloodHttpServer flood;
        DesktopUpdateSettings flooded;
        flooded.manifestUrl = flood.baseUrl().resolved(QUrl(QStringLiteral("/downloads/version.json")));
        DesktopUpdateService service(
            m_clock, flooded, [] { return QStringLiteral("1.0.0"); },
            [] { return QStringLiteral("/opt/tessaron/tessaron"); });
        // Taken after server and service exist, so their own memory does not count as growth
        // caused by the reply.
        const test::PeakMemory peak;
        EXPECT_FALSE(test::waitFor(service.checkForUpdate()));
        ASSERT_EQ(m_log.errors.size(), 1);
        EXPECT_TRUE(m_log.errors[0].contains(QStringLiteral("larger than 1048576 bytes")))
            << qPrintable(m_log.errors[0]);
        // The growth is optional, so the memory bound is skipped where no measurement is
        // available.
        if (const auto growth = peak.growth()) {
            EXPECT_LT(*growth, 16 * test::FloodHttpServer::Chunk);
        }
        // Bounds what the server managed to send: the client has to stop reading, not just discard
        // data while the flood goes on.
        EXPECT_LT(flood.bytesSent(), 64 * test::FloodHttpServer::Chunk);
    }

    // A byte every 3 s is never 8 s quiet; the whole fetch ends at 30 s.
    m_server.enqueue(m_path, test::drippingReply());
    auto service = makeService(QStringLiteral("1.0.0"));
    auto task = service->checkForUpdate();
    waitForRequest();
    // 29 seconds of dripping must leave the task running, as each byte restarts the 8-second quiet
    // limit. The one second added next reaches the overall 30-second limit, which bytes do not
    // extend.
    test::drip(m_server, m_clock, 29s);
    EXPECT_FALSE(task.isReady());
    m_clock.advance(1s);
    ASSERT_TRUE(test::waitUntil([&] { return task.isReady(); }));
    EXPECT_FALSE(test::waitFor(std::move(task)));
    // The log was not cleared after the flood, so the size error is still at index 0 and the
    // timeout is the second entry.
    ASSERT_EQ(m_log.errors.size(), 2);
    EXPECT_TRUE(m_log.errors[1].contains(QStringLiteral("timed out after 30 seconds"))) << qPrintable(m_log.errors[1]);
    // The shared server outlives this test, so the unfinished reply is ended here instead of being
    // left open for the tests that follow.
    m_server.dropStreams();
}

TEST_F(DesktopUpdateServiceTest, StoreInstall_MakesNoRequest)
{
    // A tempting reply is ready on purpose: if the service did ask, the request would be recorded
    // and version 9.0.0 offered.
    m_server.enqueue(m_path, test::ScriptedResponse::json(200, R"({"version":"9.0.0","url":"https://127.0.0.1/s"})"));
    auto service = makeService(
        QStringLiteral("1.0.0"), QStringLiteral("C:\\Program Files\\WindowsApps\\Tessaron_1.0\\tessaron.exe"));
    EXPECT_FALSE(service->supported());
    EXPECT_FALSE(test::waitFor(service->checkForUpdate()));
    // Lets a request that was merely queued go out before the list is checked. The skip is also
    // silent, with no log line at all.
    QCoreApplication::processEvents();
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_TRUE(m_log.lines.isEmpty());
}

TEST_F(DesktopUpdateServiceTest, PlainHttpManifestOffLoopback_IsNeverFetched)
{
    DesktopUpdateSettings settings;
    // The fixture's own manifest is fetched over http from the local server; the same scheme on
    // another host must be refused, with one error line naming the reason.
    settings.manifestUrl = QUrl(QStringLiteral("http://files.example.com/downloads/version.json"));
    DesktopUpdateService service(m_clock, settings, [] { return QStringLiteral("1.0.0"); });
    EXPECT_FALSE(test::waitFor(service.checkForUpdate()));
    ASSERT_EQ(m_log.errors.size(), 1);
    EXPECT_TRUE(m_log.errors[0].contains(QStringLiteral("must use https")));
}

TEST(AppUpdateServiceTest, ConcurrentChecks_ShareOnePendingCheckAndAnswerNone)
{
    AppUpdateService service;
    // Both checks are started before either is awaited, so the second call can join the first.
    // Once both have answered, no check may be left pending.
    auto first = service.checkForUpdate();
    auto second = service.checkForUpdate();
    EXPECT_FALSE(test::waitFor(std::move(first)));
    EXPECT_FALSE(test::waitFor(std::move(second)));
    EXPECT_FALSE(service.hasPendingCheck());
}
