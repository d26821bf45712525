/*
 * Checks the broker console against an in-memory document database holding three brokers.
 * AdminBrokers reads its list from that database, while its saves and removals go through a stock
 * repository that reaches the same database through the container. Each task is waited for and
 * answers a map with a message; names() then lets the list catch up before it is compared. Some
 * checks read the stored documents directly, to tell what was written from what the list shows.
 */
#include "features/admin_operations/adminbrokers.h"

#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "market/repositories/stockrepository.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Only the broker writes of the stock repository: the console uses no market read.
class BrokerWrites : public StockRepository {
public:
    explicit BrokerWrites(Lazy<Firestore> firestore) : StockRepository(std::move(firestore)) { }
    // Not a coroutine, as it has no co_return, so the exception leaves at the call itself and not
    // when the task is awaited. An unexpected market read thus fails loudly.
    QCoro::Task<QList<StockModel>> fetchAllStocks() override { throw std::logic_error("unused"); }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { throw std::logic_error("unused"); }
    StockListStream *getAllStocksStream() override { return nullptr; }
    MarketIndexListStream *getMarketIndicesStream() override { return nullptr; }
    MarketIndexListStream *getSectorsStream() override { return nullptr; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        throw std::logic_error("unused");
    }
};

class AdminBrokersTest : public ::testing::Test {
protected:
    // The members are already built when this body runs. The repository was given a Lazy and not
    // the database itself, so the override set here still comes in time.
    AdminBrokersTest()
    {
        container.overrideWithValue<Firestore>(firestoreProvider, db);
        // Ids and names both sort as Alpha, Bravo, Charlie and the documents are put in as Bravo,
        // Alpha, Charlie. The stored order gives Alpha, Charlie, Bravo, so only sorting by it
        // passes the first test.
        db->putDocument(
            "my_brokers/b", {{"name", "Bravo Securities"}, {"email", "b@x.np"}, {"phone", "2"}, {"order", 2}});
        db->putDocument("my_brokers/a", {{"name", "Alpha Capital"}, {"email", "a@x.np"}, {"phone", "1"}, {"order", 0}});
        db->putDocument("my_brokers/c", {{"name", "Charlie Stock"}, {"email", "c@x.np"}, {"phone", "3"}, {"order", 1}});
    }
    // The list once the database's answer has arrived.
    QStringList names() const
    {
        // This holds back only until the first answer. After that loading() is already false, and
        // the event turn below is what brings a later write into the list.
        test::waitUntil([this] { return !brokers->loading(); });
        QCoreApplication::processEvents();
        QStringList out;
        for (const BrokerModel &broker : brokers->brokers())
            out << broker.name;
        return out;
    }
    // The spaces around the broker code are there for the trimming check. The form carries no
    // order, so the position must come from the console or from the stored document.
    QVariantMap form(const char *name, const char *email, const char *phone) const
    {
        return {{"name", name}, {"email", email}, {"phone", phone}, {"brokerCode", " 58 "}, {"address", "Kathmandu"},
            {"website", "example.com.np"}};
    }

    // The order of these members matters: each is built from ones above it and destroyed before
    // them. The console, last, is given both the database and the repository.
    test::FakeClock clock;
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);
    ProviderContainer container;
    BrokerWrites repository {Lazy<Firestore>(container, firestoreProvider)};
    std::unique_ptr<AdminBrokers> brokers = std::make_unique<AdminBrokers>(*db, repository);
};

} // namespace

TEST_F(AdminBrokersTest, ListsTheStoredDirectoryByOrder_AndFollowsEveryWrite)
{
    EXPECT_EQ(names(), (QStringList {"Alpha Capital", "Charlie Stock", "Bravo Securities"}));
    EXPECT_FALSE(brokers->loading());

    // An empty id adds a broker; the id of a stored one edits it.
    const QVariantMap added = test::waitFor(brokers->saveTask(form("Delta Brokers", "d@x.np", "4"), QString()));
    EXPECT_EQ(added.value("message"), QStringLiteral("Broker added successfully"));
    ASSERT_EQ(names().last(), QStringLiteral("Delta Brokers")) << "one after the highest order";
    // The stored orders are 0, 1 and 2, so the new broker gets 2 + 1 = 3. The list read here was
    // brought up to date by names() just above.
    EXPECT_EQ(brokers->brokers().last().order, 3);
    EXPECT_EQ(brokers->brokers().last().brokerCode, QStringLiteral("58")) << "trimmed";

    const QVariantMap edited = test::waitFor(brokers->saveTask(form("Alpha Capital Ltd", "a@x.np", "1"), "a"));
    EXPECT_EQ(edited.value("message"), QStringLiteral("Broker updated successfully"));
    // Still first although the form named no order, so the edit left the stored 0 alone.
    EXPECT_EQ(names().first(), QStringLiteral("Alpha Capital Ltd"));

    const QVariantMap removed = test::waitFor(brokers->removeTask("c"));
    EXPECT_EQ(removed.value("message"), QStringLiteral("Broker deleted"));
    EXPECT_FALSE(names().contains(QStringLiteral("Charlie Stock")));
    EXPECT_FALSE(db->document("my_brokers/c").has_value());
}

TEST_F(AdminBrokersTest, SavingAnOrder_WritesEachPosition_AndTheListFollows)
{
    // The position in the list becomes the stored order: b gets 0, a gets 1, c gets 2.
    const QVariantMap saved = test::waitFor(brokers->saveOrderTask({"b", "a", "c"}));
    EXPECT_EQ(saved.value("message"), QStringLiteral("Order saved successfully"));
    EXPECT_EQ(db->document("my_brokers/b")->value("order").toInt(), 0);
    EXPECT_EQ(db->document("my_brokers/a")->value("order").toInt(), 1);
    EXPECT_EQ(db->document("my_brokers/c")->value("order").toInt(), 2);
    EXPECT_EQ(names(), (QStringList {"Bravo Securities", "Alpha Capital", "Charlie Stock"}));

    // A broker another admin removed meanwhile refuses the whole batch.
    db->removeDocument("my_brokers/c");
    const QVariantMap refused = test::waitFor(brokers->saveOrderTask({"c", "a", "b"}));
    EXPECT_FALSE(refused.value("ok").toBool());
    EXPECT_TRUE(refused.value("message").toString().startsWith(QStringLiteral("Error saving order: ")));
    // The refused list would have moved b to 2. It stays at 0 although b itself exists, so one
    // missing broker holds back the writes for the others too.
    EXPECT_EQ(db->document("my_brokers/b")->value("order").toInt(), 0) << "nothing changed";
    // The flag must be cleared on the failing path as well.
    EXPECT_FALSE(brokers->busy());
}

TEST_F(AdminBrokersTest, RequiredTexts_AreCheckedAsTyped)
{
    struct Case {
        QVariantMap fields;
        bool written;
    };
    const Case cases[] = {
        {form("", "e@x.np", "5"), false},
        {form("Echo", "", "5"), false},
        {form("Echo", "e@x.np", ""), false},
        // Spaces pass the check and are stored trimmed to nothing.
        {form("   ", "e@x.np", "5"), true},
    };
    for (const Case &c : cases) {
        // Counted anew for each case, through names(), so the list is up to date and an added
        // broker does not upset a later comparison.
        const int before = int(names().size());
        const QVariantMap result = test::waitFor(brokers->saveTask(c.fields, QString()));
        EXPECT_EQ(int(names().size()), before + (c.written ? 1 : 0));
        if (!c.written) {
            EXPECT_EQ(result.value("message"), QStringLiteral("Please fill all required fields"));
        }
    }
    EXPECT_EQ(names().last(), QString());

    // An edit of a broker that is gone is refused, and says why.
    const QVariantMap missing = test::waitFor(brokers->saveTask(form("Ghost", "g@x.np", "9"), "gone"));
    EXPECT_FALSE(missing.value("ok").toBool());
    EXPECT_TRUE(missing.value("message").toString().startsWith(QStringLiteral("Error: ")));
}
