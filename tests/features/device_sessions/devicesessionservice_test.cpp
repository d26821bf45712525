/*
 * Checks three layers of the device-session code: reading loosely typed answers and documents,
 * keeping the device id and trust marker in the secure store, and the repository that turns both
 * into cloud calls and watches. The reading tests call fromMap and fromDocument directly, where
 * odd numbers, flags and lists fall back to defaults but a text field of the wrong type throws.
 * Identity builds its service over an in-memory store, and Service signs a fake user in and stores
 * a known device id before it builds the repository. Watches deliver later, so those tests wait
 * for a result before they check it.
 */
#include "asynctesting.h"
#include "core/firebase/functionsexception.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirebasefunctions.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "core/storage/inmemorysecurestore.h"
#include "fakeclock.h"
#include "features/device_sessions/devicesessiongatememory.h"
#include "features/device_sessions/firebasedevicesessionrepository.h"
#include "heldcalls.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace std::chrono_literals;

// Reading of answers and documents -------------------------------------------

TEST(DeviceSessionResult, OddAnswersReadAsTheRulesSay)
{
    // An empty answer is no error: the status becomes "unknown", flags are false and durations
    // zero, so it cannot admit a device.
    const DeviceSessionResult empty = DeviceSessionResult::fromMap({});
    EXPECT_EQ(empty.status, QStringLiteral("unknown"));
    EXPECT_FALSE(empty.requiresOtp || empty.requiresApproval || empty.reusedCode || empty.isActive());
    EXPECT_EQ(empty.expiresIn, 0s);
    EXPECT_TRUE(empty.devices.isEmpty());

    // Numbers are cut towards zero, so 299.9 gives 299 and -3.7 gives -3. Text has to be a whole
    // number: "300" is read, while "299.9" is not cut but gives 0.
    struct Case {
        QVariant value;
        qint64 seconds;
    } durations[] = {{QStringLiteral("300"), 300}, {299.9, 299}, {QStringLiteral("299.9"), 0},
        {QStringLiteral("soon"), 0}, {qint64(42), 42}, {-3.7, -3}, {QVariant(), 0}};
    for (const Case &c : durations) {
        const auto result = DeviceSessionResult::fromMap({{QStringLiteral("expiresInSeconds"), c.value}});
        EXPECT_EQ(result.expiresIn.count(), c.seconds) << c.value.toString().toStdString();
    }

    // The text "true" and the number 1 both read as false, so neither turns this active answer
    // into a challenge.
    const auto flags = DeviceSessionResult::fromMap({{QStringLiteral("status"), QStringLiteral("active")},
        {QStringLiteral("requiresOtp"), QStringLiteral("true")}, {QStringLiteral("requiresApproval"), 1}});
    EXPECT_TRUE(flags.isActive()) << "only the boolean true counts";
    EXPECT_FALSE(flags.requiresApproval);

    // Text fields are strict where numbers and flags are lenient: a value of another type throws
    // and gets no default.
    EXPECT_THROW(DeviceSessionResult::fromMap({{QStringLiteral("status"), 5}}), std::invalid_argument);
    EXPECT_THROW(DeviceSessionResult::fromMap({{QStringLiteral("maskedEmail"), true}}), std::invalid_argument);
    EXPECT_THROW(DeviceSessionResult::fromMap({{QStringLiteral("pendingKind"), 1.0}}), std::invalid_argument);
}

TEST(DeviceSessionResult, DevicesKeepMapsOnly_TrimmedAndDefaulted)
{
    // Three entries go in and two come out: the 7 is no map and is dropped. The last map has no id
    // and an unreadable time but is kept, with an empty id and no time.
    const auto result = DeviceSessionResult::fromMap({{QStringLiteral("devices"),
        QVariantList {QVariantMap {{QStringLiteral("deviceId"), QStringLiteral("  d1 ")},
                          {QStringLiteral("name"), QStringLiteral("   ")},
                          {QStringLiteral("platform"), QStringLiteral("WINDOWS")},
                          {QStringLiteral("lastSeenAt"), QStringLiteral("2025-01-05T03:00:00.000Z")}},
            7, QVariantMap {{QStringLiteral("lastSeenAt"), QStringLiteral("not a time")}}}}});
    ASSERT_EQ(result.devices.size(), 2);
    EXPECT_EQ(result.devices[0].deviceId, QStringLiteral("d1"));
    EXPECT_EQ(result.devices[0].name, QStringLiteral("Unknown device"));
    EXPECT_EQ(result.devices[0].platform, QStringLiteral("windows"));
    ASSERT_TRUE(result.devices[0].lastSeenAt.has_value());
    // Compared in UTC, so the check holds whatever time zone the parsed value carries.
    EXPECT_EQ(result.devices[0].lastSeenAt->toUTC(), QDateTime(QDate(2025, 1, 5), QTime(3, 0), Qt::UTC));
    EXPECT_EQ(result.devices[1].deviceId, QString());
    EXPECT_EQ(result.devices[1].platform, QStringLiteral("unknown"));
    EXPECT_FALSE(result.devices[1].lastSeenAt.has_value());
    // Dropping covers entries that are not maps. Inside a map, an id of the wrong type throws.
    EXPECT_THROW(SlotDevice::fromMap({{QStringLiteral("deviceId"), 12}}), std::invalid_argument);
}

TEST(SlotDevice, LastSeenLabel)
{
    // The label is worked out against a time passed in, so the test does not depend on the real
    // clock.
    const QDateTime now(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC);
    // Whole units are counted, rounded down: 47 hours are 1 day, 59 days are 1 month and 65 days
    // are 2, at 30 days a month. A time 30 seconds ahead reads as just now, and so do 90 seconds.
    struct Case {
        std::optional<qint64> secondsAgo;
        const char *label;
    } cases[] = {{std::nullopt, "Last used recently"}, {-30, "Last used just now"}, {90, "Last used just now"},
        {59 * 60, "Last used 59 minutes ago"}, {3600, "Last used 1 hour ago"}, {47 * 3600, "Last used 1 day ago"},
        {29 * 86400, "Last used 29 days ago"}, {59 * 86400, "Last used 1 month ago"},
        {65 * 86400, "Last used 2 months ago"}};
    for (const Case &c : cases) {
        SlotDevice device;
        // A case without a value leaves the time unset, which has its own label. The -30 case puts
        // the time ahead of now.
        if (c.secondsAgo)
            device.lastSeenAt = now.addSecs(-*c.secondsAgo);
        EXPECT_EQ(device.lastSeenLabel(now), QString::fromLatin1(c.label));
    }
}

TEST(DeviceSessionSnapshot, OddDocumentsReadAsTheRulesSay)
{
    // A user without a session document is not locked out: any device id counts as active.
    const auto missing = DeviceSessionSnapshot::fromDocument(false, {}, false);
    EXPECT_FALSE(missing.exists);
    EXPECT_TRUE(missing.isDeviceActive(QStringLiteral("anyone")));

    // The list has the wrong type, so the single activeDeviceId is used instead, trimmed to d1.
    // The limit 3.9 is cut to 3.
    const auto single = DeviceSessionSnapshot::fromDocument(true,
        {{QStringLiteral("activeDeviceIds"), QStringLiteral("not a list")},
            {QStringLiteral("activeDeviceId"), QStringLiteral("  d1  ")}, {QStringLiteral("maxDevices"), 3.9}},
        true);
    EXPECT_EQ(single.activeDeviceIds, QStringList {QStringLiteral("d1")});
    EXPECT_EQ(single.maxDevices, 3);
    EXPECT_TRUE(single.isFromCache);
    EXPECT_FALSE(single.isDeviceActive(QStringLiteral("d2")));

    // Here the list can be used, so the single id d9 is ignored. The blank entry and the number 4
    // drop out and d2 remains.
    const auto list = DeviceSessionSnapshot::fromDocument(true,
        {{QStringLiteral("activeDeviceIds"), QVariantList {QStringLiteral("  "), QStringLiteral("d2"), 4}},
            {QStringLiteral("activeDeviceId"), QStringLiteral("d9")},
            {QStringLiteral("maxDevices"), QStringLiteral("3")},
            {QStringLiteral("pendingRequest"), QStringLiteral("nope")}},
        false);
    EXPECT_EQ(list.activeDeviceIds, QStringList {QStringLiteral("d2")});
    // A limit given as text is not parsed, unlike the durations of an answer, where "300" is read.
    EXPECT_FALSE(list.maxDevices.has_value());
    EXPECT_FALSE(list.pendingRequest.has_value());
}

TEST(PendingApprovalRequest, StatusExpiryAndDefaults)
{
    const QDateTime now(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC);
    const auto denied = PendingApprovalRequest::fromMap({{QStringLiteral("status"), QStringLiteral("denied")}});
    EXPECT_TRUE(denied.isDenied());
    EXPECT_EQ(denied.requestId, QString());
    EXPECT_EQ(denied.deviceName, QStringLiteral("A new device"));

    // No status is given, and that reads as pending. The expiry one second before now is therefore
    // what makes isPending() false.
    const auto late = PendingApprovalRequest::fromMap(
        {{QStringLiteral("expiresAt"), QVariant::fromValue(Timestamp::fromDateTime(now.addSecs(-1)))}});
    EXPECT_TRUE(late.isExpired(now));
    EXPECT_FALSE(late.isPending(now));

    // The text lies years before now, yet the request stays pending: an expiry is taken from a
    // Timestamp value and not from text.
    const auto asText
        = PendingApprovalRequest::fromMap({{QStringLiteral("expiresAt"), QStringLiteral("2020-01-01T00:00:00Z")}});
    EXPECT_TRUE(asText.isPending(now)) << "a text time never expires on the client";
    EXPECT_THROW(PendingApprovalRequest::fromMap({{QStringLiteral("platform"), 3}}), std::invalid_argument);
}

TEST(AccountDevice, FieldsAndPlatformLabels)
{
    // The id is passed in from outside the map, and isCurrent comes from comparing it with the
    // last argument. The text "yes" does not count as true.
    const auto device = AccountDevice::fromMap(QStringLiteral("d1"),
        {{QStringLiteral("platform"), QStringLiteral("Windows")}, {QStringLiteral("isActive"), QStringLiteral("yes")}},
        QStringLiteral("d1"));
    EXPECT_EQ(device.name, QStringLiteral("Unknown device"));
    EXPECT_EQ(device.osVersion, QStringLiteral("Unknown"));
    EXPECT_EQ(device.platformLabel(), QStringLiteral("Windows"));
    EXPECT_FALSE(device.isActive);
    EXPECT_TRUE(device.isCurrent);
    // The last pair shows the fallback: a platform without a label of its own is called "Device".
    for (const auto &[platform, label] :
        std::initializer_list<std::pair<const char *, const char *>> {{"android", "Android"}, {"ios", "iPhone or iPad"},
            {"web", "Web browser"}, {"macos", "Mac"}, {"linux", "Linux"}, {"beos", "Device"}}) {
        AccountDevice any;
        any.platform = QString::fromLatin1(platform);
        EXPECT_EQ(any.platformLabel(), QString::fromLatin1(label));
    }
}

// Identity and trust -----------------------------------------------------------

class Identity : public ::testing::Test {
protected:
    // Each call builds a new service over the same store, so what one service writes is read back
    // by another. It also takes info as it stands then, so a test can swap a source and call
    // make() again.
    DeviceIdentityService make(DevicePlatform platform = DevicePlatform::other)
    {
        return DeviceIdentityService(store, info, clock, platform);
    }
    // Waits for the write, so the value is in place before the service reads it.
    void stored(const QString &key, const QString &value) { test::waitFor(store.write(key, value)); }

    test::FakeClock clock;
    InMemorySecureStore store;
    // The sources return untidy values on purpose: extra spaces in the computer name and a vendor
    // id made of blanks, which the tests expect to be cleaned or ignored.
    DeviceInfoSource info = [] {
        DeviceInfoSource source;
        source.packageVersion = []() -> QCoro::Task<std::pair<QString, QString>> {
            co_return std::pair {QStringLiteral("1.2.3"), QStringLiteral("45")};
        };
        source.computer = []() -> QCoro::Task<std::pair<QString, QString>> {
            co_return std::pair {QStringLiteral("  Asha   Desk  "), QStringLiteral("23H2")};
        };
        source.vendorId = []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("   "); };
        return source;
    }();
};

TEST_F(Identity, StoredIdsOfTwelveOrMoreCharactersAreKept_ShorterOnesReplaced)
{
    const QString key = QString::fromLatin1(InstallationIdKey);
    // "abcdefghijkl" is exactly twelve characters, the shortest id that is kept. The padded id
    // comes back with its spaces, so this step does not trim.
    for (const QString &kept : {QStringLiteral("abcdefghijkl"), QStringLiteral(" padded-id-value ")}) {
        stored(key, kept);
        EXPECT_EQ(test::waitFor(make().getDeviceId()), kept);
    }
    // Eleven characters are one too few, so the stored id is replaced by a new one of 48 lowercase
    // hex digits.
    for (const QString &replaced : {QStringLiteral("abc"), QStringLiteral("abcdefghijk")}) {
        stored(key, replaced);
        const QString id = test::waitFor(make().getDeviceId());
        EXPECT_EQ(id.size(), 48);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{48}$")).match(id).hasMatch());
        // The new id is written back; otherwise the device would have a different id at each start
        // and count as a new device.
        EXPECT_EQ(store.values().value(key), id);
    }
    // With nothing stored, the iOS path may turn to the vendor id. The one here is blank, so a new
    // id is made as on other platforms.
    test::waitFor(store.remove(key));
    EXPECT_EQ(test::waitFor(make(DevicePlatform::ios).getDeviceId()).size(), 48) << "a blank vendor id derives nothing";
}

TEST_F(Identity, MetadataIsNormalised)
{
    // The stored id is long enough to be kept, but the metadata trims it and joins its inner
    // spaces, so the backend gets a tidier form than the store holds.
    stored(QString::fromLatin1(InstallationIdKey), QStringLiteral("  my   stored id "));
    const DeviceMetadata metadata = test::waitFor(make().getMetadata());
    EXPECT_EQ(metadata.deviceId, QStringLiteral("my stored id"));
    EXPECT_EQ(metadata.name, QStringLiteral("Asha Desk"));
    EXPECT_EQ(metadata.osVersion, QStringLiteral("23H2"));
    EXPECT_EQ(metadata.appVersion, QStringLiteral("1.2.3+45"));
    EXPECT_EQ(metadata.toMap().keys().size(), 5);

    // Replaced after the first service was built; the next make() picks it up.
    info.computer = []() -> QCoro::Task<std::pair<QString, QString>> {
        throw std::runtime_error("no device information");
        // Not reached, but it makes the lambda a coroutine. The exception then arrives through the
        // awaited task and is not thrown by the call itself.
        co_return std::pair<QString, QString>();
    };
    const DeviceMetadata unknown = test::waitFor(make().getMetadata());
    EXPECT_EQ(unknown.name, QStringLiteral("Unknown device"));
    EXPECT_EQ(unknown.platform, QStringLiteral("unknown"));
    EXPECT_EQ(unknown.osVersion, QStringLiteral("Unknown"));
    // One failing source does not spoil the others: the app version is still read.
    EXPECT_EQ(unknown.appVersion, QStringLiteral("1.2.3+45"));

    // No field of the metadata is left empty: each has a fallback text.
    EXPECT_EQ(DeviceMetadata {}.normalized(),
        (DeviceMetadata {QStringLiteral("unknown-device"), QStringLiteral("Unknown device"), QStringLiteral("unknown"),
            QStringLiteral("Unknown"), QStringLiteral("Unknown")}));
}

TEST_F(Identity, TrustMarker)
{
    auto service = make();
    test::waitFor(service.markTrusted(QStringLiteral("u1")));
    // The ending Z shows that the time is stored in UTC, so a change of time zone does not alter
    // the marker's age.
    EXPECT_TRUE(store.values().value(QString::fromLatin1(DeviceTrustKey)).endsWith(QLatin1Char('Z')));
    EXPECT_TRUE(test::waitFor(service.wasRecentlyTrusted(QStringLiteral("u1"))));
    EXPECT_FALSE(test::waitFor(service.wasRecentlyTrusted(QStringLiteral("U1")))) << "uids are case-sensitive";
    // Writing for u2 replaces u1's marker, as both use the same key.
    test::waitFor(service.markTrusted(QStringLiteral("u2")));
    EXPECT_FALSE(test::waitFor(service.wasRecentlyTrusted(QStringLiteral("u1")))) << "one marker per installation";

    // No bar, an empty uid and a time that cannot be parsed: each reads as not trusted, and none
    // of them throws.
    for (const QString &bad :
        {QStringLiteral("u1"), QStringLiteral("|2025-01-05T04:00:00.000Z"), QStringLiteral("u1|yesterday")}) {
        stored(QString::fromLatin1(DeviceTrustKey), bad);
        EXPECT_FALSE(test::waitFor(service.wasRecentlyTrusted(QStringLiteral("u1")))) << bad.toStdString();
    }
    // No lower limit is put on the age, so a clock that was set back does not cost the user the
    // trust.
    stored(QString::fromLatin1(DeviceTrustKey), QStringLiteral("u1|2099-01-01T00:00:00.000Z"));
    EXPECT_TRUE(test::waitFor(service.wasRecentlyTrusted(QStringLiteral("u1")))) << "a future time counts";

    // From here on the store fails. Reading then means not trusted, and a failed mark is
    // swallowed, so a locked store cannot stop an admission.
    store.failWith(QStringLiteral("locked"));
    EXPECT_FALSE(test::waitFor(service.wasRecentlyTrusted(QStringLiteral("u1"))));
    // The check is that this returns at all: waitFor passes on a task's exception, which would
    // fail the test.
    test::waitFor(service.markTrusted(QStringLiteral("u1")));
}

// The service over the fake cloud clients ----------------------------------------

class Service : public ::testing::Test {
protected:
    // The members declared below are ready before this body runs. The user and the device id are
    // set first, so the repository starts with both in place.
    Service()
    {
        const FirebaseUser user = auth->addUser(QStringLiteral("asha@example.com"), QStringLiteral("pw-123456"));
        uid = user.uid;
        auth->signInAs(uid);
        // Fifteen characters, above the minimum of twelve, so the service keeps this id and the
        // tests can expect it word for word.
        test::waitFor(store->write(QString::fromLatin1(InstallationIdKey), QStringLiteral("device-one-0001")));
        // The clients are shared pointers, so what a test scripts or stores through the fixture is
        // what the repository sees.
        DeviceSessionClients clients {functions, firestore, auth, store, clockHolder, DeviceInfoSource::system()};
        repository = std::make_unique<FirebaseDeviceSessionRepository>(clients);
    }

    // Declared first because the fake database and the fake auth are both built from it, and
    // members are set up in order of declaration.
    std::shared_ptr<test::FakeClock> clockHolder = std::make_shared<test::FakeClock>();
    std::shared_ptr<FakeFirebaseFunctions> functions = std::make_shared<FakeFirebaseFunctions>();
    std::shared_ptr<FakeFirestore> firestore = std::make_shared<FakeFirestore>(*clockHolder);
    std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>(*clockHolder);
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
    std::unique_ptr<FirebaseDeviceSessionRepository> repository;
    QString uid;
};

TEST_F(Service, RequestsCarryTheDevicePayloadAndTheirOwnKeys)
{
    functions->setResult(
        QStringLiteral("begin_device_session"), QVariantMap {{QStringLiteral("status"), QStringLiteral("active")}});
    functions->setResult(
        QStringLiteral("verify_device_otp"), QVariantMap {{QStringLiteral("status"), QStringLiteral("active")}});
    // These three calls have no result for the caller, so a null answer counts as success.
    functions->setResult(QStringLiteral("release_device_session"), QVariant());
    functions->setResult(QStringLiteral("remove_account_device"), QVariant());
    functions->setResult(QStringLiteral("approve_device_request"), QVariant());

    EXPECT_TRUE(test::waitFor(repository->beginSession()).isActive());
    test::waitFor(repository->requestEmailCode());
    test::waitFor(repository->verifyCode(QStringLiteral("123456"), QStringLiteral("   ")));
    test::waitFor(repository->verifyCode(QStringLiteral("123456"), QStringLiteral(" old ")));
    test::waitFor(repository->releaseSession());
    test::waitFor(repository->removeDevice(QStringLiteral("other")));
    test::waitFor(repository->respondToApproval(QStringLiteral("r1"), false));

    // The calls are listed in the order made above, so index 2 is the verify with a blank id and
    // index 3 the one with " old ".
    const auto &calls = functions->calls();
    ASSERT_EQ(calls.size(), 7);
    const QVariantMap begin = calls[0].args.toMap();
    EXPECT_EQ(begin.value(QStringLiteral("deviceId")), QStringLiteral("device-one-0001"));
    EXPECT_TRUE(begin.contains(QStringLiteral("appVersion")));
    // Optional keys are left out altogether when there is nothing to say, and not sent as null.
    EXPECT_FALSE(begin.contains(QStringLiteral("fcmToken")));
    EXPECT_FALSE(begin.contains(QStringLiteral("forceEmail")));
    // This key sets the e-mail request apart from the plain begin at index 0.
    EXPECT_EQ(calls[1].args.toMap().value(QStringLiteral("forceEmail")), true);
    EXPECT_FALSE(calls[2].args.toMap().contains(QStringLiteral("releaseDeviceId"))) << "a blank id is not sent";
    // The id is trimmed before it is sent.
    EXPECT_EQ(calls[3].args.toMap().value(QStringLiteral("releaseDeviceId")), QStringLiteral("old"));
    // The whole map is compared, because a release sends the id and none of the other device data.
    EXPECT_EQ(calls[4].args.toMap(), (QVariantMap {{QStringLiteral("deviceId"), QStringLiteral("device-one-0001")}}));
    // deviceId names the device to remove and callerDeviceId this one. If the two were swapped,
    // the caller would remove itself.
    EXPECT_EQ(calls[5].args.toMap(),
        (QVariantMap {{QStringLiteral("deviceId"), QStringLiteral("other")},
            {QStringLiteral("callerDeviceId"), QStringLiteral("device-one-0001")}}));
    const QVariantMap approve = calls[6].args.toMap();
    EXPECT_EQ(approve.value(QStringLiteral("requestId")), QStringLiteral("r1"));
    EXPECT_EQ(approve.value(QStringLiteral("approve")), false);
    // Here deviceId is the device that answers, not the one that asks; the asking device is known
    // by its request.
    EXPECT_EQ(approve.value(QStringLiteral("deviceId")), QStringLiteral("device-one-0001"));
    EXPECT_EQ(calls[0].timeout, std::chrono::milliseconds(60s));
}

TEST_F(Service, FailuresBecomeDeviceSessionFailures)
{
    // A message of blanks counts as none and gives way to the default sentence, and 42.7 seconds
    // are cut to 42. The code is passed on unchanged, since the gate decides by it.
    functions->setError(QStringLiteral("begin_device_session"),
        FunctionsException(QStringLiteral("resource-exhausted"), QStringLiteral("  "),
            QVariantMap {{QStringLiteral("retryAfterSeconds"), 42.7}}));
    try {
        test::waitFor(repository->beginSession());
        // Without this line the test would pass if no exception came at all. The catch block is
        // needed to look at the fields.
        FAIL() << "no failure";
    } catch (const DeviceSessionFailure &failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("We could not verify this device. Please try again."));
        EXPECT_EQ(failure.retryAfter(), std::optional(42s));
        EXPECT_EQ(failure.code(), std::optional(QStringLiteral("resource-exhausted")));
    }

    // No answer came: the transport's own words are the message, like any other failure's.
    for (const char *code : {"unavailable", "deadline-exceeded"}) {
        functions->setError(QStringLiteral("begin_device_session"),
            FunctionsException(QString::fromLatin1(code), QStringLiteral(" Connection refused ")));
        try {
            test::waitFor(repository->beginSession());
            FAIL() << "no failure";
        } catch (const DeviceSessionFailure &failure) {
            // The text is trimmed but not replaced by the default sentence, which stands in for
            // blank messages.
            EXPECT_EQ(failure.message(), QStringLiteral("Connection refused")) << code;
            EXPECT_EQ(failure.code(), std::optional(QString::fromLatin1(code)));
        }
    }

    // A bare text in place of a map. The failure has no code, so the gate cannot take it for an
    // outage and open on a trusted device.
    functions->setResult(QStringLiteral("verify_device_otp"), QStringLiteral("active"));
    try {
        test::waitFor(repository->verifyCode(QStringLiteral("123456")));
        FAIL() << "no failure";
    } catch (const DeviceSessionFailure &failure) {
        EXPECT_FALSE(failure.code().has_value()) << "a malformed answer is the service's own failure";
    }
    // This answer is a map, but its status is a number. The reader's own exception comes through
    // as it is and is not turned into a DeviceSessionFailure.
    functions->setResult(QStringLiteral("begin_device_session"), QVariantMap {{QStringLiteral("status"), 3}});
    EXPECT_THROW(test::waitFor(repository->beginSession()), std::invalid_argument);
}

TEST_F(Service, WatchesReadTheDocuments_AndEndWithoutAUser)
{
    // The session document is keyed by the user's id, and the devices sit below the user's own
    // document.
    firestore->putDocument(QStringLiteral("device_sessions/") + uid,
        {{QStringLiteral("activeDeviceIds"), QVariantList {QStringLiteral("device-one-0001")}},
            {QStringLiteral("maxDevices"), qint64(2)}});
    firestore->putDocument(QStringLiteral("users/") + uid + QStringLiteral("/devices/device-one-0001"),
        {{QStringLiteral("name"), QStringLiteral("Desk")}, {QStringLiteral("isActive"), true},
            {QStringLiteral("lastSeenAt"), QVariant::fromValue(Timestamp::fromDateTime(clockHolder->now()))}});
    // This one has no isActive field, which reads as inactive. Its time is three days older, so it
    // must come second.
    firestore->putDocument(QStringLiteral("users/") + uid + QStringLiteral("/devices/older"),
        {{QStringLiteral("name"), QStringLiteral("Old phone")},
            {QStringLiteral("lastSeenAt"),
                QVariant::fromValue(Timestamp::fromDateTime(clockHolder->now().addDays(-3)))}});

    // Empty until the callbacks run, so the wait below can tell that both watches have delivered.
    std::optional<DeviceSessionSnapshot> snapshot;
    std::optional<QList<AccountDevice>> devices;
    auto sessionWatch = repository->watchSession([&](const DeviceSessionSnapshot &s) { snapshot = s; }, {});
    auto devicesWatch = repository->watchDevices([&](const QList<AccountDevice> &d) { devices = d; }, {});
    test::waitOrFail([&] { return snapshot.has_value() && devices.has_value(); }, 5s);
    EXPECT_EQ(snapshot->maxDevices, 2);
    EXPECT_TRUE(snapshot->isDeviceActive(QStringLiteral("device-one-0001")));
    ASSERT_EQ(devices->size(), 2);
    EXPECT_EQ(devices->at(0).id, QStringLiteral("device-one-0001")) << "newest first";
    EXPECT_TRUE(devices->at(0).isCurrent);
    EXPECT_FALSE(devices->at(1).isActive);

    test::waitFor(auth->signOut());
    QString error;
    // Without a user there is no document to watch. The snapshot callback is empty because this
    // watch should report through the error callback.
    auto late = repository->watchSession({}, [&](const std::exception_ptr &e) {
        try {
            std::rethrow_exception(e);
        } catch (const DeviceSessionFailure &failure) {
            error = failure.message();
        } catch (...) {
        }
    });
    test::waitOrFail([&] { return !error.isEmpty(); }, 5s);
    EXPECT_EQ(error, QStringLiteral("Please sign in again."));
    // With nobody signed in there is no uid to hold against a marker.
    EXPECT_FALSE(test::waitFor(repository->wasRecentlyTrustedHere()));
}

TEST_F(Service, AnUnreadableOpenRequest_IsReportedAndReadAsNone_AndTheWatchGoesOn)
{
    const QString path = QStringLiteral("device_sessions/") + uid;
    const QVariantList active {QStringLiteral("device-one-0001")};
    // A document without a request sets the baseline: it is delivered and reports no error.
    firestore->putDocument(path, {{QStringLiteral("activeDeviceIds"), active}});
    QList<DeviceSessionSnapshot> snapshots;
    int errors = 0;
    auto watch = repository->watchSession([&](const DeviceSessionSnapshot &s) { snapshots.append(s); },
        [&](const std::exception_ptr &e) {
            ++errors;
            // Thrown again here to check its type: it is the same exception that a wrongly typed
            // field raises when a request is read directly.
            EXPECT_THROW(std::rethrow_exception(e), std::invalid_argument);
        });
    test::waitOrFail([&] { return !snapshots.isEmpty(); }, 5s);
    EXPECT_EQ(errors, 0);
    // Each text field of a request is broken in turn. One bad field makes the whole request
    // unreadable.
    for (const char *key : {"requestId", "deviceId", "deviceName", "platform", "status"}) {
        SCOPED_TRACE(key);
        // Both are reset before the document is written, so the wait and the counts below see this
        // round alone.
        snapshots.clear();
        errors = 0;
        QVariantMap request {
            {QStringLiteral("requestId"), QStringLiteral("r1")}, {QStringLiteral("deviceId"), QStringLiteral("other")}};
        // For requestId and deviceId this replaces the good value set above; for the other keys it
        // adds one.
        request.insert(QLatin1String(key), 7);
        firestore->putDocument(path,
            {{QStringLiteral("activeDeviceIds"), active}, {QStringLiteral("pendingRequest"), request},
                {QStringLiteral("maxDevices"), qint64(2)}});
        test::waitOrFail([&] { return !snapshots.isEmpty(); }, 5s);
        // Compared with the number of snapshots and not with 1, so it also holds if one write is
        // delivered more than once.
        EXPECT_EQ(errors, snapshots.size()) << "each unreadable request is reported";
        EXPECT_FALSE(snapshots.last().pendingRequest.has_value());
        // The rest of the document still counts: a bad request must not cost this device its place
        // or hide the limit.
        EXPECT_TRUE(snapshots.last().isDeviceActive(QStringLiteral("device-one-0001")));
        EXPECT_EQ(snapshots.last().maxDevices, 2);
    }

    snapshots.clear();
    // A readable request on the same watch shows that the earlier errors did not end it.
    firestore->putDocument(path,
        {{QStringLiteral("activeDeviceIds"), active},
            {QStringLiteral("pendingRequest"),
                QVariantMap {{QStringLiteral("requestId"), QStringLiteral("r2")},
                    {QStringLiteral("deviceId"), QStringLiteral("other")}}}});
    test::waitOrFail([&] { return !snapshots.isEmpty(); }, 5s);
    ASSERT_TRUE(snapshots.last().pendingRequest.has_value());
    EXPECT_EQ(snapshots.last().pendingRequest->requestId, QStringLiteral("r2"));
}

TEST(DeviceSessionPrewarm, EveryWaiterGetsTheAnswer)
{
    DeviceSessionPrewarm prewarm;
    // Two callers wait before the answer and a third asks after it, so the answer has to be kept
    // and not just handed to those already waiting.
    auto first = prewarm.wait();
    auto second = prewarm.wait();
    DeviceSessionResult answer;
    answer.status = QStringLiteral("active");
    prewarm.finish(answer);
    EXPECT_EQ(test::waitFor(first), answer);
    EXPECT_EQ(test::waitFor(second), answer);
    EXPECT_EQ(test::waitFor(prewarm.wait()), answer);
}

} // namespace
} // namespace tessaron
