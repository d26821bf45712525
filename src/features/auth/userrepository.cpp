/*
 * Reads and writes the user documents in Firestore and turns failures into a UserStoreError that
 * names the operation. The methods share one pattern: the request runs in a try block, the handler
 * keeps the message as text, and logging and throwing follow after it. updateUser reads its result
 * back through getUserById, while createUser returns the model it built itself. updateLastLogin
 * also keeps a marker in the box store, which spares a second write on the same day.
 */
#include "features/auth/userrepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestore.h"
#include "core/firebase/timestamp.h"
#include "core/storage/boxstore.h"
#include "features/auth/authexception.h"

namespace tessaron {

namespace {

const QString Users = QStringLiteral("users");

} // namespace

QCoro::Task<std::optional<UserModel>> UserRepository::getUserById(QString uid)
{
    QString failure;
    try {
        const DocumentSnapshot snapshot = co_await m_firestore->doc(Users, uid).get();
        if (!snapshot.exists()) {
            AppLogger::w(QStringLiteral("User not found in Firestore: ") + uid);
            // A missing document is an answer, not a failure; callers must tell it apart from the
            // UserStoreError thrown below.
            co_return std::nullopt;
        }
        UserModel user = UserModel::fromFirestore(snapshot);
        AppLogger::i(QStringLiteral("User found in Firestore: ") + uid);
        co_return user;
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    AppLogger::e(QStringLiteral("Error getting user from Firestore"), failure);
    throw UserStoreError(QStringLiteral("Failed to get user from database: ") + failure);
}

QCoro::Task<UserModel> UserRepository::updateUser(QString uid, QVariantMap updates)
{
    QString failure;
    try {
        // The map is this coroutine's own copy, so the stamp does not reach the caller's map. An
        // "updatedAt" the caller put in is replaced.
        updates.insert(QStringLiteral("updatedAt"), FieldValue::serverTimestamp());
        co_await m_firestore->doc(Users, uid).update(updates);
        AppLogger::i(QStringLiteral("User updated in Firestore: ") + uid);
        // The server fills in the time stamp, so the final document is known only after reading it
        // again. A failure from here on reaches the caller as an error although the update has
        // already been made.
        const auto user = co_await getUserById(uid);
        if (!user)
            throw UserStoreError(QStringLiteral("Failed to retrieve updated user"));
        co_return *user;
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    AppLogger::e(QStringLiteral("Error updating user in Firestore"), failure);
    throw UserStoreError(QStringLiteral("Failed to update user in database: ") + failure);
}

QDateTime UserRepository::now() const
{
    // An object made with the protected default constructor has no clock, so the system's UTC time
    // stands in.
    return m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
}

QCoro::Task<bool> UserRepository::userExists(QString uid)
{
    QString failure;
    try {
        const DocumentSnapshot snapshot = co_await m_firestore->doc(Users, uid).get();
        // Only existence is tested and the content is not parsed, so a document that UserModel
        // would reject still counts as existing.
        co_return snapshot.exists();
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    AppLogger::e(QStringLiteral("Error checking if user exists"), failure);
    throw UserStoreError(QStringLiteral("Failed to check if user exists: ") + failure);
}

QCoro::Task<UserModel> UserRepository::createUser(
    QString uid, QString email, QString fullName, bool isEmailVerified, std::optional<QString> photoUrl)
{
    // One reading serves both times, so a new user has equal "createdAt" and "lastLoginAt".
    // "updatedAt", the phone number and the level stay unset and are written as null.
    const QDateTime now = m_clock->now();
    UserModel user;
    user.uid = uid;
    user.email = email;
    user.fullName = fullName;
    user.photoUrl = photoUrl;
    user.isEmailVerified = isEmailVerified;
    user.lastLoginAt = now;
    user.createdAt = now;
    QString failure;
    try {
        co_await m_firestore->doc(Users, uid).set(user.toFirestore());
        AppLogger::i(QStringLiteral("User created in Firestore: ") + uid);
        co_return user;
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    AppLogger::e(QStringLiteral("Error creating user in Firestore"), failure);
    throw UserStoreError(QStringLiteral("Failed to create user in database: ") + failure);
}

QCoro::Task<> UserRepository::updateLastLogin(QString uid)
{
    const QString box = QString::fromLatin1(MetadataBox);
    const QString key = QString::fromLatin1(LastLoginKey);
    // The marker only saves a write: a store that cannot be read counts as
    // no marker, and one that cannot be written is logged and passed over.
    std::optional<QString> marker;
    try {
        // A box that is not open yet is not opened for the check. The marker then stays empty and
        // the document is written; the box is opened further down.
        if (m_box->isBoxOpen(box)) {
            const auto stored = m_box->get(box, key);
            if (stored && stored->isString())
                marker = stored->toString();
        }
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("Could not read the last login marker"), errorText(error));
    }
    // The ISO text has the form YYYY-MM-DDTHH:mm:ss, so its first 10 characters are the local
    // date. It is taken once, before the write: if the write runs past midnight, the marker still
    // names the earlier day and the next call writes again.
    const QString today = m_clock->nowLocal().toString(Qt::ISODate).left(10);
    // An empty marker equals no date, so it always leads to a write.
    if (marker == today) {
        AppLogger::i(QStringLiteral("Last login already updated today, skipping write"));
        co_return;
    }
    QString failure;
    try {
        QVariantMap fields;
        fields.insert(QStringLiteral("lastLoginAt"), QVariant::fromValue(Timestamp::fromDateTime(m_clock->now())));
        co_await m_firestore->doc(Users, uid).update(fields);
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    if (!failure.isEmpty()) {
        AppLogger::e(QStringLiteral("Error updating last login"), failure);
        throw UserStoreError(QStringLiteral("Failed to update last login: ") + failure);
    }
    // The marker is stored only after the document was written. A failed write has already thrown,
    // leaves no marker for today, and the next call tries again.
    try {
        const QStringList boxes {box};
        // The box is opened only if needed, and put is reached only with an open box.
        const bool open = m_box->isBoxOpen(box) || co_await m_box->open(boxes);
        const bool stored = open && co_await m_box->put(box, key, today);
        if (open && !stored)
            AppLogger::w(QStringLiteral("Could not store the last login marker"));
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("Could not store the last login marker"), errorText(error));
    }
    AppLogger::i(QStringLiteral("Updated last login for user: ") + uid);
}

} // namespace tessaron
