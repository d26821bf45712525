#include "core/base/clock.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "market/repositories/portfolioexception.h"
#include "market/repositories/portfoliorepository.h"

#include "../../core/firebase/qtprinters.h"
#include "asynctesting.h"
#include "logcapture.h"
#include "standintest.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// Fixes the order the expected lists follow: units held, units sold, investment, average cost,
// sold value, dividend, tax. One comparison then shows all seven figures when it fails. Trailing
// zeros are not written, so 1000 + 28.60 is expected as "1028.6".
QStringList figures(const PortfolioItem &h)
{
    return {h.currentUnits.toString(), h.soldUnits.toString(), h.investment.toString(), h.wacc.toString(),
        h.soldValue.toString(), h.dividend.toString(), h.totalCgt.toString()};
}

QStringList texts(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *value : values)
        list << QString::fromLatin1(value);
    return list;
}

// The classic store over the HTTPS clients, signed in as the seeded demo user.
class PortfolioIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        auth = std::make_shared<RestFirebaseAuth>(settings, clock, secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, auth, clock);
        // Sign-in is awaited here because the next statement reads the current user's uid, from
        // which the tests build their document paths.
        test::waitFor(auth->signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
        uid = auth->currentUser()->uid;
        repo = std::make_unique<PortfolioRepository>(*firestore, *auth, clock);
    }

    // Reads the stored document directly instead of asking the repository, so a test sees what was
    // really written. The document id joins portfolio and symbol, for example itest-classic_ITEST.
    // A missing document gives nullopt, which is how the tests check that a holding was removed.
    std::optional<PortfolioItem> holding(const QString &portfolioId, const QString &symbol)
    {
        const DocumentSnapshot stored = test::waitFor(
            firestore->doc(QStringLiteral("users/%1/holdings").arg(uid), portfolioId + QLatin1Char('_') + symbol)
                .get());
        return stored.exists() ? std::optional(PortfolioItem::fromJson(stored.data())) : std::nullopt;
    }

    // Every transaction made here carries the same id, yet two adds are expected to leave two
    // transactions, so a test that edits or deletes must take the id from what the repository
    // returns.
    StockTransaction buy(const QString &portfolioId, const char *units, const char *price, const char *commission)
    {
        StockTransaction transaction;
        transaction.id = QStringLiteral("1735000000000");
        transaction.symbol = QStringLiteral("ITEST");
        transaction.portfolioId = portfolioId;
        transaction.units = num(units);
        transaction.price = num(price);
        transaction.commission = num(commission);
        transaction.date = clock.now();
        return transaction;
    }

    test::LogCapture log;
    SystemClock clock;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    // Members are destroyed in reverse order, so the repository goes before the store, auth and
    // clock it was built from.
    std::unique_ptr<PortfolioRepository> repo;
    QString uid;
};

} // namespace

TEST_F(PortfolioIntegrationTest, SeededDemoPortfolios_HoldTheirHandWorkedTotals)
{
    const QList<Portfolio> portfolios = test::waitFor(repo->getPortfolios());
    QStringList names;
    for (const Portfolio &portfolio : portfolios)
        names << portfolio.name;
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.mid(0, 3), texts({"Main Portfolio", "Long Term", "Paper Trading"})) << "oldest first";
    EXPECT_TRUE(portfolios.first().isDefault);
    EXPECT_EQ(portfolios.at(2).type, PortfolioType::Paper);

    // The bank: bought 100 and 50, sold 60, a bonus of 15, a dividend of 450.
    const QList<StockTransaction> ledger = test::waitFor(repo->getAllTransactions(QStringLiteral("demo-main")));
    QMap<TransactionType, QList<StockTransaction>> bank;
    QString bankSymbol;
    for (const StockTransaction &t : ledger) {
        // The bank is recognised by its sale instead of by a fixed symbol. That needs the seeded
        // portfolio to have sold one symbol only; with several, the last one listed would win.
        if (t.type == TransactionType::Sell)
            bankSymbol = t.symbol;
    }
    ASSERT_FALSE(bankSymbol.isEmpty());
    for (const StockTransaction &t : ledger) {
        if (t.symbol == bankSymbol)
            bank[t.type].append(t);
    }
    ASSERT_EQ(bank.value(TransactionType::Buy).size(), 2);
    ASSERT_EQ(bank.value(TransactionType::Sell).size(), 1);
    const StockTransaction older = bank[TransactionType::Buy].at(1); // newest first
    const StockTransaction newer = bank[TransactionType::Buy].at(0);
    const StockTransaction sale = bank[TransactionType::Sell].first();
    EXPECT_EQ(older.units, num("100"));
    EXPECT_EQ(newer.units, num("50"));
    EXPECT_EQ(sale.units, num("60"));
    const Decimal cost = num("100") * older.price + older.commission + num("50") * newer.price + newer.commission;
    // Bonus units cost nothing but share the cost, so they lower the average of every unit.
    const Decimal wacc = cost / num("165"); // 150 bought and 15 bonus
    const Decimal proceeds = num("60") * sale.price;
    // The gain is measured before the sale's commission, while the stored sold value is checked
    // after it. A gain of 1000 would be taxed 75; a loss is taxed nothing.
    const Decimal gain = proceeds - num("60") * wacc;
    const Decimal tax = gain > Decimal() ? gain * num("0.075") : Decimal();

    const auto stored = holding(QStringLiteral("demo-main"), bankSymbol);
    ASSERT_TRUE(stored);
    // Stored as doubles: compared to the hand-worked decimals at 6 places.
    const QStringList expected = {QStringLiteral("105"), QStringLiteral("60"),
        (num("105") * wacc).rounded(6).toString(), wacc.rounded(6).toString(),
        (proceeds - sale.commission).rounded(6).toString(), QStringLiteral("450"), tax.rounded(6).toString()};
    // 150 bought, 15 bonus and 60 sold leave 105. Units and the dividend are compared unrounded,
    // the worked amounts after rounding both sides alike.
    const QStringList got = {stored->currentUnits.toString(), stored->soldUnits.toString(),
        stored->investment.rounded(6).toString(), stored->wacc.rounded(6).toString(),
        stored->soldValue.rounded(6).toString(), stored->dividend.toString(), stored->totalCgt.rounded(6).toString()};
    EXPECT_EQ(got, expected);

    // The IPO allotment: 10 at the issue price of 100, no fees.
    const QList<PortfolioItem> items = test::waitFor(repo->getPortfolioItems(QStringLiteral("demo-main")));
    ASSERT_EQ(items.size(), 2);
    const PortfolioItem &ipo = items.at(0).symbol == bankSymbol ? items.at(1) : items.at(0);
    EXPECT_EQ(figures(ipo), texts({"10", "0", "1000", "100", "0", "0", "0"}));

    // The seeded holdings are the app's own rebuild: a sync changes nothing.
    // (The paper portfolio's holdings are its settled orders at their prices,
    // by the paper store's rule, not a rebuild of its transactions.)
    for (const char *id : {"demo-main", "demo-long"})
        EXPECT_EQ(test::waitFor(repo->syncHoldingsFromTransactions(QString::fromLatin1(id))), 0) << id;
}

TEST_F(PortfolioIntegrationTest, ClassicAddEditAndDeleteKeepTheHoldingDocument)
{
    const QString portfolio = QStringLiteral("itest-classic");
    test::waitFor(repo->addTransaction(buy(portfolio, "10", "100", "28.60")));
    EXPECT_EQ(
        figures(*holding(portfolio, QStringLiteral("ITEST"))), texts({"10", "0", "1028.6", "102.86", "0", "0", "0"}));
    // The second lot is averaged in, fees included: 1028.60 + 10 x 120 + 30 = 2258.60, over 20
    // units 112.93.
    test::waitFor(repo->addTransaction(buy(portfolio, "10", "120", "30")));
    EXPECT_EQ(
        figures(*holding(portfolio, QStringLiteral("ITEST"))), texts({"20", "0", "2258.6", "112.93", "0", "0", "0"}));

    QList<StockTransaction> stored = test::waitFor(repo->getTransactions(portfolio, QStringLiteral("ITEST")));
    ASSERT_EQ(stored.size(), 2);
    StockTransaction edited = stored.last(); // the 10 at 100
    // Guards against editing the wrong lot: the list is newest first, and the figures below only
    // fit a change to the older one.
    ASSERT_EQ(edited.price, num("100"));
    edited.units = num("30");
    test::waitFor(repo->updateTransaction(edited));
    // (30 x 100 + 28.60 + 10 x 120 + 30) / 40 = 106.465
    EXPECT_EQ(
        figures(*holding(portfolio, QStringLiteral("ITEST"))), texts({"40", "0", "4258.6", "106.465", "0", "0", "0"}));

    // What remains is the lot at 120 with its fee of 30: 1230 over 10 units is 123.
    test::waitFor(repo->deleteTransaction(edited.id, portfolio, QStringLiteral("ITEST")));
    EXPECT_EQ(figures(*holding(portfolio, QStringLiteral("ITEST"))), texts({"10", "0", "1230", "123", "0", "0", "0"}));
    test::waitFor(repo->deleteTransaction(stored.first().id, portfolio, QStringLiteral("ITEST")));
    EXPECT_FALSE(holding(portfolio, QStringLiteral("ITEST"))) << "no transactions, no holding";
}

TEST_F(PortfolioIntegrationTest, TwoQuickAddsOfOneHoldingKeepBoth)
{
    const QString portfolio = QStringLiteral("itest-race");
    // Both read the missing holding before either writes; the later commit is
    // refused by the stand-in and reads again.
    auto first = repo->addTransaction(buy(portfolio, "10", "100", "0"));
    // Started before the first one is awaited, since awaiting in between would leave nothing to
    // conflict.
    auto second = repo->addTransaction(buy(portfolio, "10", "200", "0"));
    test::waitFor(first);
    test::waitFor(second);
    EXPECT_EQ(test::waitFor(repo->getTransactions(portfolio, QStringLiteral("ITEST"))).size(), 2);
    // A lost update would leave 10 units; with both kept the cost is 1000 + 2000 over 20 units, an
    // average of 150.
    EXPECT_EQ(figures(*holding(portfolio, QStringLiteral("ITEST"))), texts({"20", "0", "3000", "150", "0", "0", "0"}));
}

TEST_F(PortfolioIntegrationTest, ASyncRebuildsHoldingsFromTransactionsWrittenWithoutThem)
{
    const QString portfolio = QStringLiteral("itest-sync");
    const QString transactions = QStringLiteral("users/%1/transactions").arg(uid);
    // As the current screens write: transactions only, no holdings.
    const struct {
        const char *symbol;
        TransactionType type;
        const char *units;
        const char *price;
        const char *commission;
    } rows[] = {
        {"ITEST", TransactionType::Buy, "10", "100", "20"},
        {"ITEST", TransactionType::Buy, "10", "120", "0"},
        {"ITEST", TransactionType::Bonus, "5", "0", "0"},
        {"ITEST", TransactionType::Sell, "5", "150", "10"},
        {"ITEST", TransactionType::Dividend, "25", "1", "0"},
        {"ITWO", TransactionType::Buy, "2", "500", "0"},
    };
    for (const auto &row : rows) {
        // buy() dates each row at the moment it is built and each write is awaited, so dates
        // follow the order of the table. The sale's cost basis needs that, as the bonus has to
        // come before it.
        StockTransaction t = buy(portfolio, row.units, row.price, row.commission);
        t.symbol = QString::fromLatin1(row.symbol);
        t.type = row.type;
        QVariantMap fields = t.toJson();
        // All rows share the id set by buy(), so it is left out and Firestore's add gives each
        // document its own.
        fields.remove(QStringLiteral("id"));
        test::waitFor(firestore->collection(transactions).add(fields));
    }
    PortfolioItem orphan;
    orphan.symbol = orphan.name = QStringLiteral("IGONE");
    orphan.portfolioId = portfolio;
    orphan.currentUnits = num("3");
    test::waitFor(repo->addPortfolioItem(orphan));

    // The count covers removals too: ITEST and ITWO are written and IGONE is deleted.
    EXPECT_EQ(test::waitFor(repo->syncHoldingsFromTransactions(portfolio)), 3);
    // Cost 1000 + 20 + 1200 = 2220 over 25 units, the bonus included, is 88.8. The sale brings
    // 750, or 740 after its commission of 10, and leaves 20 units costing 1776. Its gain before
    // commission is 750 - 5 x 88.8 = 306, taxed at 0.075 to 22.95. The dividend is 25 units at 1.
    EXPECT_EQ(figures(*holding(portfolio, QStringLiteral("ITEST"))),
        texts({"20", "5", "1776", "88.8", "740", "25", "22.95"}));
    EXPECT_EQ(figures(*holding(portfolio, QStringLiteral("ITWO"))), texts({"2", "0", "1000", "500", "0", "0", "0"}));
    EXPECT_FALSE(holding(portfolio, QStringLiteral("IGONE")));
    EXPECT_EQ(test::waitFor(repo->syncHoldingsFromTransactions(portfolio)), 0) << "nothing left to change";
}
