/*
 * Works out the manifest address, from the environment variable if it is set and otherwise from
 * the bucket address, and the host installers must come from.
 */
#include "core/services/desktopupdatesettings.h"

namespace tessaron {

QString DesktopUpdateSettings::trustedDownloadHost() const
{
    return downloadHost.isEmpty() ? manifestUrl.host() : downloadHost;
}

DesktopUpdateSettings DesktopUpdateSettings::fromStorageBucket(const QString &bucketBaseUrl)
{
    DesktopUpdateSettings settings;
    const QString overridden = qEnvironmentVariable(ManifestUrlVariable).trimmed();
    if (!overridden.isEmpty()) {
        settings.manifestUrl = QUrl(overridden, QUrl::StrictMode);
        return settings;
    }
    QString base = bucketBaseUrl.trimmed();
    // ManifestPath starts with a slash, so "bucket//" must become "bucket" first.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    settings.manifestUrl = QUrl(base + QLatin1String(ManifestPath), QUrl::StrictMode);
    return settings;
}

} // namespace tessaron
