#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

class DocumentSnapshot;

namespace UserLevels {
Q_NAMESPACE
// The trading experience a user chose, stored by its name.
enum class UserLevel { beginner, intermediate, pro };
Q_ENUM_NS(UserLevel)
} // namespace UserLevels
using UserLevels::UserLevel;

QString userLevelName(UserLevel level); // "beginner"
QString userLevelLabel(UserLevel level); // "Beginner"
// Empty text gives none; otherwise the level named (any case), else beginner.
std::optional<UserLevel> userLevelFromString(const QString &text);

// The signed-in user's document users/{uid}.
struct UserModel {
    QString uid;
    QString email;
    QString fullName;
    std::optional<QString> photoUrl;
    bool isEmailVerified = false;
    std::optional<QString> phoneNumber;
    std::optional<UserLevel> userLevel;
    std::optional<QDateTime> lastLoginAt;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    bool operator==(const UserModel &) const = default;

    // Strict: a key of the wrong type fails with JsonReadError naming it.
    static UserModel fromJson(const QVariantMap &json);
    QVariantMap toJson() const;
    // The document as written: times as Timestamps, absent values as null.
    QVariantMap toFirestore() const;

    // Times must be Timestamps; the level is read leniently, and a
    // "beginner" without "userLevelUpdatedAt" counts as never chosen.
    static void normalizeFirestoreData(QVariantMap &data);
    // An existing document; a missing or null "uid" takes the document id.
    static UserModel fromFirestore(const DocumentSnapshot &snapshot);
};

} // namespace tessaron
