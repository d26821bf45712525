/*
 * Registers the splash page's QML file under its route name in the container's page registry.
 */
#include "features/auth/authpages.h"

#include "core/routers/plainroutes.h"
#include "core/routers/routerproviders.h"

namespace tessaron {

void registerAuthPages(ProviderContainer &container)
{
    container.read(pageRegistryProvider)
        ->add(SplashRoute::pageName(), QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Auth/qml/SplashPage.qml")));
}

} // namespace tessaron
