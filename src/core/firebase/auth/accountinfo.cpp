#include "core/firebase/auth/accountinfo.h"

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

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

FirebaseUser userFromAccountInfo(const QJsonObject &info)
{
    FirebaseUser user;
    user.uid = text(info, "localId");
    user.email = text(info, "email");
    user.displayName = text(info, "displayName");
    user.photoUrl = text(info, "photoUrl");
    user.emailVerified = info.value(QLatin1String("emailVerified")).toBool();
    user.creationTime = millisText(info.value(QLatin1String("createdAt")));
    user.lastSignInTime = millisText(info.value(QLatin1String("lastLoginAt")));
    const QJsonArray providers = info.value(QLatin1String("providerUserInfo")).toArray();
    for (const QJsonValue &value : providers) {
        const QJsonObject provider = value.toObject();
        FirebaseUserInfo entry;
        entry.providerId = text(provider, "providerId");
        if (entry.providerId.isEmpty())
            continue;
        entry.email = text(provider, "email");
        entry.uid = text(provider, "rawId");
        if (entry.uid.isEmpty())
            entry.uid = text(provider, "federatedId");
        if (entry.uid.isEmpty())
            entry.uid = entry.email;
        entry.displayName = text(provider, "displayName");
        entry.photoUrl = text(provider, "photoUrl");
        user.providerData.append(entry);
    }
    return user;
}

} // namespace tessaron
