#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/storage/storageproviders.h"
#include "features/portfolio_switch/classicholdingssync.h"
#include "features/portfolio_switch/portfoliostylecheckin.h"
#include "features/portfolio_switch/portfoliostylenotifier.h"
#include "features/portfolio_switch/storeclassicholdings.h"
#include "market/portfolio_state/classicportfolioproviders.h"

namespace tessaron {

// A source with nothing to rebuild, for tests that need no store.
class NoClassicHoldings final : public ClassicHoldingsSource {
public:
    QCoro::Task<QStringList> portfolioIds() override { co_return QStringList {}; }
    QCoro::Task<int> syncHoldingsFromTransactions(QString) override { co_return 0; }
    QCoro::Task<> refreshClassicHoldings() override { co_return; }
};

inline const Provider<PortfolioStyleNotifier> portfolioStyleProvider {"portfolioStyleProvider",
    [](Ref &ref) { return std::make_shared<PortfolioStyleNotifier>(*ref.watch(boxStoreProvider)); },
    ProviderLifetime::KeepAlive};

// The classic store and state, made only when a rebuild runs.
inline const Provider<ClassicHoldingsSource> classicHoldingsSourceProvider {"classicHoldingsSourceProvider",
    [](Ref &ref) {
        return std::make_shared<StoreClassicHoldings>(
            ref.lazy(portfolioRepositoryProvider), ref.lazy(portfolioProvider));
    },
    ProviderLifetime::KeepAlive};

// The synced flag and the rebuild in flight live as long as the application.
inline const auto classicHoldingsSyncProvider = construct<ClassicHoldingsSync>(
    "classicHoldingsSyncProvider", ProviderLifetime::KeepAlive, classicHoldingsSourceProvider, clockProvider);

// One per new portfolio screen: it goes with the screen.
inline const auto portfolioStyleCheckInProvider = construct<PortfolioStyleCheckIn>("portfolioStyleCheckInProvider",
    ProviderLifetime::AutoDispose, clockProvider, boxStoreProvider, portfolioStyleProvider);

// QML: PortfolioStyleWatch { id: style } gives style.value, the notifier.
class PortfolioStyleWatch : public ProviderWatchOf<PortfolioStyleNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PortfolioStyleNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PortfolioStyleWatch(QObject *parent = nullptr) : ProviderWatchOf(portfolioStyleProvider, parent) { }
};

// QML: ClassicHoldingsSyncWatch { id: sync } gives sync.value, the rebuild.
class ClassicHoldingsSyncWatch : public ProviderWatchOf<ClassicHoldingsSync> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ClassicHoldingsSync *value READ value NOTIFY valueChanged)
public:
    explicit ClassicHoldingsSyncWatch(QObject *parent = nullptr) : ProviderWatchOf(classicHoldingsSyncProvider, parent)
    {
    }
};

// QML: PortfolioStyleCheckInWatch { id: checkIn } for the new portfolio screen.
class PortfolioStyleCheckInWatch : public ProviderWatchOf<PortfolioStyleCheckIn> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PortfolioStyleCheckIn *value READ value NOTIFY valueChanged)
public:
    explicit PortfolioStyleCheckInWatch(QObject *parent = nullptr)
        : ProviderWatchOf(portfolioStyleCheckInProvider, parent)
    {
    }
};

} // namespace tessaron
