/*
 * Turns a session into compact JSON and back. Writing takes whatever the session holds, while
 * reading is strict about the parts a restart depends on and lenient about the rest of the
 * profile. Both directions must use the same field names, because a name changed on one side reads
 * back as a missing field.
 */
#include "core/firebase/auth/authsession.h"

#include "core/firebase/auth/authjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace tessaron {

namespace {

// An invalid time is written as JSON null, which fromMillis reads back as an invalid time, so an
// unknown date survives the round trip.
QJsonValue millis(const QDateTime &time)
{
    return time.isValid() ? QJsonValue(time.toMSecsSinceEpoch()) : QJsonValue();
}

// A damaged file may hold any number: one beyond the dates a clock can show
// (±100 million days) reads as no time rather than overflowing.
QDateTime fromMillis(const QJsonValue &value)
{
    // 100,000,000 days of 86,400,000 ms make 8.64e15, far below the qint64 maximum of about
    // 9.2e18, so the cast below cannot overflow.
    constexpr double limit = 8.64e15;
    const double ms = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    // The comparison is negated so that NaN, for which <= is false, is refused as well. 9e15 is
    // refused too, and 1.5 becomes 1 ms.
    if (!value.isDouble() || !(std::abs(ms) <= limit))
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
}

} // namespace

QByteArray AuthSession::toJson() const
{
    QJsonArray providers;
    for (const FirebaseUserInfo &info : user.providerData) {
        providers.append(QJsonObject {
            {QStringLiteral("providerId"), info.providerId},
            {QStringLiteral("uid"), info.uid},
            {QStringLiteral("email"), info.email},
            {QStringLiteral("displayName"), info.displayName},
            {QStringLiteral("photoUrl"), info.photoUrl},
        });
    }
    const QJsonObject userObject {
        {QStringLiteral("uid"), user.uid},
        {QStringLiteral("email"), user.email},
        {QStringLiteral("displayName"), user.displayName},
        {QStringLiteral("photoUrl"), user.photoUrl},
        {QStringLiteral("emailVerified"), user.emailVerified},
        {QStringLiteral("creationTime"), millis(user.creationTime)},
        {QStringLiteral("lastSignInTime"), millis(user.lastSignInTime)},
        {QStringLiteral("providerData"), providers},
    };
    const QJsonObject root {
        {QStringLiteral("version"), Version},
        {QStringLiteral("origin"), origin},
        {QStringLiteral("refreshToken"), refreshToken},
        {QStringLiteral("user"), userObject},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<AuthSession> AuthSession::fromJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    const QJsonObject userObject = root.value(QLatin1String("user")).toObject();
    AuthSession session;
    session.origin = stringField(root, "origin");
    session.refreshToken = stringField(root, "refreshToken");
    session.user.uid = stringField(userObject, "uid");
    // A missing version reads as 0 and so does not match Version. Without a refresh token, a uid
    // or an origin the session could not be renewed or matched to its service, so the whole text
    // is refused.
    if (root.value(QLatin1String("version")).toInt() != Version || session.refreshToken.isEmpty()
        || session.user.uid.isEmpty() || session.origin.isEmpty()) {
        return std::nullopt;
    }
    // From here on nothing is refused: a missing text becomes empty, a missing flag false, and a
    // providerData entry that is not an object becomes a record of empty texts.
    session.user.email = stringField(userObject, "email");
    session.user.displayName = stringField(userObject, "displayName");
    session.user.photoUrl = stringField(userObject, "photoUrl");
    session.user.emailVerified = userObject.value(QLatin1String("emailVerified")).toBool();
    session.user.creationTime = fromMillis(userObject.value(QLatin1String("creationTime")));
    session.user.lastSignInTime = fromMillis(userObject.value(QLatin1String("lastSignInTime")));
    const QJsonArray providers = userObject.value(QLatin1String("providerData")).toArray();
    for (const QJsonValue &value : providers) {
        const QJsonObject info = value.toObject();
        session.user.providerData.append(FirebaseUserInfo {
            stringField(info, "providerId"),
            stringField(info, "uid"),
            stringField(info, "email"),
            stringField(info, "displayName"),
            stringField(info, "photoUrl"),
        });
    }
    return session;
}

} // namespace tessaron
