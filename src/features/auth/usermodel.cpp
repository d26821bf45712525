/*
 * Converts a user's record between a plain map, UserModel and the value types Firestore stores,
 * and maps the user level to its stored name and its label. Reading runs through fromFirestore:
 * normalizeFirestoreData edits the map in place, turning Timestamps into QDateTime and tidying the
 * level, and the strict fromJson then builds the model. Writing runs the other way, with
 * toFirestore starting from the map of toJson. Both directions share timeKeys, so a new time field
 * has to be added there as well as in fromJson and toJson.
 */
#include "features/auth/usermodel.h"

#include "core/firebase/documentsnapshot.h"
#include "core/firebase/timestamp.h"
#include "market/models/jsonreaderror.h"

namespace tessaron {

namespace {

// A key that is absent gives an invalid QVariant and a stored null gives a nullptr one; both count
// as null here, so readers need not tell them apart. Empty text is a value, not null.
bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// Compares the exact type instead of asking whether the value converts, because QVariant would
// turn a number such as 5 into the text "5" without complaint.
bool isText(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QString>();
}

QString requireText(const QVariantMap &json, const QString &key)
{
    const QVariant value = json.value(key);
    if (isNull(value))
        throw JsonReadError(key, QStringLiteral("is missing"));
    if (!isText(value))
        throw JsonReadError(key, QStringLiteral("is not text"));
    return value.toString();
}

std::optional<QString> optionalText(const QVariantMap &json, const QString &key)
{
    const QVariant value = json.value(key);
    if (isNull(value))
        return std::nullopt;
    if (!isText(value))
        throw JsonReadError(key, QStringLiteral("is not text"));
    return value.toString();
}

std::optional<QDateTime> optionalTime(const QVariantMap &json, const QString &key)
{
    const QVariant value = json.value(key);
    if (isNull(value))
        return std::nullopt;
    return timestampToDateTime(value);
}

// Writes an explicit null for an absent value, so the key stays in the map and a write can clear
// what was stored before.
QVariant orNull(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

QVariant orNull(const std::optional<QDateTime> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

// The keys that hold times, built once on first use. toFirestore and normalizeFirestoreData both
// walk this list, which keeps the two conversions symmetrical.
const QStringList &timeKeys()
{
    static const QStringList keys {
        QStringLiteral("createdAt"), QStringLiteral("updatedAt"), QStringLiteral("lastLoginAt")};
    return keys;
}

} // namespace

QString userLevelName(UserLevel level)
{
    // The switch has no default, so a compiler can warn when a level is added. beginner leaves the
    // switch and shares the final return.
    switch (level) {
    case UserLevel::intermediate: return QStringLiteral("intermediate");
    case UserLevel::pro: return QStringLiteral("pro");
    case UserLevel::beginner: break;
    }
    return QStringLiteral("beginner");
}

QString userLevelLabel(UserLevel level)
{
    switch (level) {
    case UserLevel::intermediate: return QStringLiteral("Intermediate");
    case UserLevel::pro: return QStringLiteral("Pro");
    case UserLevel::beginner: break;
    }
    return QStringLiteral("Beginner");
}

std::optional<UserLevel> userLevelFromString(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (UserLevel level : {UserLevel::beginner, UserLevel::intermediate, UserLevel::pro}) {
        if (text.compare(userLevelName(level), Qt::CaseInsensitive) == 0)
            return level;
    }
    return UserLevel::beginner;
}

UserModel UserModel::fromJson(const QVariantMap &json)
{
    UserModel user;
    user.uid = requireText(json, QStringLiteral("uid"));
    user.email = requireText(json, QStringLiteral("email"));
    user.fullName = requireText(json, QStringLiteral("fullName"));
    user.photoUrl = optionalText(json, QStringLiteral("photoUrl"));
    const QVariant verified = json.value(QStringLiteral("isEmailVerified"));
    if (!isNull(verified)) {
        if (verified.metaType() != QMetaType::fromType<bool>())
            throw JsonReadError(QStringLiteral("isEmailVerified"), QStringLiteral("is not a boolean"));
        user.isEmailVerified = verified.toBool();
    }
    user.phoneNumber = optionalText(json, QStringLiteral("phoneNumber"));
    const QVariant level = json.value(QStringLiteral("userLevel"));
    if (!isNull(level)) {
        // A level that is not text becomes an empty name, which equals no level name and so ends
        // in the same error as an unknown one.
        const QString name = isText(level) ? level.toString() : QString();
        bool known = false;
        for (UserLevel member : {UserLevel::beginner, UserLevel::intermediate, UserLevel::pro}) {
            // The match is exact, unlike userLevelFromString: "Pro" is refused here. Documents
            // pass because normalizeFirestoreData has already rewritten the name.
            if (name == userLevelName(member)) {
                user.userLevel = member;
                known = true;
            }
        }
        if (!known)
            throw JsonReadError(QStringLiteral("userLevel"), QStringLiteral("names no level"));
    }
    user.lastLoginAt = optionalTime(json, QStringLiteral("lastLoginAt"));
    user.createdAt = optionalTime(json, QStringLiteral("createdAt"));
    user.updatedAt = optionalTime(json, QStringLiteral("updatedAt"));
    return user;
}

QVariantMap UserModel::toJson() const
{
    return {
        {QStringLiteral("uid"), uid},
        {QStringLiteral("email"), email},
        {QStringLiteral("fullName"), fullName},
        {QStringLiteral("photoUrl"), orNull(photoUrl)},
        {QStringLiteral("isEmailVerified"), isEmailVerified},
        {QStringLiteral("phoneNumber"), orNull(phoneNumber)},
        {QStringLiteral("userLevel"), userLevel ? QVariant(userLevelName(*userLevel)) : QVariant::fromValue(nullptr)},
        {QStringLiteral("lastLoginAt"), orNull(lastLoginAt)},
        {QStringLiteral("createdAt"), orNull(createdAt)},
        {QStringLiteral("updatedAt"), orNull(updatedAt)},
    };
}

QVariantMap UserModel::toFirestore() const
{
    QVariantMap data = toJson();
    for (const QString &key : timeKeys()) {
        const QVariant value = data.value(key);
        // Absent times are nullptr variants, fail this type test and stay null.
        if (value.metaType() == QMetaType::fromType<QDateTime>())
            data.insert(key, QVariant::fromValue(Timestamp::fromDateTime(value.toDateTime())));
    }
    return data;
}

void UserModel::normalizeFirestoreData(QVariantMap &data)
{
    for (const QString &key : timeKeys()) {
        const QVariant value = data.value(key);
        if (isNull(value))
            continue;
        if (value.metaType() != QMetaType::fromType<Timestamp>())
            throw JsonReadError(key, QStringLiteral("is not a time stamp"));
        data.insert(key, value.value<Timestamp>().toDateTime());
    }
    const QString levelKey = QStringLiteral("userLevel");
    const QVariant level = data.value(levelKey);
    if (!isNull(level)) {
        // The type is checked before the lenient reading, so only unknown words are forgiven, not
        // numbers or maps.
        if (!isText(level))
            throw JsonReadError(levelKey, QStringLiteral("is not text"));
        // Rewrites the stored name to its exact form: "PRO" becomes "pro", "expert" becomes
        // "beginner", and empty text becomes null.
        const auto read = userLevelFromString(level.toString());
        data.insert(levelKey, read ? QVariant(userLevelName(*read)) : QVariant::fromValue(nullptr));
    }
    // Has to follow the rewrite above, since it compares with the exact name. "expert" without
    // "userLevelUpdatedAt" therefore becomes "beginner" and is then removed, and the model ends up
    // with no level.
    if (data.value(levelKey).toString() == QLatin1String("beginner")
        && isNull(data.value(QStringLiteral("userLevelUpdatedAt"))))
        data.remove(levelKey);
}

UserModel UserModel::fromFirestore(const DocumentSnapshot &snapshot)
{
    QVariantMap data = snapshot.data();
    normalizeFirestoreData(data);
    // The id is filled in before fromJson, which would reject a map without "uid". A "uid" that is
    // present is kept, even if it differs from the document id.
    if (isNull(data.value(QStringLiteral("uid"))))
        data.insert(QStringLiteral("uid"), snapshot.id());
    return fromJson(data);
}

} // namespace tessaron

#include "moc_usermodel.cpp"
