#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "core/storage/storageproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/portfolio/portfoliov3dividends.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/portfolio/portfoliov3state.h"
#include "market/repositories/dividendservice.h"
#include "market/repositories/portfolioproviders.h"

namespace tessaron {

// The new portfolio screens' graph. Every entry lives for the whole run.
// The store is built on the classic store's provider, which sign-out
// invalidates: the store, the portfolio list, the selection and the
// transactions are made afresh for the next user, and everything derived
// from them after them.
inline const Provider<PortfolioV3Repository> portfolioV3RepositoryProvider {"portfolioV3RepositoryProvider",
    [](Ref &ref) {
        ref.watch(portfolioRepositoryProvider);
        auto firestore = ref.watch(firestoreProvider);
        auto auth = ref.watch(firebaseAuthProvider);
        auto clock = ref.watch(clockProvider);
        return std::shared_ptr<PortfolioV3Repository>(new PortfolioV3Repository(*firestore, *auth, *clock),
            [firestore, auth, clock](PortfolioV3Repository *repository) { delete repository; });
    },
    ProviderLifetime::KeepAlive};

inline const auto portfolioListProvider = construct<PortfolioListNotifier>(
    "portfolioListProvider", ProviderLifetime::KeepAlive, portfolioV3RepositoryProvider);

// None at start and after sign-out.
inline const Provider<SelectedPortfolioNotifier> selectedPortfolioV3IdProvider {"selectedPortfolioV3IdProvider",
    [](Ref &ref) {
        ref.watch(portfolioV3RepositoryProvider);
        return std::make_shared<SelectedPortfolioNotifier>();
    },
    ProviderLifetime::KeepAlive};

inline const auto activePortfolioProvider = construct<ActivePortfolio>(
    "activePortfolioProvider", ProviderLifetime::KeepAlive, portfolioListProvider, selectedPortfolioV3IdProvider);

inline const auto activeTransactionsProvider = construct<ActiveTransactionsNotifier>(
    "activeTransactionsProvider", ProviderLifetime::KeepAlive, activePortfolioProvider, portfolioV3RepositoryProvider);

inline const auto portfolioClosesProvider = construct<PortfolioClosesNotifier>(
    "portfolioClosesProvider", ProviderLifetime::KeepAlive, activeTransactionsProvider, tessaronApiClientProvider);

inline const auto calculationSettingsProvider = construct<CalculationSettingsNotifier>(
    "calculationSettingsProvider", ProviderLifetime::KeepAlive, boxStoreProvider);

// The holdings list's filter (Holding) and sort (Value).
inline const auto holdingViewProvider
    = construct<HoldingViewNotifier>("holdingViewProvider", ProviderLifetime::KeepAlive);

inline const auto historyRangeProvider
    = construct<HistoryRangeNotifier>("historyRangeProvider", ProviderLifetime::KeepAlive);

// Holdings, open holdings, visible holdings, totals, sectors, value history,
// risk and health.
inline const auto portfolioV3HoldingsProvider = construct<PortfolioV3Holdings>("portfolioV3HoldingsProvider",
    ProviderLifetime::KeepAlive, activeTransactionsProvider, stockProvider, portfolioClosesProvider,
    calculationSettingsProvider, holdingViewProvider, historyRangeProvider, clockProvider);

// The declared dividends matched to the open holdings.
inline const auto portfolioV3DividendsProvider = construct<PortfolioV3Dividends>("portfolioV3DividendsProvider",
    ProviderLifetime::KeepAlive, portfolioV3HoldingsProvider, activeTransactionsProvider, dividendServiceProvider);

} // namespace tessaron
