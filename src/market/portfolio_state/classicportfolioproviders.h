/*
 * Wires the classic portfolio objects into one chain of providers and hands them to QML through
 * watch types. The repository feeds the portfolio list, the list feeds the selection, and both
 * feed the selected portfolio. The selection, the repository and the stock prices feed the
 * holdings, which in turn feed the summary, the sectors and the per-symbol transactions. Providers
 * that hold state are kept alive, while views that can be read or computed again are disposed of
 * when unused. A provider must be declared above the ones that name it, and its arguments follow
 * the constructor's parameter order.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "market/notifiers/stockproviders.h"
#include "market/portfolio_state/classicportfolio.h"
#include "market/portfolio_state/stockpricefeed.h"
#include "market/repositories/portfolioproviders.h"

namespace tessaron {

// Every classic provider is built on the classic store: sign-out invalidates
// the store, and with it the list, the selection, the holdings and every
// member of the transactions family, so the next account starts afresh.

inline const auto classicStockFeedProvider
    = construct<StockNotifierFeed>("classicStockFeedProvider", ProviderLifetime::KeepAlive, stockProvider);

// Tests override this one to publish their own stock lists.
inline const Provider<StockPriceFeed> classicStockPricesProvider {"classicStockPricesProvider",
    [](Ref &ref) -> std::shared_ptr<StockPriceFeed> { return ref.watch(classicStockFeedProvider); },
    ProviderLifetime::KeepAlive};

inline const auto portfoliosProvider
    = construct<PortfoliosNotifier>("portfoliosProvider", ProviderLifetime::KeepAlive, portfolioRepositoryProvider);

// Kept alive because the chosen id lives only in this object: disposing of it would drop the
// user's choice and fall back to the oldest portfolio.
inline const auto selectedPortfolioIdProvider = construct<SelectedPortfolioIdNotifier>(
    "selectedPortfolioIdProvider", ProviderLifetime::KeepAlive, portfoliosProvider);

// Derived wholly from the list and the selection, so disposing of it loses nothing.
inline const auto selectedPortfolioProvider = construct<SelectedPortfolio>(
    "selectedPortfolioProvider", ProviderLifetime::AutoDispose, portfoliosProvider, selectedPortfolioIdProvider);

// Kept alive for its cache of holdings and the id they were read for. It names
// classicStockPricesProvider, not the feed beneath, so that an override of the prices reaches the
// valuation.
inline const auto portfolioProvider = construct<PortfolioNotifier>("portfolioProvider", ProviderLifetime::KeepAlive,
    portfolioRepositoryProvider, selectedPortfolioIdProvider, classicStockPricesProvider);

inline const auto portfolioSummaryProvider
    = construct<PortfolioSummaryView>("portfolioSummaryProvider", ProviderLifetime::AutoDispose, portfolioProvider);

// Takes the same price provider as the holdings, so an override reaches both.
inline const auto sectorAllocationProvider = construct<SectorAllocationView>(
    "sectorAllocationProvider", ProviderLifetime::AutoDispose, portfolioProvider, classicStockPricesProvider);

// One member per symbol, kept once made.
inline const auto transactionsProvider = constructFamily<TransactionsNotifier, QString>("transactionsProvider",
    ProviderLifetime::KeepAlive, portfolioRepositoryProvider, selectedPortfolioIdProvider, portfolioProvider);

// Reads the repository itself instead of joining the per-symbol members, so a new instance starts
// with no transactions and has to read them again.
inline const auto allPortfolioTransactionsProvider
    = construct<AllPortfolioTransactions>("allPortfolioTransactionsProvider", ProviderLifetime::AutoDispose,
        portfolioRepositoryProvider, selectedPortfolioIdProvider);

// QML: ClassicPortfoliosWatch { id: portfolios } gives portfolios.value.
class ClassicPortfoliosWatch : public ProviderWatchOf<PortfoliosNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PortfoliosNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ClassicPortfoliosWatch(QObject *parent = nullptr) : ProviderWatchOf(portfoliosProvider, parent) { }
};

// Selecting from QML goes through value.selectedId. The property is declared again in each
// concrete watch because moc does not support Q_OBJECT in class templates.
class SelectedPortfolioIdWatch : public ProviderWatchOf<SelectedPortfolioIdNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SelectedPortfolioIdNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SelectedPortfolioIdWatch(QObject *parent = nullptr) : ProviderWatchOf(selectedPortfolioIdProvider, parent)
    {
    }
};

class SelectedPortfolioWatch : public ProviderWatchOf<SelectedPortfolio> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SelectedPortfolio *value READ value NOTIFY valueChanged)
public:
    explicit SelectedPortfolioWatch(QObject *parent = nullptr) : ProviderWatchOf(selectedPortfolioProvider, parent) { }
};

class ClassicHoldingsWatch : public ProviderWatchOf<PortfolioNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PortfolioNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ClassicHoldingsWatch(QObject *parent = nullptr) : ProviderWatchOf(portfolioProvider, parent) { }
};

class ClassicSummaryWatch : public ProviderWatchOf<PortfolioSummaryView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::PortfolioSummaryView *value READ value NOTIFY valueChanged)
public:
    explicit ClassicSummaryWatch(QObject *parent = nullptr) : ProviderWatchOf(portfolioSummaryProvider, parent) { }
};

class SectorAllocationWatch : public ProviderWatchOf<SectorAllocationView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SectorAllocationView *value READ value NOTIFY valueChanged)
public:
    explicit SectorAllocationWatch(QObject *parent = nullptr) : ProviderWatchOf(sectorAllocationProvider, parent) { }
};

class AllClassicTransactionsWatch : public ProviderWatchOf<AllPortfolioTransactions> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AllPortfolioTransactions *value READ value NOTIFY valueChanged)
public:
    explicit AllClassicTransactionsWatch(QObject *parent = nullptr)
        : ProviderWatchOf(allPortfolioTransactionsProvider, parent)
    {
    }
};

// QML: ClassicTransactionsWatch { symbol: "NABIL" } gives value, that
// symbol's member.
class ClassicTransactionsWatch : public SymbolWatchBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TransactionsNotifier *value READ value NOTIFY valueChanged)
public:
    // Binds no provider yet: which family member to watch depends on the symbol.
    explicit ClassicTransactionsWatch(QObject *parent = nullptr) : SymbolWatchBase(parent) { }
    // The cast is unchecked. It holds because watchSymbol watches only transactionsProvider, so
    // watching another type there would make it undefined behaviour. A null object stays null.
    TransactionsNotifier *value() const { return static_cast<TransactionsNotifier *>(object()); }

protected:
    // The symbol is the family key, and so the first constructor argument of the
    // TransactionsNotifier.
    void watchSymbol(const QString &symbol) override { watch(transactionsProvider, symbol); }
    QString familyName() const override { return transactionsProvider.name(); }
};

} // namespace tessaron
