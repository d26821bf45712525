#include "features/watchlist/watchlistproviders.h"

#include "features/auth/signout.h"

namespace tessaron {

namespace {

// Chained once per container onto whatever sign-out steps are there already:
// the lists (and with them the selection and its items) and the alerts go.
// Declared before the lists' provider, which reads it.
struct WatchlistSignOutLink { };
const Provider<WatchlistSignOutLink> watchlistSignOutLinkProvider {"watchlistSignOutLinkProvider",
    [](Ref &ref) {
        invalidateOnSignOut(ref, [](ProviderContainer &container) {
            container.invalidate(watchlistsProvider);
            container.invalidate(alertProvider);
        });
        return std::make_shared<WatchlistSignOutLink>();
    },
    ProviderLifetime::KeepAlive};

} // namespace

const Provider<WatchlistsNotifier> watchlistsProvider {"watchlistsProvider",
    [](Ref &ref) {
        ref.read(watchlistSignOutLinkProvider);
        return detail::makeKeeping<WatchlistsNotifier>(
            Injected<WatchlistRepository>(ref.watch(watchlistRepositoryProvider)));
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron

#include "moc_watchlistproviders.cpp"
