/*
 * Pins down how a user record is read from and written to its stored forms. Two readers are
 * compared: fromFirestore, which takes times as Timestamp values and is lenient about the level,
 * and fromJson, which also takes dates as text but wants exact level names. The Firestore tests
 * start from one valid record, change a few keys through document() and pass the result to read().
 * A last test covers the labels shown for sign-in providers.
 */
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/timestamp.h"
#include "features/auth/authrepository.h"
#include "features/auth/usermodel.h"
#include "market/models/jsonreaderror.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// Returns a valid record with the changes laid over it. A change whose text is "<absent>" removes
// the key, so a test can tell a missing key from a null one: a null value has empty text and is
// inserted like any other.
QVariantMap document(const QVariantMap &changes)
{
    QVariantMap data {
        {QStringLiteral("uid"), QStringLiteral("u1")},
        {QStringLiteral("email"), QStringLiteral("asha@example.com")},
        {QStringLiteral("fullName"), QStringLiteral("Asha Gurung")},
        {QStringLiteral("photoUrl"), QVariant::fromValue(nullptr)},
        {QStringLiteral("isEmailVerified"), true},
        {QStringLiteral("phoneNumber"), QVariant::fromValue(nullptr)},
        {QStringLiteral("userLevel"), QVariant::fromValue(nullptr)},
        {QStringLiteral("createdAt"), QVariant::fromValue(Timestamp(1710410400, 0))},
    };
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().toString() == QLatin1String("<absent>"))
            data.remove(it.key());
        else
            data.insert(it.key(), it.value());
    }
    return data;
}

// The document id is the last part of the path. It matters when the data has no uid, since the
// reader then falls back to it.
UserModel read(const QVariantMap &data, const QString &id = QStringLiteral("u1"))
{
    return UserModel::fromFirestore(DocumentSnapshot(QStringLiteral("users/") + id, true, data));
}

// The text must stay the same as the one document() compares with; otherwise the marker would be
// stored as an ordinary value and the key would not be missing.
const QVariant Absent = QStringLiteral("<absent>");
const QVariant Null = QVariant::fromValue(nullptr);

TEST(UserModelRead, StrictReading_FailsOnMissingOrMistypedKeys)
{
    // Each entry spoils one key of a record that otherwise reads well, so the throw can be put
    // down to that key. For the e-mail, null is as bad as missing. A creation time must be a
    // Timestamp here: ISO text and plain seconds both fail.
    const QList<std::pair<const char *, QVariantMap>> failing {
        {"no email", {{QStringLiteral("email"), Absent}}},
        {"null email", {{QStringLiteral("email"), Null}}},
        {"no full name", {{QStringLiteral("fullName"), Absent}}},
        {"numeric name", {{QStringLiteral("fullName"), 7}}},
        {"photo not text", {{QStringLiteral("photoUrl"), true}}},
        {"phone not text", {{QStringLiteral("phoneNumber"), 9800000001LL}}},
        {"verified not bool", {{QStringLiteral("isEmailVerified"), QStringLiteral("yes")}}},
        {"created as text", {{QStringLiteral("createdAt"), QStringLiteral("2024-03-14T10:00:00Z")}}},
        {"created as number", {{QStringLiteral("createdAt"), 1710410400}}},
        {"level not text", {{QStringLiteral("userLevel"), 3}}},
    };
    for (const auto &[name, changes] : failing)
        EXPECT_THROW(read(document(changes)), JsonReadError) << name;

    // This map does not go through document(), so the required keys, such as the e-mail and the
    // full name, are missing altogether.
    const QVariantMap deletionOnly {
        {QStringLiteral("dataDeletionRequest"), QVariantMap {{QStringLiteral("status"), QStringLiteral("pending")}}}};
    EXPECT_THROW(read(deletionOnly), JsonReadError) << "a document of only the deletion request";
}

TEST(UserModelRead, LenientKeys_ReadAsDocumented)
{
    struct Case {
        const char *name;
        QVariantMap changes;
        std::function<void(const UserModel &)> check;
    };
    // The level rules are the subtle part. "beginner" counts only when userLevelUpdatedAt is there
    // too; without a time it reads as no level. "PRO" matches whatever its case and needs no time,
    // while the unknown "expert" with a time becomes beginner. The 1710410400 seconds of the base
    // record are 10:00 UTC on 14 March 2024.
    const QList<Case> cases {
        {"missing verified flag", {{QStringLiteral("isEmailVerified"), Absent}},
            [](const UserModel &u) { EXPECT_FALSE(u.isEmailVerified); }},
        {"beginner without a time", {{QStringLiteral("userLevel"), QStringLiteral("beginner")}},
            [](const UserModel &u) { EXPECT_FALSE(u.userLevel.has_value()); }},
        {"beginner with a time",
            {{QStringLiteral("userLevel"), QStringLiteral("beginner")},
                {QStringLiteral("userLevelUpdatedAt"), QVariant::fromValue(Timestamp(1, 0))}},
            [](const UserModel &u) { EXPECT_EQ(u.userLevel, UserLevel::beginner); }},
        {"PRO in capitals", {{QStringLiteral("userLevel"), QStringLiteral("PRO")}},
            [](const UserModel &u) { EXPECT_EQ(u.userLevel, UserLevel::pro); }},
        {"unknown level with a time",
            {{QStringLiteral("userLevel"), QStringLiteral("expert")},
                {QStringLiteral("userLevelUpdatedAt"), QVariant::fromValue(Timestamp(1, 0))}},
            [](const UserModel &u) { EXPECT_EQ(u.userLevel, UserLevel::beginner); }},
        {"empty level", {{QStringLiteral("userLevel"), QString()}},
            [](const UserModel &u) { EXPECT_FALSE(u.userLevel.has_value()); }},
        {"null created", {{QStringLiteral("createdAt"), Null}},
            [](const UserModel &u) { EXPECT_FALSE(u.createdAt.has_value()); }},
        {"timestamp created", {},
            [](const UserModel &u) { EXPECT_EQ(u.createdAt, QDateTime(QDate(2024, 3, 14), QTime(10, 0), Qt::UTC)); }},
        {"no uid takes the id", {{QStringLiteral("uid"), Absent}},
            [](const UserModel &u) { EXPECT_EQ(u.uid, QStringLiteral("u1")); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.check(read(document(c.changes)));
    }
    EXPECT_EQ(read(document({}), QStringLiteral("other")).uid, QStringLiteral("u1")) << "a stored uid wins";
}

TEST(UserModelRead, FromJson_LevelsByExactName_AndDatesFromTextOrTimestamps)
{
    // The empty e-mail is accepted, and a date that cannot be parsed becomes no value instead of
    // an error. The same moment is given once as text and once as a Timestamp, and both must come
    // out equal.
    QVariantMap json {{QStringLiteral("uid"), QStringLiteral("u1")}, {QStringLiteral("email"), QString()},
        {QStringLiteral("fullName"), QStringLiteral("Asha")}, {QStringLiteral("userLevel"), QStringLiteral("pro")},
        {QStringLiteral("lastLoginAt"), QStringLiteral("2024-03-14T10:00:00Z")},
        {QStringLiteral("createdAt"), QStringLiteral("not a date")},
        {QStringLiteral("updatedAt"), QVariant::fromValue(Timestamp(1710410400, 0))}};
    const UserModel user = UserModel::fromJson(json);
    EXPECT_EQ(user.userLevel, UserLevel::pro);
    EXPECT_EQ(user.lastLoginAt, QDateTime(QDate(2024, 3, 14), QTime(10, 0), Qt::UTC));
    EXPECT_FALSE(user.createdAt.has_value());
    EXPECT_EQ(user.updatedAt, QDateTime(QDate(2024, 3, 14), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(UserModel::fromJson(user.toJson()), user);

    // "PRO" and "expert" read without error from Firestore but throw here. Each insert replaces
    // the level and leaves the other keys valid, so the level is what causes the throw.
    for (const QVariant &level : {QVariant(QStringLiteral("PRO")), QVariant(QStringLiteral("expert")), QVariant(2)}) {
        json.insert(QStringLiteral("userLevel"), level);
        EXPECT_THROW(UserModel::fromJson(json), JsonReadError) << level.toString().toStdString();
    }
}

TEST(UserModelWrite, ToFirestore_WritesAbsentValuesAsNull_AndTimesAsTimestamps)
{
    UserModel user;
    user.uid = QStringLiteral("u1");
    user.email = QStringLiteral("asha@example.com");
    user.fullName = QStringLiteral("Asha");
    user.createdAt = QDateTime(QDate(2024, 3, 14), QTime(10, 0), Qt::UTC);
    const QVariantMap data = user.toFirestore();
    EXPECT_TRUE(data.value(QStringLiteral("userLevel")).isNull());
    EXPECT_TRUE(data.value(QStringLiteral("updatedAt")).isNull());
    EXPECT_EQ(data.value(QStringLiteral("createdAt")).value<Timestamp>(), Timestamp(1710410400, 0));
    // The round trip holds because the writer gives times as Timestamp values, the one non-null
    // form the strict reader takes, and because a null level and null times read back as unset.
    EXPECT_EQ(read(data), user) << "what is written reads back the same";
}

TEST(ProviderLabels, KnownProvidersOnceInTheirOrder)
{
    // The unknown "github.com" is dropped, and the second "password" adds no second "Email".
    EXPECT_EQ(AuthRepository::providerLabelsFromIds({QStringLiteral("password"), QStringLiteral("google.com"),
                  QStringLiteral("github.com"), QStringLiteral("password")}),
        (QStringList {QStringLiteral("Email"), QStringLiteral("Google")}));
    EXPECT_TRUE(AuthRepository::providerLabelsFromIds({}).isEmpty());
}

} // namespace
} // namespace tessaron
