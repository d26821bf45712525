#include "asynctesting.h"
#include "core/storage/keychainsecurestore.h"
#include "fakeclock.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A session bus that accepts connections and never says a word: the system
// secure store hangs, and the store must give up at its time-out.
class SilentBus {
public:
    SilentBus()
    {
        EXPECT_TRUE(m_server.listen(m_dir.filePath(QStringLiteral("bus"))));
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            while (m_server.hasPendingConnections())
                m_held.append(m_server.nextPendingConnection());
        });
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_server.fullServerName()));
    }

    bool hasCaller() const { return !m_held.isEmpty(); }

    // Blocked calls into the bus end.
    void hangUp()
    {
        for (QLocalSocket *socket : std::as_const(m_held))
            socket->abort();
    }

    // The connections stay open until the process ends, as a stuck bus's would.
    void keepOpenPastThisObject()
    {
        for (QLocalSocket *socket : std::as_const(m_held))
            socket->setParent(nullptr);
        m_held.clear();
    }

private:
    QTemporaryDir m_dir;
    QLocalServer m_server;
    QList<QLocalSocket *> m_held;
};

QString failureOf(QCoro::Task<std::optional<QString>> read)
{
    try {
        test::waitFor(std::move(read));
    } catch (const SecureStoreException &error) {
        return error.message();
    }
    return {};
}

// Reads until the store gives up at its time-out, and checks its error.
void expectTimeOut(SilentBus &bus, KeychainSecureStore &store, test::FakeClock &clock)
{
    const QString key = QStringLiteral("token");
    std::optional<QString> failure;
    bool done = false;
    auto read = [&]() -> QCoro::Task<> {
        try {
            co_await store.read(key);
        } catch (const SecureStoreException &error) {
            failure = error.message();
        }
        done = true;
    };
    auto task = read();
    // Wait until the store is talking to the silent bus.
    test::waitOrFail([&] { return bus.hasCaller() || done; });
    EXPECT_FALSE(done);

    clock.advance(std::chrono::seconds(5));
    test::waitFor(std::move(task));
    ASSERT_TRUE(done);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure,
        QStringLiteral(
            "Secure store: could not read \"token\": the system secure store did not answer within 5000 ms"));
}

TEST(KeychainSecureStore, SilentSystemStore_TimesOutWithCleanError)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "the system secure store is reached over D-Bus only on Linux";
#else
    SilentBus bus;
    test::FakeClock clock;
    {
        KeychainSecureStore store(clock, std::chrono::seconds(5));
        expectTimeOut(bus, store, clock);
        // The store goes while its job is still stuck on the bus.
    }

    // The stuck job then ends late, unheard; the next one gets its own answer
    // without the clock moving.
    bus.hangUp();
    KeychainSecureStore store(clock, std::chrono::seconds(5));
    const QString failure = failureOf(store.read(QStringLiteral("other")));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Secure store: could not read \"other\": ")))
        << failure.toStdString();
    EXPECT_FALSE(failure.contains(QStringLiteral("did not answer"))) << failure.toStdString();
#endif
}

// Qt waits at exit, without limit, for its D-Bus thread, which a stuck bus
// holds: the program must end anyway. Run in a child process of this program.
TEST(KeychainSecureStore, StuckSystemStore_ProgramStillEnds)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "the system secure store is reached over D-Bus only on Linux";
#else
    static constexpr char ChildVariable[] = "TESSARON_KEYCHAIN_STUCK_CHILD";
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        SilentBus bus;
        test::FakeClock clock;
        KeychainSecureStore store(clock, std::chrono::seconds(5));
        expectTimeOut(bus, store, clock);
        bus.keepOpenPastThisObject();
        return;
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=KeychainSecureStore.StuckSystemStore_ProgramStillEnds")});
    const bool ended = test::waitUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(30));
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    ASSERT_TRUE(ended) << "the program did not end:\n" << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
#endif
}

} // namespace
