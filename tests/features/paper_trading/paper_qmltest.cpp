// The paper store of the QML tests, answering at once, and what the tests
// steer (import Tessaron.PaperTesting):
//   PaperFixture.setMarketOpen(true)   // the live summary reads "open"
//   PaperFixture.orders                // the orders placed, "buy 10 NABIL @ 500"
//   PaperFixture.setShowName(false)    // the stored leaderboard choice
//   PaperFixture.setShowNameFails(true) // reading that choice fails
//   PaperFixture.setFailing("holdings", true) // that read fails: "sellable",
//                                       // "holdings", "pending", "orderBook", "rank",
//                                       // "transactions"
#include "core/base/clock.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "features/paper_trading/papertradingproviders.h"
#include "features/stock_detail/marketdepth.h"
#include "market/paper/workingdayutils.h"
#include "market/repositories/marketsummarystream.h"
#include "qmltestoverrides.h"

#include <QCoreApplication>
#include <QSet>
#include <QtQml/qqml.h>

#include <algorithm>
#include <stdexcept>

namespace tessaron {

namespace {

Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The signed-in reader of the board: tied at 64,000 with another trader.
constexpr auto OwnUid = "paper-me";

// The board's traders by profit, 25 in all: a tie at 1,42,500 (both place 2,
// then 4), the user's tie at 64,000 (6, 6, then 8) and two losses.
struct Trader {
    const char *name;
    const char *profit;
};
constexpr Trader traders[] = {{"Aarav Sharma", "185000"}, {"Sita Karki", "142500"}, {"Bikash Thapa", "142500"},
    {"Nisha Gurung", "98000"}, {"Ramesh Adhikari", "76250"}, {"Pooja Shrestha", "64000"}, {"Anil Rai", "64000"},
    {"Kabita Magar", "51500"}, {"Suman Tamang", "43000"}, {"Kiran Bhatta", "40000"}, {"Rita Poudel", "38750"},
    {"Dipesh KC", "29000"}, {"Manisha Basnet", "25500"}, {"Hari Bhandari", "21000"}, {"Sarita Limbu", "18250"},
    {"Prakash Joshi", "15000"}, {"Asmita Dahal", "12000"}, {"Rajan Ghimire", "9500"}, {"Sunita Bista", "7250"},
    {"Bibek Khadka", "5000"}, {"Laxmi Oli", "3000"}, {"Nabin Lama", "1500"}, {"Srijana Pandey", "0"},
    {"Rohan Singh", "-4500"}, {"Gita Acharya", "-12750"}};
constexpr int ownIndex = 6; // Anil Rai

class PaperFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList orders READ orders)
    Q_PROPERTY(int showNameReads MEMBER m_showNameReads)
public:
    static PaperFixture &instance()
    {
        static PaperFixture fixture;
        return fixture;
    }

    QStringList orders() const { return m_orders; }
    void record(const QString &order) { m_orders.append(order); }
    Q_INVOKABLE void clearOrders() { m_orders.clear(); }

    // A long run of completed orders, read a page at a time ("order-1" the
    // newest); 0 for the two canned ones.
    Q_INVOKABLE void setCompletedOrders(int count) { m_completedOrders = count; }
    int completedOrders() const { return m_completedOrders; }

    // What the 10 NABIL held cost: 5,000 (even at the live 500) unless a test
    // sets a gain or a loss.
    Q_INVOKABLE void setHoldingCost(const QString &cost) { m_holdingCost = Decimal::fromString(cost).value(); }
    Decimal holdingCost() const { return m_holdingCost; }

    // The board's leader's profit (185,000 unless a test sets another that
    // keeps the order) and the pending sale's units (3), for a read that
    // changes a row in place.
    Q_INVOKABLE void setLeaderProfit(const QString &profit) { m_leaderProfit = Decimal::fromString(profit).value(); }
    Decimal leaderProfit() const { return m_leaderProfit; }
    Q_INVOKABLE void setPendingSaleUnits(int units) { m_pendingSaleUnits = units; }
    int pendingSaleUnits() const { return m_pendingSaleUnits; }
    // A second pending buy, of HDL, settling on the NICA buy's day.
    Q_INVOKABLE void setSecondPendingBuy(bool shown) { m_secondPendingBuy = shown; }
    bool secondPendingBuy() const { return m_secondPendingBuy; }

    // The stored show-name choice, its reads counted; a failing read throws.
    Q_INVOKABLE void setShowName(bool shown) { m_showName = shown; }
    Q_INVOKABLE void setShowNameFails(bool fails) { m_showNameFails = fails; }
    bool readShowName()
    {
        ++m_showNameReads;
        if (m_showNameFails)
            throw std::runtime_error("the choice could not be read");
        return m_showName;
    }

    // Reads that fail until cleared, as an unreachable store fails them.
    Q_INVOKABLE void setFailing(const QString &read, bool fails)
    {
        if (fails)
            m_failing.insert(read);
        else
            m_failing.remove(read);
    }
    void check(const char *read) const
    {
        if (m_failing.contains(QString::fromLatin1(read)))
            throw std::runtime_error("the store could not be reached");
    }

    // A summary closed as the other tests' (the empty one's status), or open.
    Q_INVOKABLE void setMarketOpen(bool open)
    {
        MarketSummary summary = MarketSummary::empty();
        summary.asOf = QStringLiteral("2025-01-06");
        if (open) {
            summary.marketStatus = QStringLiteral("open");
            summary.marketStatusMessage = QStringLiteral("Market Open");
        }
        summaries->deliver(summary);
    }

    // Owned by the application, which outlives every engine and container.
    std::shared_ptr<MarketSummaryStream> summaries {new MarketSummaryStream(qApp), [](MarketSummaryStream *) {}};

private:
    QStringList m_orders;
    int m_completedOrders = 0;
    Decimal m_holdingCost = Decimal::fromInt(5000);
    Decimal m_leaderProfit = Decimal::fromInt(185000);
    int m_pendingSaleUnits = 3;
    bool m_secondPendingBuy = false;
    bool m_showName = true;
    bool m_showNameFails = false;
    int m_showNameReads = 0;
    QSet<QString> m_failing;
};

// No portfolio until one is created, then 10 NABIL held at 500 of which 7
// can be sold: 3 wait in a pending sale, beside a pending buy of NICA. Two
// completed orders; the board above. Orders are recorded, not stored.
class CannedPaperStore : public PaperTradingRepository {
public:
    explicit CannedPaperStore(Clock &clock) : m_clock(clock) { }

    QCoro::Task<std::optional<Portfolio>> getPaperPortfolio() override { co_return m_portfolio; }
    QCoro::Task<Portfolio> createPaperPortfolio(Decimal capital) override { co_return made(capital); }
    Portfolio made(Decimal capital)
    {
        Portfolio portfolio;
        portfolio.id = QStringLiteral("paper1");
        portfolio.name = QStringLiteral("Paper Trading");
        portfolio.type = PortfolioType::Paper;
        portfolio.virtualCapital = capital;
        portfolio.virtualBalance = capital;
        m_portfolio = portfolio;
        return portfolio;
    }
    QCoro::Task<QList<PortfolioItem>> getPaperHoldings(QString) override
    {
        PaperFixture::instance().check("holdings");
        if (!m_portfolio)
            co_return {};
        PortfolioItem nabil;
        nabil.symbol = QStringLiteral("NABIL");
        nabil.name = QStringLiteral("Nabil Bank Limited");
        nabil.portfolioId = m_portfolio->id;
        nabil.currentUnits = num("10");
        nabil.investment = PaperFixture::instance().holdingCost();
        nabil.wacc = nabil.investment / nabil.currentUnits;
        co_return QList<PortfolioItem> {nabil};
    }
    QCoro::Task<QList<StockTransaction>> getPaperTransactions(QString) override
    {
        PaperFixture::instance().check("transactions");
        co_return completed();
    }
    QCoro::Task<TransactionPage> getPaperTransactionsPaginated(
        QString, std::optional<DocumentSnapshot> startAfter) override
    {
        PaperFixture::instance().check("orderBook");
        const QList<StockTransaction> all = completed();
        if (PaperFixture::instance().completedOrders() == 0)
            co_return TransactionPage {all, std::nullopt, false};
        qsizetype from = 0;
        while (startAfter && from < all.size() && all[from].id != startAfter->id())
            ++from;
        from += startAfter ? 1 : 0;
        TransactionPage page;
        page.rows = all.mid(from, TransactionPageSize);
        if (!page.rows.isEmpty())
            page.lastDoc = DocumentSnapshot(QStringLiteral("paper_transactions/") + page.rows.last().id, true, {});
        page.hasMore = from + page.rows.size() < all.size();
        co_return page;
    }
    QCoro::Task<QList<PaperWatchlistItem>> getPaperWatchlist() override { co_return {}; }
    QCoro::Task<PendingSettlement> createBuySettlement(
        QString portfolioId, QString stockName, QString symbol, Decimal price, Decimal units) override
    {
        co_return placed(portfolioId, stockName, symbol, TransactionType::Buy, price, units);
    }
    QCoro::Task<PendingSettlement> createSellSettlement(
        QString portfolioId, QString stockName, QString symbol, Decimal price, Decimal units, Decimal) override
    {
        co_return placed(portfolioId, stockName, symbol, TransactionType::Sell, price, units);
    }
    QCoro::Task<Decimal> getSellableUnits(QString, QString) override
    {
        PaperFixture::instance().check("sellable");
        co_return num("7");
    }
    QCoro::Task<QList<PendingSettlement>> getPendingSettlements(QString portfolioId) override
    {
        PaperFixture::instance().check("pending");
        if (!m_portfolio)
            co_return {};
        const QDateTime now = m_clock.now();
        PendingSettlement sale = placed(portfolioId, QStringLiteral("Nabil Bank Limited"), QStringLiteral("NABIL"),
            TransactionType::Sell, num("520"), Decimal::fromInt(PaperFixture::instance().pendingSaleUnits()), false);
        sale.id = QStringLiteral("pending-sale");
        sale.tradeDate = now;
        sale.settlementDate = WorkingDayUtils::calculateSettlementDate(now);
        sale.netAmount = num("1531.05");
        PendingSettlement buy = placed(portfolioId, QStringLiteral("NIC Asia Bank"), QStringLiteral("NICA"),
            TransactionType::Buy, num("500"), num("10"), false);
        buy.id = QStringLiteral("pending-buy");
        buy.tradeDate = now;
        buy.settlementDate = WorkingDayUtils::startOfNepalDay(WorkingDayUtils::nepalDay(now));
        buy.netAmount = num("5043.75");
        if (PaperFixture::instance().secondPendingBuy()) {
            PendingSettlement second = buy;
            second.id = QStringLiteral("pending-buy-2");
            second.symbol = QStringLiteral("HDL");
            second.stockName = QStringLiteral("Himalayan Distillery");
            co_return QList<PendingSettlement> {buy, second, sale};
        }
        co_return QList<PendingSettlement> {buy, sale};
    }
    QCoro::Task<int> processMaturedSettlements(QString) override { co_return 0; }
    // Pages of 10, best profit first.
    QCoro::Task<LeaderboardPage> getLeaderboard(std::optional<DocumentSnapshot> startAfter) override
    {
        const int count = int(std::size(traders));
        int from = 0;
        if (startAfter) {
            while (from < count && id(from) != startAfter->id())
                ++from;
            ++from;
        }
        LeaderboardPage page;
        const int to = std::min(count, from + LeaderboardPageSize);
        for (int i = from; i < to; ++i) {
            LeaderboardEntry entry;
            entry.userId = id(i);
            entry.displayName = QString::fromLatin1(traders[i].name);
            entry.totalProfit = i == 0 ? PaperFixture::instance().leaderProfit() : num(traders[i].profit);
            entry.initialCapital = num("500000");
            entry.profitPercentage = entry.totalProfit / entry.initialCapital * num("100");
            entry.currentWorth = entry.initialCapital + entry.totalProfit;
            entry.totalTrades = i == 9 ? 1 : 3 + i % 7; // Kiran Bhatta has one trade
            page.rows.append(entry);
        }
        if (to > from)
            page.lastDoc = DocumentSnapshot(QStringLiteral("paper_leaderboard/") + id(to - 1), true, {});
        page.hasMore = to < count;
        co_return page;
    }
    QCoro::Task<std::optional<int>> getCurrentUserRank() override
    {
        PaperFixture::instance().check("rank");
        co_return rank(ownIndex);
    }
    QCoro::Task<bool> getLeaderboardVisibility() override { co_return PaperFixture::instance().readShowName(); }

private:
    static QString id(int index)
    {
        return index == ownIndex ? QString::fromLatin1(OwnUid) : QStringLiteral("trader-%1").arg(index + 1);
    }
    // 1 + the traders with a higher profit.
    static int rank(int index)
    {
        const Decimal profit = num(traders[index].profit);
        return 1 + int(std::count_if(std::begin(traders), std::end(traders), [&](const Trader &other) {
            return num(other.profit) > profit;
        }));
    }
    QList<StockTransaction> completed() const
    {
        if (!m_portfolio)
            return {};
        if (const int count = PaperFixture::instance().completedOrders(); count > 0) {
            // Newest first, a day apart; every third a sale.
            QList<StockTransaction> run;
            for (int i = 1; i <= count; ++i) {
                StockTransaction t;
                t.id = QStringLiteral("order-%1").arg(i);
                t.portfolioId = m_portfolio->id;
                t.symbol = i % 3 ? QStringLiteral("NABIL") : QStringLiteral("NICA");
                t.type = i % 3 ? TransactionType::Buy : TransactionType::Sell;
                t.units = Decimal::fromInt(i);
                t.price = num("500");
                t.date = m_clock.now().addDays(-i);
                run.append(t);
            }
            return run;
        }
        StockTransaction bought;
        bought.id = QStringLiteral("order-1");
        bought.portfolioId = m_portfolio->id;
        bought.symbol = QStringLiteral("NABIL");
        bought.type = TransactionType::Buy;
        bought.units = num("13");
        bought.price = num("500");
        bought.date = m_clock.now().addDays(-7);
        bought.commission = num("49.375"); // its settlement's fees: 6,549.375 paid out
        StockTransaction sold = bought;
        sold.id = QStringLiteral("order-2");
        sold.symbol = QStringLiteral("NICA");
        sold.type = TransactionType::Sell;
        sold.units = num("5");
        sold.price = num("480");
        sold.date = m_clock.now().addDays(-3);
        sold.commission = num("35.36"); // 2,364.64 taken in
        return {sold, bought};
    }
    PendingSettlement placed(const QString &portfolioId, const QString &stockName, const QString &symbol,
        TransactionType type, Decimal price, Decimal units, bool record = true) const
    {
        if (record) {
            PaperFixture::instance().record(
                QStringLiteral("%1 %2 %3 @ %4")
                    .arg(type == TransactionType::Buy ? "buy" : "sell", units.toString(), symbol, price.toString()));
        }
        PendingSettlement order;
        order.id = QStringLiteral("placed");
        order.portfolioId = portfolioId;
        order.stockName = stockName;
        order.symbol = symbol;
        order.type = type;
        order.units = units;
        order.price = price;
        order.tradeDate = m_clock.now();
        order.settlementDate = WorkingDayUtils::calculateSettlementDate(order.tradeDate);
        return order;
    }

    Clock &m_clock;
    std::optional<Portfolio> m_portfolio;
};

// The QML tests configure no authentication client; the board, which asks
// it who is signed in, gets a fake one with the board's own trader signed in.
const test::QmlTestOverride cannedPaperStore([](ProviderContainer &container) {
    static SystemClock clock;
    // Each test file starts with a store of its own: no portfolio yet.
    container.overrideWithValue<PaperTradingRepository>(
        paperTradingRepositoryProvider, std::make_shared<CannedPaperStore>(clock));
    container.invalidate(paperTradingRepositoryProvider);
    container.overrideProvider(paperLeaderboardProvider, [](Ref &ref) {
        auto repository = ref.watch(paperTradingRepositoryProvider);
        auto auth = std::make_shared<FakeFirebaseAuth>(clock);
        FirebaseUser own;
        own.uid = QString::fromLatin1(OwnUid);
        auth->addCredentialUser({}, own);
        auth->signInAs(own.uid);
        return std::shared_ptr<PaperLeaderboardNotifier>(new PaperLeaderboardNotifier(*repository, *auth),
            [repository, auth](PaperLeaderboardNotifier *notifier) { delete notifier; });
    });
});

// The desktop shell's tests open the paper pages with the portfolio made:
// the first visit's capital dialog, which opens on its own, would take the
// keyboard from the page they walk.
const test::QmlTestOverride paperShell("desktop/shell", [](ProviderContainer &container) {
    static SystemClock clock;
    auto store = std::make_shared<CannedPaperStore>(clock);
    store->made(num("500000"));
    container.overrideWithValue<PaperTradingRepository>(paperTradingRepositoryProvider, store);
    container.invalidate(paperTradingRepositoryProvider);
});

// Five levels a side about 500, as the sheet and the terminal show them
// while the market is open.
class CannedDepth final : public MarketDepthService {
public:
    QCoro::Task<MarketDepthResponse> getMarketDepth(QString) override
    {
        MarketDepthResponse response;
        for (int i = 0; i < 5; ++i) {
            DepthOrder buy;
            buy.orderBookOrderPrice = 500 - i;
            buy.orderCount = i + 1;
            buy.quantity = 100 * (i + 1);
            response.marketDepth.buyMarketDepthList.append(buy);
            DepthOrder sell = buy;
            sell.orderBookOrderPrice = 501 + i;
            sell.quantity = 50 * (i + 1);
            response.marketDepth.sellMarketDepthList.append(sell);
        }
        response.totalBuyQty = 1500;
        response.totalSellQty = 750;
        co_return response;
    }
};

// The market summary the paper pages follow, closed until a test opens it,
// and the depth shown while it is open.
const test::QmlTestOverride paperMarket("features/paper_trading", [](ProviderContainer &container) {
    container.overrideWithValue<MarketDepthService>(marketDepthServiceProvider, std::make_shared<CannedDepth>());
    PaperFixture &fixture = PaperFixture::instance();
    // Closed until a test opens it; said once, before any container follows
    // the stream, so that no torn-down container of an earlier file hears it.
    static const bool closed = (fixture.setMarketOpen(false), true);
    Q_UNUSED(closed);
    container.overrideProvider(marketSummaryStreamProvider, [](Ref &) { return PaperFixture::instance().summaries; });
    static const int registered = qmlRegisterSingletonInstance("Tessaron.PaperTesting", 1, 0, "PaperFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "paper_qmltest.moc"
