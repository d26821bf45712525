#include "core/firebase/auth/accountinfo.h"

#include "core/firebase/auth/authjson.h"

#include <QJsonArray>

namespace tessaron {

namespace {

QDateTime millisText(const QJsonValue &value)
{
    bool ok = false;
    const qint64 ms = value.isString() ? value.toString().toLongLong(&ok) : qint64(value.toDouble());
    if (value.isDouble())
        ok = ms > 0;
    return ok ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC) : QDateTime();
}

} // namespace

FirebaseUser userFromAccountInfo(const QJsonObject &info)
{
    FirebaseUser user;
    user.uid = stringField(info, "localId");
    user.email = stringField(info, "email");
    user.displayName = stringField(info, "displayName");
    user.photoUrl = stringField(info, "photoUrl");
    user.emailVerified = info.value(QLatin1String("emailVerified")).toBool();
    user.creationTime = millisText(info.value(QLatin1String("createdAt")));
    user.lastSignInTime = millisText(info.value(QLatin1String("lastLoginAt")));
    const QJsonArray providers = info.value(QLatin1String("providerUserInfo")).toArray();
    for (const QJsonValue &value : providers) {
        const QJsonObject provider = value.toObject();
        FirebaseUserInfo entry;
        entry.providerId = stringField(provider, "providerId");
        if (entry.providerId.isEmpty())
            continue;
        entry.email = stringField(provider, "email");
        entry.uid = stringField(provider, "rawId");
        if (entry.uid.isEmpty())
            entry.uid = stringField(provider, "federatedId");
        if (entry.uid.isEmpty())
            entry.uid = entry.email;
        entry.displayName = stringField(provider, "displayName");
        entry.photoUrl = stringField(provider, "photoUrl");
        user.providerData.append(entry);
    }
    return user;
}

} // namespace tessaron
