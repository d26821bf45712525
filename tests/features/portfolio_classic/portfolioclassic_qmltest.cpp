// The classic screens' QML tests run over a classic store that answers from
// what the test sets, and a stock list the test publishes:
//   import Tessaron.PortfolioClassicTesting
//   ClassicFixture.reset("holdings")  // "holdings", "none", "failing", "empty", "soldOut", "slow"
//   ClassicFixture.publishPrices()    // a live tick for NABIL
//   ClassicFixture.created            // names the store was asked to create
//   ClassicFixture.holdItems = true   // holdings answer at answerItems()
#include "../../market/portfolio_state/classicstatetesting.h"
#include "market/portfolio_state/classicportfolioproviders.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {
namespace {

// A store that answers at once from the scenario, except in "slow" where
// the holdings never answer.
class CannedPortfolioStore final : public PortfolioRepository {
public:
    QString scenario = QStringLiteral("holdings");
    QStringList created;
    QStringList deleted;
    // Calls made in "slow" park here, and nothing in the fixture answers them.
    test::HeldCalls<QList<PortfolioItem>> slowItems;
    bool holdItems = false;
    test::HeldCalls<void> heldItems;

    QCoro::Task<QList<Portfolio>> getPortfolios() override
    {
        // The throw happens inside the coroutine, so it reaches the caller when the task is
        // awaited, as a failed read would.
        if (scenario == u"failing")
            throw PortfolioException(QStringLiteral("Failed to load portfolios: denied"));
        if (scenario == u"none")
            co_return QList<Portfolio> {};
        Portfolio main = test::portfolio(QStringLiteral("main"));
        main.name = QStringLiteral("Long Term");
        main.isDefault = true;
        Portfolio trading = test::portfolio(QStringLiteral("trading"));
        trading.name = QStringLiteral("Trading");
        QList<Portfolio> list {main, trading};
        for (const QString &name : std::as_const(created)) {
            // Built from the lowercased name just as createPortfolio() does, so both start from
            // the same value ("Growth" gives "growth").
            Portfolio added = test::portfolio(name.toLower());
            added.name = name;
            list << added;
        }
        co_return list;
    }
    QCoro::Task<QList<PortfolioItem>> getPortfolioItems(QString portfolioId) override
    {
        // The order matters: "slow" is checked before the hold, so it ignores holdItems. The
        // remaining scenario checks come after the wait, so a held read answers from the scenario
        // in force when it is released, not when it was asked.
        if (scenario == u"slow")
            co_return co_await slowItems.call();
        if (holdItems)
            co_await heldItems.call();
        // Only main has holdings; trading and the created portfolios read as empty in every
        // scenario that gets here.
        if (scenario == u"empty" || portfolioId != u"main")
            co_return QList<PortfolioItem> {};
        PortfolioItem nabil = test::holding(QStringLiteral("NABIL"), "10", "1100", "11050", portfolioId);
        nabil.name = QStringLiteral("Nabil Bank Limited");
        PortfolioItem hidcl = test::holding(QStringLiteral("HIDCL"), "100", "250", "25100", portfolioId);
        hidcl.name = QStringLiteral("Hydroelectricity Investment");
        hidcl.lastTradedPrice = test::dec("240");
        // A position sold in full: no units left, but sold units and value remain. It stands first
        // in the list, ahead of the holdings still open.
        PortfolioItem sold = test::holding(QStringLiteral("SOLD"), "0", "100", "500", portfolioId);
        sold.soldUnits = test::dec("10");
        sold.soldValue = test::dec("1500");
        if (scenario == u"soldOut") {
            PortfolioItem other = test::holding(QStringLiteral("GONE"), "0", "100", "300", portfolioId);
            co_return QList<PortfolioItem> {sold, other};
        }
        QList<PortfolioItem> items {sold, nabil, hidcl};
        // Drops by symbol what deletePortfolioItem() recorded, so a deletion shows on the next
        // read. The "soldOut" list above returns before this and stays whole.
        items.erase(std::remove_if(items.begin(), items.end(),
                        [this](const PortfolioItem &item) { return deleted.contains(item.symbol); }),
            items.end());
        co_return items;
    }
    QCoro::Task<QList<StockTransaction>> getTransactions(QString, QString) override
    {
        co_return QList<StockTransaction> {};
    }
    QCoro::Task<QList<StockTransaction>> getAllTransactions(QString) override { co_return QList<StockTransaction> {}; }
    QCoro::Task<Portfolio> createPortfolio(QString name, quint32 colorValue) override
    {
        // The name is all the store keeps; the colour is in the returned portfolio only and does
        // not carry over to later lists.
        created << name;
        Portfolio made = test::portfolio(name.toLower());
        made.name = name;
        made.colorValue = colorValue;
        co_return made;
    }
    QCoro::Task<> deletePortfolioItem(QString, QString symbol) override
    {
        deleted << symbol;
        co_return;
    }
    QCoro::Task<> recalculateAllHoldings(QString) override { co_return; }
    QCoro::Task<int> syncHoldingsFromTransactions(QString) override { co_return 0; }
};

// The object through which QML tests steer the fake store and prices. Its properties have no
// NOTIFY signal, so a binding to them does not update by itself; a test reads them again after
// each step.
class ClassicFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList created READ created)
    Q_PROPERTY(QStringList deleted READ deleted)
    Q_PROPERTY(bool holdItems READ holdItems WRITE setHoldItems)
    Q_PROPERTY(int heldItems READ heldItems)
public:
    static ClassicFixture &instance()
    {
        static ClassicFixture fixture;
        return fixture;
    }
    // Kept as a plain pointer without ownership; reset() uses it, so a container must be attached
    // first and still be alive then.
    void attach(ProviderContainer &container) { m_container = &container; }
    QStringList created() const { return store->created; }
    QStringList deleted() const { return store->deleted; }
    bool holdItems() const { return store->holdItems; }
    void setHoldItems(bool held) { store->holdItems = held; }
    int heldItems() const { return store->heldItems.waiting(); }
    // Answers the oldest held read of the holdings (they are answered in order).
    Q_INVOKABLE void answerItems()
    {
        test::HeldCalls<void> &held = store->heldItems;
        // Count covers all calls and waiting the open ones, so with answers given in order the
        // difference is the oldest open index: 5 calls with 2 waiting gives 3.
        if (held.waiting() > 0)
            held.answer(held.count() - held.waiting());
    }

    // A fresh classic state over the scenario: the list is read anew and no
    // portfolio is selected.
    Q_INVOKABLE void reset(const QString &scenario)
    {
        store->scenario = scenario;
        store->created.clear();
        store->deleted.clear();
        store->holdItems = false;
        prices->list = QList<StockModel> {
            test::stock(QStringLiteral("NABIL"), 1200, 20, 1.69, QStringLiteral("Commercial Banks"))};
        // Comes last, so that whatever is read anew finds the scenario, the cleared lists and the
        // prices already in place.
        m_container->invalidate(portfolioRepositoryProvider);
    }
    Q_INVOKABLE void publishPrices()
    {
        prices->publish(QList<StockModel> {
            test::stock(QStringLiteral("NABIL"), 1300, 120, 10.17, QStringLiteral("Commercial Banks"))});
    }

    std::shared_ptr<CannedPortfolioStore> store = std::make_shared<CannedPortfolioStore>();
    std::shared_ptr<test::FakeStockPrices> prices = std::make_shared<test::FakeStockPrices>();

private:
    ProviderContainer *m_container = nullptr;
};

void useClassicFakes(ProviderContainer &container)
{
    ClassicFixture &fixture = ClassicFixture::instance();
    fixture.attach(container);
    container.overrideWithValue<PortfolioRepository>(portfolioRepositoryProvider, fixture.store);
    container.overrideWithValue<StockPriceFeed>(classicStockPricesProvider, fixture.prices);
    // A static local runs the registration once per process, even if this function runs for
    // several containers. QML gets the same fixture object whose fakes the overrides above use.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.PortfolioClassicTesting", 1, 0, "ClassicFixture", &fixture);
    Q_UNUSED(registered);
}

const test::QmlTestOverride portfolioClassic("features/portfolio_classic", useClassicFakes);

} // namespace
} // namespace tessaron

#include "portfolioclassic_qmltest.moc"
