#pragma once

#include <QString>
#include <QUrl>

namespace tessaron {

// Where the depository's web back end and its front end live: the build's
// addresses, or TESSARON_DEPOSITORY_BASE_URL and TESSARON_DEPOSITORY_ORIGIN
// (the local stand-in). Plain http is taken only for a loopback host.
struct DepositorySettings {
    QUrl baseUrl; // its path ends in "/api"
    QString origin; // scheme and host, no path

    static DepositorySettings fromEnvironment();
    // An https address, or http on a loopback host.
    static bool isSafeAddress(const QUrl &url);
};

} // namespace tessaron
