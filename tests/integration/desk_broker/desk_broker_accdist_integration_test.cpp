#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/broker_accumulation/accdistdeskstate.h"
#include "market/notifiers/accdistproviders.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The desktop accumulation/distribution tool's data over the application's
// providers, against the stand-in's seeded market.
class DeskAccDistIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    DeskAccDistIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    static QJsonObject get(const QString &path)
    {
        // A non-fatal check, since gtest's fatal ones need a void function; the body is still
        // parsed and returned on another status.
        const auto reply = standin().request("GET", path);
        EXPECT_EQ(reply.status, 200) << path.toStdString();
        return reply.json();
    }
    static void settle(const AccDistDeskState &state)
    {
        test::waitOrFail([&] { return !state.loading() && !state.loadingMore(); }, 10s);
    }

    ProviderContainer container;
};

} // namespace

TEST_F(DeskAccDistIntegrationTest, DistributorsPagedToTheEnd_AndNoPagingUnderASubIndex)
{
    // The shortest period whose distribution holds more than a page of 100.
    const QStringList durations {"1D", "3D", "1W", "1M", "3M", "6M", "1Y"};
    int period = -1;
    qint64 totalPages = 0;
    for (int i = 0; i < durations.size() && period < 0; ++i) {
        // The page size matches the state's own 100 rows, which makes totalPages comparable with
        // the pages counted below.
        const QJsonObject first
            = get(QStringLiteral("/api/broker-analysis/distribution?page=1&size=100&duration=") + durations[i]);
        totalPages = first[u"pagination"][u"totalPages"].toInteger();
        // Two pages are the least that exercise paging, and 200 stays below the paging loop's
        // limit of 250. The index found is handed to setTimeframeIndex(), so the durations must
        // stand in the state's own order.
        if (totalPages >= 2 && totalPages <= 200)
            period = i;
    }
    ASSERT_GE(period, 0) << "some period of the seeded market distributes more than a page";

    auto accDist = container.read(accDistProvider);
    auto filter = container.read(accDistSubIndexFilterProvider);
    auto map = container.read(symbolToSubIndexMapProvider);
    AccDistDeskState state(*accDist, *filter, *map);
    state.setDistributors(true);
    state.setTimeframeIndex(period);
    int refetched = 0;
    QObject::connect(&state, &AccDistDeskState::refetched, [&] { ++refetched; });
    state.componentComplete(); // first shown: one fetch after the frame
    settle(state);
    EXPECT_EQ(refetched, 1);
    ASSERT_TRUE(state.success());
    EXPECT_EQ(state.count(), 100);
    EXPECT_TRUE(state.hasMore());

    int pages = 1;
    // Page 1 is already in, so a total of 3 takes two rounds. The limit ends the loop if hasMore()
    // stays true; pages would then be 250 and differ from totalPages, which is at most 200.
    while (state.hasMore() && pages < 250) {
        state.scrolled(500); // far from the end: nothing
        EXPECT_FALSE(state.loadingMore());
        state.scrolled(200);
        EXPECT_TRUE(state.loadingMore());
        state.loadMore(); // a second ask while one runs does nothing
        settle(state);
        ASSERT_TRUE(state.success());
        ++pages;
    }
    EXPECT_EQ(pages, totalPages);
    EXPECT_FALSE(state.hasMore());
    QSet<QString> keys;
    for (const AccDistEntry &entry : state.rows()->rows()) {
        EXPECT_LT(entry.buyQty, entry.sellQty) << entry.symbol.toStdString();
        // A symbol can recur under different brokers, so the key joins both. A row delivered by
        // two pages would leave the set smaller than count().
        keys.insert(entry.symbol + u'|' + entry.brokerId);
    }
    EXPECT_EQ(keys.size(), state.count()) << "every page's rows once";
    state.loadMore(); // nothing more to ask
    EXPECT_FALSE(state.loadingMore());

    // The accumulators of the same period, fetched anew from page 1.
    state.setDistributors(false);
    settle(state);
    // The loading flags alone don't show that a new fetch took place; the second refetched signal
    // does.
    test::waitOrFail([&] { return refetched == 2 && state.success(); }, 10s);
    EXPECT_EQ(state.count(), 100);
    ASSERT_TRUE(state.hasMore());

    // Under a sub-index the rows narrow and no page follows, however far it scrolls.
    const QString symbol = state.rows()->rows().first().symbol;
    const qint64 subIndex = map->value().value(symbol.toUpper());
    // value() yields 0 for an unknown symbol, and 0 is also the state that clears the filter, so
    // going on with it would test nothing.
    ASSERT_NE(subIndex, 0) << symbol.toStdString();
    filter->setState(int(subIndex));
    // Checked without a wait: the filter acts at once on the rows already loaded, and clearing it
    // below restores hasMore() just as directly.
    EXPECT_FALSE(state.hasMore());
    EXPECT_GT(state.count(), 0);
    EXPECT_LE(state.count(), 100);
    for (const AccDistEntry &entry : state.rows()->rows())
        EXPECT_EQ(map->value().value(entry.symbol.toUpper()), subIndex);
    state.scrolled(0);
    EXPECT_FALSE(state.loadingMore());
    filter->setState(0);
    EXPECT_TRUE(state.hasMore());
}
