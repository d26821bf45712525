/*
 * Checks the paper trading state classes without a database: the stores here are repository
 * subclasses that answer from their own fields, or park a call until the test answers or fails it
 * by index. The order of replies is thus part of a test, which waits until the call count shows
 * the request is in, answers it, then waits for loading to end before reading rows. The lists are
 * built on the portfolio notifier, so invalidating that one makes the transactions read again. The
 * remaining tests feed fixed figures to plain calculations: board places, summary amounts,
 * settlement days and market hours.
 */
#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "fakeclock.h"
#include "features/paper_trading/papertrading.h"
#include "features/paper_trading/paperviewformat.h"
#include "heldcalls.h"
#include "market/models/stockmodel.h"
#include "market/portfolio_state/stockpricefeed.h"

#include <QTimeZone>

#include <functional>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// Takes the figure as text so that it is exact; a literal such as 500.004 would first be rounded
// to the nearest double.
Decimal num(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// A store whose orders answer when the test says so.
class HeldOrders : public PaperTradingRepository {
public:
    // Answers at once with the same portfolio, p1 with 100000 as capital and in the wallet,
    // whoever is signed in. That is why the tests on this store need no sign-in.
    QCoro::Task<std::optional<Portfolio>> getPaperPortfolio() override
    {
        Portfolio p;
        p.id = QStringLiteral("p1");
        p.type = PortfolioType::Paper;
        p.virtualCapital = num("100000");
        p.virtualBalance = num("100000");
        co_return p;
    }
    QCoro::Task<QList<PortfolioItem>> getPaperHoldings(QString) override { co_return {}; }
    QCoro::Task<QList<StockTransaction>> getPaperTransactions(QString) override
    {
        co_return QList<StockTransaction>(history); // a copy: co_return would take the member
    }
    QCoro::Task<QList<PendingSettlement>> getPendingSettlements(QString) override { co_return {}; }
    // 0 means nothing matured, so there is no reason for a second round of reads. MaturingStore
    // overrides this to bring one about.
    QCoro::Task<int> processMaturedSettlements(QString) override { co_return 0; }
    // board[0] first; a cursor names the page that follows it.
    QCoro::Task<LeaderboardPage> getLeaderboard(std::optional<DocumentSnapshot> startAfter) override
    {
        // The cursor's id is the last part of its path, and here it is the number of the page to
        // read: page 0 ends with the cursor paper_leaderboard/1, whose id "1" asks for board[1].
        // No cursor means page 0.
        const qsizetype at = startAfter ? startAfter->id().toLongLong() : 0;
        // Thrown inside a coroutine, so the caller meets it on awaiting the task, as it would a
        // lost connection. The default failingPage of -1 matches no page, since pages count from
        // 0.
        if (at == failingPage)
            throw std::runtime_error("offline");
        LeaderboardPage page;
        if (at < board.size())
            page = board[at];
        page.hasMore = at + 1 < board.size();
        // An empty page has no last row to continue from, so it carries no cursor.
        if (!page.rows.isEmpty())
            page.lastDoc = DocumentSnapshot(QStringLiteral("paper_leaderboard/%1").arg(at + 1), true, {});
        co_return page;
    }
    QCoro::Task<PendingSettlement> createBuySettlement(
        QString, QString, QString symbol, Decimal, Decimal units) override
    {
        // Noted before the wait, so symbols lists an order from the moment it reaches the store,
        // even if it is failed later or not answered at all.
        symbols.append(symbol);
        PendingSettlement placed = co_await orders.call();
        placed.symbol = symbol;
        placed.units = units;
        co_return placed;
    }

    // The history one order a page, newest first, as the board pages.
    QCoro::Task<TransactionPage> getPaperTransactionsPaginated(
        QString, std::optional<DocumentSnapshot> startAfter) override
    {
        const qsizetype at = startAfter ? startAfter->id().toLongLong() : 0;
        if (at == failingPage)
            throw std::runtime_error("offline");
        TransactionPage page;
        if (at < history.size()) {
            page.rows = {history[at]};
            page.lastDoc = DocumentSnapshot(QStringLiteral("transactions/%1").arg(at + 1), true, {});
        }
        page.hasMore = at + 1 < history.size();
        co_return page;
    }

    test::HeldCalls<PendingSettlement> orders;
    QStringList symbols;
    QList<StockTransaction> history;
    QList<LeaderboardPage> board;
    qsizetype failingPage = -1; // the page of either list that fails
};

// Gives the text of the exception the order ended with, or an empty string when it went through.
// This is the bare message; the prefix "Exception: " appears in actions.error and not here.
QString failureOf(QCoro::Task<PendingSettlement> &task)
{
    try {
        test::waitFor(task);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Each member is built from ones above it, so their order matters. The notifiers exist before a
// test has filled history or board, so a test that fills them has to invalidate afterwards to have
// them read.
class PaperState : public ::testing::Test {
protected:
    test::FakeClock clock;
    FakeFirebaseAuth auth {clock};
    HeldOrders store;
    PaperPortfolioNotifier portfolio {store};
    PaperHoldingsNotifier holdings {store, portfolio};
    PaperTransactionsNotifier transactions {store, portfolio};
    PendingSettlementsNotifier pending {store, portfolio, clock};
    PaperLeaderboardNotifier leaderboard {store, auth};
    PaperTradingActions actions {portfolio, holdings, transactions, pending, leaderboard, store};
};

// Follows the guard over three orders: one held, one refused while the first is held, and one that
// the store itself fails. The refused order ends at once and touches neither the guard nor the
// store.
TEST_F(PaperState, OneOrderAtATime_TheSecondFailsAtOnce_TheFirstCompletes)
{
    ASSERT_TRUE(test::waitUntil([&] { return portfolio.present(); }));
    auto first = actions.executeBuy(QStringLiteral("Nabil"), QStringLiteral("NABIL"), num("500"), num("10"));
    ASSERT_TRUE(test::waitUntil([&] { return store.orders.count() == 1; }));
    EXPECT_TRUE(actions.busy());

    auto second = actions.executeBuy(QStringLiteral("NIC Asia"), QStringLiteral("NICA"), num("700"), num("5"));
    EXPECT_EQ(failureOf(second), QStringLiteral("An order is already being placed. Please wait."));
    EXPECT_EQ(store.orders.count(), 1) << "the second never reached the store";
    EXPECT_TRUE(actions.busy()) << "the running order keeps the guard";

    store.orders.answer(0, PendingSettlement {});
    EXPECT_EQ(failureOf(first), QString());
    EXPECT_FALSE(actions.busy());

    auto third = actions.executeBuy(QStringLiteral("NIC Asia"), QStringLiteral("NICA"), num("700"), num("5"));
    ASSERT_TRUE(test::waitUntil([&] { return store.orders.count() == 2; }));
    // Index 1, because the refused order made no call: the third order is the store's second.
    store.orders.fail(1, std::make_exception_ptr(PaperTradingException("Insufficient balance")));
    EXPECT_EQ(failureOf(third), QStringLiteral("Insufficient balance"));
    EXPECT_FALSE(actions.busy()) << "a failure clears the guard";
    EXPECT_EQ(actions.error(), QStringLiteral("Exception: Insufficient balance"));
    EXPECT_EQ(store.symbols, (QStringList {QStringLiteral("NABIL"), QStringLiteral("NICA")}));
}

// Places on the board are positions among the listed rows, whatever the
// profits: a run that has only bought stands below zero and still leads.
TEST(PaperLeaderboardPlaces, PositionsOfTheListedRows_ATieSharesTheBestPlace)
{
    // A place is one more than the number of rows standing ahead, so a tie leaves a gap: after two
    // at -50 the next is 3rd, and after three sharing 4th comes 7th. The profits are listed best
    // first. 500.004 stands ahead of 500 although both would show as 500 rupees.
    const struct {
        const char *tag;
        QList<const char *> profits;
        QList<int> places;
    } cases[] = {
        {"all below zero", {"-120.5", "-300", "-950.25"}, {1, 2, 3}},
        {"ties on and off the podium", {"-50", "-50", "-80", "-90", "-90", "-90", "-100"}, {1, 1, 3, 4, 4, 4, 7}},
        {"a tie by the exact amount, not its shown rupee", {"500.004", "500", "500"}, {1, 2, 2}},
        {"one trader", {"0"}, {1}},
        {"none", {}, {}},
    };
    for (const auto &c : cases) {
        QList<LeaderboardEntry> entries;
        for (const char *profit : c.profits) {
            LeaderboardEntry entry;
            entry.totalProfit = num(profit);
            entries.append(entry);
        }
        EXPECT_EQ(leaderboardPlaces(entries), c.places) << c.tag;
    }
}

// A place on a later page depends on the pages before it. The row at index 10 has the same -40 as
// index 9, so it shares place 10, and -41 has eleven rows ahead and is 12th. Ranking the second
// page by itself would give 1 and 2.
TEST_F(PaperState, BoardRows_TakeTheirPlaces_AcrossPages)
{
    // Ten to a page: -10, eight at -25, -40; then -40 and -41.
    const QList<const char *> profits
        = {"-10", "-25", "-25", "-25", "-25", "-25", "-25", "-25", "-25", "-40", "-40", "-41"};
    store.board = {LeaderboardPage {}, LeaderboardPage {}};
    for (qsizetype i = 0; i < profits.size(); ++i) {
        LeaderboardEntry entry;
        entry.userId = QStringLiteral("t%1").arg(i);
        entry.totalProfit = num(profits[i]);
        entry.totalTrades = 1;
        store.board[i < 10 ? 0 : 1].rows.append(entry);
    }

    // The notifier was made with the fixture, when board was still empty, so it has to read again.
    leaderboard.invalidate();
    ASSERT_TRUE(test::waitUntil([&] { return !leaderboard.loading() && leaderboard.count() == 10; }));
    leaderboard.loadMore();
    ASSERT_TRUE(test::waitUntil([&] { return leaderboard.count() == 12; }));
    QList<int> places;
    for (int i = 0; i < leaderboard.count(); ++i)
        places.append(leaderboard.rows()->get(i).value<LeaderboardRow>().rank);
    EXPECT_EQ(places, (QList<int> {1, 2, 2, 2, 2, 2, 2, 2, 2, 10, 10, 12}))
        << "the first row leads below zero; the tie at -40 holds over the page";
}

// A next page that fails is said as such, never as the end of the list,
// and is asked again; the rows read stay.
TEST_F(PaperState, AFailedNextPage_IsNotTheEnd_AndIsAskedAgain)
{
    // One row to a page, so a count of 1 or 2 tells which pages have arrived.
    store.board = {LeaderboardPage {}, LeaderboardPage {}};
    for (int i = 0; i < 2; ++i) {
        LeaderboardEntry entry;
        entry.userId = QStringLiteral("t%1").arg(i);
        entry.totalTrades = 1;
        store.board[i].rows.append(entry);
    }
    for (int i = 0; i < 2; ++i) {
        StockTransaction t;
        t.id = QStringLiteral("o%1").arg(i);
        store.history.append(t);
    }
    // Made after history is filled, so its first read already finds an order.
    PaperOrderBookNotifier book {store, portfolio};
    store.failingPage = 1;
    leaderboard.invalidate();
    ASSERT_TRUE(
        test::waitUntil([&] { return !leaderboard.loading() && !book.loading() && book.rows()->rowCount() == 1; }));
    ASSERT_EQ(leaderboard.count(), 1);

    // Wraps the same five calls of either list, so one loop can hold both to the same rules.
    const struct {
        const char *list;
        std::function<void()> more, retry;
        std::function<int()> count;
        std::function<QString()> moreError;
        std::function<bool()> hasMore;
    } lists[] = {
        {"leaderboard", [&] { leaderboard.loadMore(); }, [&] { leaderboard.retryMore(); },
            [&] { return leaderboard.count(); }, [&] { return leaderboard.moreError(); },
            [&] { return leaderboard.hasMore(); }},
        {"order book", [&] { book.loadMore(); }, [&] { book.retryMore(); }, [&] { return book.rows()->rowCount(); },
            [&] { return book.moreError(); }, [&] { return book.hasMore(); }},
    };
    for (const auto &l : lists) {
        // Set again for each list, as the round before it turned the failure off.
        store.failingPage = 1;
        l.more();
        ASSERT_TRUE(test::waitUntil([&] { return !l.moreError().isEmpty(); })) << l.list;
        EXPECT_EQ(l.count(), 1) << l.list << ": the rows read stay";
        // hasMore is false although page 1 exists, because a view that loads more at the end of
        // its rows would otherwise keep asking while offline. retryMore is the way on, and it has
        // to ask for the page that failed, not the one after it.
        EXPECT_FALSE(l.hasMore()) << l.list << ": no page asked for again by itself";
        store.failingPage = -1;
        l.retry();
        ASSERT_TRUE(test::waitUntil([&] { return l.count() == 2; })) << l.list;
        EXPECT_TRUE(l.moreError().isEmpty()) << l.list;
    }
}

// The history's day headers: one per Nepal day, counted and labelled there,
// whatever the device's zone (ctest runs this in New York).
TEST_F(PaperState, TransactionDays_PerNepalDay_FoundByKey_FollowAReload)
{
    // The id is made from the time, so an order moved to another time has another id. The waits
    // after the reloads depend on that.
    const auto placed = [](int day, int hour, int minute) {
        StockTransaction t;
        t.date = QDateTime(QDate(2025, 1, day), QTime(hour, minute), Qt::UTC);
        t.id = t.date.toString(Qt::ISODate);
        return t;
    };
    // Flattens each header into its key, label and count, for example "2025-01-10 10 Jan 2025 2".
    const auto days = [&] {
        QStringList seen;
        for (int i = 0; i < transactions.days()->count(); ++i) {
            const auto d = transactions.days()->get(i).value<PaperTransactionDayRow>();
            seen << QStringLiteral("%1 %2 %3").arg(d.dayKey, d.dayLabel).arg(d.count);
        }
        return seen;
    };
    // Newest first. 02:00 UTC on the 10th is 07:45 there (still the 9th in
    // New York); 18:15 UTC on the 9th is midnight there, 18:14 a minute before.
    store.history = {placed(10, 2, 0), placed(9, 18, 15), placed(9, 18, 14), placed(5, 6, 0)};
    portfolio.invalidate();
    ASSERT_TRUE(test::waitUntil([&] { return transactions.rows()->count() == 4; }));
    EXPECT_EQ(days(),
        (QStringList {QStringLiteral("2025-01-10 10 Jan 2025 2"), QStringLiteral("2025-01-09 09 Jan 2025 1"),
            QStringLiteral("2025-01-05 05 Jan 2025 1")}));
    for (int i = 0; i < transactions.rows()->count(); ++i) {
        const auto row = transactions.rows()->get(i).value<PaperTransactionRow>();
        const auto day = transactions.day(row.dayKey).value<PaperTransactionDayRow>();
        EXPECT_EQ(day.dayKey, row.dayKey) << "each row's section finds its header";
        EXPECT_EQ(day.dayLabel, PaperViewFormat().dayKey(row.date)) << "the label the header showed before";
    }
    // A day without orders gives an invalid variant, not a header with a count of 0.
    EXPECT_FALSE(transactions.day(QStringLiteral("2025-01-08")).isValid());

    // A reload that moves an order to another day: same row count, new days.
    int told = 0;
    QObject::connect(&transactions, &PaperTransactionsNotifier::daysChanged, [&] { ++told; });
    // Nepal is 5:45 ahead of UTC, so 03:00 on the 10th is 08:45 there. The 10th still has two
    // orders and the 9th and 5th one each: an order changed but no header did, so daysChanged must
    // stay silent.
    store.history = {placed(10, 2, 0), placed(10, 3, 0), placed(9, 18, 14), placed(5, 6, 0)};
    portfolio.invalidate();
    const auto rowId = [&](int i) { return transactions.rows()->get(i).value<PaperTransactionRow>().id; };
    // The row count is 4 before and after both reloads and cannot show that one is done, so the
    // wait looks for the id of the order that changed.
    ASSERT_TRUE(test::waitUntil([&] { return rowId(1) == store.history[1].id; }));
    EXPECT_EQ(days(),
        (QStringList {QStringLiteral("2025-01-10 10 Jan 2025 2"), QStringLiteral("2025-01-09 09 Jan 2025 1"),
            QStringLiteral("2025-01-05 05 Jan 2025 1")}));
    EXPECT_EQ(told, 0) << "the same days: nothing to redraw";
    // The order of the 5th gives way to one at 15:45 on the 9th in Nepal. The 5th loses its header
    // and the 9th now counts two, which is one change and one signal.
    store.history = {placed(10, 2, 0), placed(9, 18, 15), placed(9, 18, 14), placed(9, 10, 0)};
    portfolio.invalidate();
    ASSERT_TRUE(test::waitUntil([&] { return rowId(3) == store.history[3].id; }));
    EXPECT_EQ(
        days(), (QStringList {QStringLiteral("2025-01-10 10 Jan 2025 2"), QStringLiteral("2025-01-09 09 Jan 2025 2")}));
    EXPECT_EQ(transactions.day(QStringLiteral("2025-01-09")).value<PaperTransactionDayRow>().count, 2);
    EXPECT_FALSE(transactions.day(QStringLiteral("2025-01-05")).isValid());
    EXPECT_EQ(told, 1);
}

// 10 NABIL at 520.5 are worth 5205 against 5000 + 2000 invested, a loss of 1795, and the day's
// gain is 10 x -3.2 = -32. Utilized is the 7000 invested plus the pending buy of 5043.75.
// Available is the capital of 100000 less that sum, so it does not depend on the wallet.
TEST(PaperSummary, FiguresOfThePortfolioHoldingsAndPendingBuys)
{
    Portfolio p;
    p.virtualCapital = num("100000");
    p.virtualBalance = num("88912.50");
    PortfolioItem nabil;
    nabil.symbol = QStringLiteral("NABIL");
    nabil.currentUnits = num("10");
    nabil.investment = num("5000");
    StockModel listed;
    listed.symbol = QStringLiteral("NABIL");
    listed.ltp = 520.5;
    listed.change = -3.2;
    PortfolioItem unlisted;
    unlisted.symbol = QStringLiteral("GONE");
    unlisted.investment = num("2000");
    PendingSettlement buy;
    buy.type = TransactionType::Buy;
    buy.netAmount = num("5043.75");
    PendingSettlement sale;
    sale.type = TransactionType::Sell;
    sale.netAmount = num("5877.50");

    const QList<PortfolioItem> priced = priceHoldings({nabil, unlisted}, {listed});
    const PaperTradingSummary s = computeSummary(p, priced, {buy, sale});
    EXPECT_EQ(s.currentWorth, num("5205")) << "the unlisted holding counts 0";
    EXPECT_EQ(s.totalInvested, num("7000"));
    EXPECT_EQ(s.totalPnL, num("-1795"));
    EXPECT_EQ(s.todaysGain, num("-32"));
    EXPECT_EQ(s.pendingBuyAmount, num("5043.75")) << "a pending sale holds no money";
    EXPECT_EQ(s.pendingSettlementsCount, 2);
    EXPECT_EQ(s.utilizedCollateral, num("12043.75"));
    EXPECT_EQ(s.availableCollateral, num("87956.25"));
    // The wallet is the portfolio's own balance handed on, not worked out from the other figures.
    EXPECT_EQ(s.walletBalance, num("88912.50"));

    // Without a portfolio the summary is the default one, even though holdings and a buy are
    // passed in.
    EXPECT_EQ(computeSummary(std::nullopt, priced, {buy}), PaperTradingSummary {});
    EXPECT_EQ(computeSummary(p, {}, {}).pnLPercentage, Decimal()) << "no division by zero";
}

// A store in which a buy of 10 SUNFC at 300 (net 3,035) matures: the
// holdings read and the settlement run answer when the test says so, and a
// read sees the store as it was when it was asked.
class MaturingStore : public HeldOrders {
public:
    QCoro::Task<QList<PortfolioItem>> getPaperHoldings(QString) override
    {
        // Taken before the wait, so the reply shows the store as it was when asked, even if a
        // settlement lands while the read is held. Built after the wait, it could not produce the
        // outdated holdings the summary has to cope with.
        const QList<PortfolioItem> seen = settled ? QList<PortfolioItem> {held("NABIL", "5000"), held("SUNFC", "3000")}
                                                  : QList<PortfolioItem> {held("NABIL", "5000")};
        co_await holdingReads.call();
        co_return seen;
    }
    QCoro::Task<int> processMaturedSettlements(QString) override
    {
        const int count = co_await runs.call();
        // Settling goes one way: a later run that answers 0 does not undo it.
        settled = settled || count > 0;
        co_return count;
    }
    QCoro::Task<QList<PendingSettlement>> getPendingSettlements(QString) override
    {
        co_return settled ? QList<PendingSettlement> {buy("KOSLI", "2040")}
                          : QList<PendingSettlement> {buy("SUNFC", "3035"), buy("KOSLI", "2040")};
    }

    static PortfolioItem held(const char *symbol, const char *investment)
    {
        PortfolioItem item;
        item.symbol = QString::fromLatin1(symbol);
        item.currentUnits = num("10");
        item.investment = num(investment);
        return item;
    }
    static PendingSettlement buy(const char *symbol, const char *net)
    {
        PendingSettlement s;
        s.id = QString::fromLatin1(symbol);
        s.symbol = s.id;
        s.netAmount = num(net);
        return s;
    }

    bool settled = false;
    test::HeldCalls<void> holdingReads;
    test::HeldCalls<int> runs;
};

class Prices final : public StockPriceFeed {
public:
    // Empty until the first publish, which means no prices yet and is not the same as a published
    // list without stocks.
    std::optional<QList<StockModel>> list;
    std::optional<QList<StockModel>> current() const override { return list; }
    // The list is replaced before the signal goes out, or a listener that calls current on hearing
    // it would get the old prices.
    void publish(QList<StockModel> next)
    {
        list = std::move(next);
        Q_EMIT published();
    }
};

// The summary pairs holdings and pending buys read at one moment: before the
// settlement (NABIL, with SUNFC and KOSLI pending: 5,000 + 3,035 + 2,040) or
// after it (NABIL and SUNFC, with KOSLI pending: 8,000 + 2,040), never the
// holdings of before with the pending buys of after, whichever read of the
// second round answers first.
TEST(PaperSummaryMoment, ASettlementShowsWholeOnceItsReadsAreIn)
{
    for (const bool holdingsFirst : {true, false}) {
        SCOPED_TRACE(holdingsFirst ? "holdings answer first" : "pending answer first");
        test::FakeClock clock;
        MaturingStore store;
        Prices prices;
        PaperPortfolioNotifier portfolio {store};
        PaperHoldingsNotifier holdings {store, portfolio};
        PendingSettlementsNotifier pending {store, portfolio, clock};
        PaperPricedHoldings priced {holdings, prices};
        PaperSummaryView summary {portfolio, priced, pending};
        QStringList shown;
        // Records the figures a viewer would see one after another, dropping repeats, so a wrong
        // pairing stays in the list even if it is shown for a moment. That pairing would read 1
        // held and 7040 utilized: NABIL's 5000 with KOSLI's 2040, and SUNFC in neither.
        QObject::connect(&summary, &PaperSummaryView::changed, [&] {
            if (summary.summary()) {
                const QString figures = QStringLiteral("%1 held, %2 utilized")
                                            .arg(summary.summary()->holdingsCount)
                                            .arg(summary.summary()->utilizedCollateral.toString());
                if (shown.isEmpty() || shown.last() != figures)
                    shown << figures;
            }
        });

        // The first reads: the holdings as they stand, then the run settles SUNFC.
        ASSERT_TRUE(test::waitUntil([&] { return store.holdingReads.count() == 1 && store.runs.count() == 1; }));
        // This reply was fixed before the settlement and holds NABIL alone. The run answered next
        // reports 1 settled, which puts those holdings out of date.
        store.holdingReads.answer(0);
        store.runs.answer(0, 1);
        // What it settled is read again.
        ASSERT_TRUE(test::waitUntil([&] { return store.holdingReads.count() == 2 && store.runs.count() == 2; }));
        if (holdingsFirst) {
            store.holdingReads.answer(1);
            store.runs.answer(1, 0);
        } else {
            store.runs.answer(1, 0);
            store.holdingReads.answer(1);
        }
        ASSERT_TRUE(test::waitUntil([&] { return !holdings.loading() && !pending.loading() && !portfolio.loading(); }));
        // A single entry: no figures were shown until holdings and pending buys belonged together.
        // 5000 + 3000 + 2040 = 10040 utilized, and 100000 less that leaves 89960 available.
        EXPECT_EQ(shown, QStringList {QStringLiteral("2 held, 10040 utilized")});
        EXPECT_EQ(summary.summary()->availableCollateral, num("89960"));

        // A new price while the settlements are read again is taken at once.
        auto refreshed = pending.refresh();
        ASSERT_TRUE(test::waitUntil([&] { return store.runs.count() == 3; }));
        StockModel nabil;
        nabil.symbol = QStringLiteral("NABIL");
        nabil.ltp = 520;
        prices.publish({nabil});
        // There is no wait between publishing and this check, so the price must reach the summary
        // within the signal, while the settlement run is still held. SUNFC is not in the published
        // list and counts 0, which leaves 10 x 520 = 5200.
        EXPECT_EQ(summary.summary()->currentWorth, num("5200"));
        // Ends the held refresh, so no call is still parked when the store goes out of scope at
        // the end of the round.
        store.runs.answer(2, 0);
        ASSERT_TRUE(test::waitUntil([&] { return !pending.loading(); }));
    }
}

// The maturing store whose sellable units answer when the test says so.
class HeldSellable : public MaturingStore {
public:
    // Not a coroutine itself: it hands on the held call's task, so the test's answer or failure
    // goes straight to the caller.
    QCoro::Task<Decimal> getSellableUnits(QString, QString) override { return sellable.call(); }
    test::HeldCalls<Decimal> sellable;
};

// A failed read is shown as a failure, never as 0 units, no holdings or a
// summary of zeros; what a view showed stays through a later failure, with
// the error beside it.
TEST(PaperReadFailures, AFailureIsNeverNothing_AndWhatWasShownStays)
{
    test::FakeClock clock;
    HeldSellable store;
    Prices prices;
    PaperPortfolioNotifier portfolio {store};
    PaperHoldingsNotifier holdings {store, portfolio};
    PendingSettlementsNotifier pending {store, portfolio, clock};
    PaperPricedHoldings priced {holdings, prices};
    PaperSummaryView summary {portfolio, priced, pending};
    PaperSellableUnits sellable {QStringLiteral("NABIL"), store, portfolio};
    const std::runtime_error offline("offline");

    ASSERT_TRUE(test::waitUntil([&] { return store.sellable.count() == 1 && store.holdingReads.count() == 1; }));
    store.sellable.fail(0, offline);
    store.holdingReads.fail(0, offline);
    // The settlement run succeeds with nothing matured, so the failed summary below is due to the
    // holdings alone.
    store.runs.answer(0, 0);
    ASSERT_TRUE(test::waitUntil([&] { return !sellable.loading() && !holdings.loading() && !pending.loading(); }));
    EXPECT_EQ(sellable.phaseName(), QStringLiteral("failed")) << "not a sale of 0 units";
    EXPECT_FALSE(sellable.units());
    EXPECT_EQ(priced.phaseName(), QStringLiteral("failed")) << "not \"No holdings yet\"";
    EXPECT_EQ(summary.phaseName(), QStringLiteral("failed")) << "not a wallet of Rs 0";
    EXPECT_FALSE(summary.summary());
    EXPECT_FALSE(summary.error().isEmpty());

    // Retried: the figures come.
    auto units = sellable.refresh();
    // The settlements are not refreshed: the pending list read earlier still stands, and the
    // summary fills as soon as the holdings arrive. No run has settled anything, so those are
    // NABIL alone and the count is 1.
    auto held = holdings.refresh();
    ASSERT_TRUE(test::waitUntil([&] { return store.sellable.count() == 2 && store.holdingReads.count() == 2; }));
    store.sellable.answer(1, num("7"));
    store.holdingReads.answer(1);
    ASSERT_TRUE(test::waitUntil([&] { return !sellable.loading() && !holdings.loading(); }));
    EXPECT_EQ(sellable.phaseName(), QStringLiteral("filled"));
    EXPECT_EQ(sellable.units(), num("7"));
    EXPECT_EQ(priced.phaseName(), QStringLiteral("filled"));
    ASSERT_TRUE(summary.summary());
    EXPECT_EQ(summary.summary()->holdingsCount, 1);

    // A later failure keeps them, the error beside.
    units = sellable.refresh();
    held = holdings.refresh();
    ASSERT_TRUE(test::waitUntil([&] { return store.sellable.count() == 3 && store.holdingReads.count() == 3; }));
    store.sellable.fail(2, offline);
    store.holdingReads.fail(2, offline);
    ASSERT_TRUE(test::waitUntil([&] { return !sellable.loading() && !holdings.loading(); }));
    // After a later failure the phase stays filled and the old figures remain. A view has to look
    // at error as well as the phase to know that they may be out of date.
    EXPECT_EQ(sellable.units(), num("7"));
    EXPECT_FALSE(sellable.error().isEmpty());
    EXPECT_EQ(priced.phaseName(), QStringLiteral("filled"));
    EXPECT_EQ(priced.rows()->rowCount(), 1);
    EXPECT_FALSE(priced.error().isEmpty());
    ASSERT_TRUE(summary.summary()) << "the figures stay";
    EXPECT_EQ(summary.summary()->holdingsCount, 1);
    EXPECT_EQ(summary.phaseName(), QStringLiteral("filled"));
    EXPECT_FALSE(summary.error().isEmpty());
}

TEST(PaperSettlementRows, EachNepalDayReadOnce_RowsAndGroupsAgree)
{
    // Thursday 2025-01-09, 14:00 Nepal time.
    const QDateTime now = QDateTime(QDate(2025, 1, 9), QTime(14, 0), QTimeZone(20700)).toUTC();
    // A settlement here falls due at midnight in Nepal, which is 18:15 UTC on the day before.
    // Grouping by the UTC date would put each one a day early.
    const auto due = [](int day) { return QDateTime(QDate(2025, 1, day), QTime(0, 0), QTimeZone(20700)).toUTC(); };
    QList<PendingSettlement> list;
    // The days come out of order and the 12th comes twice, once as a buy and once as a sale, which
    // tests the sorting of the groups and the separate sums for each side.
    for (const auto &[day, type, net] :
        {std::tuple {12, TransactionType::Buy, "5043.75"}, std::tuple {10, TransactionType::Sell, "5877.50"},
            std::tuple {12, TransactionType::Sell, "100"}, std::tuple {9, TransactionType::Buy, "135.015"}}) {
        PendingSettlement s;
        s.id = QStringLiteral("s%1").arg(list.size());
        s.type = type;
        s.settlementDate = due(day);
        s.netAmount = num(net);
        list.append(s);
    }
    // The list form must agree with of, called row by row, so that a page may use either and show
    // the same labels.
    const QList<PendingSettlementRow> rows = PendingSettlementRow::listOf(list, now);
    ASSERT_EQ(rows.size(), list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        EXPECT_EQ(rows[i], PendingSettlementRow::of(list[i], now)) << i;
    EXPECT_EQ(rows[0].dayLabel, QStringLiteral("Sun, Jan 12"));
    // The 12th is three calendar days after the 9th and still T+2: Friday the 10th is T+1, and
    // Saturday the 11th is not counted.
    EXPECT_EQ(rows[0].countdownText, QStringLiteral("T+2"));

    const QList<SettlementDayRow> days = PendingSettlementsNotifier::groupByDay(list, now);
    QStringList seen;
    for (const SettlementDayRow &d : days)
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(d.dayKey, d.countdownText)
                    .arg(d.count)
                    .arg(d.buyAmount)
                    .arg(d.sellAmount);
    EXPECT_EQ(seen,
        (QStringList {QStringLiteral("2025-01-09 Today 1 135.015 0"), QStringLiteral("2025-01-10 T+1 1 0 5877.5"),
            QStringLiteral("2025-01-12 T+2 2 5043.75 100")}));
}

TEST(PaperMarketOpen, TheSummaryDecides_ElseTheClocksTradingHours)
{
    const auto nepal
        = [](int day, int h, int m) { return QDateTime(QDate(2025, 1, day), QTime(h, m), QTimeZone(20700)).toUTC(); };
    // Saturday the 11th at 9:00 is outside the hours the clock would allow, yet the market is
    // open, since a summary that is present decides alone. The next check is the reverse: Sunday
    // noon is within hours, but the text is not exactly "open".
    EXPECT_TRUE(PaperMarketOpen::isOpen(QStringLiteral("open"), nepal(11, 9, 0)));
    EXPECT_FALSE(PaperMarketOpen::isOpen(QStringLiteral("OPEN"), nepal(12, 12, 0))) << "exact, case-sensitive";
    // No summary: Sunday 2025-01-12 in Nepal time, whatever the device zone.
    EXPECT_FALSE(PaperMarketOpen::isOpen(std::nullopt, nepal(12, 10, 59)));
    // The start of the trading hours is included and the end is not: 10:59 is closed, 11:00 and
    // 14:59 are open, and 15:00 is closed again.
    EXPECT_TRUE(PaperMarketOpen::isOpen(std::nullopt, nepal(12, 11, 0)));
    EXPECT_TRUE(PaperMarketOpen::isOpen(std::nullopt, nepal(12, 14, 59)));
    EXPECT_FALSE(PaperMarketOpen::isOpen(std::nullopt, nepal(12, 15, 0)));
}

} // namespace
} // namespace tessaron
