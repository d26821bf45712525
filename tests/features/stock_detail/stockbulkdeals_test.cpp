/*
 * Checks the board that turns a stock's bulk deals into a summary and a list of cards. Most tests
 * feed it deals through setDeals and read the resulting variant maps back with small helpers. The
 * last one attaches notifiers whose fetches stay pending until the test answers them, which fixes
 * the order in which pages arrive. The free functions for hints, side names and today's price are
 * also tested directly.
 */
#include "features/stock_detail/stockbulkdeals.h"
#include "heldcalls.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/symbolbulktransactionsnotifier.h"
#include "market/repositories/bulktransactionsrepository.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Derives the rate from amount and quantity, so 1,000 rupees over the default 100 shares gives 10.
// A quantity of 0 gives a rate of 0 instead of a division by zero. Broker names and the trade time
// are left unset.
BulkTransactionModel bulkDeal(qint64 id, double amount, const char *buyer, const char *seller, qint64 quantity = 100)
{
    BulkTransactionModel d;
    d.contractId = id;
    d.symbol = QStringLiteral("NABIL");
    d.amount = amount;
    d.quantity = quantity;
    d.rate = quantity ? amount / double(quantity) : 0;
    d.buyerBrokerId = QString::fromLatin1(buyer);
    d.sellerBrokerId = QString::fromLatin1(seller);
    return d;
}

// A missing key reads as an empty string, so an expected "" also matches a key that is absent.
QString summaryText(const StockBulkDealsBoard &board, const char *key)
{
    return board.summary().value(QString::fromLatin1(key)).toString();
}

// Reads one level deeper than summaryText: side picks a nested map, such as "buyer", and key a
// text inside it.
QString tileText(const StockBulkDealsBoard &board, const char *side, const char *key)
{
    return board.summary().value(QString::fromLatin1(side)).toMap().value(QString::fromLatin1(key)).toString();
}

// Keeps the order of the tiles, because the tests pick values by position: 0 is the deal count and
// 2 the average rate.
QStringList statValues(const StockBulkDealsBoard &board)
{
    QStringList values;
    for (const QVariant &stat : board.summary().value(QStringLiteral("stats")).toList())
        values << stat.toMap().value(QStringLiteral("value")).toString();
    return values;
}

// Contract ids in display order, which lets a test check sorting without comparing whole cards.
QList<qint64> cardOrder(const StockBulkDealsBoard &board)
{
    QList<qint64> ids;
    for (const QVariant &card : board.cards())
        ids << card.toMap().value(QStringLiteral("contractId")).toLongLong();
    return ids;
}

// Pages answered when the test says so.
class HeldSymbolPages : public BulkTransactionsRepository {
public:
    HeldSymbolPages() : BulkTransactionsRepository(nullptr) { }
    QCoro::Task<BulkTransactionsResult> fetchBulkTransactions(int, int, QString, QString) override
    {
        // Hands back a task that stays pending until the test calls answer on pages with this
        // call's index.
        return pages.call();
    }
    test::HeldCalls<BulkTransactionsResult> pages;
};

BulkTransactionsResult heldPage(QList<BulkTransactionModel> deals)
{
    BulkTransactionsResult result;
    // The size is read before the move below, which would leave deals without its items.
    result.totalItems = deals.size();
    result.items = std::move(deals);
    return result;
}

TEST(StockBulkDominanceHint, MoreThanHalfTheLoadedDealsOnOneSide)
{
    struct Case {
        const char *name;
        QList<BulkTransactionModel> deals;
        QString buyer, seller;
        std::optional<QString> hint;
    };
    // Half is not enough: 2 of 4 gives no hint, while 3 of 4 does. In the last case both deals
    // have an empty buyer, yet an empty top buyer must not count as 2 of 2, and seller 34 has only
    // one of the two.
    const QList<Case> cases {
        {"one deal never hints", {bulkDeal(1, 100, "58", "34")}, "58", "34", std::nullopt},
        {"two of two bought", {bulkDeal(1, 100, "58", "34"), bulkDeal(2, 90, "58", "21")}, "58", "34",
            QStringLiteral("#58 bought in 2 of 2 deals")},
        {"two and two of four: neither is more than half",
            {bulkDeal(1, 100, "58", "34"), bulkDeal(2, 90, "58", "34"), bulkDeal(3, 80, "12", "21"),
                bulkDeal(4, 70, "13", "22")},
            "58", "34", std::nullopt},
        {"three of four sold",
            {bulkDeal(1, 100, "58", "34"), bulkDeal(2, 90, "12", "34"), bulkDeal(3, 80, "13", "34"),
                bulkDeal(4, 70, "14", "22")},
            "58", "34", QStringLiteral("#34 sold in 3 of 4 deals")},
        {"a tie of both sides goes to the buyer",
            {bulkDeal(1, 100, "58", "34"), bulkDeal(2, 90, "58", "34"), bulkDeal(3, 80, "58", "34")}, "58", "34",
            QStringLiteral("#58 bought in 3 of 3 deals")},
        {"no top buyer counts none", {bulkDeal(1, 100, "", "34"), bulkDeal(2, 90, "", "21")}, "", "34", std::nullopt},
    };
    // The top buyer and seller are passed in, so only the counting and the choice between the
    // sides are tested here.
    for (const Case &c : cases)
        EXPECT_EQ(stockbulk::dominanceHint(c.deals, c.buyer, c.seller), c.hint) << c.name;
}

TEST(StockBulkDealsBoard, SummaryCoversTheLoadedDeals)
{
    struct Case {
        const char *name;
        QList<BulkTransactionModel> deals;
        qint64 serverTotal;
        bool hasMore;
        QString count, dealsStat, avgRate, buyerShare, hint, footnote;
    };
    QList<BulkTransactionModel> twenty;
    // Broker 58 buys 11 of 20 equal deals, which is 55% of the money. Seller 34 is in all 20, so
    // the hint names the seller: the side with more deals wins, and the buyer only wins a tie.
    for (int i = 0; i < 20; ++i)
        twenty << bulkDeal(i, 1000, i < 11 ? "58" : "12", "34");
    // 125 of 1000 rupees to #58, the rest spread over smaller buyers.
    QList<BulkTransactionModel> eighth {bulkDeal(0, 125, "58", "34"), bulkDeal(9, 75, "9", "34")};
    // Adds eight buyers of 100 each to 125 and 75, for 1,000 rupees over ten deals. Broker 58 then
    // holds exactly 12.5%, the halfway point that must round up to 13%. The temporary byte array
    // lives until the call ends, and bulkDeal has copied its text by then.
    for (int i = 1; i <= 8; ++i)
        eighth << bulkDeal(i, 100, QByteArray::number(i).constData(), "34");
    // The average is all the money over all the shares: 996 and 4 rupees over 200 shares give Rs
    // 5.00. In that case the top buyer has 99.6%, shown as 100%. In the last case 996 rupees have
    // no buyer number, so they count toward the total but cannot make a top buyer, and broker 58
    // leads with 0.4%.
    const QList<Case> cases {
        {"one deal: singular label, no hint", {bulkDeal(1, 5000, "58", "34", 10)}, 1, false, "1 DEAL", "1", "Rs 500.00",
            "100% of the money", "", ""},
        {"57 on the server, 20 loaded", twenty, 57, true, "57 DEALS", "57", "Rs 10.00", "55% of the money",
            "#34 sold in 20 of 20 deals", "Totals cover the 20 deals loaded so far."},
        {"no server total counts the loaded deals", {bulkDeal(1, 996, "58", "34"), bulkDeal(2, 4, "12", "21")}, 0,
            false, "2 DEALS", "2", "Rs 5.00", "100% of the money", "", ""},
        {"a quantity of 0 averages Rs 0.00", {bulkDeal(1, 500, "58", "34", 0)}, 1, false, "1 DEAL", "1", "Rs 0.00",
            "100% of the money", "", ""},
        {"a top buyer of 12.5% rounds up", eighth, 0, false, "10 DEALS", "10", "Rs 1.00", "13% of the money",
            "#34 sold in 10 of 10 deals", ""},
        {"a top buyer of 0.4% is under 1%", {bulkDeal(1, 4, "58", "34"), bulkDeal(2, 996, "", "34")}, 0, false,
            "2 DEALS", "2", "Rs 5.00", "Under 1% of the money", "#34 sold in 2 of 2 deals", ""},
    };
    for (const Case &c : cases) {
        StockBulkDealsBoard board;
        board.setSymbol(QStringLiteral("NABIL"));
        // A server total of 0 means unknown, and the board falls back to the number of loaded
        // deals. With more pages to come, the footnote says how many deals the totals cover.
        board.setDeals(c.deals, c.serverTotal, c.hasMore);
        EXPECT_EQ(board.countLabel(), c.count) << c.name;
        const QStringList stats = statValues(board);
        // Stops the test here if a tile is missing, since the indexing below would run past the
        // end of the list.
        ASSERT_EQ(stats.size(), 3) << c.name;
        EXPECT_EQ(stats[0], c.dealsStat) << c.name;
        EXPECT_EQ(stats[2], c.avgRate) << c.name;
        EXPECT_EQ(tileText(board, "buyer", "subtitle"), c.buyerShare) << c.name;
        EXPECT_EQ(summaryText(board, "hint"), c.hint) << c.name;
        EXPECT_EQ(summaryText(board, "footnote"), c.footnote) << c.name;
        EXPECT_EQ(summaryText(board, "label"), QStringLiteral("Bulk money in NABIL")) << c.name;
    }
}

// Rates, share counts and the average in the money style: Indian grouping,
// "Rs" before a rate, none before a count.
TEST(StockBulkDealsBoard, CardFiguresGroupTheIndianWay)
{
    // Amounts are chosen as rate times quantity, because bulkDeal divides them again: 5e9 over
    // 5,000,000 shares gives exactly 1,000.
    const struct {
        double amount;
        qint64 quantity;
        const char *rate, *shares;
    } cases[] = {
        {1234567.5 * 150000, 150000, "Rs 12,34,567.50", "1,50,000"},
        {5e9, 5000000, "Rs 1,000.00", "50,00,000"},
        {70000, 700, "Rs 100.00", "700"},
    };
    for (const auto &c : cases) {
        StockBulkDealsBoard board;
        board.setDeals({bulkDeal(1, c.amount, "58", "34", c.quantity)}, 1, false);
        const QVariantMap card = board.cards().at(0).toMap();
        EXPECT_EQ(card.value(QStringLiteral("rate")).toString(), QLatin1String(c.rate)) << c.quantity;
        EXPECT_EQ(card.value(QStringLiteral("shares")).toString(), QLatin1String(c.shares)) << c.quantity;
        EXPECT_EQ(statValues(board).value(2), QLatin1String(c.rate)) << "the average of one deal is its rate";
    }
}

TEST(StockBulkDealsBoard, ShareOfTheMoneyUnderOnePercent)
{
    // The top buyer has 4 of 1000 rupees on one deal and nothing else: a
    // second buyer holds the rest in two deals.
    StockBulkDealsBoard board;
    board.setDeals({bulkDeal(1, 496, "12", "34"), bulkDeal(2, 500, "12", "34"), bulkDeal(3, 4, "58", "34")}, 3, false);
    // Broker 12 leads with 996 of the 1,000 rupees over two deals, which leaves broker 58 with the
    // small deal.
    EXPECT_EQ(tileText(board, "buyer", "line"), QStringLiteral("#12"));
    // Cards keep the order given to setDeals by default, so index 2 is the deal of 4 rupees, 0.4%
    // of the total.
    const QVariantMap third = board.cards().at(2).toMap();
    EXPECT_EQ(third.value(QStringLiteral("ofDay")).toString(), QStringLiteral("Under 1%"));
    // The card shows the bare share; the words "of the money" belong to the summary tile.
    EXPECT_FALSE(third.value(QStringLiteral("ofDay")).toString().contains(QStringLiteral("money")));
}

TEST(StockBulkDealsBoard, BiggestFirstReordersCardsButNotTheSummary)
{
    StockBulkDealsBoard board;
    board.setDeals(
        {bulkDeal(1, 100, "58", "34"), bulkDeal(2, 900, "12", "21"), bulkDeal(3, 500, "13", "22")}, 3, false);
    // Taken before any reordering, to be compared with the summary after the cards have been
    // sorted by amount.
    const QVariantMap summary = board.summary();
    EXPECT_EQ(cardOrder(board), (QList<qint64> {1, 2, 3}));
    EXPECT_EQ(board.orderLabel(), QStringLiteral("Newest first"));
    board.setBiggestFirst(true);
    // Amounts of 900, 500 and 100 put ids 2, 3 and 1 in that order.
    EXPECT_EQ(cardOrder(board), (QList<qint64> {2, 3, 1}));
    EXPECT_EQ(board.orderLabel(), QStringLiteral("Biggest first"));
    EXPECT_EQ(board.summary(), summary);
    board.setBiggestFirst(false);
    // Switching back must restore the order the deals came in, so sorting may not overwrite it.
    EXPECT_EQ(cardOrder(board), (QList<qint64> {1, 2, 3}));
}

// An instant given in any zone reads on Nepal's clock (UTC+5:45).
TEST(StockBulkDealsBoard, TimesAndDatesOnNepalsClock)
{
    struct Case {
        const char *name;
        std::optional<QDateTime> traded;
        QString time, date;
    };
    // 7:20 plus 5:45 is 13:05, shown as 1:05 PM.
    const QDateTime utc(QDate(2025, 1, 5), QTime(7, 20), Qt::UTC);
    // The second row is the same instant written as 2:20 at UTC-5, so the board must convert the
    // instant and not just add hours to the clock reading. In the third, 20:00 plus 5:45 passes
    // midnight, and the date has to move to Jan 5 along with the time. A deal without a time shows
    // a dash on its card and leaves the summary date empty.
    const QList<Case> cases {
        {"a UTC instant", utc, "1:05 PM", "Jan 5"},
        {"the same instant five hours behind UTC", utc.toOffsetFromUtc(-5 * 3600), "1:05 PM", "Jan 5"},
        {"late UTC evening is the next Nepal morning", QDateTime(QDate(2025, 1, 4), QTime(20, 0), Qt::UTC), "1:45 AM",
            "Jan 5"},
        {"no time", std::nullopt, "-", ""},
    };
    for (const Case &c : cases) {
        BulkTransactionModel d = bulkDeal(1, 100, "58", "34");
        d.tradedTime = c.traded;
        StockBulkDealsBoard board;
        board.setDeals({d}, 1, false);
        EXPECT_EQ(board.cards().at(0).toMap().value(QStringLiteral("time")).toString(), c.time) << c.name;
        EXPECT_EQ(summaryText(board, "date"), c.date) << c.name;
    }
}

TEST(StockBulkDealsBoard, SidesNameTheBrokerOrWhenNamesArePublished)
{
    struct Case {
        const char *id, *name;
        QString title, line;
    };
    // A published name wins, a number alone gives "Broker 58", and without a number the line says
    // when names appear. Markup passes through unchanged, so the helper does not escape it and
    // whatever displays the line has to treat it as plain text.
    const QList<Case> cases {
        {"58", "Sunrise Capital", "Buyer #58", "Sunrise Capital"},
        {"58", "", "Buyer #58", "Broker 58"},
        {"", "", "Buyer", "Shown after 3:10 PM"},
        {"7", "<b>Bold</b>", "Buyer #7", "<b>Bold</b>"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(stockbulk::sideTitle(QStringLiteral("Buyer"), QString::fromLatin1(c.id)), c.title) << c.id;
        EXPECT_EQ(stockbulk::sideName(QString::fromLatin1(c.id), QString::fromLatin1(c.name)), c.line) << c.name;
    }
}

TEST(StockBulkDealsBoard, TodaysPriceInAnyLetterCase)
{
    StockModel nabil;
    nabil.symbol = QStringLiteral("NABIL");
    nabil.ltp = 612;
    // The lookup ignores letter case. A symbol that is not in the list gives no value rather than
    // 0, which would look like a real price.
    EXPECT_EQ(stockbulk::todaysPrice({nabil}, QStringLiteral("nabil")), 612.0);
    EXPECT_EQ(stockbulk::todaysPrice({nabil}, QStringLiteral("HIDCL")), std::nullopt);
    EXPECT_EQ(stockbulk::todaysPrice({}, QStringLiteral("NABIL")), std::nullopt);

    // A deal 10 % above today's price says so; without a price it does not.
    BulkTransactionModel d = bulkDeal(1, 67320, "58", "34", 100);
    // The deal's rate is 67,320 over 100 shares, or 673.20, which is 612 plus 10%.
    StockBulkDealsBoard board;
    board.setDeals({d}, 1, false);
    // Reads the cards anew on each call, so the same lambda serves before and after the price is
    // set.
    const auto hintTexts = [&board] {
        QStringList texts;
        for (const QVariant &h : board.cards().at(0).toMap().value(QStringLiteral("hints")).toList())
            texts << h.toMap().value(QStringLiteral("text")).toString();
        return texts.join(QLatin1Char('|'));
    };
    EXPECT_FALSE(hintTexts().contains(QStringLiteral("today's price")));
    // The price arrives after the deals, and the hints must change without another setDeals.
    board.setTodaysPrice(612);
    EXPECT_TRUE(hintTexts().contains(QStringLiteral("above today's price"))) << hintTexts().toStdString();
}

// The view's symbol changed: the earlier stock's late page must not show.
TEST(StockBulkDealsBoard, FollowsOnlyTheNotifierItWasLastGiven)
{
    // The test keeps its own pointers to both repositories, so it can still answer the first one's
    // fetch after the board has moved on.
    auto earlier = std::make_shared<HeldSymbolPages>();
    auto later = std::make_shared<HeldSymbolPages>();
    SymbolBulkTransactionsNotifier first(QStringLiteral("NABIL"), earlier);
    SymbolBulkTransactionsNotifier second(QStringLiteral("HIDCL"), later);
    // Declared after the notifiers, so it is destroyed before them and never outlives the one it
    // follows.
    StockBulkDealsBoard board;
    board.setNotifier(&first);
    board.setNotifier(&second);
    // One fetch has to be pending before answer(0, ...) can complete it, so a wrong count ends the
    // test here.
    ASSERT_EQ(later->pages.count(), 1);
    later->pages.answer(0, heldPage({bulkDeal(7, 100, "58", "34")}));
    ASSERT_EQ(earlier->pages.count(), 1);
    // The first stock answers last, and with two deals. A board still listening to it would show
    // ids 1 and 2 and the label "2 DEALS" instead of the single deal 7.
    earlier->pages.answer(0, heldPage({bulkDeal(1, 100, "58", "34"), bulkDeal(2, 90, "58", "34")}));
    EXPECT_EQ(cardOrder(board), (QList<qint64> {7}));
    EXPECT_EQ(board.countLabel(), QStringLiteral("1 DEAL"));
}

} // namespace
