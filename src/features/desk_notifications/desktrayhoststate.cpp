#include "features/desk_notifications/desktrayhoststate.h"

#include "core/di/providerwatch.h"
#include "features/desk_notifications/desktray.h"
#include "features/desk_notifications/platformtray.h"
#include "features/desk_notifications/trayicon.h"
#include "market/models/marketasof.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/repositories/marketrepositoryproviders.h"

#include <QQmlEngine>

namespace tessaron {

DeskTrayHub::DeskTrayHub(std::shared_ptr<TrayIcon> icon, QObject *parent) : QObject(parent), m_icon(std::move(icon))
{
    TrayHooks hooks;
    hooks.focusWindow = [this] { Q_EMIT focusWindowRequested(); };
    hooks.homeMounted = [this] { return m_homeMounted; };
    hooks.openSection = [this](const QString &location) { Q_EMIT openSectionRequested(location); };
    hooks.openStock = [this](const QString &symbol) { Q_EMIT openStockRequested(symbol); };
    m_tray = std::make_unique<DeskTray>(*m_icon, std::move(hooks));
}

DeskTrayHub::~DeskTrayHub() = default;

const Provider<TrayIcon> deskTrayIconProvider {"deskTrayIconProvider",
    [](Ref &) { return std::shared_ptr<TrayIcon>(createPlatformTray()); }, ProviderLifetime::KeepAlive};

const Provider<DeskTrayHub> deskTrayProvider {"deskTrayProvider",
    [](Ref &ref) { return std::make_shared<DeskTrayHub>(ref.watch(deskTrayIconProvider)); },
    ProviderLifetime::KeepAlive};

DeskTrayHostState::DeskTrayHostState(QObject *parent) : QObject(parent) { }

DeskTrayHostState::~DeskTrayHostState()
{
    if (m_hub) {
        m_hub->setHomeMounted(false);
        m_hub->tray().hostDisposed();
    }
}

void DeskTrayHostState::componentComplete()
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container) {
        qWarning("DeskTrayHostState: no provider container for this engine");
        return;
    }
    m_hub = container->subscribe(deskTrayProvider);
    DeskTrayHub *hub = m_hub.get();
    connect(hub, &DeskTrayHub::openSectionRequested, this, &DeskTrayHostState::openSectionRequested);
    connect(hub, &DeskTrayHub::openStockRequested, this, &DeskTrayHostState::openStockRequested);
    connect(hub, &DeskTrayHub::focusWindowRequested, this, &DeskTrayHostState::focusWindowRequested);
    // The tray is shown only once the shell is, past sign-in and the home screen.
    hub->setHomeMounted(true);
    hub->tray().hostCreated();

    // The board's inputs; a market feed that cannot start leaves its part out.
    try {
        m_indices = container->subscribe(marketIndicesProvider);
        connect(m_indices.get(), &MarketIndexListStream::published, this, &DeskTrayHostState::update);
    } catch (...) {
        qWarning("DeskTrayHostState: no market indices");
    }
    try {
        m_summary = container->subscribe(marketSummaryStreamProvider);
        connect(m_summary.get(), &MarketSummaryStream::summaryChanged, this, &DeskTrayHostState::update);
    } catch (...) {
        qWarning("DeskTrayHostState: no market summary");
    }
    update();
}

// The watchlist block needs the selected watchlist, which this build does
// not have yet: the board shows indices and the market status.
void DeskTrayHostState::update()
{
    TrayInputs inputs;
    if (m_indices && m_indices->latest())
        inputs.indices = *m_indices->latest();
    if (m_summary && m_summary->latest()) {
        const MarketSummary &summary = *m_summary->latest();
        inputs.summary = TrayMarketStatus {
            summary.marketStatus, marketAsOf(nepseIndexIn(inputs.indices), summary).value_or(QString())};
    }
    m_hub->tray().update(inputs);
}

} // namespace tessaron

#include "moc_desktrayhoststate.cpp"
