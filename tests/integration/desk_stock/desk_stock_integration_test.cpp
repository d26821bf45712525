#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "core/time/bikramsambat.h"
#include "features/broker_flow/brokerflow.h"
#include "features/stock_detail/deskstockbrokers.h"
#include "features/stock_detail/deskstockbulkdeals.h"
#include "features/stock_detail/deskstockfloorsheet.h"
#include "market/models/brokeranalysisstate.h"
#include "market/models/floorsheetstate.h"
#include "market/notifiers/brokeranalysisproviders.h"
#include "market/notifiers/bulktransactionsproviders.h"
#include "market/notifiers/floorsheetproviders.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The stock page's floor-sheet, bulk deals and brokers tabs over the
// application's providers, against the stand-in's seeded market, closed.
class DeskStockIntegrationTest : public test::StandinTest {
public:
    // The market is closed, so that figures loaded by a model can still be compared with a request
    // the test makes later.
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    DeskStockIntegrationTest()
    {
        // Put in place before any provider is read, so that what is built from this container uses
        // the store in memory.
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    static QJsonObject get(const QString &path)
    {
        const auto reply = standin().request("GET", path);
        // EXPECT and not ASSERT, since the function returns a value; the caller still gets the
        // body of a failed reply.
        EXPECT_EQ(reply.status, 200) << path.toStdString();
        return reply.json();
    }
    // The first symbol of a market-wide page whose own list has more rows than a page.
    static QString busiest(const QString &path, int pageSize)
    {
        // A symbol can have many of the 200 rows, and each one would cost a request of its own, so
        // a symbol is asked for once.
        QSet<QString> tried;
        for (const QJsonValue &row : get(path + QStringLiteral("?page=1&size=200"))[u"content"].toArray()) {
            const QString symbol = row[u"symbol"].toString();
            if (symbol.isEmpty() || tried.contains(symbol))
                continue;
            tried.insert(symbol);
            // The total must exceed the page size: with 100 a page, a stock of 100 trades fits on
            // one page and is passed over, and one of 101 needs a second page.
            const QJsonObject own = get(path + QStringLiteral("?page=1&size=%1&symbol=").arg(pageSize) + symbol);
            if (own[u"pagination"][u"totalItems"].toInteger() > pageSize)
                return symbol;
        }
        // Empty if no symbol qualifies; the caller has to check for it.
        return {};
    }
    // Waits until both the loading flag in the state and the notifier's own are down, and fails
    // the test after 10 seconds.
    static void settle(const FloorSheetNotifier &sheet)
    {
        test::waitOrFail([&] { return !sheet.state().isLoading && !sheet.loading(); }, 10s);
    }

    test::FakeClock clock;
    ProviderContainer container;
};

} // namespace

TEST_F(DeskStockIntegrationTest, ABrokersTradesFromTheBrokersTab_SortedPagedAndOnADayWithoutTrading)
{
    const QString symbol = busiest(QStringLiteral("/api/floor-sheet"), 100);
    ASSERT_FALSE(symbol.isEmpty()) << "the seeded market has a stock of more than 100 trades a day";

    // The brokers tab: the top seller's "Floor sheet" hands its number down.
    auto analysis = container.subscribe(stockBrokerAnalysisProvider(symbol));
    test::waitOrFail([&] { return !analysis->loading() && analysis->state().hasData(); }, 10s);
    const auto chosen = deskstockbrokers::resolve(analysis->state(), {int(BrokerFlow::Sell)}, true, std::nullopt, {});
    ASSERT_TRUE(chosen);
    // The index counts within one flow's list, so the list is taken by the chosen flow as well.
    // The broker's number is held in the field named sector.
    const QString seller = deskstockbrokers::listOf(analysis->state(), chosen->flow).at(chosen->index).sector;
    ASSERT_FALSE(seller.isEmpty());

    auto sheet = container.subscribe(symbolFloorSheetProvider(symbol));
    // Declared after both subscriptions and so destroyed before them, as it works with plain
    // pointers to their notifiers.
    DeskStockFloorSheetModel model(clock);
    model.setSheet(sheet.get());
    model.setAnalysis(analysis.get());
    model.handDown({}, seller);
    // Waiting for loading alone could end before the filter handed down has taken effect, so the
    // filter is awaited too.
    test::waitOrFail([&] { return model.sellerFilter() == seller && !model.loading(); }, 10s);
    const QJsonObject served
        = get(QStringLiteral("/api/floor-sheet?page=1&size=100&symbol=%1&sellerMemberId=%2").arg(symbol, seller));
    // The test's own request has the same symbol and seller, so its total must be the one in the
    // model's title.
    const qint64 total = served[u"pagination"][u"totalItems"].toInteger();
    ASSERT_GT(total, 0);
    EXPECT_EQ(model.title(), deskstockfloor::count(total));
    for (const DeskStockTradeRow &row : model.rows()->rows())
        EXPECT_EQ(row.sellerId, seller);

    // The whole day again, sorted by amount on the server and paged.
    model.submitSeller({});
    settle(*sheet.get());
    // More than 100 trades were asked for at the start, so with the seller filter gone there are
    // at least two pages.
    ASSERT_TRUE(model.hasPager());
    model.tapHeader("Amount");
    settle(*sheet.get());
    EXPECT_EQ(model.sortLabel(), QStringLiteral("Amount"));
    EXPECT_FALSE(model.sortAscending());
    // Sorted downwards, the last row is the lowest of page 1. It is saved now because the next
    // page replaces the rows. Equal amounts may lie on both sides of the page break, hence "less
    // or equal" below.
    const double firstPageLowest = model.rows()->rows().last().amount;
    for (qsizetype i = 1; i < model.rows()->size(); ++i)
        EXPECT_GE(model.rows()->rows()[i - 1].amount, model.rows()->rows()[i].amount);
    model.nextPage();
    settle(*sheet.get());
    EXPECT_EQ(model.currentPage(), 2);
    EXPECT_LE(model.rows()->rows().first().amount, firstPageLowest) << "page 2 goes on down";
    // A day of several pages takes its leaders from the day's broker analysis.
    ASSERT_EQ(model.stats().size(), 6);
    // Worked out again from the same analysis and the sheet's total quantity, to be compared with
    // the fifth statistic, the top buyer.
    const auto leader = deskstockfloor::fromBrokers(
        analysis->state().topBuyStocks, deskstockfloor::Side::buy, sheet->state().summary->totalQuantity);
    ASSERT_TRUE(leader);
    EXPECT_EQ(model.stats()[4].toMap()[QStringLiteral("label")], QStringLiteral("Top buyer"));
    EXPECT_EQ(model.stats()[4].toMap()[QStringLiteral("value")], leader->id);

    // A Saturday: the market does not trade.
    QDate saturday = QDate::fromString(get("/api/floor-sheet?page=1&size=1")[u"date"].toString(), Qt::ISODate);
    ASSERT_TRUE(saturday.isValid());
    // Goes back to the latest Saturday, or stays if the day is one: from a Wednesday it takes four
    // steps.
    while (saturday.dayOfWeek() != Qt::Saturday)
        saturday = saturday.addDays(-1);
    // The model takes the day as Bikram Sambat text, while the filter holds a Gregorian ISO date,
    // so the check below covers the conversion back.
    model.chooseDay(BikramSambat::format(*BikramSambat::fromGregorian(saturday)));
    settle(*sheet.get());
    EXPECT_EQ(sheet->state().filters.date, saturday.toString(Qt::ISODate));
    EXPECT_EQ(model.rows()->size(), 0);
    EXPECT_EQ(model.title(), QStringLiteral("0 trades"));
    EXPECT_EQ(model.stats()[0].toMap()[QStringLiteral("value")], QStringLiteral("0"));
    EXPECT_TRUE(model.timeShown()) << "an empty page keeps its Time column";
    model.reset();
    settle(*sheet.get());
    // With the day cleared there is nothing left to reset, and the rows return.
    EXPECT_FALSE(model.canReset());
    EXPECT_GT(model.rows()->size(), 0);
}

TEST_F(DeskStockIntegrationTest, BulkDealsPagedToTheEnd)
{
    // The pictures' sample stock has more than a page of deals.
    const QString symbol = QStringLiteral("DEUBL");
    auto deals = container.subscribe(symbolBulkTransactionsProvider(symbol));
    DeskStockBulkDealsModel model;
    model.setNotifier(deals.get());
    test::waitOrFail([&] { return !model.firstLoad(); }, 10s);
    const qint64 total = deals->state().totalItems;
    // The first page holds 20 deals, so a smaller total would leave nothing to load below.
    ASSERT_GT(total, 20);
    EXPECT_EQ(model.title(), deskstockbulk::title(total));
    EXPECT_EQ(model.stats()[1].toMap()[QStringLiteral("tooltip")], QStringLiteral("First 20 of %1 deals").arg(total));
    // The limit of 100 ends the loop even if the model keeps offering more. At 20 a page, 45 deals
    // would go from 20 to 40 to 45 rows.
    for (int pages = 1; model.canFill() && pages < 100; ++pages) {
        const qsizetype before = model.rows()->size();
        model.loadMore();
        // Ends when rows arrive or the load stops without any. The second wait is needed because
        // rows may show before the loading flag is down, and the next loadMore() should find it
        // down.
        test::waitOrFail([&] { return model.rows()->size() > before || !model.loadingMore(); }, 10s);
        test::waitOrFail([&] { return !model.loadingMore(); }, 10s);
    }
    EXPECT_EQ(model.rows()->size(), total);
    EXPECT_FALSE(deals->state().hasMore);
    EXPECT_EQ(model.stats()[1].toMap()[QStringLiteral("tooltip")], QString()) << "all deals loaded";
    model.loadMore(); // nothing more to ask
    EXPECT_FALSE(model.loadingMore());
}
