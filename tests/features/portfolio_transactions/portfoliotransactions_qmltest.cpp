// The classic transaction screens' QML tests run over a classic store in
// memory, with a stock list of their own:
//   import Tessaron.PortfolioTransactionsTesting
//   ClassicStoreFixture.reset(portfolioCount)      // p1..pN, p1 the default
//   ClassicStoreFixture.addBuy("NABIL", "10", "1234.5", "2024-03-05")
//   ClassicStoreFixture.holdReads = true;    // transaction reads wait: ClassicStoreFixture.releaseReads()
//   ClassicStoreFixture.failWrites = "offline"     // the next writes refuse
//   ClassicStoreFixture.written                    // "add p1/NABIL", ...
#include "core/di/providercontainer.h"
#include "heldcalls.h"
#include "market/portfolio_state/classicportfolioproviders.h"
#include "market/repositories/portfolioexception.h"
#include "qmltestoverrides.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

#include <chrono>

#include <qcorotimer.h>

namespace tessaron {

namespace {

// Holds portfolios and transactions as plain lists and derives the holdings from them at each
// read. Every write calls refuseIfAsked first, so a refused write is neither noted in written nor
// applied to the lists.
class MemoryClassicStore final : public PortfolioRepository {
public:
    QList<Portfolio> portfolios;
    QList<StockTransaction> transactions;
    QStringList written;
    // Stays in force until it is set back to empty, so several writes in a row can be refused.
    QString failWrites;
    bool holdReads = false;
    test::HeldCalls<void> heldReads;

    // Answered after the current event, as a store does: the selection
    // made with the list is there to see it arrive.
    QCoro::Task<QList<Portfolio>> getPortfolios() override
    {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return QList<Portfolio>(portfolios); // a copy: the store keeps its list
    }
    // Each symbol gives one holding with the numbers of its first stored transaction; later ones
    // are passed over and not added up. A buy of 10 at 100 followed by 5 at 200 gives 10 units and
    // an investment of 1000.
    QCoro::Task<QList<PortfolioItem>> getPortfolioItems(QString portfolioId) override
    {
        QList<PortfolioItem> items;
        for (const StockTransaction &t : std::as_const(transactions)) {
            if (t.portfolioId != portfolioId || std::any_of(items.begin(), items.end(), [&](const PortfolioItem &i) {
                    return i.symbol == t.symbol;
                }))
                continue;
            PortfolioItem item;
            item.symbol = t.symbol;
            item.portfolioId = portfolioId;
            item.currentUnits = t.units;
            item.wacc = t.price;
            item.investment = t.units * t.price;
            items << item;
        }
        co_return items;
    }
    QCoro::Task<QList<StockTransaction>> getTransactions(QString portfolioId, QString symbol) override
    {
        // The wait comes before the list is put together, so a released read also sees
        // transactions added while it was held.
        co_await maybeHold();
        QList<StockTransaction> out;
        for (const StockTransaction &t : std::as_const(transactions)) {
            if (t.portfolioId == portfolioId && t.symbol == symbol)
                out << t;
        }
        // Newest first. Transactions from add all carry the same hour, so two of one day compare
        // equal, and the stable sort keeps them in stored order.
        std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.date > b.date; });
        co_return out;
    }
    QCoro::Task<QList<StockTransaction>> getAllTransactions(QString) override
    {
        co_return QList<StockTransaction>(transactions);
    }
    QCoro::Task<Portfolio> createPortfolio(QString name, quint32 colorValue) override
    {
        refuseIfAsked(QStringLiteral("Failed to create portfolio: "));
        written << QStringLiteral("create ") + name;
        Portfolio p;
        // With p1 to p3 stored, the new portfolio becomes p4, in line with the ids that reset
        // gives.
        p.id = QStringLiteral("p%1").arg(portfolios.size() + 1);
        p.name = name;
        p.colorValue = colorValue;
        p.createdAt = QDateTime::currentDateTimeUtc();
        portfolios << p;
        co_return p;
    }
    QCoro::Task<> updatePortfolio(QString id, QString name) override
    {
        refuseIfAsked(QStringLiteral("Failed to update portfolio: "));
        written << QStringLiteral("rename ") + id + QLatin1Char(' ') + name;
        // An id that no portfolio has changes nothing, though the call is already noted in
        // written.
        for (Portfolio &p : portfolios) {
            if (p.id == id)
                p.name = name;
        }
        co_return;
    }
    QCoro::Task<> deletePortfolio(QString id) override
    {
        refuseIfAsked(QStringLiteral("Failed to delete portfolio: "));
        written << QStringLiteral("delete ") + id;
        portfolios.removeIf([&](const Portfolio &p) { return p.id == id; });
        co_return;
    }
    QCoro::Task<> addTransaction(StockTransaction t) override
    {
        refuseIfAsked(QStringLiteral("Failed to add transaction: "));
        written << QStringLiteral("add ") + t.portfolioId + QLatin1Char('/') + t.symbol;
        transactions << t;
        co_return;
    }
    QCoro::Task<> updateTransaction(StockTransaction t) override
    {
        refuseIfAsked(QStringLiteral("Failed to update transaction: "));
        written << QStringLiteral("update ") + t.id;
        for (StockTransaction &stored : transactions) {
            // The whole transaction is replaced in its place, so its position among others of the
            // same date stays.
            if (stored.id == t.id)
                stored = t;
        }
        co_return;
    }
    // Portfolio and symbol are left unnamed because the id alone finds the transaction.
    QCoro::Task<> deleteTransaction(QString id, QString, QString) override
    {
        refuseIfAsked(QStringLiteral("Failed to delete transaction: "));
        written << QStringLiteral("deleteTransaction ") + id;
        transactions.removeIf([&](const StockTransaction &t) { return t.id == id; });
        co_return;
    }

private:
    // The flag is looked at once, when a read starts. Turning holdReads off later does not free a
    // read that is already waiting; releaseReads does that.
    QCoro::Task<> maybeHold()
    {
        if (holdReads)
            co_await heldReads.call();
    }
    // Must run before a write records or changes anything. Thrown inside a coroutine, the
    // exception is kept in its task and comes out where that task is awaited. With failWrites
    // "offline", an add fails with "Failed to add transaction: offline".
    void refuseIfAsked(const QString &what)
    {
        if (!failWrites.isEmpty())
            throw PortfolioException(what + failWrites);
    }
};

// The side of the store that QML sees: it sets the store's switches, fills its lists and makes the
// classic state read them again.
class ClassicStoreFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList written READ written)
    Q_PROPERTY(QString failWrites READ failWrites WRITE setFailWrites)
    Q_PROPERTY(bool holdReads READ holdReads WRITE setHoldReads)
public:
    // One object for the whole process, so the override below and the QML tests work on the same
    // store.
    static ClassicStoreFixture &instance()
    {
        static ClassicStoreFixture fixture;
        return fixture;
    }

    // The container is not owned; a later attach replaces the pointer, and reset then works on the
    // new one.
    void attach(ProviderContainer &container) { m_container = &container; }
    QStringList written() const { return store->written; }
    QString failWrites() const { return store->failWrites; }
    void setFailWrites(const QString &text) { store->failWrites = text; }
    bool holdReads() const { return store->holdReads; }
    void setHoldReads(bool hold) { store->holdReads = hold; }

    // A fresh store of `count` portfolios and no transactions; every classic
    // provider made anew.
    Q_INVOKABLE void reset(int count)
    {
        // Reads left waiting by an earlier test are ended before the lists are emptied, and the
        // hold goes off so that the reads started below can finish.
        releaseReads();
        store->holdReads = false;
        store->failWrites.clear();
        store->written.clear();
        store->transactions.clear();
        store->portfolios.clear();
        // Ids begin at t1 again, so a test can count on them whatever ran before.
        m_next = 0;
        for (int i = 1; i <= count; ++i) {
            Portfolio p;
            p.id = QStringLiteral("p%1").arg(i);
            p.name = i == 1 ? QStringLiteral("Main") : QStringLiteral("Portfolio %1").arg(i);
            p.isDefault = i == 1;
            // The number is also the day of January, so later portfolios are newer; a count above
            // 31 would give invalid dates.
            p.createdAt = QDateTime(QDate(2024, 1, i), QTime(0, 0), Qt::UTC);
            store->portfolios << p;
        }
        // Before a container is attached there is no state to read again, and filling the lists is
        // enough.
        if (!m_container)
            return;
        // The same store throughout: the state reads it again, p1 selected,
        // and the symbols' lists of earlier tests are dropped.
        auto portfolios = m_container->read(portfoliosProvider);
        // The read starts at once and goes on after its task is dropped. getPortfolios waits a
        // millisecond first, so the list arrives after reset has returned.
        auto reading = portfolios->refresh();
        Q_UNUSED(reading);
        auto selection = m_container->read(selectedPortfolioIdProvider);
        selection->select(count > 0 ? QStringLiteral("p1") : QString());
        // Transaction lists are kept per symbol. A test that uses another symbol has to have it
        // named here, or it may meet the list of an earlier test.
        for (const char *symbol : {"NABIL", "NICA", "HIDCL"})
            m_container->invalidate(transactionsProvider(QString::fromLatin1(symbol)));
        // Comes after the selection, so the holdings are read for p1 and not for what an earlier
        // test had selected.
        m_container->read(portfolioProvider)->refreshHoldings();
    }
    // One transaction of p1 (or `portfolioId`); `type` is its stored text.
    Q_INVOKABLE QString add(const QString &type, const QString &symbol, const QString &units, const QString &price,
        const QString &day, const QString &commission = QStringLiteral("0"), const QString &note = QString(),
        const QString &source = QString(), const QString &portfolioId = QStringLiteral("p1"))
    {
        StockTransaction t;
        t.id = QStringLiteral("t%1").arg(++m_next);
        t.symbol = symbol;
        t.portfolioId = portfolioId;
        // Unknown text becomes a buy, and unreadable numbers below become a default Decimal, so a
        // typing slip in a test gives a different transaction and not an error.
        t.type = transactionTypeFromText(type).value_or(TransactionType::Buy);
        t.units = Decimal::fromString(units).value_or(Decimal());
        t.price = Decimal::fromString(price).value_or(Decimal());
        t.commission = Decimal::fromString(commission).value_or(Decimal());
        t.reason = note;
        // Without a source text the transaction keeps the source it was constructed with.
        if (!source.isEmpty())
            t.source = transactionSourceFromText(source);
        // day is an ISO date such as 2024-03-05. 04:00 UTC is 09:45 in Nepal, so the calendar day
        // is the same in both.
        t.date = QDateTime(QDate::fromString(day, Qt::ISODate), QTime(4, 0), Qt::UTC);
        // Goes straight into the list, past addTransaction: nothing is added to written,
        // failWrites does not apply, and the screens see it at their next read.
        store->transactions << t;
        return t.id;
    }
    Q_INVOKABLE int transactionCount() const { return int(store->transactions.size()); }
    // value gives a default transaction for an index out of range, so a wrong index yields its
    // text and not a crash.
    Q_INVOKABLE QString storedText(int index) const { return store->transactions.value(index).toString(); }
    Q_INVOKABLE void releaseReads()
    {
        // Calls are answered oldest first, so the first one waiting sits at count minus waiting:
        // with 5 calls made and 2 waiting that is index 3, then 4. A read that starts and waits
        // during the loop is released as well.
        while (store->heldReads.waiting() > 0)
            store->heldReads.answer(store->heldReads.count() - store->heldReads.waiting());
    }

    // Shared with the provider, and kept for the whole run; reset empties this store and does not
    // replace it.
    std::shared_ptr<MemoryClassicStore> store = std::make_shared<MemoryClassicStore>();

private:
    ProviderContainer *m_container = nullptr;
    int m_next = 0;
};

const test::QmlTestOverride portfolioTransactions("features/portfolio_transactions", [](ProviderContainer &container) {
    ClassicStoreFixture &fixture = ClassicStoreFixture::instance();
    fixture.attach(container);
    // The provider hands out the fixture's own store, so what QML adds through the fixture is what
    // the classic state reads.
    container.overrideProvider<PortfolioRepository>(portfolioRepositoryProvider,
        [](Ref &) -> std::shared_ptr<PortfolioRepository> { return ClassicStoreFixture::instance().store; });
    // A static local, so the type is registered once even when the override runs for several
    // containers. The engine does not take ownership of the fixture.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.PortfolioTransactionsTesting", 1, 0, "ClassicStoreFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "portfoliotransactions_qmltest.moc"
