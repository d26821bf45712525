/*
 * Checks the demo ledger in memory, then as documents in a store. Each test gets a fresh ledger
 * and a market grown from the same seed, so trade prices can be compared with that market's
 * closes. One test covers prices and fees of the real portfolios; another replays the paper orders
 * to reach the wallet balance and rebuilds holdings from their transactions. The last writes the
 * ledger twice to a temporary store and uses the clock to tell whether the repeat touched
 * anything.
 */
#include "fakeclock.h"
#include "market/models/commissionutils.h"
#include "market/models/holdingrules.h"
#include "standin/firestore/documentstore.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/portfolio/demoportfolios.h"

#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace tessaron::standin {
namespace {

// Amounts are given as text so that they are exact decimals, without a detour through binary
// fractions. The text must be a valid number, as the parsed value is taken unchecked.
Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

class DemoPortfolios : public ::testing::Test {
protected:
    // Uses the seed the ledger is made from; with another one the closes would not match the
    // trades.
    MarketData market {MarketOptions().seed, QDate(2025, 12, 31)};
    // Seeded at the real present, so the trades' dates move with the day of the run. The tests
    // therefore check rules and counts, not fixed dates.
    DemoLedger ledger = demoLedger(MarketOptions().seed, QDateTime::currentDateTimeUtc());

    Decimal closeOn(const StockTransaction &transaction)
    {
        const int security = market.universe().indexOfSymbol(transaction.symbol);
        // Bars are indexed by market day, so the instant is first turned into Nepal's calendar
        // date.
        const QDate day = transaction.date.toTimeZone(QTimeZone(20700)).date();
        // The bar's close is in tenths of a rupee: 4125 / 10 gives 412.5. Dividing as Decimal
        // keeps it exact for the equality checks.
        return Decimal::fromInt(market.bars(security).at(std::size_t(market.dayIndex(day))).close)
            / Decimal::fromInt(10);
    }
};

TEST_F(DemoPortfolios, TradesAtTheSessionsCloseWithTheExchangesFees)
{
    ASSERT_FALSE(ledger.transactions.isEmpty());
    QSet<QString> ids;
    for (const StockTransaction &t : ledger.transactions) {
        SCOPED_TRACE(t.id.toStdString());
        // Recorded before paper orders are skipped, so the uniqueness check at the end covers them
        // too.
        ids.insert(t.id);
        if (t.portfolioId == QLatin1String("demo-paper"))
            continue; // paper orders: below
        const QDateTime nepal = t.date.toTimeZone(QTimeZone(20700));
        EXPECT_TRUE(MarketData::isTradingDay(nepal.date()));
        EXPECT_EQ(nepal.time(), QTime(15, 0));
        const Decimal amount = t.units * t.price;
        // Comes before the plain purchase because an IPO allotment is a Buy as well. It costs the
        // issue price of 100 and no commission, whatever the market's close was.
        if (t.type == TransactionType::Buy && t.source == TransactionSource::Ipo) {
            EXPECT_EQ(t.price, num("100"));
            EXPECT_EQ(t.commission, Decimal());
        } else if (t.type == TransactionType::Buy) {
            EXPECT_EQ(t.price, closeOn(t));
            // The fee is worked out on units times price and rounded to two decimals afterwards,
            // as the ledger must do to be equal. Sales follow the same steps with their own
            // schedule.
            EXPECT_EQ(t.commission, CommissionUtils::calculateBuyCommission(amount).total.rounded(2));
            EXPECT_GT(t.commission, num("25")) << "brokerage and fees on top of the DP charge";
        } else if (t.type == TransactionType::Sell) {
            EXPECT_EQ(t.price, closeOn(t));
            EXPECT_EQ(t.commission, CommissionUtils::calculateSellCommission(amount).total.rounded(2));
        }
    }
    EXPECT_EQ(ids.size(), ledger.transactions.size()) << "one id each";
}

TEST_F(DemoPortfolios, HoldTheKindsOfTransactionAPortfolioShows_AndHoldingsRebuiltFromThem)
{
    QMap<TransactionType, int> kinds;
    bool ipo = false;
    for (const StockTransaction &t : ledger.transactions) {
        if (t.portfolioId == QLatin1String("demo-paper"))
            continue;
        kinds[t.type] += 1;
        ipo = ipo || t.source == TransactionSource::Ipo;
    }
    EXPECT_GE(kinds.value(TransactionType::Buy), 3);
    EXPECT_EQ(kinds.value(TransactionType::Sell), 1);
    EXPECT_EQ(kinds.value(TransactionType::Bonus), 1);
    EXPECT_EQ(kinds.value(TransactionType::Dividend), 1);
    EXPECT_TRUE(ipo);

    ASSERT_EQ(ledger.portfolios.size(), 3);
    EXPECT_TRUE(ledger.portfolios.at(0).isDefault);
    EXPECT_FALSE(ledger.portfolios.at(1).isDefault);
    const Portfolio &paper = ledger.portfolios.at(2);
    EXPECT_EQ(paper.type, PortfolioType::Paper);
    // The wallet: capital less every paper buy's net amount, plus the
    // settled sales' net amounts; each order's transaction names its record.
    Decimal wallet = paper.virtualCapital;
    int pending = 0;
    // A purchase is paid for at once, even while pending; a sale pays in when settled. Buying 10
    // at 500 with fees of 30 takes 5030, selling them gives 4970, and a pending sale leaves the
    // balance alone.
    for (const PendingSettlement &order : ledger.paperSettlements) {
        if (order.type == TransactionType::Buy)
            wallet -= order.units * order.price + order.totalFees;
        else if (order.status == SettlementStatus::Settled)
            wallet += order.units * order.price - order.totalFees;
        pending += order.status == SettlementStatus::Pending ? 1 : 0;
        EXPECT_TRUE(std::any_of(ledger.transactions.begin(), ledger.transactions.end(),
            [&](const StockTransaction &t) { return t.id == order.id && t.commission == order.totalFees; }));
    }
    EXPECT_EQ(paper.virtualBalance, wallet);
    EXPECT_EQ(pending, 2) << "one due on the seeding day, one later";
    EXPECT_EQ(ledger.leaderboardRows.size(), 25);

    // The partly sold holding: 100 + 50 bought, 60 sold, 15 bonus.
    const StockTransaction &sale = *std::find_if(ledger.transactions.begin(), ledger.transactions.end(),
        [](const StockTransaction &t) { return t.type == TransactionType::Sell; });
    for (const PortfolioItem &holding : ledger.holdings) {
        if (holding.portfolioId == paper.id)
            continue; // settled paper orders, at prices without fees
        QList<StockTransaction> own;
        // The rebuild gets the transactions of this portfolio and symbol in ledger order; the same
        // symbol held in another portfolio must not mix in.
        for (const StockTransaction &t : ledger.transactions) {
            if (t.portfolioId == holding.portfolioId && t.symbol == holding.symbol)
                own.append(t);
        }
        EXPECT_EQ(holding, *HoldingRules::rebuild(holding.portfolioId, holding.symbol, own));
        if (holding.symbol == sale.symbol && holding.portfolioId == sale.portfolioId) {
            // 100 + 50 - 60 + 15 leaves 105 units. The bonus adds units, while the dividend is
            // kept as its own amount.
            EXPECT_EQ(holding.currentUnits, num("105"));
            EXPECT_EQ(holding.soldUnits, num("60"));
            EXPECT_EQ(holding.dividend, num("450"));
        }
    }
    // Four real holdings and the paper one's three settled symbols, the
    // sold-down one at its cost per unit.
    EXPECT_EQ(ledger.holdings.size(), 7);
    int paperHeld = 0;
    for (const PortfolioItem &holding : ledger.holdings) {
        if (holding.portfolioId != paper.id)
            continue;
        ++paperHeld;
        // Cost follows the units still held, at the average cost per unit, so a partial sale
        // lowers the investment in proportion.
        EXPECT_EQ(holding.investment, holding.currentUnits * holding.wacc);
        if (holding.soldUnits > Decimal()) {
            EXPECT_EQ(holding.currentUnits, num("120"));
        }
    }
    EXPECT_EQ(paperHeld, 3);
}

TEST_F(DemoPortfolios, SeedingWritesEachDocumentOnce_AndRepeatsChangeNothing)
{
    // Declared before the store, so it is destroyed after it and the folder is removed once the
    // database is no longer in use.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    tessaron::test::FakeClock clock;
    DocumentStore store(dir.filePath(QStringLiteral("firestore.sqlite")), clock);
    QString error;
    ASSERT_TRUE(store.open(&error)) << error.toStdString();
    const QString root = QStringLiteral("projects/demo/databases/(default)/documents");
    ASSERT_TRUE(seedDemoLedger(store, root, QStringLiteral("u1"), ledger));

    const auto user = *ResourcePath::fromRelative(QStringLiteral("users/u1"), &error);
    const auto transactions = store.collection(user, QStringLiteral("transactions"), false);
    ASSERT_EQ(transactions.size(), ledger.transactions.size());
    EXPECT_EQ(store.collection(user, QStringLiteral("holdings"), false).size(), ledger.holdings.size());
    const auto portfolios = store.collection(user, QStringLiteral("portfolios"), false);
    ASSERT_EQ(portfolios.size(), 3);
    for (const StoredDocument &portfolio : portfolios)
        EXPECT_FALSE(portfolio.fields.contains(QStringLiteral("id"))) << "a portfolio never stores its id";
    // Firestore wraps a value in an object whose key names its type, so the type is checked
    // through that key.
    const QJsonObject date = transactions.first().fields.value(QStringLiteral("date")).toObject();
    EXPECT_TRUE(date.contains(QStringLiteral("timestampValue"))) << "dates are times, not text";
    // Comparing the full key list shows that units are written as a double and under no second
    // type.
    EXPECT_EQ(transactions.first().fields.value(QStringLiteral("units")).toObject().keys(),
        QStringList {QStringLiteral("doubleValue")});

    // Without this step a rewrite would carry the same update time as the first seed and go
    // unnoticed.
    clock.advance(std::chrono::minutes(1));
    ASSERT_TRUE(seedDemoLedger(store, root, QStringLiteral("u1"), ledger));
    const auto again = store.collection(user, QStringLiteral("transactions"), false);
    // Documents are paired by position, which relies on the collection being listed in the same
    // order both times.
    for (qsizetype i = 0; i < again.size(); ++i)
        EXPECT_EQ(again.at(i).updateTime, transactions.at(i).updateTime) << "a repeated seed leaves it as it was";
}

} // namespace
} // namespace tessaron::standin
