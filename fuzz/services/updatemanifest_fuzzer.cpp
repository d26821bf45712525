// Feeds arbitrary bytes to the update manifest reader as the fetched
// manifest: it offers nothing, refuses with std::runtime_error, or offers a
// newer version with an https installer on the trusted host, never more.
#include "core/services/desktopupdateservice.h"

#include <QUrl>

#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaron;
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString installed = QStringLiteral("1.4.2");
    const QString host = QStringLiteral("downloads.example.com");
    std::optional<DesktopUpdateInfo> offer;
    try {
        offer = DesktopUpdateService::readManifest(body, installed, host);
    } catch (const std::runtime_error &) {
        return 0;
    }
    if (!offer)
        return 0;
    const QUrl installer(offer->installerUrl, QUrl::StrictMode);
    // The offered version is the manifest's, read once: a second reading may
    // strip more ("vv1.0" offers "v1.0"), so only its order is checked.
    if (offer->currentVersion != installed || offer->latestVersion.isEmpty()
        || !DesktopUpdateService::isNewer(offer->latestVersion, installed)
        || installer.scheme() != QLatin1String("https") || installer.host().compare(host, Qt::CaseInsensitive) != 0)
        std::abort();
    return 0;
}
