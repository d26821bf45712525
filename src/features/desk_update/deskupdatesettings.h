#pragma once

#include <QString>

class QUrl;

namespace tessaron {

// What the update dialog trusts, fixed when the program is built: the one
// host an installer may come from, and the signer its signature must name.
struct DeskUpdateSettings {
    QString downloadHost;
    QString publisher;

    static DeskUpdateSettings fromBuild();
};

// Why an installer address is refused, or "" when it is accepted: only https
// to the download host itself (any letter case, the default port, no user
// name or password in the address). With no host configured nothing is
// accepted.
QString deskUpdateRefusal(const QUrl &url, const QString &downloadHost);

// The address as a log line may show it: without user information, query or
// fragment (download links may carry access tokens there).
QString deskUpdateLoggedUrl(const QUrl &url);

} // namespace tessaron
