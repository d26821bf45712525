/*
 * Makes the Pv3Portfolio object through a provider and hands it to QML through a watch object. The
 * object is built from the list, selection, figures, settings and services that other providers
 * supply.
 */
#pragma once

#include "core/di/providerwatch.h"
#include "features/portfolio_v3/pv3portfolio.h"
#include "market/portfolio/portfoliov3providers.h"

namespace tessaron {

// The providers stand in the order of Pv3Portfolio's constructor parameters, so a parameter added
// or moved there needs the same change here.
inline const auto pv3PortfolioProvider = construct<Pv3Portfolio>("pv3PortfolioProvider", ProviderLifetime::KeepAlive,
    portfolioListProvider, selectedPortfolioV3IdProvider, activePortfolioProvider, activeTransactionsProvider,
    portfolioV3HoldingsProvider, holdingViewProvider, historyRangeProvider, calculationSettingsProvider,
    portfolioV3DividendsProvider, portfolioV3RepositoryProvider, clockProvider, preferencesProvider);

// QML: Pv3PortfolioWatch { id: portfolio } gives portfolio.value.
class Pv3PortfolioWatch : public ProviderWatchOf<Pv3Portfolio> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::Pv3Portfolio *value READ value NOTIFY valueChanged)
public:
    explicit Pv3PortfolioWatch(QObject *parent = nullptr) : ProviderWatchOf(pv3PortfolioProvider, parent) { }

    // Subscribes to the portfolios afresh: everything built on them follows.
    Q_INVOKABLE void retry();
};

} // namespace tessaron
