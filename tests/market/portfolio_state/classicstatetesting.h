/*
 * Supplies test doubles and small builders for the classic portfolio state. Calls into the store
 * are logged and then left open in queues, so a test first checks what was asked and then decides
 * when and how each call ends. The price feed is the opposite: it holds a current list and signals
 * each publication at once. The fixture ties both to a container by overriding two providers, and
 * the test keeps shared pointers to the same objects the code under test receives.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "heldcalls.h"
#include "market/models/stockmodel.h"
#include "market/portfolio_state/classicportfolioproviders.h"
#include "market/repositories/portfolioexception.h"
#include "market/repositories/portfoliorepository.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace tessaron::test {

// Turns a literal into an exact Decimal. The text has to be a valid number, because the parsed
// result is dereferenced without a check.
inline Decimal dec(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// A classic store whose every call waits for the test; what was asked is kept.
class HeldPortfolioStore final : public PortfolioRepository {
public:
    HeldCalls<QList<Portfolio>> portfolios;
    HeldCalls<QList<PortfolioItem>> items;
    QStringList itemsAskedFor;
    HeldCalls<QList<StockTransaction>> transactions;
    QStringList transactionsAskedFor; // "<portfolio>/<symbol>"
    HeldCalls<QList<StockTransaction>> allTransactions;
    HeldCalls<Portfolio> created;
    // Empty until a create arrives, so a test can tell "nothing created" from a colour value of 0.
    std::optional<quint32> createdColor;
    // Shared by the commands that return nothing, whatever their kind, so an index counts across
    // all of them. Creating a portfolio waits in created instead.
    HeldCalls<void> writes;
    // Also logs creates, which take no place in writes. After one create and one rename this holds
    // two entries while writes holds one, so the two are not indexed alike.
    QStringList written; // "<call> <args>"

    QCoro::Task<QList<Portfolio>> getPortfolios() override { return portfolios.call(); }
    QCoro::Task<QList<PortfolioItem>> getPortfolioItems(QString portfolioId) override
    {
        // Logged before the call is left open, so a test can check the request while the reply is
        // still outstanding.
        itemsAskedFor << portfolioId;
        return items.call();
    }
    QCoro::Task<QList<StockTransaction>> getTransactions(QString portfolioId, QString symbol) override
    {
        transactionsAskedFor << portfolioId + QLatin1Char('/') + symbol;
        return transactions.call();
    }
    // The portfolio id is not kept; tests can count these reads but not tell whose they were.
    QCoro::Task<QList<StockTransaction>> getAllTransactions(QString) override { return allTransactions.call(); }
    QCoro::Task<Portfolio> createPortfolio(QString name, quint32 colorValue) override
    {
        written << QStringLiteral("create ") + name;
        createdColor = colorValue;
        return created.call();
    }
    QCoro::Task<> updatePortfolio(QString id, QString name) override { return write("rename " + id + " " + name); }
    QCoro::Task<> updatePortfolioColor(QString id, quint32 color) override
    {
        // Base 16 without a prefix: 0xFF112233 is logged as ff112233.
        return write("color " + id + " " + QString::number(color, 16));
    }
    QCoro::Task<> deletePortfolio(QString id) override { return write("delete " + id); }
    QCoro::Task<> addTransaction(StockTransaction t) override { return write("add " + t.portfolioId + "/" + t.symbol); }
    QCoro::Task<> updateTransaction(StockTransaction t) override
    {
        return write("update " + t.portfolioId + "/" + t.symbol);
    }
    QCoro::Task<> deleteTransaction(QString id, QString portfolioId, QString symbol) override
    {
        return write("deleteTransaction " + id + " " + portfolioId + "/" + symbol);
    }
    QCoro::Task<> deletePortfolioItem(QString portfolioId, QString symbol) override
    {
        return write("deleteItem " + portfolioId + "/" + symbol);
    }
    QCoro::Task<> recalculateAllHoldings(QString portfolioId) override { return write("recalculate " + portfolioId); }
    // Has its own queue because it answers with a number, and its own id log, so it shows up in
    // neither written nor writes.
    HeldCalls<int> syncs;
    QStringList syncedIds;
    QCoro::Task<int> syncHoldingsFromTransactions(QString portfolioId) override
    {
        syncedIds << portfolioId;
        return syncs.call();
    }

private:
    // Common path of the commands without a result: the log entry comes first, then the open call
    // whose end the test decides.
    QCoro::Task<> write(QString what)
    {
        written << what;
        return writes.call();
    }
};

// The live stock list, published by the test.
class FakeStockPrices final : public StockPriceFeed {
public:
    // Starts as a loaded list without entries, not as a missing one, so holdings are valued at
    // cost before the first tick.
    std::optional<QList<StockModel>> list = QList<StockModel>();
    std::optional<QList<StockModel>> current() const override { return list; }
    // The list is stored before the signal goes out, so a listener that calls current() in
    // response gets the new one. Passing nullopt plays a list that is loading or has failed.
    void publish(std::optional<QList<StockModel>> next)
    {
        list = std::move(next);
        Q_EMIT published();
    }
};

inline StockModel stock(const QString &symbol, double ltp, double change, double changePercent, const QString &sector)
{
    StockModel s;
    s.symbol = symbol;
    s.ltp = ltp;
    s.change = change;
    s.changePercent = changePercent;
    s.sectorName = sector;
    return s;
}

// Fills what a store would keep. Current value and gains stay at their defaults, since valuation
// works them out. Investment is given separately from units and wacc, so a test can make it
// include buying costs.
inline PortfolioItem holding(const QString &symbol, const char *units, const char *wacc, const char *investment,
    const QString &portfolioId = QStringLiteral("p1"))
{
    PortfolioItem item;
    item.symbol = symbol;
    item.name = symbol + QStringLiteral(" Ltd");
    item.portfolioId = portfolioId;
    item.currentUnits = dec(units);
    item.wacc = dec(wacc);
    item.investment = dec(investment);
    return item;
}

// Real unless stated otherwise, because the classic list leaves paper portfolios out.
inline Portfolio portfolio(const QString &id, PortfolioType type = PortfolioType::Real)
{
    Portfolio p;
    p.id = id;
    p.name = QStringLiteral("Portfolio ") + id;
    p.type = type;
    return p;
}

// A container whose classic store and stock list are the test's.
struct ClassicStateFixture {
    ProviderContainer container;
    std::shared_ptr<HeldPortfolioStore> store = std::make_shared<HeldPortfolioStore>();
    std::shared_ptr<FakeStockPrices> prices = std::make_shared<FakeStockPrices>();
    // Counts how often the repository provider was built, not how many store objects exist.
    int stores = 0;

    ClassicStateFixture()
    {
        // The factory captures this, so the fixture has to stay at its address for as long as the
        // container may build providers.
        container.overrideProvider<PortfolioRepository>(portfolioRepositoryProvider, [this](Ref &) {
            ++stores;
            return std::shared_ptr<PortfolioRepository>(store);
        });
        container.overrideProvider<StockPriceFeed>(
            classicStockPricesProvider, [this](Ref &) { return std::shared_ptr<StockPriceFeed>(prices); });
    }
};

} // namespace tessaron::test
