#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

namespace tessaron {

// Where the update manifest lives and which host may serve the installer.
struct DesktopUpdateSettings {
    static constexpr auto ManifestPath = "/downloads/version.json";
    static constexpr auto ManifestUrlVariable = "TESSARON_UPDATE_MANIFEST_URL";

    QUrl manifestUrl;
    // The only host an installer address may point at; empty means the
    // manifest's own host.
    QString downloadHost;
    // A manifest past this size fails the check (a real one is a few hundred
    // bytes).
    qint64 maxManifestSize = 1024 * 1024;

    QString trustedDownloadHost() const;

    // The manifest in the public storage bucket (its base address, e.g.
    // "https://storage.example.com/bucket"), unless the environment variable
    // TESSARON_UPDATE_MANIFEST_URL names another address.
    static DesktopUpdateSettings fromStorageBucket(const QString &bucketBaseUrl);
};

} // namespace tessaron
