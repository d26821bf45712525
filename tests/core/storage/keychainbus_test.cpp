/*
 * Runs KeychainSecureStore through QtKeychain against a fake wallet on a private D-Bus session
 * bus. The suite setup starts the daemon, points the environment at it and registers the wallet,
 * and only then may a store be made. A store's calls arrive in FakeWallet::handleMessage, which
 * needs this thread's event loop, so the tests wait through helpers and do not block. The one
 * wallet serves the whole suite, so its entries and flags carry over from test to test, while each
 * test has its own clock.
 */
#include "asynctesting.h"
#include "core/storage/keychainsecurestore.h"
#include "fakeclock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Measured on the fake clock, so it passes only when a test advances that clock.
constexpr auto Timeout = std::chrono::seconds(5);

// A desktop wallet service on a private session bus, served by this thread
// while the store's jobs run on their own. It can hold back its next answer.
class FakeWallet final : public QDBusVirtualObject {
public:
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        const QVariantList args = message.arguments();
        QDBusMessage reply;
        // Checked before the other calls, so a refused write or removal leaves the entries as they
        // were.
        if (refusing && member != QLatin1String("networkWallet")) {
            reply = message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("the wallet is locked"));
        } else if (member == QLatin1String("networkWallet")) {
            reply = message.createReply(QStringLiteral("kdewallet"));
        } else if (member == QLatin1String("open")) {
            reply = message.createReply(WalletHandle);
        } else if (member == QLatin1String("entryType") && args.size() == 4) {
            // Tells the caller whether the key exists: 1 for a stored password, 0 for an unknown
            // key.
            reply = message.createReply(entries.contains(entryOf(args)) ? PasswordEntry : UnknownEntry);
        } else if (member == QLatin1String("hasEntry") && args.size() == 4) {
            reply = message.createReply(entries.contains(entryOf(args)));
        } else if (member == QLatin1String("readPassword") && args.size() == 4) {
            reply = message.createReply(entries.value(entryOf(args)));
        } else if (member == QLatin1String("writePassword") && args.size() == 5) {
            // The value sits at index 3, after the folder and key, which is why this call has five
            // arguments and the others on an entry have four.
            entries.insert(entryOf(args), args.at(3).toString());
            reply = message.createReply(0);
        } else if (member == QLatin1String("removeEntry") && args.size() == 4) {
            // Removing a key that is not there also replies 0, so a repeated removal succeeds.
            entries.remove(entryOf(args));
            reply = message.createReply(0);
        } else {
            // A known name with another number of arguments ends here too. TearDown() fails the
            // test if anything was recorded.
            unexpected << member;
            reply = message.createErrorReply(QDBusError::UnknownMethod, member);
        }
        // Holds back one reply, whichever call comes next, and then switches itself off. The call
        // has already taken effect on the entries; only its answer is late.
        if (holdNext) {
            holdNext = false;
            held << reply;
        } else {
            connection.send(reply);
        }
        // Tells Qt the message was dealt with, even when the reply is held; otherwise Qt would
        // send an error reply of its own.
        return true;
    }
    QString introspect(const QString &) const override { return {}; }

    // Values by "folder/key".
    QHash<QString, QString> entries;
    // Calls the fake does not know.
    QStringList unexpected;
    bool holdNext = false;
    QList<QDBusMessage> held;
    // Every call but the wallet's name is refused, as a locked wallet's.
    bool refusing = false;

private:
    static constexpr int WalletHandle = 7;
    static constexpr int UnknownEntry = 0;
    static constexpr int PasswordEntry = 1;

    // Index 1 is the folder and index 2 the key, so a token in the folder Tessaron becomes
    // "Tessaron/token".
    static QString entryOf(const QVariantList &args)
    {
        return args.at(1).toString() + QLatin1Char('/') + args.at(2).toString();
    }
};

// A real session bus for this process, with the fake wallet on it.
class KeychainBusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // The two early returns differ in effect. Without a daemon s_dir stays null and SetUp()
        // skips the tests; a daemon that gives no address leaves s_wallet null, and SetUp() fails
        // them.
        if (daemon.isEmpty())
            return;
        s_dir = new QTemporaryDir;
        // QtKeychain looks at the desktop to choose a backend; it reads its old
        // plain-text store from the settings folder.
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("KDE_SESSION_VERSION", "5");
        // Keeps QtKeychain away from the settings of the user who runs the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(s_dir->filePath(QStringLiteral("config"))));
        s_daemon = new QProcess;
        s_daemon->start(daemon,
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                QStringLiteral("--address=unix:dir=") + s_dir->path()});
        // The daemon prints its address as one line once it listens, so a complete line means the
        // bus can be joined.
        if (!test::waitUntil([] { return s_daemon->canReadLine(); }))
            return;
        const QString address = QString::fromLatin1(s_daemon->readLine().trimmed());
        // Must be set before anything in the process first asks for the session bus, because Qt
        // reads the variable when it opens that connection.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toLatin1());
        s_wallet = new FakeWallet;
        QDBusConnection walletBus = QDBusConnection::connectToBus(address, QStringLiteral("fake-wallet"));
        // The object is registered before the name, so a caller that sees the service on the bus
        // also finds the object behind it.
        if (!walletBus.registerVirtualObject(QStringLiteral("/modules/kwalletd5"), s_wallet)
            || !walletBus.registerService(QString::fromLatin1(WalletService)))
            s_wallet = nullptr;
    }

    static void TearDownTestSuite()
    {
        // The connection goes before the wallet it delivers messages to, and the folder goes last,
        // because the daemon's socket lies in it.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-wallet"));
        delete s_wallet;
        if (s_daemon) {
            s_daemon->kill();
            s_daemon->waitForFinished(5000);
        }
        delete s_daemon;
        delete s_dir;
    }

    void SetUp() override
    {
        if (!s_dir)
            GTEST_SKIP() << "dbus-daemon is not installed";
        ASSERT_NE(s_wallet, nullptr) << "the private session bus did not start";
    }

    void TearDown() override
    {
        // Also runs after a skipped or failed SetUp(), when there may be no wallet.
        if (s_wallet) {
            EXPECT_EQ(s_wallet->unexpected, QStringList());
        }
    }

    FakeWallet &wallet() { return *s_wallet; }

    // The wallet's service leaves the bus until the returned guard goes.
    static std::shared_ptr<void> walletAway()
    {
        QDBusConnection walletBus(QStringLiteral("fake-wallet"));
        EXPECT_TRUE(walletBus.unregisterService(QString::fromLatin1(WalletService)));
        // A shared_ptr calls its deleter even for a null pointer, which makes it a plain scope
        // guard; a unique_ptr would not.
        return std::shared_ptr<void>(nullptr, [](void *) {
            EXPECT_TRUE(
                QDBusConnection(QStringLiteral("fake-wallet")).registerService(QString::fromLatin1(WalletService)));
        });
    }
    static constexpr auto WalletService = "org.kde.kwalletd5";

    test::FakeClock clock;

private:
    static inline QTemporaryDir *s_dir = nullptr;
    static inline QProcess *s_daemon = nullptr;
    static inline FakeWallet *s_wallet = nullptr;
};

TEST_F(KeychainBusTest, WorkingSystemStore_KeepsValuesAcrossStores)
{
    const QString token = QStringLiteral("token");
    {
        KeychainSecureStore store(clock, Timeout);
        test::waitFor(store.write(token, QStringLiteral("s3cret")));
        EXPECT_EQ(wallet().entries.value(QStringLiteral("Tessaron/token")), QStringLiteral("s3cret"));
        EXPECT_EQ(test::waitFor(store.read(token)), std::optional<QString>(QStringLiteral("s3cret")));
        // A missing key is an empty optional and not an exception, so callers can tell it from a
        // failure.
        EXPECT_EQ(test::waitFor(store.read(QStringLiteral("missing"))), std::nullopt);
    }

    // A later store shares the same jobs' thread and finds the value.
    KeychainSecureStore store(clock, Timeout);
    EXPECT_EQ(test::waitFor(store.read(token)), std::optional<QString>(QStringLiteral("s3cret")));
    test::waitFor(store.remove(token));
    EXPECT_EQ(test::waitFor(store.read(token)), std::nullopt);
    // Removing a key that is already gone has to end without an error.
    test::waitFor(store.remove(token));
    EXPECT_TRUE(wallet().entries.isEmpty());
}

TEST_F(KeychainBusTest, LateAnswer_IsIgnoredAndTheNextJobGetsItsOwn)
{
    {
        KeychainSecureStore store(clock, Timeout);
        test::waitFor(store.write(QStringLiteral("token"), QStringLiteral("s3cret")));

        // Set after the write has finished, so the held reply belongs to the read.
        wallet().holdNext = true;
        std::optional<QString> failure;
        auto read = [&]() -> QCoro::Task<> {
            try {
                co_await store.read(QStringLiteral("token"));
            } catch (const SecureStoreException &error) {
                failure = error.message();
            }
        };
        QCoro::Task<> reading = read();
        // The clock may move only once the wallet has the call. Advanced earlier, the read could
        // time out with no reply held, and there would be no late answer to send below.
        test::waitOrFail([&] { return !wallet().held.isEmpty(); });
        clock.advance(Timeout);
        test::waitFor(std::move(reading));
        EXPECT_EQ(failure,
            QStringLiteral(
                "Secure store: could not read \"token\": the system secure store did not answer within 5000 ms"));
        // The store goes before its job's answer comes.
    }

    // Sends the late replies while no store is waiting for them and leaves the held list empty.
    // The new store must then get the answer to its own read.
    for (const QDBusMessage &reply : std::exchange(wallet().held, {}))
        QDBusConnection(QStringLiteral("fake-wallet")).send(reply);
    KeychainSecureStore store(clock, Timeout);
    EXPECT_EQ(test::waitFor(store.read(QStringLiteral("token"))), std::optional<QString>(QStringLiteral("s3cret")));
}

// How a failure is told apart: a wallet that is there and refuses is not "no
// keyring", nor is one that leaves the bus after it has answered; a store that
// finds none on the bus from the start is.
TEST_F(KeychainBusTest, FailureCause_TellsAMissingKeyringFromOneThatRefuses)
{
    const auto causeOf = [](KeychainSecureStore &store) -> std::optional<SecureStoreException::Cause> {
        // An empty cause means the read did not fail. That includes a missing key, so the result
        // does not depend on whether an earlier test left a token behind.
        auto read = [&]() -> QCoro::Task<std::optional<SecureStoreException::Cause>> {
            try {
                co_await store.read(QStringLiteral("token"));
            } catch (const SecureStoreException &error) {
                co_return error.cause();
            }
            co_return std::nullopt;
        };
        return test::waitFor(read());
    };
    using Cause = SecureStoreException::Cause;

    KeychainSecureStore answered(clock, Timeout);
    EXPECT_EQ(causeOf(answered), std::nullopt);
    wallet().refusing = true;
    EXPECT_EQ(causeOf(answered), Cause::refused);
    KeychainSecureStore fresh(clock, Timeout);
    EXPECT_EQ(causeOf(fresh), Cause::refused) << "a locked wallet is there";
    // Reset before the wallet leaves, so the next refused cause can only come from the missing
    // service.
    wallet().refusing = false;

    // Held until the end of the test, when the service goes back on the bus for whatever test runs
    // next.
    const std::shared_ptr<void> away = walletAway();
    EXPECT_EQ(causeOf(answered), Cause::refused) << "it answered in this run";
    // The bus is in the same state as for the check above. Only the store's own history differs:
    // this one has never had an answer, so the cause is noKeyring.
    KeychainSecureStore none(clock, Timeout);
    EXPECT_EQ(causeOf(none), Cause::noKeyring);
}

} // namespace
