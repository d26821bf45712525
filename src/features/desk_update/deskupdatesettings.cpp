/*
 * Reads the download host and publisher from build macros and decides whether an installer address
 * is acceptable. The checks run in order and the first that fails gives the reason, so the host is
 * compared only for a valid https address.
 */
#include "features/desk_update/deskupdatesettings.h"

#include "features/desk_update/deskupdatebuild.h"

#include <QUrl>

namespace tessaron {

DeskUpdateSettings DeskUpdateSettings::fromBuild()
{
    return {
        QStringLiteral(TESSARON_UPDATE_DOWNLOAD_HOST).trimmed(), QStringLiteral(TESSARON_UPDATE_PUBLISHER).trimmed()};
}

QString deskUpdateRefusal(const QUrl &url, const QString &downloadHost)
{
    if (downloadHost.trimmed().isEmpty())
        return QStringLiteral("no download host is configured");
    if (!url.isValid() || url.isRelative())
        return QStringLiteral("the installer address is not a valid address");
    if (url.scheme() != QLatin1String("https"))
        return QStringLiteral("the installer address does not use https");
    if (!url.userInfo().isEmpty())
        return QStringLiteral("the installer address carries a user name");
    if (url.host().compare(downloadHost.trimmed(), Qt::CaseInsensitive) != 0)
        return QStringLiteral("the installer address is not on the download host %1").arg(downloadHost.trimmed());
    // port(443) gives 443 when the address names no port, so a bare host and ":443" both pass,
    // while ":8443" is refused.
    if (url.port(443) != 443)
        return QStringLiteral("the installer address names another port");
    return {};
}

QString deskUpdateLoggedUrl(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace tessaron
