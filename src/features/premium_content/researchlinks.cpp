/*
 * Hands a news item's source address to safeLaunchUrl() in external application mode and returns
 * its result. The provider builds ResearchLinks around the launcher, which is held by reference
 * and so must outlive it.
 */
#include "features/premium_content/researchlinks.h"

#include "core/services/safelaunchurl.h"
#include "core/services/serviceproviders.h"

namespace tessaron {

const Provider<ResearchLinks> researchLinksProvider
    = construct<ResearchLinks>("researchLinksProvider", ProviderLifetime::AutoDispose, urlLauncherProvider);

ResearchLinks::ResearchLinks(UrlLauncher &launcher, QObject *parent) : QObject(parent), m_launcher(launcher) { }

bool ResearchLinks::openSource(const QString &address)
{
    return safeLaunchUrl(
        m_launcher, address, {}, QString::fromLatin1(DefaultLaunchFailureMessage), LaunchMode::externalApplication);
}

ResearchLinksWatch::ResearchLinksWatch(QObject *parent) : ProviderWatchOf(researchLinksProvider, parent) { }

} // namespace tessaron

#include "moc_researchlinks.cpp"
