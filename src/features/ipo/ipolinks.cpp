#include "features/ipo/ipolinks.h"

#include "core/config/deploymentsettings.h"
#include "core/services/safelaunchurl.h"
#include "features/ipo/iposettings.h"
#include "kits/snackbar/snackbarextension.h"

#include <QUrl>

namespace tessaron {

IpoLinks::IpoLinks(UrlLauncher &launcher, AppSnackBar &snackBar, QObject *parent)
    : QObject(parent), m_launcher(launcher), m_snackBar(snackBar)
{
}

QString IpoLinks::meroShareUrl() const
{
    return iposettings::meroShareUrl().toString();
}

QString IpoLinks::webSiteUrl() const
{
    return DeploymentSettings::webSiteUrl();
}

QString IpoLinks::webSiteDomain() const
{
    return QUrl(webSiteUrl()).host();
}

bool IpoLinks::openMeroShare()
{
    return safeLaunchUrl(
        m_launcher, iposettings::meroShareUrl(),
        [this](const QString &message) { SnackBarExtension::showErrorSnackBar(&m_snackBar, message); },
        QString::fromLatin1(DefaultLaunchFailureMessage), LaunchMode::externalApplication);
}

} // namespace tessaron

#include "moc_ipolinks.cpp"
