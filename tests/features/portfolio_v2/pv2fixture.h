/*
 * Replaces the portfolio repository and the stock price feed with canned objects that QML tests
 * steer through the ViewsFixture singleton. Control starts in attach, which puts both objects into
 * the container; reset then changes them in place and invalidates the repository provider, so
 * later reads see the new scenario. Tests follow what the page did through the written log and the
 * read counters.
 */
#pragma once

// The portfolio views' QML tests run over a classic store that answers at
// once from the scenario the test sets, and a stock list it publishes:
//   ViewsFixture.reset("holdings")  // "holdings", "none", "empty", "ten", "failingWrites"
//   ViewsFixture.written            // "create Name", "rename id Name", "delete id", "color id ff...", "add id/SYM"
#include "../../market/portfolio_state/classicstatetesting.h"
#include "market/portfolio_state/classicportfolioproviders.h"
#include "market/repositories/portfolioexception.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace tessaron::test {

// The scenario is looked at on each read, so a change takes effect at once. Only added
// transactions alter later reads: creating, renaming, recolouring or deleting a portfolio is
// logged, but getPortfolios keeps answering from the scenario.
class CannedViewsStore final : public PortfolioRepository {
public:
    QString scenario = QStringLiteral("holdings");
    QStringList written;
    QList<StockTransaction> added;
    int listReads = 0;
    int ledgerReads = 0;

    QCoro::Task<QList<Portfolio>> getPortfolios() override
    {
        ++listReads;
        QList<Portfolio> list;
        if (scenario == u"none")
            co_return list;
        // Names other than none and ten, failingWrites included, give two portfolios: main, which
        // is the default, and p1.
        const int count = scenario == u"ten" ? 10 : 2;
        for (int i = 0; i < count; ++i) {
            Portfolio p = portfolio(i == 0 ? QStringLiteral("main") : QStringLiteral("p%1").arg(i));
            p.name = i == 0 ? QStringLiteral("Long Term") : QStringLiteral("Trading %1").arg(i);
            p.isDefault = i == 0;
            p.colorValue = i == 0 ? 0xFF2563EB : Portfolio::DefaultColor;
            list << p;
        }
        co_return list;
    }
    QCoro::Task<QList<PortfolioItem>> getPortfolioItems(QString portfolioId) override
    {
        if (scenario == u"empty" || portfolioId != u"main")
            co_return QList<PortfolioItem> {};
        PortfolioItem nabil = holding(QStringLiteral("NABIL"), "10", "1100", "11000", portfolioId);
        nabil.name = QStringLiteral("Nabil Bank Limited");
        // These figures agree with the ledger below: 100 units bought at 100 plus 10 bonus units
        // make 110 units for 10,000, or about 90.91 each, and the dividend is 100 times 5.
        PortfolioItem hidcl = holding(QStringLiteral("HIDCL"), "110", "90.90909090909", "10000", portfolioId);
        hidcl.name = QStringLiteral("Hydroelectricity Investment");
        hidcl.dividend = dec("500");
        QList<PortfolioItem> items {nabil, hidcl};
        for (const StockTransaction &t : std::as_const(added)) {
            if (t.symbol == u"NABIL") {
                // Cost and units must be raised before the average is taken from them. Adding 10
                // units at 1,200 with a commission of 35 gives 23,035 over 20 units, a wacc of
                // 1,151.75.
                items[0].investment += t.units * t.price + t.commission;
                items[0].currentUnits += t.units;
                items[0].wacc = items[0].investment / items[0].currentUnits;
            }
        }
        co_return items;
    }
    QCoro::Task<QList<StockTransaction>> getTransactions(QString, QString) override
    {
        co_return QList<StockTransaction> {};
    }
    QCoro::Task<QList<StockTransaction>> getAllTransactions(QString portfolioId) override
    {
        // Counted before the early return, so reading an empty portfolio counts too.
        ++ledgerReads;
        if (scenario == u"empty" || portfolioId != u"main")
            co_return QList<StockTransaction> {};
        auto row = [](const char *id, const char *symbol, TransactionType type, const char *units, const char *price,
                       const char *commission, std::optional<TransactionSource> source, int daysAgo) {
            StockTransaction t;
            t.id = QString::fromLatin1(id);
            t.symbol = QString::fromLatin1(symbol);
            t.portfolioId = QStringLiteral("main");
            t.type = type;
            t.units = dec(units);
            t.price = dec(price);
            t.commission = dec(commission);
            t.source = source;
            t.date = QDateTime::currentDateTimeUtc().addDays(-daysAgo);
            return t;
        };
        // Newest first: addTransaction puts the latest entry at the front of added, and the canned
        // rows follow at 10, 20, 40 and 60 days before the real current time.
        QList<StockTransaction> rows = added;
        rows << row("t4", "HIDCL", TransactionType::Dividend, "100", "5", "0", std::nullopt, 10)
             << row("t3", "HIDCL", TransactionType::Bonus, "10", "0", "0", TransactionSource::Bonus, 20)
             << row("t2", "HIDCL", TransactionType::Buy, "100", "100", "0", TransactionSource::Ipo, 40)
             << row("t1", "NABIL", TransactionType::Buy, "10", "1100", "0", TransactionSource::SecondaryBuy, 60);
        co_return rows;
    }
    QCoro::Task<Portfolio> createPortfolio(QString name, quint32 colorValue) override
    {
        // Logged before the failure, so a refused attempt still appears in written. The new id is
        // the name in lower case: Growth becomes growth.
        written << QStringLiteral("create ") + name;
        if (scenario == u"failingWrites")
            throw PortfolioException(QStringLiteral("Maximum portfolio limit (10) reached"));
        Portfolio made = portfolio(name.toLower());
        made.name = name;
        made.colorValue = colorValue;
        co_return made;
    }
    QCoro::Task<> updatePortfolio(QString id, QString name) override
    {
        written << QStringLiteral("rename ") + id + QLatin1Char(' ') + name;
        co_return;
    }
    QCoro::Task<> updatePortfolioColor(QString id, quint32 color) override
    {
        // Base 16 without a prefix, so 0xFF2563EB is logged as ff2563eb.
        written << QStringLiteral("color ") + id + QLatin1Char(' ') + QString::number(color, 16);
        co_return;
    }
    QCoro::Task<> deletePortfolio(QString id) override
    {
        written << QStringLiteral("delete ") + id;
        co_return;
    }
    QCoro::Task<> addTransaction(StockTransaction t) override
    {
        written << QStringLiteral("add ") + t.portfolioId + QLatin1Char('/') + t.symbol;
        if (scenario == u"failingWrites")
            throw PortfolioException(QStringLiteral("Failed to add transaction: offline"));
        added.prepend(t);
        co_return;
    }
    QCoro::Task<int> syncHoldingsFromTransactions(QString) override { co_return 0; }
};

// The properties have no change signal, so a QML binding on them does not refresh; a test has to
// read them again after the page has acted.
class ViewsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList written READ written)
    Q_PROPERTY(int listReads READ listReads)
    Q_PROPERTY(int ledgerReads READ ledgerReads)
public:
    static ViewsFixture &instance()
    {
        static ViewsFixture fixture;
        return fixture;
    }
    QStringList written() const { return store->written; }
    int listReads() const { return store->listReads; }
    int ledgerReads() const { return store->ledgerReads; }

    // A fresh classic state over the scenario, nothing selected.
    Q_INVOKABLE void reset(const QString &scenario)
    {
        // The data is replaced before the provider is invalidated, so a rebuild cannot pick up the
        // old scenario. The read counters run on across resets, so a test compares them with the
        // value from before its action. The container pointer must already be set by attach.
        store->scenario = scenario;
        store->written.clear();
        store->added.clear();
        prices->list
            = QList<StockModel> {stock(QStringLiteral("NABIL"), 1200, 20, 1.69, QStringLiteral("Commercial Banks")),
                stock(QStringLiteral("HIDCL"), 95, -2, -2.06, QStringLiteral("Hydro Power"))};
        m_container->invalidate(portfolioRepositoryProvider);
    }

    void attach(ProviderContainer &container)
    {
        m_container = &container;
        container.overrideWithValue<PortfolioRepository>(portfolioRepositoryProvider, store);
        container.overrideWithValue<StockPriceFeed>(classicStockPricesProvider, prices);
        // A function-local static is initialised once, so another attach switches to the new
        // container without registering the QML name again.
        static const int registered
            = qmlRegisterSingletonInstance("Tessaron.PortfolioViewsTesting", 1, 0, "ViewsFixture", this);
        Q_UNUSED(registered);
    }

    std::shared_ptr<CannedViewsStore> store = std::make_shared<CannedViewsStore>();
    std::shared_ptr<FakeStockPrices> prices = std::make_shared<FakeStockPrices>();

private:
    ProviderContainer *m_container = nullptr;
};

} // namespace tessaron::test
