/*
 * Chooses the client identifier at run time, with the compiled-in value as the fallback.
 */
#include "core/startup/startupsettings.h"

namespace tessaron {

QString googleDesktopClientId()
{
    const QString fromEnvironment = qEnvironmentVariable("TESSARON_GOOGLE_DESKTOP_CLIENT_ID");
    // A variable set to empty text counts as unset.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStringLiteral(TESSARON_GOOGLE_DESKTOP_CLIENT_ID);
}

QString oauthClientIdSuffix(const QString &clientId)
{
    return clientId.size() > 60 ? clientId.mid(60) : clientId.right(12);
}

} // namespace tessaron
