/*
 * Checks the contract that the in-memory and the keychain secure store share: a read gives the
 * value or nothing, and a failure is a SecureStoreException whose text never holds the secret. The
 * in-memory store is tested for exact results and with an injected failure. The keychain store
 * runs against whatever the machine has, so there only the form of the ending is checked, with a
 * fake clock to set off its time-out.
 */
#include "asynctesting.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/keychainsecurestore.h"
#include "fakeclock.h"

#include <QUuid>

#include <qcorotimer.h>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The failure text of an operation, or nothing when it succeeded. (waitFor
// itself does not pass exceptions on.)
std::optional<QString> failureOf(const std::function<QCoro::Task<>()> &operation)
{
    auto guarded = [&]() -> QCoro::Task<std::optional<QString>> {
        try {
            co_await operation();
        } catch (const SecureStoreException &error) {
            co_return error.message();
        }
        co_return std::nullopt;
    };
    return test::waitFor(guarded());
}

TEST(InMemorySecureStore, ReadWriteDelete_BehaveLikeAKeyedStore)
{
    InMemorySecureStore store;
    EXPECT_EQ(test::waitFor(store.read(QStringLiteral("token"))), std::nullopt);
    test::waitFor(store.write(QStringLiteral("token"), QStringLiteral("first")));
    test::waitFor(store.write(QStringLiteral("token"), QStringLiteral("second")));
    test::waitFor(store.write(QStringLiteral("pin"), QString()));
    EXPECT_EQ(test::waitFor(store.read(QStringLiteral("token"))), std::optional<QString>(QStringLiteral("second")));
    // An empty text is a stored value: the read gives an optional that holds it, unlike the
    // nullopt for a missing key.
    EXPECT_EQ(test::waitFor(store.read(QStringLiteral("pin"))), std::optional<QString>(QString()));
    test::waitFor(store.remove(QStringLiteral("token")));
    test::waitFor(store.remove(QStringLiteral("never written")));
    EXPECT_EQ(test::waitFor(store.read(QStringLiteral("token"))), std::nullopt);
    EXPECT_EQ(store.values().keys(), QStringList {QStringLiteral("pin")});
}

TEST(InMemorySecureStore, InjectedFailure_RaisesForEveryOperationWithoutTheValue)
{
    InMemorySecureStore store;
    // Written before the failure is switched on, so there is a stored secret that an error text
    // could give away.
    test::waitFor(store.write(QStringLiteral("token"), QStringLiteral("s3cr3t")));
    store.failWith(QStringLiteral("locked"));

    const QString key = QStringLiteral("token");
    const QString secret = QStringLiteral("s3cr3t");
    const std::function<QCoro::Task<>()> operations[] = {
        [&]() -> QCoro::Task<> { co_await store.read(key); },
        [&]() -> QCoro::Task<> { co_await store.write(key, secret); },
        [&]() -> QCoro::Task<> { co_await store.remove(key); },
    };
    for (const auto &operation : operations) {
        const auto failure = failureOf(operation);
        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->contains(QStringLiteral("\"token\""))) << failure->toStdString();
        EXPECT_TRUE(failure->contains(QStringLiteral("locked"))) << failure->toStdString();
        EXPECT_FALSE(failure->contains(secret)) << failure->toStdString();
    }
    store.clearFailure();
    // The remove that failed above must not have deleted the value.
    EXPECT_EQ(test::waitFor(store.read(QStringLiteral("token"))), std::optional<QString>(QStringLiteral("s3cr3t")));
}

// Whatever the machine offers (a working keyring, none, or one that never
// answers), an operation ends with a result or a clean SecureStoreException.
TEST(KeychainSecureStore, EveryOperation_EndsWithResultOrCleanError)
{
    test::FakeClock clock;
    KeychainSecureStore store(clock, std::chrono::seconds(5));
    // A random key, because a real keyring may be used: the test must not touch an entry that
    // someone already has there.
    const QString key = QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    const QString secret = QStringLiteral("s3cr3t");
    // The order matters: the read can find what the write stored, and the remove leaves no test
    // entry behind in a working keyring.
    const std::function<QCoro::Task<>()> operations[] = {
        [&]() -> QCoro::Task<> { co_await store.write(key, secret); },
        [&]() -> QCoro::Task<> { co_await store.read(key); },
        [&]() -> QCoro::Task<> { co_await store.remove(key); },
    };
    for (const auto &operation : operations) {
        bool done = false;
        std::optional<QString> error;
        auto run = [&]() -> QCoro::Task<> {
            try {
                co_await operation();
            } catch (const SecureStoreException &e) {
                error = e.message();
            }
            done = true;
        };
        // The task is started but not awaited, since a keyring that never answers would block here
        // before the clock could be moved.
        auto task = run();
        // Give a real keyring a moment; then let the time-out fire.
        for (int i = 0; i < 50 && !done; ++i)
            test::waitFor(QCoro::sleepFor(std::chrono::milliseconds(20)));
        // The loop above waited up to 50 times 20 ms, one second of real time. The fake clock then
        // jumps the full five seconds given to the store, so no test run has to sit through them.
        if (!done)
            clock.advance(std::chrono::seconds(5));
        test::waitFor(std::move(task));
        EXPECT_TRUE(done);
        if (error) {
            EXPECT_TRUE(error->startsWith(QStringLiteral("Secure store: could not "))) << error->toStdString();
            EXPECT_FALSE(error->contains(QStringLiteral("s3cr3t")));
        }
    }
}

} // namespace
