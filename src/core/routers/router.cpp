/*
 * Turns locations into stack entries through resolve(), then applies each change in one order: the
 * entry list, the stack model, the observers, the results of pages that left, and last
 * stackChanged. Each slot pairs an entry with the PushResult its opener may be awaiting, so every
 * path that drops a slot also completes its result. Ids come from one counter and are copied into
 * the model, where they tell pages apart even at equal locations. The stack is never left empty:
 * go() refills it at once and pop() refuses the last page. top() relies on this.
 */
#include "core/routers/router.h"

#include "core/base/redact.h"
#include "core/routers/adminguard.h"
#include "core/routers/pageregistry.h"
#include "core/routers/plainroutes.h"
#include "core/routers/pushresult.h"
#include "core/routers/routinglog.h"

#include <qcoroqml.h>

#include <mutex>

namespace tessaron {

namespace {

// Only the path of a location reaches the log, never its query.
QString shownPath(const QString &location)
{
    return redactSecrets(NavigationState::fromLocation(location).path);
}

} // namespace

Router::Router(std::shared_ptr<const RouteTable> table, SignedInCheck isSignedIn,
    std::shared_ptr<const PageRegistry> pages, QObject *parent)
    : QObject(parent),
      m_isSignedIn(std::move(isSignedIn)),
      m_pages(pages ? std::move(pages) : std::make_shared<const PageRegistry>()),
      m_table(table ? std::move(table) : std::make_shared<const RouteTable>()),
      m_model(new RouterStackModel(this))
{
    // Type registration is process-wide, so the first router does it and later ones skip it.
    static std::once_flag registered;
    std::call_once(registered, [] { QCoro::Qml::registerTypes(); });

    // The first entry passes through the redirect too, so it needs the sign-in check and the table
    // set above.
    m_entries.push_back({resolve(SplashRoute::path(), {}), std::make_shared<PushResult>()});
    m_model->reset(entries());
}

Router::~Router()
{
    // Whoever awaits a page still on the stack gets null.
    for (const Slot &slot : m_entries)
        slot.result->complete({});
}

void Router::go(const QString &location, const QVariant &extra)
{
    const RouterEntry entry = resolve(location, extra);
    std::vector<Slot> removed = std::exchange(m_entries, {});
    m_entries.push_back({entry, std::make_shared<PushResult>()});
    m_model->reset(entries());

    // Observers hear of removals from the top down, each with the entry beneath: for a stack A, B,
    // C that is C with B, B with A, then A with null. The pointers lead into the local list and
    // hold only for the call.
    for (qsizetype i = qsizetype(removed.size()) - 1; i >= 0; --i) {
        const RouterEntry *below = i > 0 ? &removed[size_t(i - 1)].entry : nullptr;
        notify([&](RouteObserver &observer) { observer.didRemove(removed[size_t(i)].entry, below); });
    }
    notify([&](RouteObserver &observer) { observer.didPush(entry, nullptr); });
    // Completed after the model and the observers are up to date, so an awaiting caller finds the
    // old pages already gone.
    for (const Slot &slot : removed)
        slot.result->complete({});
    changed();
}

void Router::go(const Route &route)
{
    go(route.location(), route.extra());
}

void Router::goHome()
{
    go(HomePageRoute());
}

// A QCoro task starts at once, so the page is on the stack before the caller gets the task. The
// arguments are taken by value because the coroutine can outlive the caller's own.
QCoro::Task<QVariant> Router::push(QString location, QVariant extra)
{
    const std::shared_ptr<PushResult> result = pushEntry(resolve(location, extra));
    co_return co_await result->wait();
}

// Not a coroutine itself: it reads the location and extra before returning, so the route need not
// outlive the call.
QCoro::Task<QVariant> Router::push(const Route &route, const QVariant &extra)
{
    return push(route.location(), extraFor(route, extra));
}

QCoro::QmlTask Router::pushLocation(const QString &location, const QVariant &extra)
{
    return QCoro::QmlTask(push(location, extra));
}

QCoro::Task<QVariant> Router::pushPage(QString pageName, QVariantMap arguments)
{
    RouterEntry entry;
    entry.id = m_nextId++;
    entry.location = top().location;
    entry.pageName = std::move(pageName);
    entry.pageArguments = std::move(arguments);
    entry.framed = true;
    // Route and path stay empty, so matchedPaths() skips this entry; this flag keeps isError()
    // false all the same.
    entry.plain = true;
    const std::shared_ptr<PushResult> result = pushEntry(std::move(entry));
    co_return co_await result->wait();
}

QCoro::QmlTask Router::pushPlainPage(const QString &pageName, const QVariantMap &arguments)
{
    return QCoro::QmlTask(pushPage(pageName, arguments));
}

void Router::pushReplacement(const QString &location, const QVariant &extra)
{
    const RouterEntry entry = resolve(location, extra);
    // The new slot has its own result; the old one is kept until observers have seen its entry.
    const Slot replaced = std::exchange(m_entries.back(), Slot {entry, std::make_shared<PushResult>()});
    m_model->replacedTop(entry);
    notify([&](RouteObserver &observer) { observer.didReplace(entry, &replaced.entry); });
    replaced.result->complete({});
    changed();
}

void Router::pushReplacement(const Route &route, const QVariant &extra)
{
    pushReplacement(route.location(), extraFor(route, extra));
}

bool Router::pop(const QVariant &result)
{
    if (!canPop())
        return false;
    const Slot popped = std::move(m_entries.back());
    m_entries.pop_back();
    m_model->popped();
    // Copied, because an observer that navigates would change the stack a reference points into.
    const RouterEntry below = top();
    notify([&](RouteObserver &observer) { observer.didPop(popped.entry, &below); });
    popped.result->complete(result);
    changed();
    return true;
}

// With only "/home" open a route is matched, but pop() refuses and the answer is still false. With
// an error page above "/home", the error page is popped.
bool Router::handleBack()
{
    if (matchedPaths().isEmpty())
        return false;
    return pop();
}

QString Router::currentLocation() const
{
    return top().location;
}

QStringList Router::matchedPaths() const
{
    QStringList paths;
    for (const Slot &slot : m_entries) {
        if (slot.entry.route)
            paths.append(slot.entry.path);
    }
    return paths;
}

QList<RouterEntry> Router::entries() const
{
    QList<RouterEntry> list;
    list.reserve(qsizetype(m_entries.size()));
    for (const Slot &slot : m_entries)
        list.append(slot.entry);
    return list;
}

void Router::addObserver(std::shared_ptr<RouteObserver> observer)
{
    if (observer)
        m_observers.push_back(std::move(observer));
}

void Router::removeObserver(const std::shared_ptr<RouteObserver> &observer)
{
    std::erase(m_observers, observer);
}

RouterEntry Router::resolve(const QString &requested, const QVariant &extra)
{
    QString location = requested;
    try {
        for (int hop = 0;; ++hop) {
            const std::optional<QString> next = globalRedirect(location, m_isSignedIn);
            if (!next || *next == location)
                break;
            // Five redirects are followed and a sixth gives up. If "/a" and "/b" redirect to each
            // other, opening "/a" stands at "/b" after five hops, and the error entry keeps "/b"
            // while the log names "/a".
            if (hop == RedirectLimit) {
                qCWarning(lcRouting) << "Too many redirects while opening" << shownPath(requested);
                return errorEntry(location, extra);
            }
            location = *next;
        }
    } catch (...) {
        // An exception from the redirect or the sign-in check becomes an error page, so callers
        // still get an entry to put on the stack.
        qCWarning(lcRouting) << "Redirect failed while opening" << shownPath(requested);
        return errorEntry(location, extra);
    }

    const std::optional<RouteMatch> match = m_table->match(location, extra);
    if (!match) {
        qCInfo(lcRouting) << "No route for" << shownPath(location);
        return errorEntry(location, extra);
    }
    const std::optional<Route> route = Route::read(*match->descriptor, match->state);
    if (!route) {
        qCInfo(lcRouting) << "Cannot read a location of" << match->descriptor->path;
        return errorEntry(location, extra);
    }

    // The guard's answer decides the page and its arguments, while the path and route stored below
    // remain those of the match.
    PageBinding page = guardedPage(match->descriptor->path, route->page(match->state));
    RouterEntry entry;
    entry.id = m_nextId++;
    entry.location = location;
    entry.path = match->descriptor->path;
    entry.route = *route;
    entry.pageName = std::move(page.page);
    entry.pageArguments = std::move(page.arguments);
    entry.extra = extra;
    entry.framed = match->descriptor->framed;
    entry.ownPage = match->descriptor->ownPage;
    return entry;
}

QUrl Router::pageUrl(const QString &pageName) const
{
    return m_pages->url(pageName);
}

// Leaves the route unset and the plain flag false, which together make isError() true. The entry
// still takes an id of its own, so views can track it like any other.
RouterEntry Router::errorEntry(const QString &location, const QVariant &extra)
{
    RouterEntry entry;
    entry.id = m_nextId++;
    entry.location = location;
    entry.pageName = QStringLiteral("NotFoundPage");
    entry.extra = extra;
    return entry;
}

std::shared_ptr<PushResult> Router::pushEntry(RouterEntry entry)
{
    auto result = std::make_shared<PushResult>();
    // Copied before the push, since growing the vector may move its entries and leave a pointer to
    // the old top dangling.
    const std::optional<RouterEntry> below = m_entries.empty() ? std::nullopt : std::optional(top());
    m_entries.push_back({entry, result});
    m_model->pushed(entry);
    notify([&](RouteObserver &observer) { observer.didPush(entry, below ? &*below : nullptr); });
    changed();
    return result;
}

// A route class that declares an extra supplies it itself, and the extra passed by the caller is
// then ignored; it counts only for routes that declare none.
QVariant Router::extraFor(const Route &route, const QVariant &extra)
{
    return route.descriptor().extra.kind != RouteExtraSpec::Kind::None ? route.extra() : extra;
}

// The copied list also keeps observers alive for the round: one removed meanwhile is still called,
// and one added is first called at the next event.
template <typename Fn> void Router::notify(Fn &&fn)
{
    const auto observers = m_observers; // an observer may add or remove others
    for (const auto &observer : observers)
        fn(*observer);
}

void Router::setPageTitle(int entryId, const QString &title)
{
    for (Slot &slot : m_entries) {
        if (slot.entry.id != entryId)
            continue;
        // An unchanged title emits nothing, so a page may set it repeatedly without waking
        // listeners.
        if (slot.entry.pageTitle != title) {
            slot.entry.pageTitle = title;
            Q_EMIT pageTitleChanged();
        }
        return;
    }
}

void Router::changed()
{
    Q_EMIT stackChanged();
}

} // namespace tessaron

#include "moc_router.cpp"
