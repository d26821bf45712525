/*
 * Checks the home page's panels at two levels. The first tests call the pure helpers with tables
 * of input and result: row counts, money texts, the choice of body, and the joining and ranking of
 * rows. The later ones attach a source object to a provider container whose repositories are
 * replaced by scripted ones, publish or refuse data, and follow body(), rows() or figures().
 * Overrides have to be in place before attach(), since that is where a source starts to read. Some
 * sources answer within the publish call, while others need waitUntil or settle to let the event
 * loop run.
 */
#include "features/home/homepanels.h"
#include "features/home/homesectors.h"

#include "core/storage/storageproviders.h"
#include "hometesting.h"
#include "livemarkettesting.h"

#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/network/rest/restclient.h"
#include "logcapture.h"
#include "market/portfolio/portfoliov3providers.h"
#include "scriptedhttpserver.h"

#include "core/errors/appexception.h"
#include "core/firebase/listenerregistration.h"
#include "features/portfolio_switch/portfolioswitchproviders.h"
#include "features/watchlist/watchlistmodels.h"
#include "features/watchlist/watchlistproviders.h"
#include "market/models/marketindexmodel.h"
#include "market/models/portfoliorecords.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/notifiers/stocklists.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/holdingengine.h"
#include "market/portfolio_state/classicportfolioproviders.h"
#include "market/repositories/portfolioproviders.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tessaron;

namespace {

// The result of the parse is dereferenced unchecked, so the text has to be a valid number.
Decimal panelDecimal(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// The company name is the symbol with Ltd added, while panelItem calls everything "Item name". A
// row's name therefore tells which of the two it was taken from. A high or low left at 0 stands
// for a figure that is not known.
StockModel panelStock(const char *symbol, double ltp, double changePercent = 0, double high = 0, double low = 0)
{
    StockModel model;
    model.symbol = QString::fromLatin1(symbol);
    model.companyName = model.symbol + QStringLiteral(" Ltd");
    model.ltp = ltp;
    model.changePercent = changePercent;
    model.highPrice = high;
    model.lowPrice = low;
    return model;
}

WatchlistItem panelItem(const char *symbol, int position)
{
    WatchlistItem item
        = WatchlistItem::of(QStringLiteral("w1"), QString::fromLatin1(symbol), QStringLiteral("Item name"));
    item.position = position;
    return item;
}

// Watchlists that answer as the test says: refused (no connection) or listed.
class ScriptedWatchlists final : public WatchlistRepository {
public:
    // The throw happens inside a coroutine, so the exception is kept in the task and reaches the
    // caller where it awaits. The refusal is on from the start, which makes the first read fail
    // until a test turns it off.
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        if (refuse)
            throw AppException(AppExceptionKind::noInternet, QStringLiteral("No internet connection"));
        co_return lists;
    }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString) override { co_return items; }

    bool refuse = true;
    QList<Watchlist> lists;
    QList<WatchlistItem> items;
};

// The engine's store: each listener answers on the next turn with its list,
// or with a failure when the test refuses it.
class ScriptedPortfolioStore final : public PortfolioV3Repository {
public:
    ListenerRegistration watchPortfolios(PortfoliosCallback onList, WatchErrorCallback onError) override
    {
        // The flag and the list are read when the timer fires, not when the listener is opened, so
        // a test may set them up to that moment.
        return later([this, onList, onError] { refuseList ? onError(refused()) : onList(portfolios); });
    }
    ListenerRegistration watchTransactions(QString, TransactionsCallback onList, WatchErrorCallback onError) override
    {
        return later([this, onList, onError] { refuseTransactions ? onError(refused()) : onList(transactions); });
    }

    bool refuseList = false;
    bool refuseTransactions = false;
    QList<Portfolio> portfolios;
    QList<StockTransaction> transactions;

private:
    static QString refused() { return QStringLiteral("The store could not be reached."); }
    // Delivers an answer on the next turn of the event loop, so a caller sees its loading phase
    // first, as with a store that has to fetch. The flag is shared between the timer and the
    // registration, whichever of them lasts longer.
    ListenerRegistration later(std::function<void()> answer)
    {
        auto open = std::make_shared<bool>(true);
        // With m_context as the receiver, Qt drops the pending call when the store is destroyed,
        // so the answer cannot run on a store that has gone.
        QTimer::singleShot(0, &m_context, [open, answer] {
            if (*open)
                answer();
        });
        // Closing the listener does not stop the timer. It clears the flag, and the timer then
        // fires without answering.
        return ListenerRegistration([open] { *open = false; });
    }
    QObject m_context;
};

// The classic store, whose list of portfolios is refused.
class RefusingClassicStore final : public PortfolioRepository {
public:
    using PortfolioRepository::PortfolioRepository;
    QCoro::Task<QList<Portfolio>> getPortfolios() override
    {
        throw AppException(AppExceptionKind::noInternet, QStringLiteral("No internet connection"));
        // Not reached, but its co_return makes the function a coroutine. Without it the exception
        // would be thrown at the call itself instead of at the await.
        co_return {};
    }
    QCoro::Task<QList<PortfolioItem>> getPortfolioItems(QString) override { co_return {}; }
};

// The name gives the accent "Main" in the panel's title, and the default flag marks the portfolio
// to be taken when the user has chosen none.
Portfolio mainPortfolio()
{
    Portfolio portfolio;
    portfolio.id = QStringLiteral("main");
    portfolio.name = QStringLiteral("Main Portfolio");
    portfolio.isDefault = true;
    return portfolio;
}

} // namespace

TEST(HomePanelsTest, RowsThatFitUnderTheHeader)
{
    struct Case {
        int limit;
        double height;
        int rows;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // One row needs 71 px and each further one 38 more, so seven take 299 and fit in 300, while an
    // eighth would need 337. The limit caps the result, and a height that is infinite or not a
    // number gives the whole limit, since there is nothing to divide.
    const QList<Case> cases {{10, 300, 7}, {10, 1000, 10}, {10, 70.9, 0}, {10, 71, 1}, {10, 0, 0}, {10, inf, 10},
        {10, std::numeric_limits<double>::quiet_NaN(), 10}, {4, 500, 4}};
    for (const Case &c : cases)
        EXPECT_EQ(homepanels::fitRows(c.limit, c.height), c.rows) << c.height;
}

// A table cut by the window's edge: a row with any part shown is made; with
// none of its rows shown, one.
TEST(HomePanelsTest, RowsInViewCoverEveryRowWithAPixelShown)
{
    struct Case {
        int rows;
        double shown;
        int made;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The header takes 32 px and each row 38, and a row that is cut counts as a whole one. At 146
    // px exactly three rows are shown, and half a pixel more makes a fourth. The least is one row,
    // even for a negative height, unless the table has no rows at all.
    const QList<Case> cases {{10, 32 + 38 * 3, 3}, {10, 32 + 38 * 3 + 0.5, 4}, {10, 33, 1}, {10, 32, 1}, {10, 0, 1},
        {10, -50, 1}, {10, 32 + 38 * 9 + 1, 10}, {10, 2000, 10}, {10, inf, 10},
        {10, std::numeric_limits<double>::quiet_NaN(), 10}, {0, 300, 0}, {3, 0, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(homepanels::rowsInView(c.rows, c.shown), c.made) << c.rows << " rows, " << c.shown << " px";
        // Every row whose top lies above the edge is among them.
        for (int row = 0; std::isfinite(c.shown) && row < c.rows; ++row) {
            // The same rule seen from a single row: at 146.5 px row 3 starts at 146, so it must be
            // among those made. Infinite and undefined heights are left out of this loop.
            if (32 + 38 * row < c.shown) {
                EXPECT_LT(row, homepanels::rowsInView(c.rows, c.shown)) << row;
            }
        }
    }
}

TEST(HomePanelsTest, MoneyAndUnitsTexts)
{
    struct Case {
        const char *amount;
        const char *plain;
        const char *signedText;
    };
    // Digits are grouped the Indian way, three at the end and then in twos. Amounts are rounded to
    // whole rupees with halves going away from zero, so 0.5 gives 1 and -1234.6 gives -1,235. The
    // plain text puts the minus after "Rs", the signed one puts its sign before it, and 0 has no
    // sign in either.
    const QList<Case> cases {{"1234567.4", "Rs 12,34,567", "+Rs 12,34,567"}, {"-2500", "Rs -2,500", "-Rs 2,500"},
        {"0", "Rs 0", "Rs 0"}, {"-1234.6", "Rs -1,235", "-Rs 1,235"}, {"1250", "Rs 1,250", "+Rs 1,250"},
        {"0.5", "Rs 1", "+Rs 1"}};
    for (const Case &c : cases) {
        EXPECT_EQ(homepanels::rupees(panelDecimal(c.amount)).toStdString(), c.plain) << c.amount;
        EXPECT_EQ(homepanels::signedRupees(panelDecimal(c.amount)).toStdString(), c.signedText) << c.amount;
    }
    // Whole numbers are written without decimals and fractions with two. Only exactly 1 takes the
    // singular.
    const QList<std::pair<const char *, const char *>> units {
        {"1", "1 share"}, {"2.5", "2.50 shares"}, {"1500", "1,500 shares"}, {"0", "0 shares"}};
    for (const auto &[value, text] : units)
        EXPECT_EQ(homepanels::unitsText(panelDecimal(value)).toStdString(), text) << value;
}

TEST(HomePanelsTest, TitleAccentOfAPortfolioName)
{
    // A last word "portfolio" in any case is dropped and the rest is used as it stands. A name
    // without that word becomes a possessive, with only an apostrophe after a final s.
    // "Portfolios" is a different word, so it is kept whole. Outer spaces are trimmed first.
    const QList<std::pair<const char *, const char *>> cases {{"Growth Portfolio", "Growth"}, {"My Portfolio", "My"},
        {"portfolio", ""}, {"Portfolio", ""}, {"Savings", "Savings'"}, {"Parents", "Parents'"}, {"Ram", "Ram's"},
        {"  Ram  ", "Ram's"}, {"", ""}, {"Long   PORTFOLIO", "Long"}, {"Portfolios", "Portfolios'"}};
    for (const auto &[name, accent] : cases)
        EXPECT_EQ(homepanels::titleAccent(QString::fromLatin1(name)).toStdString(), accent) << name;
}

// Before a list is chosen the panel keeps its placeholder wherever lists
// exist or may still arrive; a user with no list at all sees "No stocks".
// Every panel's body comes from the phases of what it reads: a failed read
// is never the empty panel that invites a start.
TEST(HomePanelsTest, PanelBodiesFromThePhasesOfTheirReads)
{
    using homepanels::Body;
    using P = LoadPhase;
    struct Case {
        const char *what;
        std::function<Body()> body;
        Body expected;
    };
    const auto watchlist = [](P items, bool chosen, P lists) {
        // Captured by copy, because the case calls this function long after the parameters of the
        // outer lambda are gone.
        return [=] { return homepanels::watchlistBody({items, chosen, lists}); };
    };
    // The phase of the list decides until the list is filled; from then on the phase of the
    // transactions does. With the list failed and the transactions empty, the result must be the
    // error, not the empty panel.
    const auto fresh = [](P portfolios, P transactions) {
        return [=] { return homepanels::freshPortfolioBody(portfolios, transactions); };
    };
    // For the watchlist, the phase of the lists matters only while none is chosen and the items
    // are empty. Once a choice is made, failed lists no longer show: the chosen one gives a table
    // or the empty panel from its own items.
    const QList<Case> cases {
        {"watchlist: items failed", watchlist(P::failed, true, P::filled), Body::error},
        {"watchlist: items loading", watchlist(P::loading, true, P::filled), Body::loading},
        {"watchlist: none chosen, lists exist", watchlist(P::empty, false, P::filled), Body::loading},
        {"watchlist: none chosen, lists loading", watchlist(P::empty, false, P::loading), Body::loading},
        {"watchlist: none chosen, lists failed", watchlist(P::empty, false, P::failed), Body::error},
        {"watchlist: no lists at all", watchlist(P::empty, false, P::empty), Body::empty},
        {"watchlist: chosen, empty", watchlist(P::empty, true, P::filled), Body::empty},
        {"watchlist: chosen, items", watchlist(P::filled, true, P::filled), Body::table},
        {"watchlist: lists failed, a choice made", watchlist(P::filled, true, P::failed), Body::table},
        {"watchlist: lists failed, chosen, empty", watchlist(P::empty, true, P::failed), Body::empty},
        {"portfolio: list loading", fresh(P::loading, P::loading), Body::loading},
        {"portfolio: list failed", fresh(P::failed, P::empty), Body::error},
        {"portfolio: no portfolios", fresh(P::empty, P::empty), Body::empty},
        {"portfolio: transactions loading", fresh(P::filled, P::loading), Body::loading},
        {"portfolio: transactions failed", fresh(P::filled, P::failed), Body::error},
        {"portfolio: no transactions", fresh(P::filled, P::empty), Body::empty},
        {"portfolio: transactions", fresh(P::filled, P::filled), Body::table},
    };
    // Compared by name, so that a failing case prints words instead of the numbers of an enum.
    for (const Case &c : cases)
        EXPECT_EQ(homepanels::bodyName(c.body()), homepanels::bodyName(c.expected)) << c.what;
    // The portfolio panel has words of its own for two of the bodies, empty and table, and shares
    // the name of the error.
    EXPECT_EQ(homepanels::portfolioBodyName(Body::empty), QStringLiteral("firstRun"));
    EXPECT_EQ(homepanels::portfolioBodyName(Body::table), QStringLiteral("summary"));
    EXPECT_EQ(homepanels::portfolioBodyName(Body::error), QStringLiteral("error"));
}

TEST(HomePanelsTest, WatchlistRowTakesTheLiveQuoteOrTheItemsFigures)
{
    WatchlistItem own = panelItem("DEUBL", 0);
    own.lastTradedPrice = 110;
    own.previousClose = 100;
    own.high = 112;
    own.low = 99;

    // Not in the stock list: the item's own figures, the change worked out.
    HomeWatchlistRow row = HomeWatchlistRow::join(own, nullptr);
    EXPECT_EQ(row.name, QStringLiteral("Item name"));
    EXPECT_DOUBLE_EQ(row.ltp, 110);
    // The item has no change of its own, so it is worked out from the close: (110 - 100) / 100 is
    // 10 percent.
    EXPECT_DOUBLE_EQ(row.changePercent, 10);
    EXPECT_DOUBLE_EQ(row.high, 112);

    // A given change wins over the worked-out one.
    own.changePercent = 2.5;
    // The prices still say 10 percent, so 2.5 shows that the given figure was used.
    EXPECT_DOUBLE_EQ(HomeWatchlistRow::join(own, nullptr).changePercent, 2.5);

    // A live price: the stock's figures, a 0 high or low is none.
    const StockModel live = panelStock("DEUBL", 420, -1.2, 0, 415);
    row = HomeWatchlistRow::join(own, &live);
    EXPECT_EQ(row.name, QStringLiteral("DEUBL Ltd"));
    EXPECT_DOUBLE_EQ(row.ltp, 420);
    EXPECT_DOUBLE_EQ(row.changePercent, -1.2);
    // The item has a high of 112, but it is not borrowed: once the live price is used, all figures
    // come from the stock, and a missing one stays missing.
    EXPECT_TRUE(std::isnan(row.high));
    EXPECT_DOUBLE_EQ(row.low, 415);

    // A listed stock without a price yet falls back to the item.
    const StockModel unpriced = panelStock("DEUBL", 0);
    // A price of 0 means that there is none yet, so the whole row goes back to the item's figures
    // and does not show 0.
    EXPECT_DOUBLE_EQ(HomeWatchlistRow::join(own, &unpriced).ltp, 110);

    // Nothing known: every figure is none, shown as "-".
    WatchlistItem bare = panelItem("SAGBL", 0);
    // A previous close of 0 cannot serve as a divisor, so the change becomes not-a-number even
    // though a last price is known.
    bare.previousClose = 0;
    bare.lastTradedPrice = 50;
    row = HomeWatchlistRow::join(bare, nullptr);
    EXPECT_TRUE(std::isnan(row.changePercent));
    EXPECT_TRUE(std::isnan(row.high));
}

TEST(HomePanelsTest, WatchlistRowsFollowThePositions)
{
    // Two items share position 1, to show that equal positions keep the order in which the items
    // came: SAGBL before AAA. AAA sorts first by name, so ordering ties by symbol would be
    // noticed.
    const QList<WatchlistItem> items {
        panelItem("PHEBL", 2), panelItem("DEUBL", 0), panelItem("SAGBL", 1), panelItem("AAA", 1)};
    const QList<StockModel> stocks {panelStock("SAGBL", 300), panelStock("DEUBL", 400)};
    QStringList order;
    // Prices are joined by symbol and not by place, as the two lists are in different orders.
    // Items without a stock and without figures of their own come out as not-a-number, written
    // here as a dash.
    for (const HomeWatchlistRow &row : HomeWatchlistRow::rowsOf(items, stocks))
        order.append(row.symbol + u'=' + (std::isnan(row.ltp) ? QStringLiteral("-") : QString::number(row.ltp)));
    EXPECT_EQ(order.join(u' ').toStdString(), "DEUBL=400 SAGBL=300 AAA=- PHEBL=-");
}

TEST(HomePanelsTest, MostActiveSharesOfTheLeader)
{
    StockModel first = panelStock("DEUBL", 400);
    first.totalTradeValue = 2e8;
    first.totalTradeQuantity = 5000;
    first.totalTrades = 40;
    StockModel second = panelStock("SAGBL", 300);
    second.totalTradeValue = 5e7;
    second.totalTradeQuantity = 5000;
    // Its totals are left unset, and the rows have to treat them as 0.
    StockModel idle = panelStock("PHEBL", 200);

    struct Case {
        HomeActiveRow::By by;
        QList<StockModel> ordered;
        QList<double> shares;
        QString firstText;
    };
    // Each share is the row's measure divided by that of the first row, so the input must already
    // be ordered. For turnover 5e7 / 2e8 is 0.25, and 2e8 reads as 20 crore, a crore being 1e7.
    // Equal volumes both give a full bar.
    const QList<Case> cases {
        {HomeActiveRow::By::turnover, {first, second, idle}, {1, 0.25, 0}, QStringLiteral("20.00 Cr")},
        {HomeActiveRow::By::volume, {first, second}, {1, 1}, QStringLiteral("5.0 K")},
        // No trade count counts as 0 trades.
        {HomeActiveRow::By::trades, {first, second}, {1, 0}, QStringLiteral("40")},
        // A leader at 0 (no trades yet) leaves every bar empty.
        {HomeActiveRow::By::trades, {second, idle}, {0, 0}, QStringLiteral("0")},
        {HomeActiveRow::By::turnover, {}, {}, QString()},
    };
    for (const Case &c : cases) {
        const QList<HomeActiveRow> rows = HomeActiveRow::rowsOf(c.ordered, c.by);
        // Has to stop the test on a mismatch, since the loop reads both lists with the same index.
        ASSERT_EQ(rows.size(), c.shares.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            EXPECT_DOUBLE_EQ(rows.at(i).share, c.shares.at(i)) << int(c.by) << " row " << i;
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows.first().measure, c.firstText) << int(c.by);
        }
    }
    EXPECT_EQ(HomeActiveRow::byName(QStringLiteral("volume")), HomeActiveRow::By::volume);
    // A name that is not known gives turnover and no error.
    EXPECT_EQ(HomeActiveRow::byName(QStringLiteral("anything")), HomeActiveRow::By::turnover);
}

TEST(HomePanelsTest, PortfolioSummaryFromTheEngine)
{
    PortfolioTotals totals;
    totals.marketValue = panelDecimal("110000");
    totals.today = panelDecimal("10000");
    totals.unrealised = panelDecimal("-1234.6");
    totals.invested = panelDecimal("111234.6");
    totals.hasMissingPrice = true;
    QList<Holding> open;
    // Seven open holdings, more than the panel lists. The first has fractional units and the
    // second is priced from the last close, so both details can be found again in the lines.
    for (int i = 0; i < 7; ++i) {
        Holding holding;
        holding.symbol = QStringLiteral("S%1").arg(i);
        holding.units = i == 0 ? panelDecimal("2.5") : panelDecimal("1500");
        holding.ltp = panelDecimal("10");
        holding.dayChangePercent = panelDecimal("1.25");
        holding.isLastClose = i == 1;
        open.append(holding);
    }
    const HomePortfolioSummary summary = HomePortfolioSummary::fromEngine(totals, open);
    EXPECT_EQ(summary.holdings, 7);
    // The count covers all seven holdings, while the lines stop at four.
    ASSERT_EQ(summary.lines.size(), 4);
    // 2.5 units at a price of 10 make 25.
    EXPECT_EQ(summary.lines.at(0).value, panelDecimal("25"));
    // Yesterday's value is 110000 - 10000 = 100000, and a move of 10000 on that is 10 percent.
    EXPECT_EQ(summary.todayPercent(), panelDecimal("10"));

    const QVariantMap shown = summary.toVariant();
    EXPECT_EQ(shown.value("value").toString(), QStringLiteral("Rs 1,10,000"));
    EXPECT_EQ(shown.value("today").toString(), QStringLiteral("+Rs 10,000"));
    // The loss of 1234.6 is rounded only in the text. The summary keeps the exact figure, and the
    // tone follows its sign.
    EXPECT_EQ(shown.value("profit").toString(), QStringLiteral("-Rs 1,235"));
    EXPECT_EQ(shown.value("profitTone").toString(), QStringLiteral("loss"));
    EXPECT_EQ(shown.value("holdingsCaption").toString(), QStringLiteral("7 stocks"));
    EXPECT_TRUE(shown.value("buyPricesMissing").toBool());
    const QVariantList lines = shown.value("lines").toList();
    EXPECT_EQ(lines.at(0).toMap().value("units").toString(), QStringLiteral("2.50 shares"));
    EXPECT_TRUE(lines.at(1).toMap().value("lastClose").toBool());

    // No priced holding yet: the value gives way to "Prices loading".
    totals.awaitingPrices = true;
    // With today's move at 0 the text carries no sign and the tone is flat, neither gain nor loss,
    // while the value is replaced by words although marketValue is still set.
    totals.today = Decimal();
    const QVariantMap loading = HomePortfolioSummary::fromEngine(totals, open).toVariant();
    EXPECT_EQ(loading.value("value").toString(), QStringLiteral("Prices loading"));
    EXPECT_EQ(loading.value("today").toString(), QStringLiteral("Rs 0"));
    EXPECT_EQ(loading.value("todayTone").toString(), QStringLiteral("flat"));
}

TEST(HomePanelsTest, TodayPercentAgainstYesterdaysValue)
{
    struct Case {
        const char *value;
        const char *today;
        const char *percent;
    };
    // The base is the value less today's move; none above 0 gives 0.
    const QList<Case> cases {
        {"110", "10", "10"}, {"90", "-10", "-10"}, {"10", "10", "0"}, {"0", "0", "0"}, {"5", "10", "0"}};
    for (const Case &c : cases) {
        HomePortfolioSummary summary;
        summary.currentValue = panelDecimal(c.value);
        summary.today = panelDecimal(c.today);
        // For 90 and -10 the base is 90 + 10 = 100, which gives -10 percent. For 10 and 10 the
        // base is 0, and for 5 and 10 it is -5; both give 0, so there is no division by zero and
        // no percentage with its sign turned round.
        EXPECT_EQ(summary.todayPercent(), panelDecimal(c.percent)) << c.value << " " << c.today;
    }
}

TEST(HomePanelsTest, ClassicSummaryListsOnlyHeldItemsLargestFirst)
{
    const auto held = [](const char *symbol, const char *units, const char *value) {
        PortfolioItem item;
        item.symbol = QString::fromLatin1(symbol);
        item.currentUnits = panelDecimal(units);
        item.currentValue = panelDecimal(value);
        return item;
    };
    PortfolioSummary figures;
    figures.currentValue = panelDecimal("9000");
    figures.investment = panelDecimal("8000");
    figures.estimatedGainLoss = panelDecimal("1000");
    figures.gainLossPercentage = panelDecimal("12.5");
    // Neither sorted by value nor free of sold stock, so the summary has to do both the filtering
    // and the ordering.
    const QList<PortfolioItem> items {
        held("SOLD", "0", "0"), held("SMALL", "10", "1000"), held("BIG", "20", "6000"), held("MID", "5", "2000")};
    const HomePortfolioSummary summary = HomePortfolioSummary::fromClassic(items, figures);
    // SOLD has 0 units and is left out of the count as well as the lines.
    EXPECT_EQ(summary.holdings, 3);
    QStringList order;
    for (const HomePortfolioLine &line : summary.lines)
        order.append(line.symbol);
    EXPECT_EQ(order.join(u' ').toStdString(), "BIG MID SMALL");
    // The percentage is taken over from the given figures and not worked out from the items.
    EXPECT_EQ(summary.profitPercent, panelDecimal("12.5"));
    EXPECT_FALSE(summary.pricesLoading);
    // The figures still hold a value of 9000 here, so the 0 shows that the count depends on the
    // items alone.
    EXPECT_EQ(HomePortfolioSummary::fromClassic({held("SOLD", "0", "0")}, figures).holdings, 0);
}

// Without a portfolio store (nothing configured) the panel shows its first
// run instead of failing the dashboard that makes it.
TEST(HomePanelsTest, PortfolioWithoutAStoreShowsTheFirstRun)
{
    ProviderContainer container;
    // Boxes held in memory stand in for the stored settings. No portfolio repository is
    // overridden, and that is the situation under test.
    container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<test::MetadataBoxes>());
    HomePortfolioSource source;
    // The page makes this source together with its other panels, so an exception from here would
    // take all of them with it.
    EXPECT_NO_THROW(source.attach(container));
    EXPECT_FALSE(source.classic());
    EXPECT_EQ(source.body(), QStringLiteral("firstRun"));
    EXPECT_TRUE(source.figures().isEmpty());
}

// A failed watchlist read is "Couldn't load" with a retry that reads the
// lists again, never "No stocks" with "Add stocks".
TEST(HomePanelsTest, WatchlistThatCouldNotBeReadSaysSoAndRetries)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    auto repository = std::make_shared<ScriptedWatchlists>();
    // Replaced before the source attaches, because the first read follows from that.
    market.container.overrideWithValue<WatchlistRepository>(watchlistRepositoryProvider, repository);
    HomeWatchlistSource source;
    source.attach(market.container);
    // Waits for the first body that is not loading, whatever it is, so an empty panel shown before
    // the error would fail the next check.
    ASSERT_TRUE(test::waitUntil([&] { return source.body() != QStringLiteral("loading"); }));
    EXPECT_EQ(source.body(), QStringLiteral("error"));

    Watchlist list;
    list.id = QStringLiteral("w1");
    list.name = QStringLiteral("Banks");
    // The repository changes without telling anyone, so the table can only come from the new read
    // that retry() starts.
    repository->refuse = false;
    repository->lists = {list};
    repository->items = {panelItem("NABIL", 0)};
    source.retry();
    ASSERT_TRUE(test::waitUntil([&] { return source.body() == QStringLiteral("table"); }))
        << source.body().toStdString();
    EXPECT_EQ(source.rows()->rowCount(), 1);
}

// The portfolio panel over a list or transactions that could not be read:
// the error with its retry, never "No holdings" with "Set up portfolio".
TEST(HomePanelsTest, PortfolioThatCouldNotBeReadIsAnErrorNotAFirstRun)
{
    struct Case {
        const char *what;
        bool refuseList;
        bool refuseTransactions;
        const char *body;
    };
    // The third case is the counterpart: when both reads succeed and there are no transactions,
    // the first run is right. It shows that the errors above come from the refusals and not from
    // the setup.
    const Case cases[] {
        {"the list refused", true, false, "error"},
        {"the transactions refused", false, true, "error"},
        {"no transactions", false, false, "firstRun"},
    };
    for (const Case &c : cases) {
        test::LogCapture log;
        test::MarketPageFixture market;
        auto store = std::make_shared<ScriptedPortfolioStore>();
        store->refuseList = c.refuseList;
        store->refuseTransactions = c.refuseTransactions;
        // A portfolio is present in all the cases, so that the panel gets as far as asking for its
        // transactions.
        store->portfolios = {mainPortfolio()};
        market.container.overrideWithValue<PortfolioV3Repository>(portfolioV3RepositoryProvider, store);
        test::ScriptedHttpServer server;
        // Every request to the API gets a 404 from this local server, so the outcome does not
        // depend on a network.
        server.setFallback(test::ScriptedResponse::json(404, "{}"));
        market.container.overrideWithValue(tessaronApiClientProvider,
            std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, *market.clock));
        HomePortfolioSource source;
        source.attach(market.container);
        ASSERT_TRUE(test::waitUntil([&] { return source.body() != QStringLiteral("loading"); })) << c.what;
        // Lets answers that are still on their way arrive, so the body compared is the one that
        // stays and not one seen in passing.
        test::settle();
        EXPECT_EQ(source.body(), QString::fromLatin1(c.body)) << c.what;
        if (QLatin1String(c.body) != QLatin1String("error"))
            continue;
        // Started only after the first load has settled, so that what it records comes from the
        // retry.
        QSignalSpy invalidated(&market.container, &ProviderContainer::invalidated);
        source.retry();
        QStringList names;
        for (const QList<QVariant> &signal : invalidated)
            names << signal.at(0).toString();
        // Checked for both kinds of refusal: even when only the transactions failed, the retry
        // also starts the list of portfolios again.
        EXPECT_TRUE(names.contains(portfolioListProvider.name())) << c.what;
    }
}

// Classic: a list of portfolios that could not be read leaves no portfolio
// chosen, and so an empty holdings list; that is an error, not a first run.
TEST(HomePanelsTest, ClassicPortfolioWithARefusedListIsAnError)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    FakeFirestore firestore {*market.clock};
    FakeFirebaseAuth auth {*market.clock};
    market.container.overrideWithValue<PortfolioRepository>(
        portfolioRepositoryProvider, std::make_shared<RefusingClassicStore>(firestore, auth, *market.clock));
    // The style is stored and waited for before the source exists, so that it attaches to the
    // classic providers straight away.
    test::waitFor(market.container.read(portfolioStyleProvider)->set(PortfolioStyle::classic));
    HomePortfolioSource source;
    source.attach(market.container);
    // If the classic style were not in use, the error below could come from the other engine and
    // prove nothing, so the test stops here.
    ASSERT_TRUE(source.classic());
    ASSERT_TRUE(test::waitUntil([&] { return source.body() != QStringLiteral("loading"); }));
    test::settle();
    // The store answers the items with an empty list, which alone would look like a first run. The
    // refused list has to win over it.
    EXPECT_EQ(source.body(), QStringLiteral("error"));
}

// The demo's way in with the market closed: the panel waits for the list of
// portfolios, then for the active one's transactions (a listener of its
// own, answered later), and shows their summary as soon as they come.
TEST(HomePanelsTest, PortfolioLeavesItsPlaceholderWhenTheTransactionsComeWithTheMarketClosed)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    // The closed summary is delivered before anything is read, so the stock list starts in its
    // closed mode.
    market.summaries->deliver(test::summaryWith("closed", std::nullopt));
    // Closed, the prices are read once rather than streamed.
    market.repository->answers.push_back(QList<StockModel> {test::MarketPageFixture::stock("NABIL", 520, 510, 10)});
    auto store = std::make_shared<FakeFirestore>(*market.clock);
    auto auth = std::make_shared<FakeFirebaseAuth>(*market.clock);
    test::ScriptedHttpServer server;
    server.setFallback(test::ScriptedResponse::json(404, "{}"));
    market.container.overrideWithValue<Firestore>(firestoreProvider, store);
    market.container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
    market.container.overrideWithValue(
        tessaronApiClientProvider, std::make_shared<RestClient>(RestClientOptions {server.baseUrl()}, *market.clock));
    const QString uid = auth->addUser(QStringLiteral("demo@example.com"), QStringLiteral("secret-pass-1")).uid;
    // The sign-in has to come before the source attaches, since both documents below lie under
    // this user's id.
    auth->signInAs(uid);
    store->putDocument(QStringLiteral("users/%1/portfolios/main").arg(uid),
        {{QStringLiteral("name"), QStringLiteral("Main Portfolio")}, {QStringLiteral("isDefault"), true},
            {QStringLiteral("createdAt"), market.clock->now()}});
    // One purchase of 10 units at 500. With a price of 520 the holding is worth Rs 5,200, the
    // figure awaited further down.
    StockTransaction bought;
    bought.symbol = QStringLiteral("NABIL");
    bought.portfolioId = QStringLiteral("main");
    bought.units = panelDecimal("10");
    bought.price = panelDecimal("500");
    bought.date = market.clock->now().addDays(-30);
    QVariantMap fields = bought.toJson();
    // The document's own name, t1, serves as the id, so the field is not stored a second time.
    fields.remove(QStringLiteral("id"));
    store->putDocument(QStringLiteral("users/%1/transactions/t1").arg(uid), fields);

    HomePortfolioSource source;
    QStringList bodies;
    // Connected before attach() so that the loading phase is recorded too. Only a body that
    // differs from the last one is added, which leaves the sequence of phases without repeats.
    QObject::connect(&source, &HomePortfolioSource::changed, [&] {
        if (bodies.isEmpty() || bodies.last() != source.body())
            bodies << source.body();
    });
    source.attach(market.container);
    // The answers come on later turns of the event loop, so directly after attaching nothing can
    // be known yet.
    EXPECT_EQ(source.body(), QStringLiteral("loading"));
    ASSERT_TRUE(test::waitUntil([&] { return source.body() != QStringLiteral("loading"); }))
        << "still loading: " << bodies.join(u", ").toStdString();
    EXPECT_EQ(source.body(), QStringLiteral("summary"));
    // The whole sequence is compared, not just its end: a first run or an error that flashed up
    // between the two would appear in this list.
    EXPECT_EQ(bodies, (QStringList {QStringLiteral("loading"), QStringLiteral("summary")}))
        << "no first run or error on the way";
    EXPECT_EQ(source.accent(), QStringLiteral("Main"));
    // The summary may appear before the price has been read, so the value is waited for
    // separately: 10 units at 520.
    EXPECT_TRUE(test::waitUntil([&] { return source.figures().value("value") == QStringLiteral("Rs 5,200"); }))
        << source.figures().value("value").toString().toStdString();
    EXPECT_EQ(source.figures().value("holdingsCaption").toString(), QStringLiteral("1 stock"));

    // What the panel does not show tells its bindings nothing; a new price does.
    QSignalSpy changes(&source, &HomePortfolioSource::changed);
    // This setting belongs to the portfolio but is not on the panel. A signal here would make
    // every binding work out its value again for nothing.
    market.container.read(historyRangeProvider)->setRange(HistoryRange::OneYear);
    EXPECT_EQ(changes.count(), 0) << "the value history's range is not on the panel";
    // The answer has to be queued before refresh() asks for it. At 530 the ten units come to Rs
    // 5,300.
    market.repository->answers.push_back(QList<StockModel> {test::MarketPageFixture::stock("NABIL", 530, 510, 20)});
    market.container.read(stockProvider)->refresh();
    ASSERT_TRUE(test::waitUntil([&] { return source.figures().value("value") == QStringLiteral("Rs 5,300"); }))
        << source.figures().value("value").toString().toStdString();
    // One new price gives one signal, though the value, today's move and the profit may all change
    // with it.
    EXPECT_EQ(changes.count(), 1);
}

// Out of view, a panel's source leaves the live list be: a tick changes
// nothing it shows. Active again, it shows the newest list at once, and
// with nothing missed it has nothing to work out.
TEST(HomePanelsTest, AnInactiveSourceCatchesUpOnlyOnceActive)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    HomeMoversSource gainers;
    gainers.attach(market.container);
    // Moves only A; B stays at 104, a rise of 4 percent. With a previous price of 100 the
    // difference is also the percentage, so the order can be read from the numbers.
    const auto tick = [&](double firstLtp) {
        market.repository->stocks.publish({test::MarketPageFixture::stock("A", firstLtp, 100, firstLtp - 100),
            test::MarketPageFixture::stock("B", 104, 100, 4)});
        // The list does not have to reach the source within publish(), so the event loop gets a
        // short time to bring it there.
        test::settle(std::chrono::milliseconds(20));
    };
    const auto shown = [&] {
        QStringList symbols;
        for (int row = 0; row < gainers.rows()->count(); ++row)
            symbols.append(gainers.rows()->get(row).value<HomeMoverRow>().symbol);
        return symbols;
    };
    tick(102);
    ASSERT_EQ(gainers.body(), QStringLiteral("table"));
    // A is up 2 and B is up 4, so B leads. This is the order that must stay while the source is
    // inactive.
    ASSERT_EQ(shown(), (QStringList {"B", "A"}));

    QSignalSpy changes(&gainers, &HomeMoversSource::changed);
    QSignalSpy activeChanges(&gainers, &HomeMoversSource::activeChanged);
    gainers.setActive(false);
    EXPECT_EQ(activeChanges.count(), 1);
    // Both ticks would put A in front. There are two of them so that the return can show whether
    // it takes the last list and whether it signals once or twice.
    tick(110);
    tick(120);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(shown(), (QStringList {"B", "A"}));

    gainers.setActive(true);
    // Two missed ticks are made good with a single change, sent from within setActive().
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(shown(), (QStringList {"A", "B"})) << "the newest list, not the first one held";

    gainers.setActive(false);
    gainers.setActive(true);
    // A source that worked everything out again at each return would signal here too, although it
    // already shows the newest list.
    EXPECT_EQ(changes.count(), 1) << "nothing came while inactive";
    tick(130);
    EXPECT_EQ(changes.count(), 2) << "active, it follows every tick";
}

// The movers tables show the shared gainers and losers lists, row for row,
// with the figures their columns read.
TEST(HomePanelsTest, MoversShowTheGainersAndLosersLists)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    HomeMoversSource gainers;
    HomeMoversSource losers;
    // Chosen before attaching, so the source starts out with the falling stocks and not with the
    // rising ones.
    losers.setLosers(true);
    gainers.attach(market.container);
    losers.attach(market.container);
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // C and A tie at 4 and are listed in the wrong order, N has a change that is not a number and
    // Z has none at all. L and M are the only ones that fall, B rises most.
    QList<StockModel> listed {test::MarketPageFixture::stock("C", 104, 100, 4),
        test::MarketPageFixture::stock("A", 104, 100, 4), test::MarketPageFixture::stock("N", 100, 100, NaN),
        test::MarketPageFixture::stock("Z", 100, 100, 0), test::MarketPageFixture::stock("L", 90, 100, -10),
        test::MarketPageFixture::stock("M", 98, 100, -2), test::MarketPageFixture::stock("B", 110, 100, 10)};
    for (StockModel &stock : listed)
        stock.companyName = stock.symbol + QStringLiteral(" Limited");
    market.repository->stocks.publish(listed);
    test::settle(std::chrono::milliseconds(20));
    const auto shown = [](HomeMoversSource &source) {
        QList<HomeMoverRow> rows;
        for (int row = 0; row < source.rows()->count(); ++row)
            rows.append(source.rows()->get(row).value<HomeMoverRow>());
        return rows;
    };
    // Builds the rows from the shared ranking itself, so a column filled from the wrong field
    // would show up as a difference.
    const auto expected = [](const QList<StockModel> &ranked) {
        QList<HomeMoverRow> rows;
        for (const StockModel &s : ranked)
            rows.append({s.symbol, s.companyName, s.ltp, s.change, s.changePercent});
        return rows;
    };
    const QList<HomeMoverRow> shownGainers = shown(gainers), shownLosers = shown(losers);
    EXPECT_EQ(shownGainers, expected(StockLists::topGainers(listed)));
    EXPECT_EQ(shownLosers, expected(StockLists::topLosers(listed)));
    QStringList order;
    for (const HomeMoverRow &row : shownGainers + shownLosers)
        order.append(row.symbol);
    // The order is also written out by hand. The comparisons above use the same ranking on both
    // sides and would not notice a mistake within it.
    EXPECT_EQ(order, (QStringList {"B", "A", "C", "L", "M"})) << "ties by symbol; 0 and not-a-number in neither";
}

// With a limit the rows are the ranking's first ones, so a tick that reorders
// a long list of gainers reaches the rows as moves among those few, not as
// the reset a new order for most of the list is (the table would build every
// row anew).
TEST(HomePanelsTest, MoversKeepTheFirstRowsOfTheirLimit)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    market.summaries->deliver(test::summaryWith("open", std::nullopt));
    HomeMoversSource gainers;
    gainers.setLimit(10);
    gainers.attach(market.container);
    // Reordered: the ten highest and the twenty others each in reverse.
    const auto listed = [](bool reordered) {
        QList<StockModel> stocks;
        for (int i = 1; i <= 30; ++i) {
            // Reordered, S21 to S30 rise by 30 down to 21 and S1 to S20 by 20 down to 1. The same
            // ten stocks therefore lead in both lists, only the other way round: S30 goes from
            // first to tenth.
            const int rise = !reordered ? i : i > 20 ? 51 - i : 21 - i;
            stocks.append(test::MarketPageFixture::stock(QStringLiteral("S%1").arg(i), 100 + rise, 100, rise));
        }
        return stocks;
    };
    const auto symbols = [](const QList<StockModel> &ranked, qsizetype count) {
        QStringList out;
        // The count is capped at the size of the ranking, so asking for more than there is gives
        // the whole list.
        for (qsizetype i = 0; i < std::min(count, ranked.size()); ++i)
            out.append(ranked.at(i).symbol);
        return out;
    };
    const auto shown = [&gainers] {
        QStringList out;
        for (int row = 0; row < gainers.rows()->count(); ++row)
            out.append(gainers.rows()->get(row).value<HomeMoverRow>().symbol);
        return out;
    };
    market.repository->stocks.publish(listed(false));
    test::settle(std::chrono::milliseconds(20));
    EXPECT_EQ(shown(), symbols(StockLists::topGainers(listed(false)), 10));

    // Watched only from here, as the first fill of an empty model may well be a reset.
    QSignalSpy resets(gainers.rows(), &QAbstractItemModel::modelReset);
    market.repository->stocks.publish(listed(true));
    test::settle(std::chrono::milliseconds(20));
    EXPECT_EQ(shown(), symbols(StockLists::topGainers(listed(true)), 10));
    // No reset means that the view keeps its row items and only moves them. Ranking all thirty
    // before cutting would have changed the place of nearly every row.
    EXPECT_EQ(resets.count(), 0);

    // A negative limit lifts the cap. The thirty rows have to appear without a new list being
    // published, so the source must still have the full list to hand.
    gainers.setLimit(-1);
    EXPECT_EQ(shown(), symbols(StockLists::topGainers(listed(true)), 30));
}

// Home's sector rows: the figures they show, best first, the largest change
// of the list after every tick (a new leader, a fall larger than any rise, a
// list without a change), loading until the first list, and out of view no
// work until shown again, then the newest list at once.
TEST(HomePanelsTest, SectorRowsFollowTheListAndItsLargestChangeWhileShown)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    HomeSectorsSource source;
    source.attach(market.container);
    EXPECT_EQ(source.body(), QStringLiteral("loading"));
    // The high is set as well, although no row shows it. It is used later to change a sector in a
    // way the panel must not notice.
    const auto sector = [](const char *name, int id, double value, double change) {
        MarketIndexModel model;
        model.key = QString::fromLatin1(name);
        model.index = QString::fromLatin1(name);
        model.type = QStringLiteral("sector");
        model.id = id;
        model.currentValue = value;
        model.perChange = change;
        model.high = value + 1;
        return model;
    };
    const auto shown = [&] {
        QStringList rows;
        for (int row = 0; row < source.rows()->count(); ++row) {
            const auto r = source.rows()->get(row).value<HomeSectorRow>();
            // Writes out just the fields that a row carries, so one string compares both the order
            // and the figures.
            rows.append(QStringLiteral("%1#%2 %3 %4").arg(r.index).arg(r.id).arg(r.currentValue).arg(r.perChange));
        }
        return rows.join(QLatin1String(", "));
    };
    // The ticks build on each other: each list replaces the one before it, so rows have to change,
    // join, move and leave, and the largest change has to go down as well as up.
    const struct {
        const char *tick;
        QList<MarketIndexModel> list;
        const char *rows;
        double largest;
    } ticks[] = {
        {"first list", {sector("Banking", 1, 1500, 1.5), sector("Hydro", 2, 2500, -0.5)},
            "Banking#1 1500 1.5, Hydro#2 2500 -0.5", 1.5},
        {"a fall larger than every rise", {sector("Banking", 1, 1490, 0.8), sector("Hydro", 2, 2400, -2.25)},
            "Banking#1 1490 0.8, Hydro#2 2400 -2.25", 2.25},
        {"a sector joins and leads",
            {sector("Banking", 1, 1490, 0.8), sector("Hydro", 2, 2400, -2.25), sector("Finance", 3, 900, 3)},
            "Finance#3 900 3, Banking#1 1490 0.8, Hydro#2 2400 -2.25", 3},
        {"the feed's order is not the panel's",
            {sector("Flat", 4, 500, 0), sector("Down", 5, 600, -4), sector("Up", 6, 700, 2),
                sector("Dip", 7, 800, -0.5), sector("Rise", 8, 900, 1)},
            "Up#6 700 2, Rise#8 900 1, Flat#4 500 0, Dip#7 800 -0.5, Down#5 600 -4", 4},
        {"nothing moved", {sector("Banking", 1, 1490, 0), sector("Hydro", 2, 2400, 0)},
            "Banking#1 1490 0, Hydro#2 2400 0", 0},
    };
    for (const auto &tick : ticks) {
        // The checks follow without waiting, so the source has to take over the list within
        // publish().
        market.repository->sectors.publish(tick.list);
        EXPECT_EQ(source.body(), QStringLiteral("table")) << tick.tick;
        EXPECT_EQ(shown(), QString::fromLatin1(tick.rows)) << tick.tick;
        // The largest change is a size without a sign: -2.25 beside 0.8 gives 2.25. When nothing
        // moved it is 0, which whoever scales by it has to expect.
        EXPECT_DOUBLE_EQ(source.largestChange(), tick.largest) << tick.tick;
    }

    QSignalSpy rowChanges(source.rows(), &QAbstractItemModel::dataChanged);
    // The same two sectors as in the last tick, so that the high changed below is the only
    // difference.
    QList<MarketIndexModel> moved {sector("Banking", 1, 1490, 0), sector("Hydro", 2, 2400, 0)};
    moved[0].high = 9999;
    market.repository->sectors.publish(moved);
    EXPECT_EQ(rowChanges.count(), 0) << "a figure the rows do not show";

    source.setActive(false);
    market.repository->sectors.publish({sector("Banking", 1, 1600, 4), sector("Hydro", 2, 2400, -1)});
    EXPECT_EQ(rowChanges.count(), 0) << "out of view";
    // Still the 0 of the last tick, although the list just published has a change of 4.
    EXPECT_DOUBLE_EQ(source.largestChange(), 0);
    source.setActive(true);
    // Taken over inside setActive(), with no further tick needed.
    EXPECT_EQ(shown(), QStringLiteral("Banking#1 1600 4, Hydro#2 2400 -1"));
    EXPECT_DOUBLE_EQ(source.largestChange(), 4);
}

// What the sector panel's body shows as the list loads, fails and comes: a
// failure before any list is an error whose retry reloads the sectors, an
// empty list is "empty", and a list once shown stays through a failure.
TEST(HomePanelsTest, SectorBodyShowsLoadingErrorEmptyAndKeepsAListThroughAFailure)
{
    test::LogCapture log;
    test::MarketPageFixture market;
    HomeSectorsSource source;
    source.attach(market.container);
    MarketIndexModel banking;
    banking.key = banking.index = QStringLiteral("Banking");
    banking.id = 1;
    banking.perChange = 1;
    // The steps share one source and run in this order. The same failure stands in it twice:
    // before any list it gives the error, after one it leaves the table alone. The first step does
    // nothing, since attaching has already started the load.
    const struct {
        const char *step;
        std::function<void()> act;
        const char *body;
    } steps[] = {
        {"first load", [] {}, "loading"},
        {"a failure before any list", [&] { market.repository->sectors.fail(QStringLiteral("Network error")); },
            "error"},
        {"an empty list", [&] { market.repository->sectors.publish({}); }, "empty"},
        {"a list", [&] { market.repository->sectors.publish({banking}); }, "table"},
        {"a failure after a list", [&] { market.repository->sectors.fail(QStringLiteral("Network error")); }, "table"},
    };
    for (const auto &step : steps) {
        step.act();
        EXPECT_EQ(source.body(), QString::fromLatin1(step.body)) << step.step;
    }

    // Begins after the steps, so that only what the retry does is counted.
    QSignalSpy invalidated(&market.container, &ProviderContainer::invalidated);
    source.retry();
    // Exactly one provider is started again, the list of sectors. The size must be certain before
    // the first entry is read.
    ASSERT_EQ(invalidated.count(), 1);
    EXPECT_EQ(invalidated.at(0).at(0).toString(), sectorsProvider.name());
}
