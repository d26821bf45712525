/*
 * Declares the dependency graph of the paper-trading feature and one QML element for each provider
 * that pages may use. The store's provider sits at the root. The kept lists name it as a
 * dependency, the derived views name the lists, and a rebuild travels down the same links. Each
 * provider can name just those declared above it, so a new one goes below its dependencies. The
 * element classes at the end hold no logic: each ties one provider, or one family, to a typed
 * `value` property that QML binds to.
 */
#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "features/paper_trading/papertrading.h"
#include "market/portfolio_state/classicportfolioproviders.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/portfolioproviders.h"

namespace tessaron {

// The store is built on the classic portfolio store's provider, which
// sign-out invalidates: the store and the five kept lists (portfolio,
// holdings, transactions, watchlist, pending settlements), with all that is
// derived from them, are made afresh for the next user.
inline const Provider<PaperTradingRepository> paperTradingRepositoryProvider {"paperTradingRepositoryProvider",
    [](Ref &ref) {
        // The result is dropped because only the dependency is wanted. Taking the line out as
        // unused would cut the link by which sign-out reaches this store and all that hangs on it.
        ref.watch(portfolioRepositoryProvider);
        auto firestore = ref.watch(firestoreProvider);
        auto auth = ref.watch(firebaseAuthProvider);
        auto clock = ref.watch(clockProvider);
        // The constructor is given dereferenced objects, so the deleter keeps copies of the three
        // handles. They are let go no earlier than the delete, which means the store can still use
        // Firestore, auth and the clock in its destructor.
        return std::shared_ptr<PaperTradingRepository>(new PaperTradingRepository(*firestore, *auth, *clock),
            [firestore, auth, clock](PaperTradingRepository *repository) { delete repository; });
    },
    ProviderLifetime::KeepAlive};

// Needs the store alone. Holdings, transactions, settlements, the order book, the summary and the
// sellable units also name this provider, so a change in its dependencies reaches well beyond the
// portfolio.
inline const auto paperPortfolioProvider = construct<PaperPortfolioNotifier>(
    "paperPortfolioProvider", ProviderLifetime::KeepAlive, paperTradingRepositoryProvider);
inline const auto paperHoldingsProvider = construct<PaperHoldingsNotifier>(
    "paperHoldingsProvider", ProviderLifetime::KeepAlive, paperTradingRepositoryProvider, paperPortfolioProvider);
inline const auto paperTransactionsProvider = construct<PaperTransactionsNotifier>(
    "paperTransactionsProvider", ProviderLifetime::KeepAlive, paperTradingRepositoryProvider, paperPortfolioProvider);
// Unlike the other kept lists this one doesn't name the portfolio, so a rebuilt portfolio notifier
// alone is no reason to remake the watchlist.
inline const auto paperWatchlistProvider = construct<PaperWatchlistNotifier>(
    "paperWatchlistProvider", ProviderLifetime::KeepAlive, paperTradingRepositoryProvider);
// Takes the time from clockProvider, the same source the store uses, so replacing that provider
// moves both together.
inline const auto pendingSettlementsProvider = construct<PendingSettlementsNotifier>("pendingSettlementsProvider",
    ProviderLifetime::KeepAlive, paperTradingRepositoryProvider, paperPortfolioProvider, clockProvider);
// Auto-disposed, unlike the lists above: it isn't kept for the session once nothing watches it.
inline const auto paperOrderBookProvider = construct<PaperOrderBookNotifier>(
    "paperOrderBookProvider", ProviderLifetime::AutoDispose, paperTradingRepositoryProvider, paperPortfolioProvider);

// Joins the kept holdings with the classic portfolio's price provider, so paper trading has no
// price source of its own here. It is auto-disposed while the holdings beneath it stay alive.
inline const auto paperHoldingsWithPricesProvider = construct<PaperPricedHoldings>("paperHoldingsWithPricesProvider",
    ProviderLifetime::AutoDispose, paperHoldingsProvider, classicStockPricesProvider);
// Takes the priced holdings and not the plain ones, so prices reach the summary by way of that
// join.
inline const auto paperTradingSummaryProvider = construct<PaperSummaryView>("paperTradingSummaryProvider",
    ProviderLifetime::AutoDispose, paperPortfolioProvider, paperHoldingsWithPricesProvider, pendingSettlementsProvider);
// A family: each QString key has its own member, and PaperSellableUnitsWatch picks one by its
// symbol.
inline const auto sellableUnitsProvider = constructFamily<PaperSellableUnits, QString>(
    "sellableUnitsProvider", ProviderLifetime::AutoDispose, paperTradingRepositoryProvider, paperPortfolioProvider);

// Written out for the same reason as the store: the notifier gets plain references, and the
// deleter's copies hold the store and auth until the notifier is deleted. Because it watches the
// store's provider, a new store also means a new leaderboard.
inline const Provider<PaperLeaderboardNotifier> paperLeaderboardProvider {"paperLeaderboardProvider",
    [](Ref &ref) {
        auto repository = ref.watch(paperTradingRepositoryProvider);
        auto auth = ref.watch(firebaseAuthProvider);
        return std::shared_ptr<PaperLeaderboardNotifier>(new PaperLeaderboardNotifier(*repository, *auth),
            [repository, auth](PaperLeaderboardNotifier *notifier) { delete notifier; });
    },
    ProviderLifetime::KeepAlive};
inline const auto currentUserRankProvider = construct<PaperCurrentUserRank>(
    "currentUserRankProvider", ProviderLifetime::AutoDispose, paperTradingRepositoryProvider);
// Names the leaderboard as well as the store. The choice is auto-disposed, but the leaderboard it
// works with is kept.
inline const auto paperShowNameProvider = construct<PaperShowNameChoice>(
    "paperShowNameProvider", ProviderLifetime::AutoDispose, paperTradingRepositoryProvider, paperLeaderboardProvider);

// Names the lists and the leaderboard beside the store, but neither the watchlist nor the order
// book. An action that has to reach one of those needs it added here and in the class.
inline const auto paperTradingActionsProvider = construct<PaperTradingActions>("paperTradingActionsProvider",
    ProviderLifetime::KeepAlive, paperPortfolioProvider, paperHoldingsProvider, paperTransactionsProvider,
    pendingSettlementsProvider, paperLeaderboardProvider, paperTradingRepositoryProvider);

// Names neither the store nor a list: the answer rests on the market summary stream and the clock.
inline const auto paperMarketOpenProvider = construct<PaperMarketOpen>(
    "paperMarketOpenProvider", ProviderLifetime::AutoDispose, marketSummaryStreamProvider, clockProvider);

// QML: PaperPortfolioWatch { id: portfolio } gives portfolio.value.
class PaperPortfolioWatch : public ProviderWatchOf<PaperPortfolioNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperPortfolioNotifier *value READ value NOTIFY valueChanged)
public:
    // Each element is a class of its own because moc doesn't handle Q_OBJECT in class templates.
    // The property type is written with its namespace since moc takes it as text. In QML, bind
    // through `value` and don't store the object, as valueChanged is what tells a binding that it
    // was replaced.
    explicit PaperPortfolioWatch(QObject *parent = nullptr) : ProviderWatchOf(paperPortfolioProvider, parent) { }
};

class PaperHoldingsWatch : public ProviderWatchOf<PaperHoldingsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperHoldingsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PaperHoldingsWatch(QObject *parent = nullptr) : ProviderWatchOf(paperHoldingsProvider, parent) { }
};

// The holdings joined with prices. A page that shows no prices can use PaperHoldingsWatch and
// leave the join unwatched.
class PaperPricedHoldingsWatch : public ProviderWatchOf<PaperPricedHoldings> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperPricedHoldings *value READ value NOTIFY valueChanged)
public:
    explicit PaperPricedHoldingsWatch(QObject *parent = nullptr)
        : ProviderWatchOf(paperHoldingsWithPricesProvider, parent)
    {
    }
};

class PaperTransactionsWatch : public ProviderWatchOf<PaperTransactionsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperTransactionsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PaperTransactionsWatch(QObject *parent = nullptr) : ProviderWatchOf(paperTransactionsProvider, parent) { }
};

// The provider behind it is auto-disposed, so the order book shouldn't be expected to outlive the
// elements that watch it.
class PaperOrderBookWatch : public ProviderWatchOf<PaperOrderBookNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperOrderBookNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PaperOrderBookWatch(QObject *parent = nullptr) : ProviderWatchOf(paperOrderBookProvider, parent) { }
};

class PaperWatchlistWatch : public ProviderWatchOf<PaperWatchlistNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperWatchlistNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PaperWatchlistWatch(QObject *parent = nullptr) : ProviderWatchOf(paperWatchlistProvider, parent) { }
};

class PendingSettlementsWatch : public ProviderWatchOf<PendingSettlementsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PendingSettlementsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PendingSettlementsWatch(QObject *parent = nullptr)
        : ProviderWatchOf(pendingSettlementsProvider, parent) { }
};

class PaperSummaryWatch : public ProviderWatchOf<PaperSummaryView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperSummaryView *value READ value NOTIFY valueChanged)
public:
    explicit PaperSummaryWatch(QObject *parent = nullptr) : ProviderWatchOf(paperTradingSummaryProvider, parent) { }
};

// QML: PaperSellableUnitsWatch { symbol: "NABIL" } gives that symbol's member.
class PaperSellableUnitsWatch : public SymbolWatchOf<PaperSellableUnits> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperSellableUnits *value READ value NOTIFY valueChanged)
public:
    // Hands over the whole family, not one provider; the base class picks the member by symbol.
    explicit PaperSellableUnitsWatch(QObject *parent = nullptr) : SymbolWatchOf(sellableUnitsProvider, parent) { }
};

// Its provider is kept alive, so closing the page that holds this element doesn't by itself drop
// the leaderboard.
class PaperLeaderboardWatch : public ProviderWatchOf<PaperLeaderboardNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperLeaderboardNotifier *value READ value NOTIFY valueChanged)
public:
    explicit PaperLeaderboardWatch(QObject *parent = nullptr) : ProviderWatchOf(paperLeaderboardProvider, parent) { }
};

class PaperRankWatch : public ProviderWatchOf<PaperCurrentUserRank> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperCurrentUserRank *value READ value NOTIFY valueChanged)
public:
    explicit PaperRankWatch(QObject *parent = nullptr) : ProviderWatchOf(currentUserRankProvider, parent) { }
};

class PaperShowNameWatch : public ProviderWatchOf<PaperShowNameChoice> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperShowNameChoice *value READ value NOTIFY valueChanged)
public:
    explicit PaperShowNameWatch(QObject *parent = nullptr) : ProviderWatchOf(paperShowNameProvider, parent) { }
};

// Gives QML the object to call for actions. Its provider is kept alive, so the object isn't tied
// to the page that holds this element.
class PaperTradingActionsWatch : public ProviderWatchOf<PaperTradingActions> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperTradingActions *value READ value NOTIFY valueChanged)
public:
    explicit PaperTradingActionsWatch(QObject *parent = nullptr) : ProviderWatchOf(paperTradingActionsProvider, parent)
    {
    }
};

class PaperMarketWatch : public ProviderWatchOf<PaperMarketOpen> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PaperMarketOpen *value READ value NOTIFY valueChanged)
public:
    explicit PaperMarketWatch(QObject *parent = nullptr) : ProviderWatchOf(paperMarketOpenProvider, parent) { }
};

} // namespace tessaron
