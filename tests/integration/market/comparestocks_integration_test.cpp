#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/trade_calculators/comparestocks.h"
#include "market/repositories/stockdetailservice.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

using namespace tessaron;

// The stock detail document read through the application's service from the
// stand-in, and the comparison's facts made of it and the live quote.
namespace {

class ClosedMarketCompareTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketCompareTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    StockDetailService &service() { return *container.read(stockDetailServiceProvider); }

    // The first listed stock of the live board.
    static QJsonObject firstStock()
    {
        // An empty list gives an empty object here, because reading past the end of a QJsonArray
        // yields an undefined value. The symbol is then empty too.
        const test::StandinProcess::Reply reply = standin().request("GET", QStringLiteral("/api/stocks"));
        EXPECT_EQ(reply.status, 200);
        return reply.json().value(QStringLiteral("stocks")).toArray().at(0).toObject();
    }

    ProviderContainer container;
};

TEST_F(ClosedMarketCompareTest, DetailOfASymbol_AnyCase_AndNoneForAnUnknownOne)
{
    const QJsonObject stock = firstStock();
    const QString symbol = stock.value(QStringLiteral("symbol")).toString();
    ASSERT_FALSE(symbol.isEmpty());
    const std::optional<StockDetail> detail = test::waitFor(service().getDetail(symbol.toLower()));
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->symbol, symbol);
    EXPECT_TRUE(detail->general.companyName.has_value());
    EXPECT_TRUE(detail->ownership.totalListedShares.has_value());
    // An unknown symbol is an empty optional, not an exception, so callers have to test for a
    // value.
    EXPECT_FALSE(test::waitFor(service().getDetail(QStringLiteral("NOSUCH"))).has_value());
}

TEST_F(ClosedMarketCompareTest, FactsTakeTheDocumentWhereTheQuoteHasNone)
{
    const QJsonObject json = firstStock();
    StockModel stock = StockModel::fromJson(json);
    const std::optional<StockDetail> detail = test::waitFor(service().getDetail(stock.symbol));
    ASSERT_TRUE(detail.has_value());
    // With the quote's own two figures cleared, the facts can take them only from the document.
    // Without this step the quote's values could hide a broken fallback.
    stock.marketCapMerolagani.reset();
    stock.sharesOutstanding.reset();
    // The facts are given the addresses of both locals, which stay alive until the test ends.
    const CompareFacts facts {&stock, &*detail};
    EXPECT_EQ(facts.marketCap(), detail->general.marketCapitalization);
    EXPECT_EQ(facts.sharesOutstanding(), detail->ownership.totalListedShares);
    EXPECT_EQ(facts.listingDate(), detail->general.listingDate);
}

} // namespace
