#include "features/auth/userrepository.h"

#include "core/base/applogger.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestore.h"
#include "features/auth/authexception.h"

namespace tessaron {

namespace {

const QString Users = QStringLiteral("users");

QString textOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

QCoro::Task<std::optional<UserModel>> UserRepository::getUserById(QString uid)
{
    QString failure;
    try {
        const DocumentSnapshot snapshot = co_await m_firestore->doc(Users, uid).get();
        if (!snapshot.exists()) {
            AppLogger::w(QStringLiteral("User not found in Firestore: ") + uid);
            co_return std::nullopt;
        }
        UserModel user = UserModel::fromFirestore(snapshot);
        AppLogger::i(QStringLiteral("User found in Firestore: ") + uid);
        co_return user;
    } catch (const std::exception &error) {
        failure = textOf(error);
    }
    AppLogger::e(QStringLiteral("Error getting user from Firestore"), failure);
    throw UserStoreError(QStringLiteral("Failed to get user from database: ") + failure);
}

QCoro::Task<UserModel> UserRepository::updateUser(QString uid, QVariantMap updates)
{
    QString failure;
    try {
        updates.insert(QStringLiteral("updatedAt"), FieldValue::serverTimestamp());
        co_await m_firestore->doc(Users, uid).update(updates);
        AppLogger::i(QStringLiteral("User updated in Firestore: ") + uid);
        const auto user = co_await getUserById(uid);
        if (!user)
            throw UserStoreError(QStringLiteral("Failed to retrieve updated user"));
        co_return *user;
    } catch (const std::exception &error) {
        failure = textOf(error);
    }
    AppLogger::e(QStringLiteral("Error updating user in Firestore"), failure);
    throw UserStoreError(QStringLiteral("Failed to update user in database: ") + failure);
}

} // namespace tessaron
