#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/stock_detail/fundamentals.h"
#include "features/stock_detail/fundamentalstab.h"
#include "market/repositories/backendstockmapping.h"
#include "market/repositories/stockdetailservice.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

using namespace tessaron;

// A stock's detail document and its latest filed report, read through the
// application's services from the stand-in, agree with its quote and with
// each other.
namespace {

class ClosedMarketStockFundamentalsTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketStockFundamentalsTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    StockDetailService &details() { return *container.read(stockDetailServiceProvider); }
    FundamentalsService &financials() { return *container.read(fundamentalsServiceProvider); }

    // The quotes of the first listed stocks.
    static QList<StockModel> firstStocks(int count)
    {
        // The list supplies symbols alone; the price and trade count come from a second request to
        // each stock's own record. The result is shorter than count when fewer stocks are listed.
        const test::StandinProcess::Reply reply = standin().request("GET", QStringLiteral("/api/stocks"));
        EXPECT_EQ(reply.status, 200);
        QList<StockModel> stocks;
        for (const QJsonValue row : reply.json().value(QStringLiteral("stocks")).toArray()) {
            const QString symbol = row.toObject().value(QStringLiteral("symbol")).toString();
            const test::StandinProcess::Reply quote = standin().request("GET", QStringLiteral("/api/stocks/") + symbol);
            EXPECT_EQ(quote.status, 200) << symbol.toStdString();
            stocks.append(mapBackendStock(quote.json().value(QStringLiteral("stock")).toObject()));
            if (stocks.size() == count)
                break;
        }
        return stocks;
    }

    ProviderContainer container;
};

} // namespace

TEST_F(ClosedMarketStockFundamentalsTest, DetailAndLatestReportAgreeWithTheQuote)
{
    // Counts the stocks that reach the ratio checks, so that the skip below cannot let the test
    // pass with nothing compared.
    int earning = 0;
    for (const StockModel &stock : firstStocks(12)) {
        SCOPED_TRACE(stock.symbol.toStdString());
        // Asked in lower case on purpose: the document must still carry the symbol as the list
        // spells it.
        const std::optional<StockDetail> detail = test::waitFor(details().getDetail(stock.symbol.toLower()));
        ASSERT_TRUE(detail.has_value());
        EXPECT_EQ(detail->symbol, stock.symbol);
        EXPECT_EQ(detail->today.totalTrades, stock.totalTrades);
        // Missing earnings count as zero here, so they are skipped together with losses.
        if (detail->performance.eps.value_or(0) <= 0)
            continue; // no earnings, no ratio to agree on
        ++earning;
        ASSERT_TRUE(detail->performance.peRatio.has_value());
        // The ratio is of the filing's exact earnings, the served figure is rounded to paisa.
        const double eps = *detail->performance.eps;
        // The first 0.005 allows for a ratio rounded to two decimals. The second term is how far a
        // 0.005 error in the earnings moves the quotient: at a price of 500 and earnings of 20 the
        // ratio is 25, and the term is 2.5 / 400 = 0.00625. The last term absorbs floating-point
        // noise.
        EXPECT_NEAR(*detail->performance.peRatio, stock.ltp / eps, 0.005 + stock.ltp * 0.005 / (eps * eps) + 1e-9);
        // Both values are optional and are dereferenced just below.
        ASSERT_TRUE(detail->ownership.totalListedShares && detail->general.marketCapitalization);
        EXPECT_NEAR(*detail->general.marketCapitalization, *detail->ownership.totalListedShares * stock.ltp, 0.01);
        EXPECT_LE(detail->general.allTimeLow.value_or(0), stock.ltp);
        // A missing high reads as 0 and fails against a positive price, whereas a missing low
        // passes the line above.
        EXPECT_GE(detail->general.allTimeHigh.value_or(0), stock.ltp);
        EXPECT_TRUE(detail->general.hasAnyData());

        const QList<FundamentalReport> reports
            = fundamentalstab::sortNewestFirst(test::waitFor(financials().getFinancials(stock.symbol)));
        // Stops the test before front() could be called on an empty list.
        ASSERT_GE(reports.size(), 13);
        const FundamentalReport &latest = reports.front();
        // These fields are optionals, compared exactly: a value present on one side and missing on
        // the other is a mismatch.
        EXPECT_EQ(latest.eps, detail->performance.eps) << "the latest filing is the document's earnings";
        EXPECT_EQ(latest.netWorthPerShare, detail->performance.bookValue);
        EXPECT_EQ(latest.paidUpCapital, detail->general.paidUpCapital);
        EXPECT_EQ(latest.peValue, detail->performance.peRatio) << "both at the quoted price";
        EXPECT_TRUE(latest.quarterShort.has_value()) << "the latest filing is a quarter's";
        EXPECT_TRUE(latest.columnLabel().contains(QLatin1String("-"))) << latest.columnLabel().toStdString();
    }
    EXPECT_GE(earning, 3) << "enough stocks with earnings among the first";
}

TEST_F(ClosedMarketStockFundamentalsTest, AnUnknownSymbolHasNeitherDocumentNorReports)
{
    // No exception is expected for an unknown symbol: the detail is an empty optional and the
    // reports an empty list.
    EXPECT_FALSE(test::waitFor(details().getDetail(QStringLiteral("NOSUCH"))).has_value());
    EXPECT_TRUE(test::waitFor(financials().getFinancials(QStringLiteral("NOSUCH"))).isEmpty());
    EXPECT_TRUE(test::waitFor(financials().getFinancials(QStringLiteral("NABIL/../../api/stocks"))).isEmpty())
        << "a linked symbol stays one segment: no stock by that name";
}
