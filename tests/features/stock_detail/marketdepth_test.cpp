/*
 * Checks the order book from the cloud function's reply to the texts on screen.
 * parseMarketDepthResult turns a reply into a book or throws, MarketDepthService makes the call,
 * and MarketDepthNotifier keeps the latest book, its totals, error and load phase. The notifier
 * tests use a service whose replies stay open, so loads can finish late, out of order or after the
 * notifier is gone.
 */
#include "features/stock_detail/marketdepth.h"

#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "core/firebase/functionsexception.h"
#include "core/firebase/testing/fakefirebasefunctions.h"
#include "destroyedinplace.h"
#include "heldcalls.h"

#include <QJsonDocument>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Gives the reply as nested variants, the form the parser takes and the fake functions return.
QVariant json(const char *text)
{
    return QJsonDocument::fromJson(text).toVariant();
}

class HeldDepth : public MarketDepthService {
public:
    QCoro::Task<MarketDepthResponse> getMarketDepth(QString symbol) override
    {
        symbols.append(symbol);
        return calls.call();
    }

    test::HeldCalls<MarketDepthResponse> calls;
    QStringList symbols;
};

MarketDepthResponse bookOf(int buyLevels, qint64 totalBuy, qint64 totalSell)
{
    MarketDepthResponse response;
    for (int i = 0; i < buyLevels; ++i) {
        DepthOrder order;
        order.orderBookOrderPrice = 1000.5 - i;
        order.orderCount = i + 1;
        order.quantity = 1000 * (i + 1);
        response.marketDepth.buyMarketDepthList.append(order);
    }
    response.totalBuyQty = totalBuy;
    response.totalSellQty = totalSell;
    return response;
}

} // namespace

TEST(MarketDepthReader, ReadsTheBookAndTotals_AndRefusesWhatIsNotABook)
{
    // A null side is read as an empty one, and a total with a fraction is cut, not rounded: 3000.9
    // gives 3000.
    const MarketDepthResponse read = parseMarketDepthResult(json(R"({"success": true, "data": {
        "buyMarketDepthList": [{"orderBookOrderPrice": 512.5, "orderCount": 3, "quantity": 150, "isBuy": 1}],
        "sellMarketDepthList": null, "totalBuyQty": 3000.9, "totalSellQty": 1000}})"));
    ASSERT_EQ(read.marketDepth.buyMarketDepthList.size(), 1);
    EXPECT_EQ(read.marketDepth.buyMarketDepthList[0].orderBookOrderPrice, 512.5);
    EXPECT_EQ(read.marketDepth.buyMarketDepthList[0].quantity, 150);
    EXPECT_TRUE(read.marketDepth.sellMarketDepthList.isEmpty());
    EXPECT_EQ(read.totalBuyQty, 3000) << "totals truncate";
    EXPECT_EQ(read.totalSellQty, 1000);

    const MarketDepthResponse noData = parseMarketDepthResult(json(R"({"success": true})"));
    EXPECT_EQ(noData, MarketDepthResponse {}) << "no data is an empty book, not a failure";

    // An explicit success of false is refused with the server's message, or a default when that is
    // null or absent. The rows without a success field are refused for the shape of their data
    // alone, since a reply lacking that field is read normally in the service test below.
    const struct {
        const char *reply;
        QString message; // empty: any
    } refused[] = {
        {R"({"success": false})", QStringLiteral("Failed to fetch market depth")},
        {R"({"success": false, "error": null})", QStringLiteral("Failed to fetch market depth")},
        {R"({"success": false, "error": "Symbol not traded"})", QStringLiteral("Symbol not traded")},
        {R"([1, 2])", {}},
        {R"({"data": [1]})", {}},
        {R"({"data": {"buyMarketDepthList": {"a": 1}}})", {}},
        {R"({"data": {"sellMarketDepthList": [5]}})", {}},
        {R"({"data": {"totalBuyQty": "many"}})", {}},
    };
    for (const auto &[reply, message] : refused) {
        try {
            // Reaching the next line means that nothing was thrown. An exception of another type
            // is not caught here and fails the test as well.
            parseMarketDepthResult(json(reply));
            ADD_FAILURE() << reply << " was read";
        } catch (const AppException &error) {
            if (!message.isEmpty()) {
                EXPECT_EQ(error.message(), message) << reply;
            }
        }
    }
}

TEST(MarketDepthService, SendsTheSymbolAsGiven_OneArgument)
{
    auto functions = std::make_shared<FakeFirebaseFunctions>();
    functions->setResult(QStringLiteral("get_market_depth"), json(R"({"data": {"totalBuyQty": 5}})"));
    MarketDepthService service(functions);
    // The symbol travels as a value in the arguments and not in a path, so it is neither encoded
    // nor changed. Comparing the whole map also rules out extra arguments.
    for (const QString &symbol : {QStringLiteral("NABIL"), QStringLiteral("a b/c?")}) {
        EXPECT_EQ(test::waitFor(service.getMarketDepth(symbol)).totalBuyQty, 5);
        EXPECT_EQ(functions->calls().last().args.toMap(), (QVariantMap {{QStringLiteral("symbol"), symbol}}));
    }
}

TEST(MarketDepthNotifier, LatestLoadWins_AndAFailedReloadKeepsTheBook)
{
    auto service = std::make_shared<HeldDepth>();
    // The constructor already starts call 0, so the refresh makes call 1.
    MarketDepthNotifier notifier(QStringLiteral("NABIL"), service);
    EXPECT_TRUE(notifier.loading());
    notifier.refresh();
    ASSERT_EQ(service->calls.count(), 2);
    EXPECT_EQ(service->symbols, (QStringList {QStringLiteral("NABIL"), QStringLiteral("NABIL")}));

    // The newer load is answered first. The older book has different totals and a single level, so
    // it would be noticed if it replaced the newer one.
    service->calls.answer(1, bookOf(8, 3000, 1000));
    service->calls.answer(0, bookOf(1, 1, 1));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.state().totalBuyQty, 3000) << "the older load's late reply is dropped";
    EXPECT_EQ(notifier.buyLevels()->size(), MarketDepthNotifier::ShownLevels) << "five of eight levels";
    EXPECT_EQ(notifier.buyLevels()->rows().first().quantity, QStringLiteral("1,000"));
    EXPECT_EQ(notifier.buyLevels()->rows().first().price, QStringLiteral("1,000.50"));
    // Each share is taken of both totals together: 3000 / (3000 + 1000) = 75%.
    EXPECT_EQ(notifier.buyTotalText(), QStringLiteral("3,000 Units (75.0%)"));
    EXPECT_EQ(notifier.sellTotalText(), QStringLiteral("1,000 Units (25.0%)"));
    EXPECT_EQ(notifier.phase(), LoadPhase::filled);

    notifier.refresh();
    // A failed reload sets the error but must not clear the book, so the phase stays filled while
    // the message is available.
    service->calls.fail(2, AppException(AppExceptionKind::unknown, QStringLiteral("Symbol not traded")));
    EXPECT_EQ(notifier.error(), QStringLiteral("Symbol not traded"));
    EXPECT_EQ(notifier.phase(), LoadPhase::filled) << "the book shown before stays, the failure beside it";
    EXPECT_EQ(notifier.state().totalBuyQty, 3000);
    EXPECT_EQ(notifier.buyLevels()->size(), MarketDepthNotifier::ShownLevels);
}

// A failure with no book shown is failed, never an empty book of zeros; an
// answer without levels is the empty book.
TEST(MarketDepthNotifier, FirstLoadFailed_IsFailed_AnEmptyAnswerIsEmpty)
{
    auto service = std::make_shared<HeldDepth>();
    MarketDepthNotifier notifier(QStringLiteral("NABIL"), service);
    service->calls.fail(0, AppException::ofKind(AppExceptionKind::noInternet));
    EXPECT_EQ(notifier.phase(), LoadPhase::failed);
    EXPECT_FALSE(notifier.error().isEmpty());

    notifier.refresh();
    // A later success also clears the error left by the failed first load.
    service->calls.answer(1, MarketDepthResponse {});
    EXPECT_EQ(notifier.phase(), LoadPhase::empty);
    EXPECT_TRUE(notifier.error().isEmpty());
    // The answer is a default response, so the symbol in the state is filled in by the notifier.
    EXPECT_EQ(notifier.state().symbol, QStringLiteral("NABIL"));
    // With both totals at zero there is nothing to divide by: the buy share reads 0.0% and the
    // sell share takes the rest, 100.0%.
    EXPECT_EQ(notifier.buyTotalText(), QStringLiteral("0 Units (0.0%)"));
    EXPECT_EQ(notifier.sellTotalText(), QStringLiteral("0 Units (100.0%)"));
}

TEST(MarketDepthNotifier, AReplyAfterTheNotifierWentTouchesNothing)
{
    auto service = std::make_shared<HeldDepth>();
    test::DestroyedInPlace<MarketDepthNotifier> gone(QStringLiteral("NABIL"), service);
    ASSERT_EQ(service->calls.count(), 1);
    // The load is still waiting when the notifier ends, so the answer below arrives with no live
    // object to receive it.
    gone.destroy();
    service->calls.answer(0, bookOf(3, 10, 10));
    EXPECT_TRUE(gone.untouched()) << "the late book wrote to the gone notifier";
}

TEST(DepthFormat, QuoteTexts)
{
    // The plus follows the unrounded value: 0.004 reads "+0.00", as does an exact zero. Grouping
    // is Indian, so the comma moves to 1,23,456.50 from one lakh on.
    const struct {
        double value;
        QString price, signedPrice, signedPercent;
    } cases[] = {
        // An unchanged quote reads as a gain.
        {0, QStringLiteral("0.00"), QStringLiteral("+0.00"), QStringLiteral("+0.00%")},
        {0.004, QStringLiteral("0.00"), QStringLiteral("+0.00"), QStringLiteral("+0.00%")},
        {1234.5, QStringLiteral("1,234.50"), QStringLiteral("+1,234.50"), QStringLiteral("+1,234.50%")},
        {123456.5, QStringLiteral("1,23,456.50"), QStringLiteral("+1,23,456.50"), QStringLiteral("+1,23,456.50%")},
        {-2.345, QStringLiteral("-2.35"), QStringLiteral("-2.35"), QStringLiteral("-2.35%")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(depthformat::price(c.value), c.price);
        EXPECT_EQ(depthformat::signedPrice(c.value), c.signedPrice);
        EXPECT_EQ(depthformat::signedPercent(c.value), c.signedPercent);
    }
    EXPECT_EQ(depthformat::signedPrice(-0.004), QStringLiteral("0.00")) << "a fall too small to show has no sign";
    EXPECT_EQ(depthformat::signedPercent(-0.004), QStringLiteral("0.00%"));
    // Depth quantities are written out in full, without the lakh or crore units that the floor
    // sheet totals use.
    EXPECT_EQ(depthformat::quantity(1234567), QStringLiteral("12,34,567"));
}
