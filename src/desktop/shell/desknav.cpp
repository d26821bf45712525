/*
 * Moves the router on behalf of the desktop's controls and reports where it stands. Paths are read
 * from the router on each call, while the active id, title and chrome flag are kept in members
 * that refreshDerived() renews after a change of stack, page title, home flag or section. Moves do
 * not update those members directly: the router's stackChanged comes back through stackMoved().
 * makeDeskNav ties the home flag and the section to the features that share them.
 */
#include "desktop/shell/desknav.h"

#include "core/base/detached.h"
#include "core/di/providerwatch.h"
#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "core/routers/typedroutes.h"
#include "core/storage/storageproviders.h"
#include "desktop/shell/desknavigation.h"
#include "desktop/shell/deskroutetitles.h"
#include "features/dashboard/dashboardproviders.h"
#include "features/services/deskservicessection.h"

#include <QJSEngine>
#include <QUrl>

namespace tessaron {

// The store is held as a plain reference and must outlive this object, while the router is a
// QPointer and is checked before use.
DeskNav::DeskNav(Router &router, BoxStore &store, QObject *parent) : QObject(parent), m_router(&router), m_store(store)
{
    // The provider's shared_ptr owns this object; without the mark the QML engine would take over
    // the singleton it gets from create() and delete it as well.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    connect(&router, &Router::stackChanged, this, &DeskNav::stackMoved);
    connect(&router, &Router::pageTitleChanged, this, &DeskNav::refreshDerived);
    refreshDerived();
}

DeskNav::~DeskNav() = default;

DeskNav *DeskNav::create(QQmlEngine *engine, QJSEngine *)
{
    ProviderContainer *container = ProviderWatchBase::container(engine);
    if (!container) {
        qCritical("DeskNav: this engine has no providers");
        return nullptr;
    }
    return container->read(deskNavProvider).get();
}

QStringList DeskNav::stackPaths() const
{
    QStringList paths;
    if (!m_router)
        return paths;
    // Error pages are left out, so the list can be shorter than the router's stack and topPath()
    // may name a page below the top one.
    for (const RouterEntry &entry : m_router->entries()) {
        if (!entry.isError())
            paths.append(QUrl(entry.location).path());
    }
    return paths;
}

QString DeskNav::topPath() const
{
    const QStringList paths = stackPaths();
    return paths.isEmpty() ? QString() : paths.last();
}

bool DeskNav::canGoBack() const
{
    return m_router && m_router->canPop();
}

QString DeskNav::activeId() const
{
    return m_activeId;
}

bool DeskNav::showsChrome() const
{
    return m_showsChrome;
}

void DeskNav::setHomeMounted(bool mounted)
{
    if (m_homeMounted == mounted)
        return;
    m_homeMounted = mounted;
    Q_EMIT homeMountedChanged();
    refreshDerived();
}

void DeskNav::setServicesSection(std::optional<ServiceSection> section)
{
    // This check also ends the round trip between nav and notifier set up in makeDeskNav.
    if (m_section == section)
        return;
    m_section = section;
    Q_EMIT servicesSectionChanged();
    refreshDerived();
}

void DeskNav::setServicesSectionNumber(int section)
{
    // learnAndGrow serves as the highest section number: -1 or anything above it means all
    // sections. A section added after it would be read as "all" until this bound moves.
    const bool known = section >= 0 && section <= int(ServiceSection::learnAndGrow);
    setServicesSection(known ? std::optional(ServiceSection(section)) : std::nullopt);
}

void DeskNav::open(const QString &id)
{
    const DeskDestination *destination = deskDestination(id);
    if (!destination)
        return;
    // The section is set before the page opens, so the services page finds it in place.
    if (destination->isServices())
        setServicesSection(destination->section);
    openSection(deskDestinationLocation(*destination, m_store));
}

void DeskNav::openSection(const QString &location)
{
    // The step is decided from the stack as it is before any pop; it may ask for a pop, a push,
    // both or neither.
    const DeskSectionStep step = deskOpenSectionStep(stackPaths(), location);
    if (step.popToHome)
        popToHome();
    if (!step.push.isEmpty())
        push(step.push);
}

void DeskNav::push(const QString &location)
{
    // push() gives a task, which runs on its own here; the caller does not wait for it.
    if (m_router)
        startDetached(m_router->push(location));
}

void DeskNav::pushStock(const QString &symbol)
{
    // A blank symbol opens nothing, and " ABC " opens the page of "ABC".
    if (!symbol.trimmed().isEmpty())
        push(StockDetailRoute(symbol.trimmed()).location());
}

void DeskNav::back()
{
    if (canGoBack())
        m_router->pop();
}

// Stops once the router allows no further pop, and checks the router again before each one.
void DeskNav::popToHome()
{
    // A dialog belongs to its page and closes with it.
    while (m_router && m_router->canPop())
        m_router->pop();
}

void DeskNav::stackMoved()
{
    // Goes out before the derived values are renewed, so a handler that reads activeId or title
    // here still gets the earlier ones; it should listen to their own signals.
    Q_EMIT stackChanged();
    refreshDerived();
}

void DeskNav::refreshDerived()
{
    const QStringList stack = stackPaths();
    const QString active = deskActiveId(stack, m_section);
    const bool chrome = deskShowsChrome(stack, m_homeMounted);
    QString title;
    // With no page, or an error page on top, the title stays empty.
    if (m_router && m_router->depth() > 0 && !m_router->top().isError()) {
        const RouterEntry &top = m_router->top();
        title = deskHeaderTitle(
            m_router->depth(), {top.plain ? QString() : top.path, top.pageName, top.pageTitle}, m_section);
    }
    if (title != m_title) {
        m_title = title;
        Q_EMIT titleChanged();
    }
    if (active != m_activeId) {
        m_activeId = active;
        Q_EMIT activeIdChanged();
    }
    if (chrome != m_showsChrome) {
        m_showsChrome = chrome;
        Q_EMIT showsChromeChanged();
    }
}

std::shared_ptr<DeskNav> makeDeskNav(Ref &ref)
{
    auto nav = std::make_shared<DeskNav>(*ref.watch(appRouterProvider), *ref.watch(boxStoreProvider));
    // The home frame says when it is on screen.
    std::shared_ptr<DashboardController> home = ref.watch(dashboardControllerProvider);
    // The signal tells only of later changes, so the present state is taken over first.
    nav->setHomeMounted(home->homeMounted());
    // The lambda holds raw pointers, since a shared_ptr kept in the connection would prolong the
    // object's life. With nav as context, the connection ends when nav is destroyed.
    QObject::connect(home.get(), &DashboardController::homeMountedChanged, nav.get(),
        [nav = nav.get(), home = home.get()] { nav->setHomeMounted(home->homeMounted()); });
    // The all-tools page reads and picks its section through the services feature.
    std::shared_ptr<DeskServicesSectionNotifier> section = ref.watch(deskServicesSectionProvider);
    // Taken over before the connections are made, so the notifier's own value is not sent back to
    // it at the start.
    nav->setServicesSectionNumber(section->section());
    QObject::connect(section.get(), &DeskServicesSectionNotifier::sectionChanged, nav.get(),
        [nav = nav.get(), section = section.get()] { nav->setServicesSectionNumber(section->section()); });
    // The other direction of the link. If the notifier moves to 2, nav takes 2 and passes 2 back
    // here; should the notifier signal again, nav already holds 2 and stops.
    QObject::connect(nav.get(), &DeskNav::servicesSectionChanged, section.get(),
        [nav = nav.get(), section = section.get()] { section->setSection(nav->servicesSectionNumber()); });
    return nav;
}

} // namespace tessaron

#include "moc_desknav.cpp"
