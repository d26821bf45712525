#include "app/startup/appruntime.h"
#include "app/startup/featurepages.h"
#include "app/startup/screendriver.h"
#include "core/base/detached.h"
#include "core/platform/enginehost.h"
#include "core/routers/routerproviders.h"
#include "core/ui/appfonts.h"
#include "core/ui/tintedsvgprovider.h"

#include <QQmlEngine>

namespace {

void registerPages(tessaron::ProviderContainer &container)
{
    tessaron::registerFeaturePages(*container.read(tessaron::pageRegistryProvider));
}

} // namespace

// The application module's entry: the host hands over its engine and window
// with the command-line arguments, which the application does not read.
extern "C" Q_DECL_EXPORT int tessaronAppMain(tessaron::EngineHost *host, int /*argc*/, const char *const * /*argv*/)
{
    host->qmlEngine().addImageProvider(
        QString::fromLatin1(tessaron::TintedSvgProvider::Name), new tessaron::TintedSvgProvider);
    // The first frame draws no text (the start-up cover is a picture): the
    // bundled fonts, and with them the system's font database, load on a
    // thread of their own while the root view is compiled and built, and the
    // pages the first frame moves on to wait for them.
    tessaron::startLoadingAppFonts();
    auto *runtime = new tessaron::AppRuntime(*host, registerPages);
    runtime->afterFirstFrame([] { tessaron::loadAppFonts(); });
    tessaron::AppRuntime::endWithTheHost(runtime);
    tessaron::startScreenDriverIfRequested(*host, runtime->container());
    tessaron::startDetached(runtime->start());
    return 0;
}
