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

    qsizetype callers() const { return m_held.size(); }

    // Blocked calls into the bus end; it still takes new connections.
    void hangUp()
    {
        for (QLocalSocket *socket : std::as_const(m_held))
            socket->abort();
    }

    // The bus goes away: blocked calls end and new connections are refused.
    void goAway()
    {
        m_server.close();
        hangUp();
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

// How one read ended: its failure, and whether it had reached the silent bus
// on a connection of its own.
struct Ending {
    QString failure;
    bool reachedBus = false;
    SecureStoreException::Cause cause = SecureStoreException::Cause::refused;
};

// Reads until the read ends by itself or has reached the bus, then moves the
// clock past the store's time-out.
Ending readToTheEnd(SilentBus &bus, KeychainSecureStore &store, test::FakeClock &clock, const QString &key)
{
    const qsizetype callers = bus.callers();
    std::optional<QString> failure;
    auto cause = SecureStoreException::Cause::refused;
    bool done = false;
    auto read = [&]() -> QCoro::Task<> {
        try {
            co_await store.read(key);
        } catch (const SecureStoreException &error) {
            failure = error.message();
            cause = error.cause();
        }
        done = true;
    };
    auto task = read();
    test::waitOrFail([&] { return bus.callers() > callers || done; });
    const bool reachedBus = bus.callers() > callers;
    clock.advance(std::chrono::seconds(5));
    test::waitFor(std::move(task));
    return {failure.value_or(QString()), reachedBus, cause};
}

QString timeOutOf(const char *key)
{
    return QStringLiteral("Secure store: could not read \"%1\": the system secure store did not answer within 5000 ms")
        .arg(QLatin1String(key));
}

// Reads until the store gives up at its time-out, and checks its error: a bus
// that takes the call and never answers is a keyring that failed, never none.
void expectTimeOut(SilentBus &bus, KeychainSecureStore &store, test::FakeClock &clock)
{
    const Ending ending = readToTheEnd(bus, store, clock, QStringLiteral("token"));
    EXPECT_TRUE(ending.reachedBus);
    EXPECT_EQ(ending.failure, timeOutOf("token"));
    EXPECT_EQ(ending.cause, SecureStoreException::Cause::refused);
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

    // The bus drops its callers and still listens: the stuck job ends late,
    // unheard. Reads on the closed connection fail at once, and QtKeychain's
    // own D-Bus client keeps it closed; libsecret's connects anew once it has
    // seen it close, meets the silent bus again, and the time-out ends that
    // read too.
    bus.hangUp();
    {
        KeychainSecureStore store(clock, std::chrono::seconds(5));
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Ending ending = readToTheEnd(bus, store, clock, QStringLiteral("again"));
            if (ending.reachedBus) {
                EXPECT_EQ(ending.failure, timeOutOf("again"));
                break;
            }
            EXPECT_TRUE(ending.failure.startsWith(QStringLiteral("Secure store: could not read \"again\": ")))
                << ending.failure.toStdString();
            EXPECT_FALSE(ending.failure.contains(QStringLiteral("did not answer"))) << ending.failure.toStdString();
        }
    }

    // Once the bus is gone, the next read gets its own answer without the
    // clock moving: there is no keyring to reach.
    bus.goAway();
    KeychainSecureStore store(clock, std::chrono::seconds(5));
    const QString failure = failureOf(store.read(QStringLiteral("other")));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Secure store: could not read \"other\": ")))
        << failure.toStdString();
    EXPECT_FALSE(failure.contains(QStringLiteral("did not answer"))) << failure.toStdString();
    const Ending gone = readToTheEnd(bus, store, clock, QStringLiteral("other"));
    EXPECT_FALSE(gone.reachedBus);
    EXPECT_EQ(gone.cause, SecureStoreException::Cause::noKeyring) << gone.failure.toStdString();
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
