/*
 * Feeds the tray with live market data while a shell is shown and passes its clicks back as
 * signals. DeskTrayHub lives for the run and owns the DeskTray; a DeskTrayHostState attaches to it
 * in componentComplete() and detaches in its destructor. The host subscribes to the data providers
 * through follow(), and their change signals lead to update(), which gathers the current values
 * into one TrayInputs. Clicks go the other way: tray hook, hub signal, host signal.
 */
#include "features/desk_notifications/desktrayhoststate.h"

#include "core/di/providerwatch.h"
#include "features/auth/authproviders.h"
#include "features/desk_notifications/desktray.h"
#include "features/desk_notifications/platformtray.h"
#include "features/desk_notifications/trayicon.h"
#include "features/watchlist/watchlistproviders.h"
#include "market/models/marketasof.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketrepositoryproviders.h"

#include <QQmlEngine>

namespace tessaron {

// The tray is built on a reference to *m_icon, so the icon must outlive it; m_icon is declared
// before m_tray and is therefore destroyed after it.
DeskTrayHub::DeskTrayHub(std::shared_ptr<TrayIcon> icon, QObject *parent) : QObject(parent), m_icon(std::move(icon))
{
    TrayHooks hooks;
    hooks.focusWindow = [this] { Q_EMIT focusWindowRequested(); };
    // Read at click time, so a later setHomeMounted() takes effect without rebuilding the hooks.
    hooks.homeMounted = [this] { return m_homeMounted; };
    hooks.openSection = [this](const QString &location) { Q_EMIT openSectionRequested(location); };
    hooks.openStock = [this](const QString &symbol) { Q_EMIT openStockRequested(symbol); };
    m_tray = std::make_unique<DeskTray>(*m_icon, std::move(hooks));
}

// Defined here because the header just forward-declares DeskTray, and unique_ptr needs the full
// type to delete it.
DeskTrayHub::~DeskTrayHub() = default;

const Provider<TrayIcon> deskTrayIconProvider {"deskTrayIconProvider",
    [](Ref &) { return std::shared_ptr<TrayIcon>(createPlatformTray()); }, ProviderLifetime::KeepAlive};

const Provider<DeskTrayHub> deskTrayProvider {"deskTrayProvider",
    [](Ref &ref) { return std::make_shared<DeskTrayHub>(ref.watch(deskTrayIconProvider)); },
    ProviderLifetime::KeepAlive};

DeskTrayHostState::DeskTrayHostState(QObject *parent) : QObject(parent) { }

DeskTrayHostState::~DeskTrayHostState()
{
    // The hub outlives this host, so the home flag and the listener have to be undone here. There
    // is no hub if componentComplete() found no container or did not run.
    if (m_hub) {
        m_hub->setHomeMounted(false);
        m_hub->tray().hostDisposed();
    }
}

void DeskTrayHostState::setHomeMounted(bool mounted)
{
    if (m_homeMounted == mounted)
        return;
    // Kept even without a hub: QML can set the property before componentComplete(), which then
    // hands the value on.
    m_homeMounted = mounted;
    if (m_hub)
        m_hub->setHomeMounted(mounted);
    Q_EMIT homeMountedChanged();
}

void DeskTrayHostState::componentComplete()
{
    m_container = ProviderWatchBase::container(qmlEngine(this));
    if (!m_container) {
        qWarning("DeskTrayHostState: no provider container for this engine");
        return;
    }
    m_hub = m_container->subscribe(deskTrayProvider);
    DeskTrayHub *hub = m_hub.get();
    // Connected before hostCreated() attaches the listener, so the first click already has
    // somewhere to go.
    connect(hub, &DeskTrayHub::openSectionRequested, this, &DeskTrayHostState::openSectionRequested);
    connect(hub, &DeskTrayHub::openStockRequested, this, &DeskTrayHostState::openStockRequested);
    connect(hub, &DeskTrayHub::focusWindowRequested, this, &DeskTrayHostState::focusWindowRequested);
    hub->setHomeMounted(m_homeMounted);
    hub->tray().hostCreated();

    // A sign-out invalidates the account's lists, a refresh the stock list:
    // what is held then is read anew.
    connect(m_container, &ProviderContainer::invalidated, this, [this] {
        follow();
        update();
    });
    follow();
    update();
}

template <typename T, typename Signal>
void DeskTrayHostState::follow(ProviderSubscription<T> &held, const Provider<T> &provider, Signal changed)
{
    // A feed that cannot start leaves its part of the board out.
    try {
        // Taken before the old subscription is released, so the old object is still there for the
        // comparison and the disconnect.
        ProviderSubscription<T> next = m_container->subscribe(provider);
        // An unchanged object keeps its connection; connecting it again would run update() twice
        // for one change.
        if (next.get() != held.get()) {
            if (held)
                disconnect(held.get(), nullptr, this, nullptr);
            connect(next.get(), changed, this, &DeskTrayHostState::update);
        }
        held = std::move(next);
    } catch (...) {
        qWarning("DeskTrayHostState: %s unavailable", qPrintable(provider.name()));
    }
}

void DeskTrayHostState::follow()
{
    follow(m_indices, marketIndicesProvider, &MarketIndexListStream::published);
    follow(m_summary, marketSummaryStreamProvider, &MarketSummaryStream::summaryChanged);
    // The user has to be followed before the flag below is set from it. update() compares that
    // flag with the current user to notice a sign-in or sign-out.
    follow(m_user, userProvider, &UserNotifier::stateChanged);
    // Only a signed-in user's watchlist is read; signing out lets it go.
    m_followsAccount = m_user && m_user->hasUser();
    if (m_followsAccount) {
        // update() does not read the selection; it is held so that a change of it starts a new
        // board.
        follow(m_selection, selectedWatchlistIdProvider, &SelectedWatchlistIdNotifier::selectionChanged);
        follow(m_items, watchlistProvider, &WatchlistNotifier::stateChanged);
        follow(m_stocks, stockProvider, &StockNotifier::stateChanged);
    } else {
        m_selection.reset();
        m_items.reset();
        m_stocks.reset();
    }
}

void DeskTrayHostState::update()
{
    if (!m_hub)
        return;
    // A user who came or went changes which inputs are held.
    if (bool(m_user && m_user->hasUser()) != m_followsAccount)
        follow();
    TrayInputs inputs;
    // Filled before the summary, because the "as of" text below is worked out from these indices.
    if (m_indices && m_indices->latest())
        inputs.indices = *m_indices->latest();
    if (m_summary && m_summary->latest()) {
        const MarketSummary &summary = *m_summary->latest();
        inputs.summary = TrayMarketStatus {
            summary.marketStatus, marketAsOf(nepseIndexIn(inputs.indices), summary).value_or(QString())};
    }
    inputs.signedIn = m_user && m_user->hasUser();
    if (inputs.signedIn && m_items) {
        for (const WatchlistItem &item : m_items->items())
            inputs.watchItems.append({item.symbol, item.position, item.lastTradedPrice, item.changePercent});
    }
    if (inputs.signedIn && m_stocks) {
        // Keyed by symbol for the tray's lookup; if a symbol is repeated, the last one wins.
        for (const StockModel &stock : m_stocks->stocks())
            inputs.stocks.insert(stock.symbol, stock);
    }
    m_hub->tray().update(inputs);
}

} // namespace tessaron

#include "moc_desktrayhoststate.cpp"
