/*
 * Exercises what happens to settings and secrets when a keyring is missing or fails: first the
 * JSON settings file alone, then the store that chooses between a keyring and a fallback, and last
 * two such stores sharing one failing keyring. In-memory stores stand in for the keyring, so a
 * test can switch its failure on and off and look straight at what each side holds. Two things
 * decide the outcome: the cause of the failure and whether the keyring has answered before.
 * noKeyring from the first call diverts to the fallback; refused, or noKeyring after an answer,
 * makes the operation fail. The operations are coroutines, which test::waitFor runs to their end.
 */
#include "asynctesting.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/keyringfallbackstore.h"
#include "core/storage/keyringnotice.h"
#include "core/storage/ownersettingsfile.h"
#include "logcapture.h"
#include "qtlogcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Mode 0600. A folder is compared with this plus ExeOwner, which makes 0700.
constexpr QFileDevice::Permissions OwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions unixBits(QFileDevice::Permissions permissions)
{
    // The "user" bits repeat the owner's for the running user; only the
    // owner, group and other bits say who may read.
    return permissions
        & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther);
}

QByteArray contentsOf(const QString &path)
{
    // A file that cannot be opened reads as empty, so a check that some text is absent needs
    // another beside it that finds text which must be there.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The failure text of an operation, or nothing when it succeeded.
std::optional<QString> failureTextOf(const std::function<QCoro::Task<>()> &operation)
{
    // The exception becomes a value inside the coroutine, so waitFor sees an ordinary result. The
    // lambda is a named local because a coroutine reaches the lambda's captures through the
    // closure object, which must live until waitFor returns.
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

TEST(OwnerSettingsFile, KeepsValuesAcrossInstances_InAnOwnerOnlyFileAndFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder does not exist yet: the store has to create it, and its mode is checked below.
    const QString folder = dir.filePath(QStringLiteral("app data"));
    const QString path = folder + QStringLiteral("/settings.json");
    {
        // The inner scope ends this instance before the second one is made, so the values read
        // further down have to come from the file.
        OwnerSettingsFile settings(path);
        EXPECT_EQ(test::waitFor(settings.read(QStringLiteral("id"))), std::nullopt);
        EXPECT_FALSE(QFile::exists(path)) << "reading an empty store makes no file";
        test::waitFor(settings.write(QStringLiteral("id"), QStringLiteral("first")));
        test::waitFor(settings.write(QStringLiteral("id"), QStringLiteral("0123456789abcdef")));
        test::waitFor(settings.write(QStringLiteral("theme"), QStringLiteral("dark")));
        test::waitFor(settings.remove(QStringLiteral("theme")));
        // Removing a key that was never written ends normally; it is not an error.
        test::waitFor(settings.remove(QStringLiteral("never written")));
    }
    EXPECT_EQ(unixBits(QFileInfo(path).permissions()), OwnerReadWrite);
    EXPECT_EQ(unixBits(QFileInfo(folder).permissions()), OwnerReadWrite | QFileDevice::ExeOwner);

    OwnerSettingsFile again(path);
    EXPECT_EQ(test::waitFor(again.read(QStringLiteral("id"))), std::optional(QStringLiteral("0123456789abcdef")));
    EXPECT_EQ(test::waitFor(again.read(QStringLiteral("theme"))), std::nullopt);
}

TEST(OwnerSettingsFile, AFileOpenToOthers_IsNarrowedOnTheNextWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"id":"kept"})");
    file.close();
    // Sets mode 0644 outright, so the starting point does not depend on the umask the test runs
    // under.
    ASSERT_TRUE(QFile::setPermissions(path, OwnerReadWrite | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    OwnerSettingsFile settings(path);
    EXPECT_EQ(test::waitFor(settings.read(QStringLiteral("id"))), std::optional(QStringLiteral("kept")));
    test::waitFor(settings.write(QStringLiteral("theme"), QStringLiteral("light")));
    EXPECT_EQ(unixBits(QFileInfo(path).permissions()), OwnerReadWrite);
    // The write of "theme" must keep the other keys of the file: "id" was put there by hand, not
    // through this instance.
    EXPECT_EQ(test::waitFor(settings.read(QStringLiteral("id"))), std::optional(QStringLiteral("kept")));
}

TEST(OwnerSettingsFile, ADamagedFile_FailsCleanly_AndIsNotOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();

    OwnerSettingsFile settings(path);
    const QString key = QStringLiteral("id");
    const auto readFailure = failureTextOf([&]() -> QCoro::Task<> { co_await settings.read(key); });
    ASSERT_TRUE(readFailure);
    EXPECT_TRUE(readFailure->startsWith(QStringLiteral("Settings file: could not read"))) << readFailure->toStdString();
    // A write has to fail as well. If it took the damaged text for an empty store, it would
    // replace whatever could still be rescued from the file with this single value.
    EXPECT_TRUE(failureTextOf([&]() -> QCoro::Task<> { co_await settings.write(key, QStringLiteral("x")); }));
    EXPECT_EQ(contentsOf(path), QByteArray("{ not json"));
}

// A keyring and a fallback as the application puts them together.
struct Stores {
    std::shared_ptr<InMemorySecureStore> keyring = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<InMemorySecureStore> fallback = std::make_shared<InMemorySecureStore>();
    // Counts the calls of the fallback callback; a write that is diverted to the fallback adds
    // one, a read does not.
    int fallbacks = 0;
    // Declared last because members are initialised in order and this one copies the two pointers
    // above. The callback holds this, so a Stores object has to stay where it was built: in a
    // copy, the store would still count into the first object.
    KeyringFallbackStore store {
        keyring, fallback, QStringLiteral("settings"), [this](const SecureStoreException &) { ++fallbacks; }};

    std::optional<QString> read(const char *key) { return test::waitFor(store.read(QString::fromLatin1(key))); }
    void write(const char *key, const char *value)
    {
        test::waitFor(store.write(QString::fromLatin1(key), QString::fromLatin1(value)));
    }
};

TEST(KeyringFallbackStore, AnsweringKeyring_KeepsEverything_AndTheFallbackStaysEmpty)
{
    Stores s;
    s.write("id", "one");
    EXPECT_EQ(s.read("id"), std::optional(QStringLiteral("one")));
    // Looks into the keyring itself, since a read through the store would also succeed if the
    // value had gone to the fallback.
    EXPECT_EQ(s.keyring->values().value(QStringLiteral("id")), QStringLiteral("one"));
    EXPECT_TRUE(s.fallback->values().isEmpty());
    EXPECT_EQ(s.fallbacks, 0);
}

constexpr auto NoKeyring = SecureStoreException::Cause::noKeyring;
constexpr auto Refused = SecureStoreException::Cause::refused;

// A machine without a keyring is common: the refusal is a debug line, once,
// and nothing reaches the application's log.
TEST(KeyringFallbackStore, NoKeyring_KeepsValuesInTheFallback_AndLogsOnce_UntilAKeyringAppears)
{
    test::LogCapture appLog;
    test::QtLogCapture log;
    Stores s;
    s.keyring->failWith(QStringLiteral("no session bus"), NoKeyring);
    // The first call the keyring ever gets already fails with noKeyring, so the store may treat it
    // as missing: the read gives no value instead of an error.
    EXPECT_EQ(s.read("id"), std::nullopt);
    s.write("id", "one");
    s.write("theme", "dark");
    EXPECT_EQ(s.read("id"), std::optional(QStringLiteral("one")));
    EXPECT_EQ(s.fallback->values().value(QStringLiteral("id")), QStringLiteral("one"));
    // Four operations have met the missing keyring, but only the two writes count.
    EXPECT_EQ(s.fallbacks, 2);
    const QStringList refusals = log.of("tessaron.keyring").filter(QStringLiteral("No keyring answers"));
    // All four operations were refused, yet one line is expected: the store must remember that it
    // has already told.
    ASSERT_EQ(refusals.size(), 1) << qPrintable(log.lines().join('\n'));
    EXPECT_TRUE(refusals.first().startsWith(QStringLiteral("No keyring answers: settings are kept without it")));
    EXPECT_TRUE(refusals.first().contains(QStringLiteral("no session bus"))) << refusals.first().toStdString();

    // The keyring appears: what it does not hold is still found where it was
    // kept, and what it takes from now on leaves the fallback.
    s.keyring->clearFailure();
    // The keyring answers now but has no "id", because that write went to the fallback. The store
    // must look there before it says there is no value.
    EXPECT_EQ(s.read("id"), std::optional(QStringLiteral("one")));
    s.write("theme", "light");
    EXPECT_EQ(s.keyring->values().value(QStringLiteral("theme")), QStringLiteral("light"));
    // The older "dark" has to go from the fallback; left there, it could turn up again as soon as
    // the keyring no longer held "theme".
    EXPECT_FALSE(s.fallback->values().contains(QStringLiteral("theme")));
    EXPECT_EQ(s.read("theme"), std::optional(QStringLiteral("light")));
    EXPECT_TRUE(appLog.lines.isEmpty()) << qPrintable(appLog.lines.join('\n'));
}

// A keyring that is there but fails holds values nobody can see: an empty
// answer, or a copy kept aside and read back in their place, would hide
// them, and a write built on it would replace them once it answers again.
TEST(KeyringFallbackStore, KeyringThatFails_FailsEveryOperation_AndKeepsNothingAside)
{
    // The last case has the same cause as a machine without a keyring. It must still fail, because
    // the earlier answer proved that a keyring exists and may hold values.
    const struct {
        const char *name;
        bool answeredBefore;
        SecureStoreException::Cause cause;
    } cases[] = {
        {"refuses from the first call", false, Refused},
        {"refuses after it answered", true, Refused},
        {"says there is none after it answered", true, NoKeyring},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Stores s;
        // Written to the keyring directly, not through s.store, so that in the first case the
        // store has seen no answer when the failure begins.
        test::waitFor(s.keyring->write(QStringLiteral("index"), QStringLiteral("[saved]")));
        if (c.answeredBefore) {
            // This successful read is what tells the store that a keyring is there.
            EXPECT_EQ(s.read("index"), std::optional(QStringLiteral("[saved]")));
        }
        s.keyring->failWith(QStringLiteral("locked"), c.cause);

        const QString key = QStringLiteral("index");
        const auto readFailure = failureTextOf([&]() -> QCoro::Task<> { co_await s.store.read(key); });
        ASSERT_TRUE(readFailure);
        EXPECT_TRUE(readFailure->contains(QStringLiteral("locked"))) << readFailure->toStdString();
        EXPECT_TRUE(failureTextOf([&]() -> QCoro::Task<> { co_await s.store.write(key, QStringLiteral("[new]")); }));
        EXPECT_TRUE(failureTextOf([&]() -> QCoro::Task<> { co_await s.store.remove(key); }));
        EXPECT_TRUE(s.fallback->values().isEmpty());
        EXPECT_EQ(s.fallbacks, 0);

        s.keyring->clearFailure();
        // The old value is still in place: neither the failed write nor the failed remove had any
        // effect.
        EXPECT_EQ(s.read("index"), std::optional(QStringLiteral("[saved]")));
    }
}

TEST(KeyringFallbackStore, Remove_ClearsBothPlaces_WithOrWithoutAKeyring)
{
    Stores s;
    s.keyring->failWith(QStringLiteral("no session bus"), NoKeyring);
    s.write("token", "t");
    // With no keyring, the remove must succeed on the fallback alone, not fail because the keyring
    // cannot be asked.
    test::waitFor(s.store.remove(QStringLiteral("token")));
    EXPECT_EQ(s.read("token"), std::nullopt);

    s.keyring->clearFailure();
    s.write("token", "t");
    test::waitFor(s.store.remove(QStringLiteral("token")));
    EXPECT_TRUE(s.keyring->values().isEmpty());
    EXPECT_EQ(s.read("token"), std::nullopt);
}

// Secrets go to memory where no keyring answers: nothing of them reaches a
// file, and the notice is raised once however many are kept.
TEST(KeyringFallbackStore, SecretsWithoutKeyring_StayInMemory_AndTheNoticeIsShownOnce)
{
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("settings.json"));
    auto keyring = std::make_shared<InMemorySecureStore>();
    keyring->failWith(QStringLiteral("no session bus"), SecureStoreException::Cause::noKeyring);
    KeyringNotice notice;
    // Both stores share the keyring, but their fallbacks differ: secrets fall back to memory,
    // settings to a file. A mix-up of the two would put the token on disk, which the checks at the
    // end would catch.
    KeyringFallbackStore secrets(keyring, std::make_shared<InMemorySecureStore>(), QStringLiteral("secrets"),
        [&notice](const SecureStoreException &) { notice.raise(); });
    KeyringFallbackStore settings(
        keyring, std::make_shared<OwnerSettingsFile>(settingsPath), QStringLiteral("settings"));

    test::LogCapture log;
    test::QtLogCapture qtLog;
    const QString token = QStringLiteral("refresh-token-s3cr3t");
    test::waitFor(secrets.write(QStringLiteral("session"), token));
    test::waitFor(secrets.write(QStringLiteral("vault"), QStringLiteral("p4ssw0rd")));
    test::waitFor(settings.write(QStringLiteral("id"), QStringLiteral("0123456789abcdef")));
    EXPECT_EQ(test::waitFor(secrets.read(QStringLiteral("session"))), std::optional(token));

    QStringList shown;
    // The two writes of secrets have raised the notice twice by now, with no one to show it.
    // Whether it is shown here or at the third write, it must arrive exactly once.
    notice.setShow([&shown](const QString &text) { shown << text; });
    test::waitFor(secrets.write(QStringLiteral("session"), token));
    EXPECT_EQ(
        shown, QStringList {QStringLiteral("No keyring is available: you will be asked to sign in again next time")});
    EXPECT_EQ(log.withPrefix(QString::fromLatin1(KeyringNotice::Text)).size(), 1);

    const QByteArray written = contentsOf(settingsPath);
    // Proves that the settings file was written and could be read; without it the two checks below
    // would also pass on an empty result.
    EXPECT_TRUE(written.contains("0123456789abcdef"));
    EXPECT_FALSE(written.contains(token.toUtf8()));
    EXPECT_FALSE(written.contains("p4ssw0rd"));
    for (const QString &line : log.lines + qtLog.lines()) {
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("p4ssw0rd"))) << line.toStdString();
    }
    // No second file may appear beside the settings, such as one made for the secrets.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("settings.json")});
}

} // namespace
