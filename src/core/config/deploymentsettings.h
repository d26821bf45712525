#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tessaron {

// Settings of the deployment that are not the cloud project's.
class DeploymentSettings {
public:
    // The product's web site ("https://tessaron.app"), without a trailing
    // slash: the build's value, or the environment's TESSARON_WEB_SITE_URL
    // when that is an http(s) address.
    static QString webSiteUrl(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    // The application's bundle id and the link domain of the account e-mails'
    // links, as the build sets them.
    static QString bundleId();
    static QString emailLinkDomain();
};

} // namespace tessaron
