#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/broker_accumulation/accdisttable.h"
#include "market/repositories/marketrecordsproviders.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

// One stock's accumulation list, read through the application's repository,
// holds every broker of that stock's floor sheet on both sides, with the
// floor sheet's quantities and amounts; split on the device, its net buyers
// and net sellers are the floor sheet's.
namespace {

class BrokerAccumulationIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    BrokerAccumulationIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    AccumulationDistributionRepository &lists() { return *container.read(accumulationDistributionRepositoryProvider); }

    struct Side {
        qint64 quantity = 0;
        double amount = 0;
    };
    struct Broker {
        Side bought;
        Side sold;
    };

    // Every trade of the symbol on the floor sheet's latest day, by broker.
    static QHash<QString, Broker> floorSheet(const QString &symbol, QString *day)
    {
        QHash<QString, Broker> brokers;
        // A page with fewer than 500 rows is the last. A sheet of exactly 1000 trades therefore
        // takes a third, empty page to end; the bound on pages stops a server that keeps sending
        // full ones.
        for (int page = 1; page < 1000; ++page) {
            const auto reply = standin().request(
                "GET", QStringLiteral("/api/floor-sheet?symbol=%1&size=500&page=%2").arg(symbol).arg(page));
            EXPECT_EQ(reply.status, 200);
            const QJsonObject body = reply.json();
            *day = body.value(QStringLiteral("date")).toString();
            const QJsonArray rows = body.value(QStringLiteral("content")).toArray();
            for (const QJsonValue &row : rows) {
                const qint64 quantity = row[u"quantity"].toInteger();
                const double amount = row[u"amount"].toDouble();
                // A broker seen for the first time starts from zeros. The reference is finished
                // with before the seller's lookup, since inserting into a QHash can invalidate it.
                // A broker on both sides of a trade gets both totals under one key.
                Broker &buyer = brokers[QString::number(row[u"buyerMemberId"].toInteger())];
                buyer.bought.quantity += quantity;
                buyer.bought.amount += amount;
                Broker &seller = brokers[QString::number(row[u"sellerMemberId"].toInteger())];
                seller.sold.quantity += quantity;
                seller.sold.amount += amount;
            }
            if (rows.size() < 500)
                break;
        }
        return brokers;
    }

    ProviderContainer container;
};

} // namespace

TEST_F(BrokerAccumulationIntegrationTest, AStocksRowsOnBothSidesAgreeWithItsFloorSheet)
{
    // An empty list is not a crash here: at(0) then gives an undefined value, the symbol comes out
    // empty and the assertion below stops the test.
    const auto top = standin().request("GET", QStringLiteral("/api/broker-analysis/accumulation?duration=1D&size=1"));
    ASSERT_EQ(top.status, 200);
    const QString symbol = top.json()
                               .value(QStringLiteral("content"))
                               .toArray()
                               .at(0)
                               .toObject()
                               .value(QStringLiteral("symbol"))
                               .toString();
    ASSERT_FALSE(symbol.isEmpty());

    QString day;
    const QHash<QString, Broker> sheet = floorSheet(symbol, &day);
    ASSERT_FALSE(sheet.isEmpty());

    const AccDistResponse response = test::waitFor(lists().fetchBySymbol(AccDistTimeframe::oneDay, symbol));
    ASSERT_TRUE(response.success) << response.errorText().toStdString();
    // A one-day period is still written as a range, with the same day at both ends.
    EXPECT_EQ(response.dateRangeText(), day + QStringLiteral(" to ") + day);
    ASSERT_FALSE(response.hasMore) << "one page holds the stock's brokers";

    QHash<QString, AccDistEntry> rows;
    for (const AccDistEntry &entry : response.entries) {
        EXPECT_EQ(entry.symbol, symbol);
        rows.insert(entry.brokerId, entry);
    }
    // Equal sizes, together with each sheet broker being found among the rows below, mean that
    // neither side has a broker the other lacks.
    EXPECT_EQ(rows.size(), sheet.size()) << "every broker of the floor sheet, once";
    for (auto it = sheet.cbegin(); it != sheet.cend(); ++it) {
        ASSERT_TRUE(rows.contains(it.key())) << "broker " << it.key().toStdString();
        const AccDistEntry &row = rows[it.key()];
        EXPECT_EQ(row.buyQty, it->bought.quantity) << it.key().toStdString();
        EXPECT_EQ(row.sellQty, it->sold.quantity) << it.key().toStdString();
        // The tolerance grows by 0.05 with each full thousand shares, as the division is between
        // integers: 999 shares allow 0.05 and 2500 allow 0.15.
        EXPECT_NEAR(row.buyAmt, it->bought.amount, 0.05 * std::max<qint64>(1, it->bought.quantity / 1000 + 1));
        EXPECT_NEAR(row.sellAmt, it->sold.amount, 0.05 * std::max<qint64>(1, it->sold.quantity / 1000 + 1));
    }

    // The device's split: each broker on the side its net puts it.
    int buyers = 0;
    int sellers = 0;
    for (const AccDistEntry &entry : response.accumulators()) {
        // Looking up an unknown broker in the const hash gives zeros on both sides, which fails
        // the strict comparison that follows.
        const Broker &broker = sheet[entry.brokerId];
        EXPECT_GT(broker.bought.quantity, broker.sold.quantity);
        EXPECT_FALSE(accdisttable::rowOf(entry, AccDistTableKind::accumulation).cells[1].startsWith(u'-'));
        ++buyers;
    }
    for (const AccDistEntry &entry : response.distributors()) {
        const Broker &broker = sheet[entry.brokerId];
        EXPECT_LT(broker.bought.quantity, broker.sold.quantity);
        ++sellers;
    }
    // Brokers who bought as much as they sold belong to neither list. Counting them closes the
    // sum: of 40 brokers, 22 buyers and 15 sellers must leave 3 level, so a broker dropped from
    // the split shows up.
    int level = 0;
    for (const Broker &broker : sheet)
        level += broker.bought.quantity == broker.sold.quantity ? 1 : 0;
    EXPECT_GT(buyers, 0);
    EXPECT_GT(sellers, 0);
    EXPECT_EQ(buyers + sellers + level, sheet.size());
}
