/*
 * Runs the whole start-up against a container with a fake clock, an in-memory secure store and a
 * box store in a temporary folder, then judges it by the log files it leaves and the theme it
 * passes to its callback. The fixture points APPDATA at a second temporary folder, and
 * startupLines reads the log back from there. The tests cover the order of the steps, a Firebase
 * app that exists already, failures that must not stop the start, and a configuration fetch that
 * is held back.
 */
#include "app/startup/bootstrap.h"
#include "core/base/crashlog.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "waitcatching.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Gives the text after the first "] " of a log line, so "[x] bootstrap: Theme loaded" becomes
// "bootstrap: Theme loaded". A log that cannot be opened gives an empty list, which fails the
// checks that look for a line.
QStringList startupLines(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("Tessaron/Logs/tessaron_startup.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int close = line.indexOf("] ");
        // A line without "] " gives -1 and is skipped, as is the empty piece that split leaves
        // after the last line break.
        if (close > 0)
            lines << QString::fromUtf8(line.mid(close + 2));
    }
    return lines;
}

class BootstrapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedAppData = qgetenv("APPDATA");
        // Set before CrashLog starts, since the tests read both logs from under this folder.
        qputenv("APPDATA", m_appData.path().toUtf8());
        m_container.overrideWithValue<Clock>(clockProvider, m_clock);
        m_container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<SqliteBoxStore>(m_boxes.path()));
        m_container.overrideWithValue<SecureStore>(secureStoreProvider, m_secure);
        CrashLog::init(*m_clock);
    }
    void TearDown() override
    {
        CrashLog::reset();
        qputenv("APPDATA", m_savedAppData);
    }

    // The result stays empty when the bootstrap does not reach its callback, so a comparison with
    // a theme then fails too.
    std::optional<ThemeMode> runBootstrap()
    {
        std::optional<ThemeMode> started;
        Bootstrap bootstrap(
            m_container, []() -> QCoro::Task<> { co_return; }, QStringLiteral("ntent.com"));
        // The coroutine reaches its captures through the lambda object, a temporary that lives
        // until this full statement ends. Keeping the task in a variable and waiting for it later
        // would leave those captures dangling.
        const auto outcome = test::waitCatching([&]() -> QCoro::Task<bool> {
            co_await bootstrap.run([&](ThemeMode mode) { started = mode; });
            co_return true;
        }());
        EXPECT_FALSE(outcome.failure);
        return started;
    }

    QByteArray m_savedAppData;
    QTemporaryDir m_appData;
    QTemporaryDir m_boxes;
    std::shared_ptr<test::FakeClock> m_clock = std::make_shared<test::FakeClock>();
    std::shared_ptr<InMemorySecureStore> m_secure = std::make_shared<InMemorySecureStore>();
    // Declared last and so destroyed first: what the container holds is let go before the folder
    // of the box store is removed.
    ProviderContainer m_container;
};

} // namespace

TEST_F(BootstrapTest, Run_WritesEveryStartupLineInOrder_AndStartsWithTheSavedTheme)
{
    test::waitFor(m_secure->write(QStringLiteral("themeMode"), QStringLiteral("dark")));

    EXPECT_EQ(runBootstrap(), ThemeMode::dark);

    const QStringList expectedInOrder = {
        "bootstrap: UI binding ready",
        "bootstrap: AppLogger initialized",
        "bootstrap: Firebase.initializeApp starting",
        "bootstrap: Firebase.initializeApp completed",
        "bootstrap: Firebase Crashlytics starting",
        "bootstrap: Firebase Crashlytics skipped",
        "bootstrap: Firebase Analytics skipped",
        "bootstrap: RemoteConfig init starting",
        "bootstrap: Box cache init starting",
        "bootstrap: Box cache init completed",
        "bootstrap: Theme loaded",
        "bootstrap: DeepLink cold start init starting",
        "bootstrap: DeepLink cold start init completed",
        "bootstrap: runApp starting",
    };
    const QStringList lines = startupLines(m_appData.path());
    // The search resumes just behind the last match: a line found at 4 makes the next search start
    // at 5. Other lines may stand in between, but a swapped pair fails.
    qsizetype at = 0;
    for (const QString &expected : expectedInOrder) {
        const qsizetype found = lines.indexOf(expected, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << qPrintable(expected) << "\n"
                            << qPrintable(lines.join('\n'));
        at = found + 1;
    }
#ifdef Q_OS_WIN
    // The sign-in registration starts before Firebase: its first wait comes later.
    const qsizetype signIn
        = lines.indexOf(QRegularExpression(QStringLiteral("^bootstrap: Windows Google sign-in register starting; "
                                                          "required_client_kind=desktop client_id_suffix=ntent.com$")));
    // A missing line has index -1, which would pass the comparison below, so its presence is
    // checked first.
    EXPECT_GE(signIn, 0);
    EXPECT_LT(signIn, lines.indexOf(QStringLiteral("bootstrap: Firebase.initializeApp starting")));
#else
    // Elsewhere a sign-in that registers writes nothing, and nothing names Windows.
    EXPECT_TRUE(lines.filter(QStringLiteral("sign-in")).isEmpty()) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines.filter(QStringLiteral("Windows")).isEmpty()) << qPrintable(lines.join('\n'));
#endif
}

TEST_F(BootstrapTest, SecondFirebaseInitialisation_CountsAsAlreadyInitialised)
{
    // The test makes the default app itself, in the container the bootstrap will use, so the
    // bootstrap's own attempt is the second one.
    m_container.read(firebaseAppRegistryProvider)->initializeDefaultApp();
    runBootstrap();
    EXPECT_TRUE(startupLines(m_appData.path()).contains(QStringLiteral("bootstrap: Firebase already initialized")));
}

TEST_F(BootstrapTest, UnreadableThemeAndFailingRegistration_StartUpGoesOn)
{
    m_secure->failWith(QStringLiteral("no secret service"));
    std::optional<ThemeMode> started;
    Bootstrap bootstrap(
        m_container,
        []() -> QCoro::Task<> {
            // The co_return below makes this lambda a coroutine, so the exception travels in the
            // task and comes out where that is awaited, not at the call.
            throw std::runtime_error("browser missing");
            co_return;
        },
        QStringLiteral("ntent.com"));
    test::waitCatching([&]() -> QCoro::Task<bool> {
        co_await bootstrap.run([&](ThemeMode mode) { started = mode; });
        co_return true;
    }());
    EXPECT_EQ(started, ThemeMode::system);

    QFile crash(QDir(m_appData.path()).filePath(QStringLiteral("Tessaron/Logs/tessaron_crash.log")));
    ASSERT_TRUE(crash.open(QIODevice::ReadOnly));
#ifdef Q_OS_WIN
    EXPECT_TRUE(crash.readAll().contains("FATAL during: Windows Google sign-in register"));
#else
    EXPECT_TRUE(crash.readAll().contains("FATAL during: Desktop Google sign-in register"));
#endif
}

// The remote configuration's fetch starts when the runtime says (after the
// first frame); its log line keeps its place among the start-up steps.
TEST_F(BootstrapTest, RemoteConfigFetch_StartsWhenTheRuntimeStartsIt)
{
    std::function<void()> fetch;
    Bootstrap bootstrap(
        m_container, []() -> QCoro::Task<> { co_return; }, QStringLiteral("ntent.com"));
    // Keeps the function instead of running it, which leaves the moment of the fetch to the test.
    bootstrap.setRemoteConfigStart([&](std::function<void()> start) { fetch = std::move(start); });
    bool started = false;
    const auto outcome = test::waitCatching([&]() -> QCoro::Task<bool> {
        co_await bootstrap.run([&](ThemeMode) { started = true; });
        co_return true;
    }());
    ASSERT_FALSE(outcome.failure);
    ASSERT_TRUE(started) << "start-up does not wait for the fetch";
    ASSERT_TRUE(fetch);

    const QString completed = QStringLiteral("bootstrap: RemoteConfig init completed");
    QStringList lines = startupLines(m_appData.path());
    EXPECT_LT(lines.indexOf(QStringLiteral("bootstrap: RemoteConfig init starting")),
        lines.indexOf(QStringLiteral("bootstrap: Box cache init starting")));
    EXPECT_FALSE(lines.contains(completed));

    fetch();
    // The log is read again at each poll, because the fetch may finish after the call has
    // returned.
    EXPECT_TRUE(test::waitUntil([&] { return startupLines(m_appData.path()).contains(completed); }));
}
