#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "core/time/markettime.h"
#include "features/broker_flow/brokershare.h"
#include "features/stock_detail/stockbrokers.h"
#include "features/stock_detail/stockbulkdeals.h"
#include "market/notifiers/brokeranalysisproviders.h"
#include "market/notifiers/stockbrokeranalysisnotifier.h"
#include "market/notifiers/symbolbulktransactionsnotifier.h"
#include "market/repositories/marketrecordsproviders.h"

#include "asynctesting.h"
#include "standintest.h"

#include "core/state/gadgetlist.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;

// One stock's bulk deals view over the stand-in's seeded market, through
// the application's repository and notifier.
namespace {

class StockBrokersIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    StockBrokersIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    // The symbol with the most bulk deals on the last day.
    static QString busiestSymbol()
    {
        const auto reply = standin().request("GET", QStringLiteral("/api/bulk-transactions?size=500"));
        EXPECT_EQ(reply.status, 200);
        QHash<QString, int> counts;
        for (const QJsonValue &row : reply.json().value(QStringLiteral("content")).toArray())
            ++counts[row[u"symbol"].toString()];
        QString best;
        // The hash has no fixed order, so among symbols with equal counts any may win. With no
        // rows the result is an empty string, which the callers assert against.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (best.isEmpty() || it.value() > counts.value(best))
                best = it.key();
        return best;
    }

    ProviderContainer container;
};

} // namespace

TEST_F(StockBrokersIntegrationTest, BulkDealsOfOneStockReadOnNepalsClockAndCountTheServersTotal)
{
    const QString symbol = busiestSymbol();
    ASSERT_FALSE(symbol.isEmpty()) << "the seeded market has bulk deals";
    // The board's cards are compared with this page by size and by index, so both must hold the
    // same deals in the same order.
    const auto reply
        = standin().request("GET", QStringLiteral("/api/bulk-transactions?page=1&size=20&symbol=") + symbol);
    ASSERT_EQ(reply.status, 200);
    const QJsonArray served = reply.json().value(QStringLiteral("content")).toArray();
    // The total may exceed the page: for 45 deals the page holds 20, while the board's deal count
    // must still read 45.
    const qint64 total = reply.json()[u"pagination"][u"totalItems"].toInteger();
    ASSERT_FALSE(served.isEmpty());

    SymbolBulkTransactionsNotifier deals(symbol, container.read(bulkTransactionsRepositoryProvider));
    StockBulkDealsBoard board;
    board.setSymbol(symbol);
    board.setNotifier(&deals);
    // The cards can be read only once loading has ended. The error is checked before them, so that
    // a failed load shows its own message and not just a wrong card count.
    ASSERT_TRUE(test::waitUntil([&] { return !deals.loading(); }, std::chrono::seconds(10)));
    ASSERT_EQ(deals.error(), QString());
    ASSERT_EQ(board.cards().size(), served.size());
    EXPECT_EQ(board.dealCount(), total);

    // The device runs in another zone; each deal reads as the Nepal clock.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QHash<QString, int> buyers, sellers;
    for (qsizetype i = 0; i < served.size(); ++i) {
        const auto instant = MarketTime::parse(served[i][u"tradedTime"].toString());
        ASSERT_TRUE(instant.has_value());
        // Shifts the UTC instant by Nepal's offset and then reads only its clock time, without
        // using the device's zone. A deal at 06:15 UTC becomes 12:00 and reads "12:00 PM".
        const QDateTime nepal = instant->toUTC().addSecs(MarketTime::NepalOffsetSeconds);
        EXPECT_EQ(board.cards()[i].toMap().value(QStringLiteral("time")).toString(),
            english.toString(nepal.time(), QStringLiteral("h:mm AP")))
            << i;
        // Going through a variant gives the same text key whether the reply holds the member id as
        // a number or as a string.
        ++buyers[served[i][u"buyerMemberId"].toVariant().toString()];
        ++sellers[served[i][u"sellerMemberId"].toVariant().toString()];
    }
    // The hint counts the server's rows of the board's top buyer and seller.
    const auto number = [&board](const char *side) {
        // Takes the broker number from the board itself, so that when several brokers tie for the
        // top the expected text follows the board's choice.
        return board.summary().value(QString::fromLatin1(side)).toMap().value(QStringLiteral("number")).toString();
    };
    const qsizetype n = served.size();
    // A number that is not in the hash counts as 0, which can never make a majority below.
    const int b = buyers.value(number("buyer")), s = sellers.value(number("seller"));
    QString expected;
    // A hint needs at least two deals and one broker in more than half of them. Of 5 deals 3 are
    // enough, as 6 > 5; of 4 deals 2 are not, as 4 > 4 is false. When buyer and seller have equal
    // counts the buyer is named, and without a majority the expected hint stays empty.
    if (n >= 2 && b >= s && 2 * b > n)
        expected = QStringLiteral("#%1 bought in %2 of %3 deals").arg(number("buyer")).arg(b).arg(n);
    else if (n >= 2 && 2 * s > n)
        expected = QStringLiteral("#%1 sold in %2 of %3 deals").arg(number("seller")).arg(s).arg(n);
    EXPECT_EQ(board.summary().value(QStringLiteral("hint")).toString(), expected);
}

TEST_F(StockBrokersIntegrationTest, AnUnknownStockHasNoBulkDeals)
{
    SymbolBulkTransactionsNotifier deals(QStringLiteral("NOSUCH"), container.read(bulkTransactionsRepositoryProvider));
    StockBulkDealsBoard board;
    board.setNotifier(&deals);
    // The wait relies on loading ending after a failure too; the error is what tells this case
    // from a stock that merely had no deals.
    ASSERT_TRUE(test::waitUntil([&] { return !deals.loading(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(board.cards().isEmpty());
    EXPECT_EQ(board.countLabel(), QStringLiteral("0 DEALS"));
    EXPECT_FALSE(deals.error().isEmpty()) << "the server does not know the stock";
}

TEST_F(StockBrokersIntegrationTest, TopBrokersOfOneStockAreLabelledByNumberAndDatedByTheServersLastDay)
{
    const QString symbol = busiestSymbol();
    ASSERT_FALSE(symbol.isEmpty());
    const auto reply = standin().request(
        "GET", QStringLiteral("/api/broker-analysis/accumulation?duration=1D&size=20&symbol=") + symbol);
    ASSERT_EQ(reply.status, 200);
    const QString range = reply.json().value(QStringLiteral("dateRange")).toString();
    // The last ten characters are read as the range's closing day. A reply without a range gives
    // an invalid date and stops at the assert.
    const QDate lastDay = QDate::fromString(range.right(10), Qt::ISODate);
    ASSERT_TRUE(lastDay.isValid()) << range.toStdString();

    StockBrokerAnalysisNotifier analysis(symbol, container.read(brokerAnalysisRepositoryProvider));
    // An empty notifier alone does not show that its load has finished, so the wait ends on rows
    // or on an error, and the next line tells which it was.
    ASSERT_TRUE(
        test::waitUntil([&] { return !analysis.isEmpty() || !analysis.error().isEmpty(); }, std::chrono::seconds(10)));
    ASSERT_EQ(analysis.error(), QString());
    // The device runs in another zone; the data's day is the market's.
    EXPECT_EQ(brokershare::dataDate(analysis.lastUpdated()),
        QLocale(QLocale::English, QLocale::UnitedStates).toString(lastDay, QStringLiteral("MMM dd, yyyy")));

    // The cast is not checked at run time, so the row type named here has to match the one the
    // notifier fills its list with.
    const auto &buyers = static_cast<GadgetList<BrokerStockEntry> *>(analysis.topBuyStocks())->rows();
    ASSERT_FALSE(buyers.isEmpty());
    for (const BrokerStockEntry &row : buyers) {
        // The label is made from the entry's sector field and not from its symbol, which serves
        // only to name the row when the check fails.
        const QString label = stockbrokers::barLabel(row.sector);
        // This check cannot be dropped in favour of the next one, because all_of is true for an
        // empty label.
        EXPECT_FALSE(label.isEmpty()) << row.symbol.toStdString();
        EXPECT_TRUE(std::all_of(label.cbegin(), label.cend(), [](QChar c) { return c.isDigit(); }))
            << label.toStdString();
    }
}
