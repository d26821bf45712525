#include "core/base/detached.h"
#include "core/platform/enginehost.h"
#include "core/startup/appruntime.h"
#include "core/ui/appfonts.h"
#include "core/ui/tintedsvgprovider.h"
#include "features/auth/authpages.h"
#include "features/dashboard/dashboardproviders.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tessaron_ProvidersPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_StatePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_CorePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_RoutingPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_MarketPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_AuthPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_DashboardPlugin)

namespace {

void registerPages(tessaron::ProviderContainer &container)
{
    tessaron::registerAuthPages(container);
    tessaron::registerDashboardPages(container);
}

} // namespace

// The application module's entry: the host hands over its engine and window
// with the command-line arguments, which the application does not read.
extern "C" Q_DECL_EXPORT int tessaronAppMain(tessaron::EngineHost *host, int /*argc*/, const char *const * /*argv*/)
{
    tessaron::loadAppFonts();
    host->qmlEngine().addImageProvider(
        QString::fromLatin1(tessaron::TintedSvgProvider::Name), new tessaron::TintedSvgProvider);
    auto *runtime = new tessaron::AppRuntime(*host, registerPages);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, runtime, [runtime] {
        runtime->shutdown();
        delete runtime;
    });
    tessaron::startDetached(runtime->start());
    return 0;
}
