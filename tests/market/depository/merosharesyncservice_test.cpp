#include "asynctesting.h"
#include "fakeclock.h"
#include "market/depository/meroshareclient.h"
#include "market/depository/merosharesyncservice.h"
#include "market/depository_import/transactionpricer.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/vault/credentials.h"

#include <gtest/gtest.h>

namespace tessaron {

inline void PrintTo(const Decimal &value, std::ostream *out)
{
    *out << value.toString().toStdString();
}

namespace {

Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

MeroShareTransactionRow row(const char *script, QDate day, const char *quantity, bool credit, const char *desc)
{
    MeroShareTransactionRow r;
    r.script = QString::fromLatin1(script);
    r.scriptDesc = r.script + QStringLiteral(" BANK LIMITED");
    r.transactionDate = nepalMidnight(day);
    r.quantity = dec(quantity);
    r.isCredit = credit;
    r.historyDesc = QString::fromLatin1(desc);
    return r;
}

// The depository's answers for one account.
class CannedDepository final : public MeroShareClient {
public:
    QCoro::Task<MeroShareSession> login(QString dpId, QString username, QString) override
    {
        calls.append(QStringLiteral("login ") + dpId + u' ' + username);
        co_return MeroShareSession {QStringLiteral("tok")};
    }
    // Copies: the task's promise moves from what it is given.
    QCoro::Task<MeroShareOwnDetail> fetchOwnDetail(MeroShareSession) override
    {
        MeroShareOwnDetail copy = account;
        co_return copy;
    }
    QCoro::Task<QList<MeroSharePortfolioRow>> fetchPortfolio(MeroShareSession, QString code, QString demat) override
    {
        calls.append(QStringLiteral("holdings ") + code + u' ' + demat);
        QList<MeroSharePortfolioRow> copy = holdings;
        co_return copy;
    }
    QCoro::Task<QList<MeroShareTransactionRow>> fetchTransactions(
        MeroShareSession, QString, QString, Progress progress) override
    {
        if (progress) {
            progress(200, 0);
            progress(int(history.size()), int(history.size()));
        }
        QList<MeroShareTransactionRow> copy = history;
        co_return copy;
    }

    MeroShareOwnDetail account {QStringLiteral("Asha"), QStringLiteral("1301370000012345"), QStringLiteral("13700")};
    QList<MeroSharePortfolioRow> holdings;
    QList<MeroShareTransactionRow> history;
    QStringList calls;
};

class StoredPortfolio final : public PortfolioV3Repository {
public:
    QCoro::Task<QList<StockTransaction>> fetchTransactionsOnce(QString) override
    {
        QList<StockTransaction> copy = stored;
        co_return copy;
    }
    QCoro::Task<int> addTransactions(QList<StockTransaction> transactions) override
    {
        stored.append(transactions);
        co_return int(transactions.size());
    }
    QList<StockTransaction> stored;
};

class ClosesOfTheDay final : public TransactionPricer {
protected:
    QCoro::Task<Closes> fetchCloses(QString) override
    {
        Closes closes;
        for (QDate day(2024, 1, 1); day < QDate(2024, 12, 31); day = day.addDays(1))
            closes.insert(importDayKey(day), dec("250"));
        co_return closes;
    }
};

StockTransaction handEntered(const char *symbol, const char *units)
{
    StockTransaction t;
    t.symbol = QString::fromLatin1(symbol);
    t.units = dec(units);
    t.type = TransactionType::Buy;
    return t;
}

class Sync : public ::testing::Test {
protected:
    void SetUp() override
    {
        login.dpId = QStringLiteral("13700");
        login.username = QStringLiteral("asha01");
        login.password = QStringLiteral("pw");
        login.boid = QStringLiteral("1301370000099999");
        depository.history = {row("SAGBL", {2024, 3, 5}, "10", true, "INITIAL PUBLIC OFFERING 001"),
            row("SAGBL", {2024, 4, 1}, "40", true, "ON-CR TD:1"), row("SAGBL", {2024, 5, 1}, "20", false, "ON-DR TD:2"),
            row("SAGBL", {2024, 5, 2}, "5", false, "DEMAT TRANSFER OUT"),
            row("SAGBL", {2024, 5, 2}, "5", true, "DEMAT TRANSFER IN"),
            row("PHEBL", {2024, 6, 3}, "100", true, "ON-CR TD:3"),
            row("PHEBL", {2024, 7, 1}, "10", true, "CA-Bonus 10%")};
        depository.holdings = {{QStringLiteral("PHEBL"), dec("110")}, {QStringLiteral("SAGBL"), dec("30")}};
    }

    ImportPreview preview(ImportScope scope = ImportScope::fullHistory)
    {
        stages.clear();
        return test::waitFor(service.buildPreview(
            login,
            [this](SyncStage stage, const std::optional<QString> &detail) {
                stages.append({stage, detail.value_or(QString())});
            },
            QStringLiteral("p1"), scope));
    }

    test::FakeClock clock {QDateTime(QDate(2024, 12, 1), QTime(6, 0), Qt::UTC)};
    CannedDepository depository;
    StoredPortfolio store;
    ClosesOfTheDay pricer;
    MeroShareSyncService service {store, depository, pricer, clock};
    MeroShareCredential login;
    QList<QPair<SyncStage, QString>> stages;
};

TEST_F(Sync, AFullHistoryIntoAnEmptyPortfolioThenASecondSyncThatAddsNothing)
{
    const ImportPreview first = preview();
    EXPECT_EQ(stages,
        (QList<QPair<SyncStage, QString>> {{SyncStage::connecting, {}}, {SyncStage::loadingAccount, {}},
            {SyncStage::loadingHoldings, {}}, {SyncStage::loadingHistory, {}},
            {SyncStage::loadingHistory, "200 so far"}, {SyncStage::loadingHistory, "7 of 7"}, {SyncStage::pricing, {}},
            {SyncStage::pricing, "1 of 2 symbols"}, {SyncStage::pricing, "2 of 2 symbols"},
            {SyncStage::reconciling, {}}, {SyncStage::done, {}}}));
    EXPECT_EQ(first.accountName, QStringLiteral("Asha"));
    EXPECT_EQ(first.demat, QStringLiteral("1301370000012345"));
    EXPECT_EQ(first.staged.size(), 5);
    EXPECT_EQ(first.newTransactions().size(), 5);
    EXPECT_EQ(first.duplicateCount(), 0);
    EXPECT_EQ(first.skipped.size(), 2) << "the transfer out and in";
    EXPECT_TRUE(first.conflicts.isEmpty());
    EXPECT_TRUE(first.isClean());

    EXPECT_EQ(test::waitFor(service.commit(QStringLiteral("p1"), first)), 5);
    ASSERT_EQ(store.stored.size(), 5);
    for (const StockTransaction &t : store.stored) {
        EXPECT_EQ(t.portfolioId, QStringLiteral("p1"));
        EXPECT_TRUE(t.reason.startsWith(QStringLiteral("MeroShare #ms:"))) << qPrintable(t.reason);
        EXPECT_TRUE(t.id.isEmpty());
    }

    const ImportPreview second = preview();
    EXPECT_TRUE(second.newTransactions().isEmpty());
    EXPECT_EQ(second.duplicateCount(), 5);
    EXPECT_TRUE(second.conflicts.isEmpty());
    EXPECT_EQ(test::waitFor(service.commit(QStringLiteral("p1"), second)), 0);
    EXPECT_EQ(store.stored.size(), 5);
}

TEST_F(Sync, TheDematAndClientCodeFallBackToTheLoginAndNoDematAtAllFails)
{
    depository.account = {QStringLiteral("Asha"), {}, {}};
    EXPECT_EQ(preview().demat, login.boid);
    EXPECT_EQ(depository.calls.last(), QStringLiteral("holdings 13700 1301370000099999"));

    login.boid.clear();
    try {
        preview();
        FAIL();
    } catch (const MeroShareException &error) {
        EXPECT_EQ(error.kind(), MeroShareErrorKind::unknown);
        EXPECT_EQ(error.message(), QStringLiteral("We could not determine your demat number."));
    }
}

TEST_F(Sync, ConflictsOfHandEntriesAndOfUnitsThatWillNotMatch)
{
    using Holdings = QList<MeroSharePortfolioRow>;
    const auto staged = [](const char *symbol, const char *units, TransactionType type = TransactionType::Buy) {
        StagedTransaction s;
        s.symbol = QString::fromLatin1(symbol);
        s.units = dec(units);
        s.type = type;
        return s;
    };
    StockTransaction imported = handEntered("ABC", "5");
    imported.reason = QStringLiteral("MeroShare #ms:ABC|2024-01-01|5.00|C|ON-CR");
    const struct {
        const char *name;
        QList<StockTransaction> stored;
        Holdings holdings;
        QList<StagedTransaction> rows;
        QList<ImportConflict> expected;
    } cases[] = {
        {"hand-entered units", {handEntered("ABC", "10")}, {{"ABC", dec("10")}}, {staged("ABC", "10")},
            {{"ABC", ConflictKind::ManualEntriesExist, dec("10"), dec("10"), dec("10")}}},
        {"a history short of an old purchase", {}, {{"ABC", dec("15")}}, {staged("ABC", "10")},
            {{"ABC", ConflictKind::UnitsWillNotMatch, dec("0"), dec("10"), dec("15")}}},
        {"within a hundredth", {imported}, {{"ABC", dec("15.005")}}, {staged("ABC", "10")}, {}},
        {"no longer listed", {}, {}, {staged("ABC", "10")}, {}},
        {"incoming units of exactly 0", {handEntered("ABC", "3")}, {{"ABC", dec("9")}},
            {staged("ABC", "4"), staged("ABC", "4", TransactionType::Sell)}, {}},
        {"a later balance replaces an earlier one; sorted by symbol", {handEntered("ZED", "1")},
            {{"ABC", dec("1")}, {"ZED", dec("2")}, {"ABC", dec("10")}}, {staged("ZED", "1"), staged("ABC", "10")},
            {{"ZED", ConflictKind::ManualEntriesExist, dec("1"), dec("1"), dec("2")}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MeroShareSyncService::detectConflicts(c.stored, c.holdings, c.rows), c.expected) << c.name;
}

TEST_F(Sync, HoldingsOnlyStagesOneBuyPerBalancePricedByItsBoughtRows)
{
    const QDateTime now = clock.now();
    const auto staged = [](const char *symbol, const char *units, const char *price, QDate day,
                            TransactionType type = TransactionType::Buy, bool imported = false) {
        StagedTransaction s;
        s.symbol = QString::fromLatin1(symbol);
        s.name = s.symbol + QStringLiteral(" Bank");
        s.units = dec(units);
        s.price = dec(price);
        s.type = type;
        s.date = nepalMidnight(day);
        s.alreadyImported = imported;
        return s;
    };
    const QList<StagedTransaction> history {staged("ABC", "50", "200", {2024, 2, 1}),
        staged("ABC", "50", "0", {2024, 1, 15}), staged("ABC", "10", "0", {2024, 1, 10}, TransactionType::Bonus),
        staged("BON", "10", "0", {2024, 3, 1}, TransactionType::Bonus, true),
        staged("SLD", "5", "300", {2024, 4, 1}, TransactionType::Sell, true)};
    const QList<MeroSharePortfolioRow> holdings {
        {"XYZ", dec("7")}, {"ABC", dec("100")}, {"GONE", dec("0")}, {"BON", dec("10")}, {"SLD", dec("5")}};

    const QList<StagedTransaction> buys = MeroShareSyncService::collapseToHoldings(history, holdings, now);
    ASSERT_EQ(buys.size(), 4);
    const struct {
        const char *symbol;
        const char *units;
        const char *price;
        PriceConfidence confidence;
        QDateTime date;
        bool imported;
    } expected[] = {{"ABC", "100", "200", PriceConfidence::Standard, nepalMidnight({2024, 1, 10}), false},
        {"BON", "10", "0", PriceConfidence::Missing, nepalMidnight({2024, 3, 1}), true},
        {"SLD", "5", "0", PriceConfidence::Missing, now, true},
        {"XYZ", "7", "0", PriceConfidence::Missing, now, false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].symbol);
        EXPECT_EQ(buys[i].symbol, QString::fromLatin1(expected[i].symbol));
        EXPECT_EQ(buys[i].units, dec(expected[i].units));
        EXPECT_EQ(buys[i].price, dec(expected[i].price));
        EXPECT_EQ(buys[i].confidence, expected[i].confidence);
        EXPECT_EQ(buys[i].date, expected[i].date);
        EXPECT_EQ(buys[i].alreadyImported, expected[i].imported);
        EXPECT_EQ(buys[i].type, TransactionType::Buy);
        EXPECT_EQ(buys[i].source, TransactionSource::SecondaryBuy);
        EXPECT_EQ(buys[i].key, QStringLiteral("holdings:") + buys[i].symbol);
    }
    EXPECT_EQ(buys[0].name, QStringLiteral("ABC Bank"));
    EXPECT_EQ(buys[3].name, QStringLiteral("XYZ"));

    // Through the service: the reconciliation still covers the whole history.
    const ImportPreview holdingsOnly = preview(ImportScope::holdingsOnly);
    EXPECT_EQ(holdingsOnly.staged.size(), 2);
    EXPECT_EQ(holdingsOnly.reconciliation.size(), 2);
    EXPECT_EQ(holdingsOnly.staged[0].units, dec("110"));
    EXPECT_EQ(holdingsOnly.staged[0].price, dec("250"));
    EXPECT_EQ(holdingsOnly.staged[0].confidence, PriceConfidence::Actual) << "the bonus is in neither total";
}

} // namespace
} // namespace tessaron
