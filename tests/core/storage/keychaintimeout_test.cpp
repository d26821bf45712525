#include "asynctesting.h"
#include "core/storage/keychainsecurestore.h"
#include "fakeclock.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A session bus that accepts connections and never says a word: the system
// secure store hangs, and the store must give up at its time-out.
TEST(KeychainSecureStore, SilentSystemStore_TimesOutWithCleanError)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "the system secure store is reached over D-Bus only on Linux";
#else
    QTemporaryDir dir;
    QLocalServer server;
    ASSERT_TRUE(server.listen(dir.filePath(QStringLiteral("bus"))));
    QList<QLocalSocket *> held;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        while (server.hasPendingConnections())
            held.append(server.nextPendingConnection());
    });
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(server.fullServerName()));

    test::FakeClock clock;
    KeychainSecureStore store(clock, std::chrono::seconds(5));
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
    test::waitOrFail([&] { return !held.isEmpty() || done; });
    EXPECT_FALSE(done);

    clock.advance(std::chrono::seconds(5));
    test::waitFor(std::move(task));
    ASSERT_TRUE(done);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure,
        QStringLiteral(
            "Secure store: could not read \"token\": the system secure store did not answer within 5000 ms"));
#endif
}

} // namespace
