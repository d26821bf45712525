#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/top_brokers/topbrokers.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The top brokers page's state behind the desktop tool, against the
// stand-in's seeded market.
class DeskTopBrokersIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    DeskTopBrokersIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    static QJsonArray served(const QString &duration, const QString &side, int limit)
    {
        // The two-string arg() fills %1 and %2 in one pass and the next call fills %3: "1M", "buy"
        // and 40 give duration=1M&side=buy&limit=40.
        const auto reply = standin().request("GET",
            QStringLiteral("/api/broker-analysis/top-brokers?duration=%1&side=%2&limit=%3")
                .arg(duration, side)
                .arg(limit));
        EXPECT_EQ(reply.status, 200);
        return reply.json()[u"content"].toArray();
    }
    static QStringList ids(GadgetListModel *model)
    {
        QStringList list;
        // The cast is unchecked, so the model passed in must really be a list of TopBrokerRow.
        for (const TopBrokerRow &row : static_cast<GadgetList<TopBrokerRow> *>(model)->rows())
            list.append(row.brokerId);
        return list;
    }
    static QStringList ids(const QJsonArray &rows)
    {
        QStringList list;
        // An id may arrive as JSON text or as a number; 58 and "58" both become "58", comparable
        // with the row's text. toString() on a number would give an empty string.
        for (const QJsonValue &row : rows)
            list.append(row[u"brokerId"].isString() ? row[u"brokerId"].toString()
                                                    : QString::number(row[u"brokerId"].toInteger()));
        return list;
    }

    ProviderContainer container;
};

} // namespace

TEST_F(DeskTopBrokersIntegrationTest, EachPeriodShowsItsOwnLeaders_AndShowMoreKeepsTheShorterList)
{
    TopBrokersPageState page(container);
    // Constructing the page is enough to start its first load, so there is only the answer to wait
    // for.
    test::waitOrFail([&] { return page.answered(); }, 10s);
    ASSERT_TRUE(page.success());
    EXPECT_EQ(page.timeframe(), 0);
    EXPECT_EQ(ids(page.allBuyers()), ids(served(QStringLiteral("1D"), QStringLiteral("buy"), 20)));
    EXPECT_EQ(ids(page.allSellers()), ids(served(QStringLiteral("1D"), QStringLiteral("sell"), 20)));
    const QString dayRange = page.dateRange();
    EXPECT_FALSE(dayRange.isEmpty());

    // A month: its own leaders and dates; the same period again asks nothing.
    page.deskPickTimeframe(3);
    EXPECT_EQ(page.limit(), 20);
    test::waitOrFail([&] { return page.answered(); }, 10s);
    ASSERT_TRUE(page.success());
    EXPECT_EQ(ids(page.allBuyers()), ids(served(QStringLiteral("1M"), QStringLiteral("buy"), 20)));
    EXPECT_EQ(ids(page.allSellers()), ids(served(QStringLiteral("1M"), QStringLiteral("sell"), 20)));
    EXPECT_NE(page.dateRange(), dayRange);
    page.deskPickTimeframe(3);
    // Checked with no wait, so a request started by the repeated pick would show up as an
    // unanswered page.
    EXPECT_TRUE(page.answered()) << "the shown period stays";

    // Twenty more: the twenty shown stay until the forty arrive.
    ASSERT_TRUE(page.canShowMore()) << "the seeded market has more than 20 buyers in a month";
    // Taken before asking for more, as it serves twice: against the rows held over meanwhile and
    // against the start of the longer list.
    const QStringList twenty = ids(page.allBuyers());
    page.deskShowMore();
    EXPECT_EQ(page.limit(), 40);
    // An answer may already be there, and then no earlier rows need holding over.
    if (!page.answered()) {
        ASSERT_TRUE(page.hasPrevious());
        EXPECT_EQ(ids(page.previousBuyers()), twenty);
    }
    test::waitOrFail([&] { return page.answered(); }, 10s);
    ASSERT_TRUE(page.success());
    EXPECT_EQ(ids(page.allBuyers()), ids(served(QStringLiteral("1M"), QStringLiteral("buy"), 40)));
    // The longer list must extend the shorter one: its first 20 ids are the same, in the same
    // order.
    EXPECT_EQ(ids(page.allBuyers()).mid(0, 20), twenty);
    EXPECT_FALSE(page.hasPrevious());

    // Back to one day: twenty rows again, answered at once from the kept member.
    page.deskPickTimeframe(0);
    // Changing the period drops the extended limit of 40 as well.
    EXPECT_EQ(page.limit(), 20);
    EXPECT_TRUE(page.answered());
    EXPECT_EQ(page.dateRange(), dayRange);
}
