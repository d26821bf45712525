#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/services/serviceproviders.h"
#include "kits/snackbar/snackbarproviders.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class AppSnackBar;
class UrlLauncher;

// The addresses the IPO pages use, and the MeroShare site in the browser.
class IpoLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from IpoLinksWatch")
    Q_PROPERTY(QString meroShareUrl READ meroShareUrl CONSTANT)
    Q_PROPERTY(QString webSiteUrl READ webSiteUrl CONSTANT)
    Q_PROPERTY(QString webSiteDomain READ webSiteDomain CONSTANT)
public:
    IpoLinks(UrlLauncher &launcher, AppSnackBar &snackBar, QObject *parent = nullptr);

    QString meroShareUrl() const;
    QString webSiteUrl() const;
    QString webSiteDomain() const;
    // In the external browser; a failure shows "Could not open the link.".
    Q_INVOKABLE bool openMeroShare();

private:
    UrlLauncher &m_launcher;
    AppSnackBar &m_snackBar;
};

inline const auto ipoLinksProvider
    = construct<IpoLinks>("ipoLinksProvider", ProviderLifetime::AutoDispose, urlLauncherProvider, appSnackBarProvider);

class IpoLinksWatch : public ProviderWatchOf<IpoLinks> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::IpoLinks *value READ value NOTIFY valueChanged)
public:
    explicit IpoLinksWatch(QObject *parent = nullptr) : ProviderWatchOf(ipoLinksProvider, parent) { }
};

} // namespace tessaron
